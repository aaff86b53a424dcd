/*
 * Drives the stocktaking window and the dialogs, printouts and history list it opens, starting
 * from the menu command N24. That command blocks until the window closes, so the handlers are
 * registered beforehand and each one has to close its form at the end. Counted lines gather in the
 * shared buffer 临时盘点商品; saving turns them into a pending document, and applying adds the
 * differences between count and book to the stock. The tests read the same datasets the window
 * uses, so a row moved here is also the window's current row.
 */
#include "app/bcxwform.h"
#include "app/operators.h"
#include "app/runcommand.h"
#include "documentwindow.h"
#include "inventory/datasets.h"
#include "inventory/lspdcxform.h"
#include "inventory/pdspslform.h"
#include "inventory/pypkform.h"
#include "inventory/sppdform.h"
#include "inventory/stocktaking.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace inventory;

namespace {

// These are the window's own datasets, not copies: the stock of the chosen warehouse, the count
// under way and the saved documents.
db::Dataset* stock() { return ADOQ_pdsysp(); }
db::Dataset* counted() { return ADODS_tmppdsp(); }
db::Dataset* documents() { return ADODS_pdd(); }

// Selecting by code fires the box's change signal just as a user's choice does, which is what
// reloads the lists. A text that is not in the box gives index -1 and clears the selection.
void choose(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }

// The buffer as "商品编号|库存数量|盘点数量" rows.
QStringList countRows()
{
    QStringList out;
    // Reads the lines through CountedGoods, so the checks see what a save would work with and not
    // what the grid displays.
    for (const CountLine& l : CountedGoods())
        out << l.goodsNumber + "|" + db::displayText(l.book) + "|" + db::displayText(l.count);
    return out;
}

// 1001 and 1002 held in 主仓库 (1002 at nothing), 1003 only in 分仓库.
struct CountShop : InventoryShop {
    CountShop()
    {
        // The goods' own stock of 10 differs from the 6 in 主仓库, which shows that a count starts
        // from the warehouse's figure.
        goods("1001", 10, 2);
        goods("1002", 0, 3);
        goods("1003", 5, 4);
        stockRow("1001", "主仓库", 6);
        stockRow("1002", "主仓库", 0);
        stockRow("1003", "分仓库", 5);
    }
    // A saved count of (goods, count) pairs at their book quantities of now; applied when asked.
    QString saved(const QDate& date, const QString& warehouse, const QList<std::pair<const char*, double>>& lines,
                  bool apply = false, const QString& remark = "月底")
    {
        // The buffer is shared with the window, so lines left there would be saved into this
        // document.
        ClearCount();
        for (const auto& [g, c] : lines) {
            // The book quantity is taken at the time of saving. A later stock change does not
            // alter the document, which the test for continuing a count depends on.
            const double book =
                value("select [数量] from [商品库存] where [商品编号]=:b and [收货仓库]=:w", {{"b", g}, {"w", warehouse}})
                    .toDouble();
            EXPECT_TRUE(AddCountedGoods(g, "商品" + QString(g), book, c));
        }
        StocktakingSave v;
        v.date = date;
        v.warehouse = warehouse;
        v.operatorName = "王五";
        v.remark = remark;
        // The header travels in the struct, while the lines come from the buffer, so the buffer
        // has to be filled before this call.
        const QString number = SaveStocktaking(v);
        ClearCount();
        // Applying works on a stored document, so it can only follow the save.
        if (apply) EXPECT_EQ(ApplyStocktaking(number), ApplyOutcome::Applied);
        return number;
    }
};

} // namespace

