// The goods import and the document-line import on workbooks made at test time.

#include "app/runcommand.h"
#include "basedata/drspxxform.h"
#include "basedata/goodsimport.h"
#include "basedata/lineimport.h"
#include "basedata/sjdrform.h"
#include "basedata/spxxszform.h"
#include "goodsshop.h"
#include "workbooks.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// An empty cell inside a row. Cells after the last given one need no filler, so {"A002", "奶瓶"} is
// a row whose other eleven columns are empty.
const QVariant none;

// The column order the goods rows below follow. Headings take row 1 of the sheet, so the first
// goods stands in row 2, and a problem text counts both from 1: “第4行第4列（期初数量）” is the third goods
// row under the fourth heading.
const QVariantList goodsHeadings = {"商品编号", "商品名称", "单位",     "期初数量", "规格型号", "颜色",    "商品条码",
                                    "库存下限", "进货价格", "销售价格", "提成金额", "生产厂商", "备注"};

// A shop with a two-level category tree: 奶粉 has a child and so cannot take goods, 婴儿奶粉 is the leaf
// that can. The parent is made directly before the leaf, and ThePickerTakesLeavesOnly relies on
// that when it uses leaf - 1 as the parent's number.
struct ImportShop : GoodsShop {
    ImportShop()
    {
        const qint32 top = category("奶粉");
        leaf = category("婴儿奶粉", top);
    }
    QString file(const QString& name) const { return shop.folder() + "/" + name; }
    qint32 leaf = 0;
};

// The QFile closes when it goes out of scope, so the bytes are on disk before an import opens the
// path. A failed ASSERT_TRUE leaves this helper only, and the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QTreeWidgetItem* nodeNamed(QTreeWidget* tree, const QString& name)
{
    // The match is on the whole text because one category name contains the other: “奶粉” must not
    // find “婴儿奶粉”. The search has to be recursive, since without it only top-level nodes are
    // looked at.
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// From the goods hub's 导入: the category picked in the tree, the file chosen in the file dialog, then 导入.
void importThroughTheHub(ImportShop& s, const QString& category, const QString& path,
                         std::function<void(TdrspxxForm*)> after = {}, std::function<void()> inTheHub = {})
{
    // The handlers are set before the command runs because the dialogs nest: the hub's button
    // opens the import form, whose own button opens the file dialog, and each is answered from
    // within its handler.
    s.hook.onModal<QFileDialog>([path](QFileDialog* d) {
        d->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still reaches the file dialog's own version.
        static_cast<QDialog*>(d)->accept();
    });
    s.hook.onModal<TdrspxxForm>([&](TdrspxxForm* f) {
        EXPECT_EQ(f->windowTitle(), "导入商品信息");
        // Checked at each opening, so a path or category left over from an earlier import in the
        // same test would show here.
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        // An empty category leaves the picker untouched, which is how a test reaches the refusal
        // for a category not chosen.
        if (!category.isEmpty()) {
            f->BitBtn6->click();
            EXPECT_TRUE(f->Panel1->isVisible());
            f->TreeView1->setCurrentItem(nodeNamed(f->TreeView1, category));
            f->BitBtn4->click();
            EXPECT_EQ(f->Edit2->text(), category);
        }
        // Qt's dialog refuses a missing file with a box of its own: such a name is typed.
        if (QFileInfo::exists(path)) f->BitBtn2->click();
        else f->Edit1->setText(path);
        f->BitBtn1->click();
        // Runs once the import click has returned and while the form object still exists, so
        // isVisible() tells a form closed by success from one kept open by a refusal.
        if (after) after(f);
    });
    s.hook.onModal<TspxxszForm>([&](TspxxszForm* f) {
        f->SpeedButton8->click();
        // The click on SpeedButton8 returns after the import form is done, so this callback sees
        // the hub's list as it stands after the import.
        if (inTheHub) inTheHub();
    });
    app::runCommand("N39");
}

} // namespace

TEST(GoodsImport, EveryRowBecomesAGoodsOfTheCategoryWithTheDefaultsOfEmptyCells)
{
    ImportShop s;
    // Each row tries one thing: all cells filled, only number and name, wholly empty (skipped,
    // hence four goods from five rows), no number, and a numeric goods number with its price typed
    // as text. The sheet is called “Sheet1” here, “sheet1” and “SHEET1” in other tests: case does
    // not matter.
    writeWorkbook(s.file("goods.xls"),
                  {{"Sheet1",
                    {goodsHeadings,
                     {"A001", "金装奶粉", "罐", 5, "900g", "金", 6901234567890LL, 1.23456, 3.5, 9.9, 0.5, "某乳业", " 带空格 "},
                     {"A002", "奶瓶"},
                     {},
                     {none, "没有编号的商品", "个"},
                     {1002, none, none, 0, none, none, none, none, "2.25"}}}});
    bool closed = false;
    int listed = 0;
    importThroughTheHub(
        s, "婴儿奶粉", s.file("goods.xls"), [&](TdrspxxForm* f) { closed = !f->isVisible(); },
        [&] { listed = vekoralDMForm->ADODS_spxx->recordCount(); });
    EXPECT_TRUE(closed);
    EXPECT_EQ(listed, 4) << "the hub's list shows them";
    EXPECT_EQ(s.hook.texts(), QStringList{"数据导入成功！"});
    // Success shares the Warning icon with the refusals for a category or file not chosen. The
    // Error icon is kept for files that cannot be imported.
    EXPECT_EQ(s.hook.messages[0].icon, ui::Icon::Warning);

    EXPECT_EQ(s.count("select count(*) from [商品信息]"), 4);
    const db::Params a001{{"b", "A001"}};
    // A column name cannot be a bound parameter, so it is put into the statement text, while the
    // goods number is bound.
    const auto v = [&](const char* column, const db::Params& p) {
        return s.value(QStringLiteral("select [%1] from [商品信息] where [商品编号]=:b").arg(column), p);
    };
    EXPECT_EQ(v("商品名称", a001).toString(), "金装奶粉");
    EXPECT_EQ(v("单位", a001).toString(), "罐");
    EXPECT_EQ(v("规格型号", a001).toString(), "900g");
    EXPECT_EQ(v("颜色", a001).toString(), "金");
    // The barcode is a numeric cell of 13 digits. It must arrive as plain digits, neither rounded
    // nor in exponent form.
    EXPECT_EQ(v("商品条码", a001).toString(), "6901234567890");
    EXPECT_DOUBLE_EQ(v("最低库存", a001).toDouble(), 1.23456);
    EXPECT_DOUBLE_EQ(v("库存数量", a001).toDouble(), 5);
    // The one purchase price in the file fills three columns of the goods.
    for (const char* price : {"预设进价", "最近进价", "成本价"}) EXPECT_DOUBLE_EQ(v(price, a001).toDouble(), 3.5) << price;
    EXPECT_DOUBLE_EQ(v("预设售价", a001).toDouble(), 9.9);
    EXPECT_DOUBLE_EQ(v("提成金额", a001).toDouble(), 0.5);
    EXPECT_EQ(v("生产厂商", a001).toString(), "某乳业");
    // Text cells are not trimmed: the blanks at both ends survive.
    EXPECT_EQ(v("备注", a001).toString(), " 带空格 ");
    // 禁用 and, below, 类别编号 and 销售总数 have no column in the workbook. The category is the one picked
    // in the form.
    EXPECT_EQ(v("禁用", a001).toString(), "否");
    EXPECT_EQ(v("类别编号", a001).toInt(), s.leaf);
    EXPECT_DOUBLE_EQ(v("销售总数", a001).toDouble(), 0);
    // An opening quantity above 0 also makes a stock row in 主仓库, with the quantity in both 期初库存
    // and 数量 and the purchase price as 单价.
    EXPECT_EQ(s.count("select count(*) from [商品库存] where [商品编号]='A001' and [收货仓库]='主仓库' and "
                      "[期初库存]=5 and [数量]=5 and [单价]=3.5"),
              1);

    // Empty cells take their defaults, nothing from the row before; quantity 0 books no stock.
    const db::Params a002{{"b", "A002"}};
    EXPECT_EQ(v("单位", a002).toString(), "");
    EXPECT_DOUBLE_EQ(v("最低库存", a002).toDouble(), 0);
    EXPECT_DOUBLE_EQ(v("预设售价", a002).toDouble(), 0);
    EXPECT_DOUBLE_EQ(v("库存数量", a002).toDouble(), 0);
    // The row without a number is not refused but stored under the number “abc”. The line import
    // treats an empty goods number as a problem instead.
    EXPECT_EQ(v("商品名称", {{"b", "abc"}}).toString(), "没有编号的商品");
    // The numeric cell 1002 is found under the text “1002”, and the text cell “2.25” has been read
    // as an amount.
    EXPECT_DOUBLE_EQ(v("预设进价", {{"b", "1002"}}).toDouble(), 2.25);
    EXPECT_EQ(s.count("select count(*) from [商品库存]"), 1);
}