TEST(StocktakingWindow, TheCommandChecksTheRightAndStartsAnEmptyCountOfToday)
{
    CountShop s;
    const QDate today = QDate::currentDate();
    s.saved(today, "主仓库", {{"1001", 6}}, true);
    // The second document of today, still pending, so the number offered for a new count must end
    // in 3.
    const QString newest = s.saved(today, "分仓库", {{"1003", 4}});
    // A line left over from an earlier count: a refused command must keep it and a permitted one
    // must clear it.
    AddCountedGoods("1001", "上次留下的", 6, 1);
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    // A newly added operator does not have this right, so the command returns false without
    // opening the window.
    EXPECT_FALSE(app::runCommand("N24"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行库存盘点操作！");
    EXPECT_EQ(s.count("临时盘点商品"), 1);   // refused: nothing prepared
    // Grants just this right to the current operator; the same command then works without a new
    // login.
    s.exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='王五' and [系统功能名称]='库存盘点'");

    s.hook.onModal<TsppdForm>([&](TsppdForm* f) {
        EXPECT_EQ(f->windowTitle(), "库存盘点");
        EXPECT_EQ(f->Label5->text(), documentNumber("PD", today, 3));   // the number alone
        EXPECT_FALSE(f->Label2->isVisible());
        EXPECT_EQ(items(f->ComboBox1), (QStringList{"主仓库", "分仓库"}));
        // No warehouse is preselected, so the stock list is open but has no rows until one is
        // chosen.
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_TRUE(f->ComboBox1->isEnabled() && f->DateEdit1->isEnabled());
        EXPECT_EQ(f->DateEdit1->date(), today);
        EXPECT_EQ(f->Label11->text(), "王五");
        EXPECT_TRUE(f->Edit1->text().isEmpty() && f->Edit2->text().isEmpty());
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_TRUE(stock()->isOpen() && stock()->isEmpty());
        EXPECT_EQ(s.count("临时盘点商品"), 0);
        EXPECT_TRUE(counted()->isOpen() && counted()->isEmpty());
        EXPECT_TRUE(f->DBGrid2->isColumnHidden(5) && f->DBGrid2->isColumnHidden(6));
        // The newest document in the bar with its lines.
        EXPECT_EQ(f->Label8->text(), newest);
        EXPECT_EQ(f->Label9->text(), "分仓库");
        EXPECT_EQ(column(ADOQ_pdspxx(), "商品编号"), QStringList{"1003"});
        // Both the applied and the pending document are listed under the first radio button.
        EXPECT_EQ(documents()->recordCount(), 2);
        EXPECT_TRUE(f->IsNewDocument);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        f->close();
    });
    // Returns only after the handler has closed the window, so its checks have run by then.
    EXPECT_TRUE(app::runCommand("N24"));
}

TEST(StocktakingWindow, CountingStartsAtTheBookQuantityTakesASignAndLocksTheWarehouseUntilTheLastLineGoes)
{
    CountShop s;
    // The name contains brackets and a percent sign, which are wildcards in an SQL pattern, to
    // show that the filter and the question use it as plain text.
    s.exec("update [商品信息] set [商品名称]='奶瓶[大]%' where [商品编号]='1002'");
    const QString question = "“奶瓶[大]%”在仓库“主仓库”中已经存在，是否要修改盘点数量？";
    // Four openings in order: 1002 added, 1002 counted again after the question, 1001 added but
    // cancelled, and 1002 changed from the counted list.
    s.onEach<TpdspslForm>({[&](TpdspslForm* d) {
                               EXPECT_EQ(d->windowTitle(), "盘点数量");
                               EXPECT_EQ(d->Label11->text(), "1002");
                               EXPECT_EQ(d->Label12->text(), "奶瓶[大]%");
                               EXPECT_EQ(d->Label17->text(), "0");
                               EXPECT_EQ(d->Edit1->text(), "0");   // held at nothing: counted 0
                               EXPECT_TRUE(d->AddMode);
                               // Setting the text by code bypasses the field's validator, so these
                               // values reach the check behind the OK button. A sign alone, a
                               // doubled one or one at the end is refused, and the dialog stays
                               // open.
                               for (const char* bad : {"-", "1..2", "--1", "1-"}) {
                                   d->Edit1->setText(bad);
                                   d->BitBtn1->click();
                                   EXPECT_TRUE(d->isVisible()) << bad;
                                   EXPECT_EQ(s.hook.lastText(), "盘点数量不是有效的数字！") << bad;
                                   EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
                               }
                               // None of the four refused values may have left a line behind.
                               EXPECT_EQ(s.count("临时盘点商品"), 0);
                               d->Edit1->clear();
                               QTest::keyClicks(d->Edit1, "-1.5a");   // the sign is typed, a letter is not
                               EXPECT_EQ(d->Edit1->text(), "-1.5");
                               d->BitBtn1->click();
                           },
                           [](TpdspslForm* d) {
                               EXPECT_FALSE(d->AddMode);
                               EXPECT_EQ(d->Edit1->text(), "-1.5");   // the count so far
                               d->Edit1->clear();                     // an empty count is 0
                               d->BitBtn1->click();
                           },
                           [](TpdspslForm* d) {
                               EXPECT_EQ(d->Edit1->text(), "6");
                               d->Edit1->setText("9");
                               d->BitBtn2->click();   // 取消 writes nothing
                           },
                           [](TpdspslForm* d) {
                               // 修改 of the counted line.
                               EXPECT_FALSE(d->AddMode);
                               EXPECT_EQ(d->Label11->text(), "1002");
                               EXPECT_EQ(d->Edit1->text(), "0");
                               d->Edit1->setText("2");
                               d->BitBtn1->click();
                           }});
    s.hook.onModal<TsppdForm>([&](TsppdForm* f) {
        f->BitBtn10->click();   // no warehouse, no stock rows: nothing
        choose(f->ComboBox1, "主仓库");
        // 1002 is listed although nothing is left of it, and 1003 is missing because it lies in
        // the other warehouse.
        EXPECT_EQ(column(stock(), "商品编号"), (QStringList{"1001", "1002"}));
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 100);
        f->Edit2->setText("[大]%");   // taken literally
        // The filter takes effect as soon as the text changes, without a button.
        EXPECT_EQ(column(stock(), "商品编号"), QStringList{"1002"});
        f->BitBtn10->click();
        EXPECT_EQ(countRows(), QStringList{"1002|0|-1.5"});
        // From the first line on, warehouse and date are locked, because the book quantities in
        // the buffer belong to that warehouse.
        EXPECT_FALSE(f->ComboBox1->isEnabled() || f->DateEdit1->isEnabled());

        // One queued answer serves one question. With the queue used up, the same click at the
        // next try counts as confirmed.
        s.hook.answers = {ui::Answer::Cancel};
        f->BitBtn10->click();
        EXPECT_EQ(s.hook.lastText(), question);
        // Still the one opening from before: declining the question must not bring up the quantity
        // dialog.
        EXPECT_EQ(s.hook.modalsShown.count("TpdspslForm"), 1);
        f->BitBtn10->click();
        EXPECT_EQ(countRows(), QStringList{"1002|0|0"});

        // Without the filter 1001 is back in the list, and the first row is then goods not counted
        // yet, so no question comes.
        f->Edit2->clear();
        stock()->moveTo(0);
        f->BitBtn10->click();
        EXPECT_EQ(countRows(), QStringList{"1002|0|0"});
        f->BitBtn1->click();
        EXPECT_EQ(countRows(), QStringList{"1002|0|2"});

        s.hook.answers = {ui::Answer::Cancel};
        f->BitBtn2->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        // The declined deletion keeps the line, and with it the lock.
        EXPECT_FALSE(f->ComboBox1->isEnabled());
        f->BitBtn2->click();
        EXPECT_TRUE(countRows().isEmpty());
        // With the last line gone no book quantity ties the count to a warehouse, so both fields
        // are free again.
        EXPECT_TRUE(f->ComboBox1->isEnabled() && f->DateEdit1->isEnabled());
        choose(f->ComboBox1, "分仓库");
        EXPECT_EQ(column(stock(), "商品编号"), QStringList{"1003"});
        f->close();
    });
    app::runCommand("N24");
}

TEST(StocktakingWindow, SaveAsksAndSaysNothingThenShowsTheListAndStartsAfresh)
{
    CountShop s;
    const QDate today = QDate::currentDate();
    // Dated yesterday, so it does not use up a number of today and the first save below still ends
    // in 1.
    const QString applied = s.saved(today.addDays(-1), "分仓库", {{"1003", 5}}, true);
    s.onEach<TpdspslForm>({[](TpdspslForm* d) {
                               d->Edit1->setText("7");
                               d->BitBtn1->click();
                           },
                           [](TpdspslForm* d) { d->BitBtn1->click(); }});
    s.hook.onModal<TsppdForm>([&](TsppdForm* f) {
        // The warehouse is checked before the lines: with both missing, only the warehouse is
        // asked for.
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "请选择盘点仓库！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        choose(f->ComboBox1, "主仓库");
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "请录入盘点商品！");
        // The one document is the prepared one; neither refused save added a header.
        EXPECT_EQ(s.count("盘点单"), 1);

        f->BitBtn10->click();
        // The blanks around the remark are dropped, and 年中 alone is stored.
        f->Edit1->setText(" 年中 ");
        const size_t before = s.hook.messages.size();
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.messages.size(), before);   // no question, no message
        const QString number = documentNumber("PD", f->DateEdit1->date(), 1);
        // A save only records the count: the document is pending, under the name of the current
        // operator, and the stock changes when it is applied.
        EXPECT_EQ(s.rows("select * from [盘点单] where [盘点单号]=:n", {{"n", number}}),
                  QStringList{number + "|" + today.toString("yyyy-MM-dd") + "|主仓库|待应用|超级用户|年中"});
        // The count 7 is stored beside the book quantity 6, and the difference of +1 can be worked
        // out from the two later.
        EXPECT_EQ(s.rows("select [商品编号],[盘点数量],[库存数量] from [盘点商品] where [盘点单号]=:n", {{"n", number}}),
                  QStringList{"1001|7|6"});
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_EQ(f->Label8->text(), number);
        // The entry page is ready for the next count.
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_TRUE(f->ComboBox1->isEnabled());
        EXPECT_TRUE(counted()->isEmpty() && stock()->isEmpty() && f->Edit1->text().isEmpty());
        // The saved count took number 1, so the fresh entry page offers 2 at once.
        EXPECT_EQ(f->Label5->text(), documentNumber("PD", today, 2));
        EXPECT_TRUE(f->IsNewDocument);

        // The radio filter stays over the next save: the bar shows the first applied one.
        f->RadioButton2->click();
        EXPECT_EQ(f->Label8->text(), applied);
        choose(f->ComboBox1, "主仓库");
        f->BitBtn10->click();
        f->BitBtn3->click();
        // The new document is pending and therefore hidden by the filter, so the list keeps its
        // single applied row.
        EXPECT_EQ(documents()->recordCount(), 1);
        EXPECT_EQ(f->Label8->text(), applied);
        f->RadioButton3->click();
        // The pending documents, highest number first. Yesterday's is missing because it has been
        // applied.
        EXPECT_EQ(column(documents(), "盘点单号"), (QStringList{documentNumber("PD", today, 2), number}));
        f->close();
    });
    app::runCommand("N24");
}