// No data rows is not an error: the user gets the same success box as after a real import.
TEST(GoodsImport, AFileOfHeadingsOnlyImportsNothingAndSaysSo)
{
    ImportShop s;
    writeWorkbook(s.file("headings.xls"), {{"sheet1", {goodsHeadings}}});
    importThroughTheHub(s, "婴儿奶粉", s.file("headings.xls"));
    EXPECT_EQ(s.hook.texts(), QStringList{"数据导入成功！"});
    EXPECT_EQ(s.count("select count(*) from [商品信息]"), 0);
}

TEST(GoodsImport, EachRefusalIsToldAndWritesNothing)
{
    ImportShop s;
    // The one goods already in the catalogue. It is why the goods count below has to stay at 1 and
    // not at 0.
    s.goods("B002", s.leaf);
    // Only the first sheet's name counts. The second sheet is named correctly, and the file is
    // refused all the same.
    writeWorkbook(s.file("wrongsheet.xls"), {{"商品", {goodsHeadings, {"C001", "奶粉"}}}, {"sheet1", {goodsHeadings}}});
    // Row 5 repeats row 2 in another case and still counts as a duplicate. Row 3 is missing from
    // the expected list although B002 exists: the catalogue is consulted only in the save, which a
    // file with problems of its own does not reach.
    writeWorkbook(s.file("problems.xls"),
                  {{"SHEET1",
                    {goodsHeadings,
                     {"B001", "好的一行", "个", 1},
                     {"B002", "目录里已有"},
                     {"B003", "数量不对", "个", "五"},
                     {"b001", "文件里重复"},
                     {"B004", "价格不对", none, none, none, none, none, none, "3.5元"}}}});
    writeXlsx(s.file("later.xlsx"));
    // The contents decide, not the extension: this text file passes as .xls by name only.
    writeFile(s.file("notes.xls"), "some text, saved with the wrong name");
    struct Case {
        QString category;
        QString file;
        QString text;   // the start of the one box
        ui::Icon icon;
    };
    // The first case pairs a missing category with a file that has problems, and the category is
    // asked for first. Each case expects one box, even where the file has several problems, which
    // are listed together in it.
    const Case cases[] = {
        {"", s.file("problems.xls"), "请选择导入商品的类别！", ui::Icon::Warning},
        {"婴儿奶粉", "", "请选择导入商品的Execl文件！", ui::Icon::Warning},
        {"婴儿奶粉", s.file("wrongsheet.xls"), "导入文件 " + s.file("wrongsheet.xls") + " 的第一个工作表名为“商品”，不是“sheet1”",
         ui::Icon::Error},
        {"婴儿奶粉", s.file("later.xlsx"), "不能打开导入文件 " + s.file("later.xlsx") + "：它是.xlsx等新格式的工作簿",
         ui::Icon::Error},
        {"婴儿奶粉", s.file("notes.xls"), "不能打开导入文件 " + s.file("notes.xls") + "：它不是Excel 97-2003工作簿（.xls）。",
         ui::Icon::Error},
        {"婴儿奶粉", s.file("missing.xls"), "不能打开导入文件 " + s.file("missing.xls") + "：文件不存在。", ui::Icon::Error},
        {"婴儿奶粉", s.file("problems.xls"),
         "导入文件中有以下错误，没有导入任何数据，请改正后再导入：\n"
         "第4行第4列（期初数量）：“五”不是有效的数字\n"
         "第5行第1列（商品编号）：商品编号“b001”与第2行重复\n"
         "第6行第9列（进货价格）：“3.5元”不是有效的金额",
         ui::Icon::Error},
    };
    for (const Case& c : cases) {
        // Emptied for each case so that the size check below counts this import's boxes alone.
        // That check is an ASSERT because messages[0] is read after it.
        s.hook.messages.clear();
        bool open = false;
        importThroughTheHub(s, c.category, c.file, [&](TdrspxxForm* f) { open = f->isVisible(); });
        EXPECT_TRUE(open) << c.text;
        ASSERT_EQ(s.hook.messages.size(), 1u) << c.text;
        EXPECT_TRUE(s.hook.lastText().startsWith(c.text)) << s.hook.lastText();
        EXPECT_EQ(s.hook.messages[0].icon, c.icon) << c.text;
        EXPECT_EQ(s.count("select count(*) from [商品信息]"), 1) << c.text;
        // Row 2 of problems.xls is valid and has quantity 1, so an import that kept its good rows
        // would leave a stock row here.
        EXPECT_EQ(s.count("select count(*) from [商品库存]"), 0) << c.text;
    }

    // A number the catalogue holds already is found in the save, with the other rows written back out.
    writeWorkbook(s.file("taken.xls"), {{"sheet1", {goodsHeadings, {"B001", "好的一行", "个", 1}, {"b002", "目录里已有"}}}});
    // Called without the form, the import shows no box and hands its findings back in the result.
    // B001 in row 2 is fine and comes before the clash in row 3, yet neither its goods row nor its
    // stock may remain.
    const basedata::GoodsImportResult r = basedata::ImportGoods(s.file("taken.xls"), s.leaf);
    ASSERT_EQ(r.problems.size(), 1);
    // The first line of the text is the general sentence, and section('\n', 1) drops it to leave
    // the problem lines.
    EXPECT_EQ(basedata::ImportProblemsText(r.problems).section('\n', 1), "第3行第1列（商品编号）：商品编号“b002”已经存在");
    EXPECT_EQ(s.count("select count(*) from [商品信息]"), 1);
    EXPECT_EQ(s.count("select count(*) from [商品库存]"), 0);
}