TEST(StocktakingWindow, LeavingWithACountUnderWayAsksWhetherToSaveIt)
{
    struct Case {
        const char* what;
        std::function<void(TbcxwForm*)> answer;
        // The number of documents expected afterwards, and below it whether the window is gone
        // after the answer.
        int saved;
        bool closed;
    };
    const Case cases[] = {
        {"是", [](TbcxwForm* d) { d->BitBtn1->click(); }, 1, true},
        {"否", [](TbcxwForm* d) { d->BitBtn2->click(); }, 0, true},
        {"取消", [](TbcxwForm* d) { d->BitBtn3->click(); }, 0, false},
    };
    for (const Case& c : cases) {
        // A new shop for each answer, so the document count starts at 0 and no line of the
        // previous round is left.
        CountShop s;
        s.onEach<TpdspslForm>({[](TpdspslForm* d) { d->BitBtn1->click(); }});
        s.onEach<TbcxwForm>({[&](TbcxwForm* d) {
            EXPECT_EQ(d->Label1->text(), "当前盘点还未保存，是否保存？") << c.what;
            c.answer(d);
        }});
        s.hook.onModal<TsppdForm>([&](TsppdForm* f) {
            choose(f->ComboBox1, "主仓库");
            // One counted line is enough for the count to be under way; the dialog is accepted
            // with the book quantity as it stands.
            f->BitBtn10->click();
            const size_t before = s.hook.messages.size();
            f->BitBtn4->click();
            EXPECT_EQ(s.hook.messages.size(), before) << c.what;   // a save on leaving says nothing either
            EXPECT_EQ(f->isVisible(), !c.closed) << c.what;
            // After 取消 the window is still up, and the command would not return unless it is
            // closed here.
            if (f->isVisible()) f->close();
        });
        app::runCommand("N24");
        EXPECT_EQ(s.count("盘点单"), c.saved) << c.what;
    }
}

TEST(StocktakingWindow, ContinueApplyAndDeleteWorkOnTheDocumentTheListShows)
{
    CountShop s;
    const QDate day(2024, 5, 6);
    // 1001 is counted two above its book quantity of 6 and 1002 one below nothing, so a negative
    // count and a negative stock are both covered.
    const QString first = s.saved(day, "主仓库", {{"1001", 8}, {"1002", -1}});
    // Saved while the book quantity is still 6, before the first document raises it to 8.
    const QString second = s.saved(day, "主仓库", {{"1001", 3}}, false, "复盘");
    s.hook.onModal<TsppdForm>([&](TsppdForm* f) {
        f->PageControl1->setCurrentIndex(1);
        documents()->locate("盘点单号", first);
        // Moving the row by code does not refresh the bar; the click handler brings it to the
        // chosen document.
        f->DBGrid3CellClick();
        EXPECT_EQ(f->Label8->text(), first);
        s.hook.answers = {ui::Answer::Cancel};
        f->BitBtn5->click();
        EXPECT_EQ(s.hook.lastText(), "确认修正单据[" + first + "]吗？\n修正时，把本次盘点的差额数量添加到库存中！");
        // The middle figure is the warehouse quantity, unchanged because the question was
        // declined.
        EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|6|1");
        f->BitBtn5->click();
        EXPECT_EQ(s.hook.lastText(), "商品库存盘点完成！");
        // The difference is added and not the count itself: 8 - 6 = 2, and 6 + 2 = 8. For 1002 it
        // is -1 - 0, which takes the stock to -1.
        EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|8|1");
        EXPECT_EQ(s.stock("1002"), -1);
        EXPECT_EQ(documents()->field("盘点状态").asString(), "已应用");
        // Applying again must be refused, because adding the same difference once more would raise
        // the stock to 10.
        f->BitBtn5->click();
        EXPECT_EQ(s.hook.lastText(), "盘点单据[" + first + "]已经盘点！");
        // An applied document cannot be reopened either: its lines have already changed the stock.
        f->BitBtn6->click();
        EXPECT_EQ(s.hook.lastText(), "该盘点单据已生效，不能继续盘点！");
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);

        // 继续盘点 brings the pending one back as it was stored.
        documents()->locate("盘点单号", second);
        f->BitBtn6->click();
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->Label5->text(), second);
        EXPECT_EQ(f->Label11->text(), "王五");
        EXPECT_EQ(f->Edit1->text(), "复盘");
        EXPECT_EQ(f->DateEdit1->date(), day);
        EXPECT_EQ(f->ComboBox1->currentText(), "主仓库");
        // The restored line locks the warehouse and date just as a newly counted one does.
        EXPECT_FALSE(f->ComboBox1->isEnabled() || f->DateEdit1->isEnabled());
        EXPECT_EQ(countRows(), QStringList{"1001|6|3"});   // the stored book quantity, not today's 8
        EXPECT_EQ(column(stock(), "商品编号"), (QStringList{"1001", "1002"}));
        // Marks the count as an existing document, so that saving goes to its number and not to a
        // new one.
        EXPECT_FALSE(f->IsNewDocument);

        // Deleted meanwhile: its save is refused and writes no line under no header.
        DeleteStocktaking(second);
        // The window still holds the count of a document that was deleted behind its back, so the
        // save has to check that the header still exists.
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "盘点单据[" + second + "]已被删除！");
        EXPECT_EQ(s.count("盘点单"), 1);
        EXPECT_EQ(s.rows("select count(*) from [盘点商品] where [盘点单号]=:n", {{"n", second}}), QStringList{"0"});

        // Deleting the applied one leaves the stock as the apply set it.
        f->PageControl1->setCurrentIndex(1);
        // The deletion above went past the window, so the list is reopened to drop the row and
        // make the first document current.
        documents()->close();
        documents()->open();
        s.hook.answers = {ui::Answer::Cancel};
        f->BitBtn7->click();
        EXPECT_EQ(s.hook.lastText(), "确定删除盘点单据[" + first + "]及盘点信息吗？");
        EXPECT_EQ(s.count("盘点单"), 1);
        f->BitBtn7->click();
        // Neither count can be negative, so a sum of 0 proves that header and lines are both gone.
        EXPECT_EQ(s.count("盘点单") + s.count("盘点商品"), 0);
        EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|8|1");
        EXPECT_TRUE(f->Label8->text().isEmpty());
        const size_t before = s.hook.messages.size();
        for (QPushButton* b : {f->BitBtn5, f->BitBtn6, f->BitBtn7, f->BitBtn9, f->BitBtn11}) b->click();
        EXPECT_EQ(s.hook.messages.size(), before);   // an empty list: nothing, and nothing said
        f->close();
    });
    app::runCommand("N24");
}