TEST(GoodsImport, ThePickerTakesLeavesOnly)
{
    ImportShop s;
    s.hook.onModal<TdrspxxForm>([](TdrspxxForm* f) {
        f->BitBtn6->click();
        // The root and the parent category are both refused: the panel stays open and the category
        // box stays empty. BitBtn5 then closes the panel without a choice.
        for (const char* node : {"所有类别", "奶粉"}) {
            f->TreeView1->setCurrentItem(nodeNamed(f->TreeView1, QString::fromUtf8(node)));
            f->BitBtn4->click();
            EXPECT_TRUE(f->Panel1->isVisible()) << node;
            EXPECT_TRUE(f->Edit2->text().isEmpty()) << node;
        }
        f->BitBtn5->click();
        EXPECT_FALSE(f->Panel1->isVisible());
    });
    basedata::OpenGoodsImport();
    // A category with sub-categories is refused by the import itself too.
    writeWorkbook(s.file("one.xls"), {{"sheet1", {goodsHeadings, {"D001", "奶粉"}}}});
    // leaf - 1 is the parent 奶粉. The import returns the same sentence the form shows for no
    // category at all, this time as its refusal.
    EXPECT_EQ(basedata::ImportGoods(s.file("one.xls"), s.leaf - 1).refusal, "请选择导入商品的类别！");
    EXPECT_EQ(s.count("select count(*) from [商品信息]"), 0);
}

namespace {

// Three lines already in each buffer, numbered 1 to 3.
void threeLines(GoodsShop& s)
{
    // The three tables are the buffers of the purchase, sale and transfer imports. Their rows must
    // be the first three by rowid, since newLines skips exactly that many.
    for (int i = 1; i <= 3; ++i) {
        s.conn().exec("insert into [临时单据] ([序号],[商品编号]) values(:n,'X')", {{"n", i}});
        s.conn().exec("insert into [临时销售单] ([序号],[商品编号]) values(:n,'X')", {{"n", i}});
        s.conn().exec("insert into [临时借货单] ([序号],[商品编号]) values(:n,'X')", {{"n", i}});
    }
}

// The buffer's rows from the fourth, each column as text, by position.
QList<QStringList> newLines(GoodsShop& s, const QString& table)
{
    QList<QStringList> out;
    // SQLite takes an offset only after a limit, and limit -1 means no limit. Ordering by rowid
    // gives the order of insertion, so the test sees the sequence of the appended lines too.
    db::Statement st(s.conn(), QStringLiteral("select * from [%1] order by rowid limit -1 offset 3").arg(table), {});
    while (st.step()) {
        QStringList row;
        for (int c = 0; c < st.columnCount(); ++c) row << st.value(c).toString();
        out << row;
    }
    return out;
}

} // namespace

TEST(LineImport, LinesGoOnFromTheBuffersLinesAndTheirAmountsOntoTheTotal)
{
    GoodsShop s;
    s.goods("G1");
    s.goods("G2");
    threeLines(s);
    const QString file = s.shop.folder() + "/lines.xls";
    struct Case {
        basedata::ImportKind kind;
        QString caption;
        QList<QVariantList> rows;
        QList<QStringList> lines;   // by the buffer's positions
        std::optional<Money> total;
    };
    // Amounts are taken from the file, not worked out: the sale's 10 × 3 would be 30, but 28.8 is
    // stored and 100 + 28.8 gives 128.8. The purchase adds 7 and 2.5 to reach 109.5. Its empty row
    // is skipped without using up a number, so the lines are 4 and 5. A transfer has no amount
    // column and gives no total.
    const QList<Case> cases = {
        {basedata::ImportKind::Purchase, "进货单导入",
         {{"编号"}, {"G1", "奶粉", "罐", "900g", "金", 3.5, 2, 7}, {}, {"G2", "奶瓶", none, none, none, none, 1, "2.5"}},
         {{"4", "奶粉", "罐", "900g", "金", "3.5", "2", "7", "G1"}, {"5", "奶瓶", "", "", "", "0", "1", "2.5", "G2"}},
         Money::parse("109.5")},
        {basedata::ImportKind::Sale, "销售单导入",
         {{"编号"}, {"G2", "奶瓶", "个", none, none, 10, none, 3, 28.8}},
         {{"4", "奶瓶", "个", "", "", "10", "0", "3", "28.8", "G2"}},
         Money::parse("128.8")},
        {basedata::ImportKind::Transfer, "调拨单导入",
         {{"编号"}, {"G1", "奶粉", "罐", "900g", "金", 6}, {"G2", "奶瓶", "个", none, none, 1.5}},
         {{"4", "奶粉", "罐", "900g", "金", "6", "G1"}, {"5", "奶瓶", "个", "", "", "1.5", "G2"}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Unlike the goods import, the line import accepts a first sheet of whatever name, and a
        // heading row with a single cell.
        writeWorkbook(file, {{"任意名称", c.rows}});
        s.hook.onModal<TsjdrForm>([&](TsjdrForm* f) {
            EXPECT_EQ(f->windowTitle(), c.caption);
            EXPECT_TRUE(f->Edit1->text().isEmpty());
            f->Edit1->setText(file);
            f->BitBtn1->click();
            EXPECT_FALSE(f->isVisible());
        });
        db::Dataset* buffer = c.kind == basedata::ImportKind::Purchase ? vekoralDMForm->ADODS_tmpdj
                              : c.kind == basedata::ImportKind::Sale   ? vekoralDMForm->ADODS_tmpxsd
                                                                       : vekoralDMForm->ADODS_tmpjhd;
        // Opened before the import, as the opener's grid would have it, so the checks below show
        // that the import refreshes a dataset already in use.
        buffer->open();
        // Line numbers start at 4, after the three lines present, and 100 stands for the total of
        // those lines.
        const std::optional<Money> total = basedata::OpenLineImport(c.kind, 4, Money::fromInt(100));
        EXPECT_EQ(total, c.total) << c.caption;
        EXPECT_EQ(newLines(s, basedata::ImportBuffer(c.kind)), c.lines) << c.caption;
        EXPECT_EQ(buffer->recordCount(), 3 + c.lines.size()) << "the opener's grid shows them";
        // The first column is the line number, so the dataset must be standing on the last
        // appended line: 5 after two new lines, 4 after one.
        EXPECT_EQ(buffer->field(0).asInteger(), 3 + c.lines.size());
        // The form keeps the number for the line after the last one: 4 plus two lines gives 6.
        EXPECT_EQ(sjdrForm->NextLineNo, 4 + c.lines.size());
        buffer->close();
        EXPECT_TRUE(s.hook.messages.empty()) << s.hook.lastText();
    }

    // Headings only: nothing appended, the total handed back as it was, for both boxes.
    writeWorkbook(file, {{"sheet1", {{"编号"}}}});
    s.hook.onModal<TsjdrForm>([&](TsjdrForm* f) {
        f->Edit1->setText(file);
        f->BitBtn1->click();
    });
    // An import of no lines returns the total it was given, which keeps it apart from the
    // cancelled import below, which returns no value.
    EXPECT_EQ(basedata::OpenLineImport(basedata::ImportKind::Sale, 5, Money::fromInt(42)), Money::fromInt(42));
    // Cancelled: nothing for the opener to write.
    s.hook.onModal<TsjdrForm>([](TsjdrForm* f) { f->BitBtn3->click(); });
    EXPECT_EQ(basedata::OpenLineImport(basedata::ImportKind::Purchase, 6, Money::fromInt(42)), std::nullopt);
}

TEST(LineImport, UnknownGoodsAndNumbersThatDoNotReadAreListedAndNothingIsAppended)
{
    GoodsShop s;
    s.goods("G1");
    threeLines(s);
    const QString file = s.shop.folder() + "/lines.xls";
    // Row 3 names goods that do not exist, but only the unreadable price in row 4 and the missing
    // number in row 5 are reported. One click lists both.
    writeWorkbook(file, {{"sheet1",
                          {{"编号"},
                           {"G1", "奶粉", "罐", none, none, 3.5, 2, 7},
                           {"G9", "没有的商品", "个", none, none, 1, 1, 1},
                           {"G1", "奶粉", "罐", none, none, "三块", 2, 7},
                           {none, "没有编号", "个", none, none, 1, 1, 1}}}});
    s.hook.onModal<TsjdrForm>([&](TsjdrForm* f) {
        // The first click comes with no file chosen. Its box is messages[0] and the form stays
        // open, so the second click can be made in the same form.
        f->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "请选择导入文件！");
        f->Edit1->setText(file);
        f->BitBtn1->click();
        EXPECT_TRUE(f->isVisible());
    });
    // A refused import gives the opener no total, the same answer as a cancelled one.
    EXPECT_EQ(basedata::OpenLineImport(basedata::ImportKind::Purchase, 4, Money::fromInt(100)), std::nullopt);
    ASSERT_EQ(s.hook.messages.size(), 2u);
    EXPECT_EQ(s.hook.messages[1].icon, ui::Icon::Error);
    EXPECT_EQ(s.hook.lastText(),
              "导入文件中有以下错误，没有导入任何数据，请改正后再导入：\n"
              "第4行第6列（单价）：“三块”不是有效的金额\n"
              "第5行第1列（商品编号）：商品编号不能为空！");
    EXPECT_EQ(s.count("select count(*) from [临时单据]"), 3);

    // The goods numbers are looked up once the cells read.
    writeWorkbook(file, {{"sheet1", {{"编号"}, {"G1", "奶粉"}, {"G9", "没有的商品"}}}});
    const basedata::LineImportResult r =
        basedata::ImportLines(file, basedata::ImportKind::Transfer, 4, Money());
    EXPECT_EQ(basedata::ImportProblemsText(r.problems).section('\n', 1),
              "第3行第1列（商品编号）：商品编号“G9”在商品信息中不存在");
    EXPECT_EQ(s.count("select count(*) from [临时借货单]"), 3);

    // A file that cannot be read is named with the reason.
    const basedata::LineImportResult missing =
        basedata::ImportLines(s.shop.folder() + "/none.xls", basedata::ImportKind::Sale, 4, Money());
    // What stops the whole file from being read goes into refusal, while faults of single cells go
    // into problems with their row and column.
    EXPECT_EQ(missing.refusal, "不能打开导入文件 " + s.shop.folder() + "/none.xls：文件不存在。");
}

TEST(LineImport, FormulasComeInWithTheResultTheSpreadsheetStoredWithThem)
{
    GoodsShop s;
    s.goods("G1");
    s.goods("G2");
    threeLines(s);
    const QString file = s.shop.folder() + "/formulas.xls";
    // Each formula has a stored result of another kind: text, a date, numbers and a goods number.
    // The date is serial 45360 with a date format, and in the text column 规格型号 it must arrive as
    // 2024-03-09, not as the serial.
    writeWorkbook(file, {{"sheet1",
                          {{"编号"},
                           {"G1", formulaCell("\"奶\"&\"粉\"", "奶粉"), "罐", formulaCell("DATE(2024,3,9)", 45360, "yyyy-mm-dd"),
                            none, 3.5, 2, formulaCell("F2*G2", 7.0)},
                           {formulaCell("\"G2\"", "G2"), "奶瓶", "个", none, none, 1.25, formulaCell("1+1", 2), 2.5}}}});
    const basedata::LineImportResult r =
        basedata::ImportLines(file, basedata::ImportKind::Purchase, 4, Money::fromInt(100));
    EXPECT_TRUE(r.problems.isEmpty()) << basedata::ImportProblemsText(r.problems).toStdString();
    EXPECT_EQ(newLines(s, "临时单据"),
              (QList<QStringList>{{"4", "奶粉", "罐", "2024-03-09", "", "3.5", "2", "7", "G1"},
                                  {"5", "奶瓶", "个", "", "", "1.25", "2", "2.5", "G2"}}));
    // The stored 7 of F2*G2 counts like a typed amount: 100 + 7 + 2.5 = 109.5.
    EXPECT_EQ(r.total, Money::parse("109.5"));
}

TEST(LineImport, ErrorsYesNoValuesAndFormulasWithoutAResultAreProblemsOfTheirRows)
{
    GoodsShop s;
    s.goods("G1");
    threeLines(s);
    const QString file = s.shop.folder() + "/unreadable.xls";
    // Rows 2 to 5 have one unreadable cell each, and row 6 is valid but must not be appended
    // either. TRUE is not taken for the quantity 1, and an error value in the first column is
    // reported as such, not as an empty goods number.
    writeWorkbook(file, {{"sheet1",
                          {{"编号"},
                           {"G1", "奶粉", "罐", none, none, errorCell("#DIV/0!"), 2, 7},
                           {"G1", "奶粉", "罐", none, none, 3.5, true, 7},
                           {"G1", "奶粉", "罐", none, none, 3.5, 2, formulaCell("F4*G4")},
                           {errorCell("#REF!"), "奶粉", "罐", none, none, 3.5, 2, 7},
                           {"G1", "奶粉", "罐", none, none, 3.5, 2, 7}}}});
    s.hook.onModal<TsjdrForm>([&](TsjdrForm* f) {
        f->Edit1->setText(file);
        f->BitBtn1->click();
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(basedata::OpenLineImport(basedata::ImportKind::Purchase, 4, Money::fromInt(100)), std::nullopt);
    EXPECT_EQ(s.hook.lastText(),
              "导入文件中有以下错误，没有导入任何数据，请改正后再导入：\n"
              "第2行第6列（单价）：单元格是错误值#DIV/0!，没有可导入的数据\n"
              "第3行第7列（数量）：单元格是逻辑值TRUE，不是数字或文字\n"
              "第4行第8列（总金额）：单元格是公式，但工作簿中没有保存它的计算结果；请用电子表格程序打开并保存该文件，或把公式换成数值\n"
              "第5行第1列（商品编号）：单元格是错误值#REF!，没有可导入的数据");
    EXPECT_EQ(s.count("select count(*) from [临时单据]"), 3);
}

TEST(LineImport, AWorkbookWhoseSheetsDoNotReadIsRefusedWithTheCellThatCausesIt)
{
    GoodsShop s;
    const QString file = s.shop.folder() + "/converted.xls";
    // Neither goods nor buffer lines are set up, because the refusal comes before the cells are
    // looked at as lines. Of the two empty text cells the message gives the count and the place of
    // the first, row 2 column 3.
    writeWorkbook(file, {{"sheet1", {{"编号"}, {"G1", "奶粉", emptyTextCell()}, {"G1", emptyTextCell()}}}});
    const basedata::LineImportResult r = basedata::ImportLines(file, basedata::ImportKind::Purchase, 4, Money());
    EXPECT_EQ(r.refusal, "不能打开导入文件 " + file
                             + "：工作簿不能读取：它有2处不含任何字符的文字单元格（工作表“sheet1”第2行第3列等），"
                               "由其它格式（如.ods）转换来的工作簿常有这样的单元格，读取.xls文件的程序不能读这样的工作簿。"
                               "请在电子表格程序中清除这些单元格（选中后按Delete键），保存后再导入。");
}