namespace {

struct StocktakingPrint : ::testing::Test {
    CountShop s;
    // Closes the previews a test opened, so the next one cannot pick up an old page as the last
    // preview.
    void TearDown() override { TWolaPreview::closeAll(); }
};

} // namespace

TEST_F(StocktakingPrint, TheCountSheetPrintsTheListedDocumentWithItsSumsRemarkAndOperator)
{
    // The lines are saved with 1002 first, yet the sheet lists 1001 first, so the print orders
    // them by goods number.
    const QString pd = s.saved(QDate(2024, 5, 6), "主仓库", {{"1002", 1.5}, {"1001", 7}});
    // The helper can store a document without lines, which the window's own save refuses, to show
    // how the sheet prints with nothing on it.
    const QString empty = s.saved(QDate(2024, 5, 7), "分仓库", {}, false, "");
    s.hook.onModal<TsppdForm>([&](TsppdForm* f) {
        documents()->locate("盘点单号", pd);   // a keyboard move: the bar still shows the newest
        f->BitBtn9->click();
        // Printing first brings the bar to the current row, so the page and the window name the
        // same document.
        EXPECT_EQ(f->Label8->text(), pd);
        const report::Page& page = firstPage(TWolaPreview::lastPreview());
        // The two sums are 6 + 0 = 6 for the book quantities and 7 + 1.5 = 8.5 for the counts.
        expectLabels(page, {{"QRLabel2", "盘点仓库：主仓库"}, {"QRLabel3", "单号：" + pd}, {"QRLabel4", "日期：2024-05-06"},
                            {"QRLabel5", "记录数：2"}, {"QRLabel6", "月底"}, {"QRLabel7", "操作员：王五"},
                            {"QRExpr1", "6"}, {"QRExpr2", "8.5"}},
                     "count sheet");
        EXPECT_EQ(cells(page, "QRDBText1"), (QStringList{"1001", "1002"}));
        EXPECT_EQ(cells(page, "QRDBText7"), (QStringList{"7", "1.5"}));
        documents()->locate("盘点单号", empty);
        f->BitBtn9->click();
        expectLabels(firstPage(TWolaPreview::lastPreview()),
                     {{"QRLabel2", "盘点仓库：分仓库"}, {"QRLabel5", "记录数：0"}, {"QRLabel6", ""}}, "no lines");
        f->close();
    });
    app::runCommand("N24");
}

TEST_F(StocktakingPrint, TheUncountedGoodsShowAndPrintTheWarehouseRowsLeftOut)
{
    s.stockRow("1009", "主仓库", 4);   // no goods row
    // Only 1001 is counted, which leaves 1002 with stock 0 and 1009 without a catalogue row. Both
    // must be listed as left out, while 1003 in 分仓库 must not.
    const QString pd = s.saved(QDate(2024, 5, 6), "主仓库", {{"1001", 6}});
    // Registered before the main window's handler runs, since the button there opens this form and
    // waits until it closes.
    s.hook.onModal<TpypkForm>([&](TpypkForm* p) {
        EXPECT_EQ(p->windowTitle(), "盘盈盘亏");
        db::Dataset* rows = p->DBGrid1->dataset();
        EXPECT_EQ(column(rows, "商品编号"), (QStringList{"1002", "1009"}));
        EXPECT_EQ(column(rows, "库存数量"), (QStringList{"0", "4"}));
        p->BitBtn1->click();
        const report::Page& page = firstPage(TWolaPreview::lastPreview());
        expectLabels(page, {{"QRLabel1", "未盘商品信息"},
                            {"QRLabel2", "打印日期：" + QDate::currentDate().toString("yyyy-MM-dd")},
                            {"QRLabel3", "记录数：2"}},
                     "uncounted");
        // The warehouse is printed on every row, also for the goods missing from the catalogue.
        EXPECT_EQ(cells(page, "QRDBText7"), (QStringList{"主仓库", "主仓库"}));
        p->BitBtn2->click();
    });
    s.hook.onModal<TsppdForm>([&](TsppdForm* f) {
        f->BitBtn11->click();
        EXPECT_FALSE(ADODS_wpsp()->isOpen());   // 返回 closed the list
        f->close();
    });
    app::runCommand("N24");
    EXPECT_EQ(s.hook.modalsShown.count("TpypkForm"), 1);
}

TEST_F(StocktakingPrint, TheHistoryListsAppliedLinesByRangeWarehouseAndNameAndPrintsWhatItShows)
{
    // Both dates of the range count: with an end of 2024-05-31 this document belongs to the list,
    // while the one of 2024-06-01 does not.
    s.saved(QDate(2024, 5, 31), "主仓库", {{"1001", 6}, {"1002", 1}}, true);   // on the range's last day
    s.saved(QDate(2024, 5, 15), "分仓库", {{"1003", 4}}, true);
    s.saved(QDate(2024, 5, 20), "主仓库", {{"1001", 2}});                      // pending: not history
    s.saved(QDate(2024, 6, 1), "主仓库", {{"1001", 9}}, true);
    // The doubled quote is SQL for a single one. The name then holds a quote and an asterisk, both
    // of which would upset a filter that pasted the text in unescaped.
    s.exec("update [盘点商品] set [商品名称]='O''Neil*奶瓶' where [商品编号]='1002'");
    // Puts document numbers and goods numbers side by side in list order, so one string checks
    // both the selection and the sorting.
    const auto shown = [] { return column(ADOQ_lspdcx(), "盘点单号").join(',') + " " + column(ADOQ_lspdcx(), "商品编号").join(','); };
    s.hook.onModal<TlspdcxForm>([&](TlspdcxForm* h) {
        const QDate today = QDate::currentDate();
        EXPECT_EQ(items(h->ComboBox1), (QStringList{"所有仓库", "主仓库", "分仓库"}));
        // The range starts out as the current month up to today, so the test has to set its own
        // dates before searching.
        EXPECT_EQ(h->DateEdit1->date(), QDate(today.year(), today.month(), 1));
        EXPECT_EQ(h->DateEdit2->date(), today);
        EXPECT_TRUE(h->DBGrid1->isColumnHidden(11));
        h->DateEdit1->setDate(QDate(2024, 5, 1));
        h->DateEdit2->setDate(QDate(2024, 5, 31));
        h->BitBtn2->click();
        // Sorted by document number and then by goods number. The pending count of 2024-05-20 is
        // left out.
        EXPECT_EQ(shown(), "PD2405150001,PD2405310001,PD2405310001 1003,1001,1002");
        choose(h->ComboBox1, "主仓库");
        // Choosing a warehouse narrows the list at once, while dates and name take effect with the
        // button.
        EXPECT_EQ(shown(), "PD2405310001,PD2405310001 1001,1002");
        // The blanks around the text are dropped, and a part of the name is enough to match.
        h->Edit1->setText(" 'neil* ");   // literal, without case
        h->BitBtn2->click();
        EXPECT_EQ(shown(), "PD2405310001 1002");
        choose(h->ComboBox1, "分仓库");   // the warehouse alone: the name waits for 查询
        EXPECT_EQ(shown(), "PD2405150001 1003");
        h->SpeedButton1->click();
        const report::Page& page = firstPage(TWolaPreview::lastPreview());
        // The page shows the range and warehouse of the list as it stands; the blanks after the
        // warehouse name belong to the printed text.
        expectLabels(page, {{"QRLabel1", "历史盘点查询"}, {"QRLabel2", "查询日期：2024-05-01 至 2024-05-31"},
                            {"QRLabel3", "仓库名称：分仓库    "}, {"QRLabel4", "记录数：1"}},
                     "history");
        EXPECT_EQ(cells(page, "QRDBText1"), QStringList{"PD2405150001"});
        choose(h->ComboBox1, "所有仓库");
        // Three lines again, although the name is still in its field: a change of warehouse does
        // not apply it.
        EXPECT_EQ(ADOQ_lspdcx()->recordCount(), 3);
        h->SpeedButton3->click();
    });
    s.hook.onModal<TsppdForm>([](TsppdForm* f) {
        f->BitBtn12->click();
        f->close();
    });
    app::runCommand("N24");
    // Closing the history has to close its dataset too, so the next opening starts without old
    // rows.
    EXPECT_FALSE(ADOQ_lspdcx()->isOpen());
}
