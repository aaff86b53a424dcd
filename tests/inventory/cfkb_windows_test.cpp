/*
 * Drives the split and bundle window: two entry pages of one type, SplitBundlePage, and a query
 * page for saved documents. A handler given to onModal works the widgets while runCommand("N22")
 * or OpenSplitBundle() shows the window, so it has to be registered before that call. An entry
 * page needs a warehouse before the search panel can supply its head goods, and lines, head goods
 * and a handler before it saves. Each page keeps its lines in a temporary table of its own kind.
 * Datasets and open previews are shared, so a test that prints closes its previews again.
 */
#include "app/bcxwform.h"
#include "app/operators.h"
#include "app/runcommand.h"
#include "app/wolapreview.h"
#include "documentwindow.h"
#include "inventory/cfkbcxform.h"
#include "inventory/cfkbform.h"
#include "inventory/datasets.h"
#include "inventory/splitbundlepage.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <QTest>
#include <gtest/gtest.h>

using basedata::DocumentKind;
using inventory::SplitBundlePage;

namespace {

void choose(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }

// 1001 (cost 2.5) and 1002 held in 主仓库, 1003 only in 分仓库; a goods whose colour holds a quote.
void goods(InventoryShop& s)
{
    // The cost of 2.5 gives totals with a fraction. Of the 10 in stock 6 lie in 主仓库, the warehouse
    // a page starts with.
    s.goods("1001", 10, 2.5);
    s.goods("1002", 4, 3);
    s.goods("1003", 5, 4);
    s.stockRow("1001", "主仓库", 6);
    s.stockRow("1002", "主仓库", 4);
    s.stockRow("1003", "分仓库", 5);
    // SQL writes a quote inside a text as two, so the stored colour is o'k. Searching for it fails
    // if the typed text is put into a statement or filter without the same doubling.
    s.exec("update [商品信息] set [颜色]='o''k',[规格型号]='XL' where [商品编号]='1002'");
}

// The page's lines straight into its buffer, as the picker leaves them.
void enter(SplitBundlePage* page, const QList<basedata::DocumentLine>& lines)
{
    // The buffer follows from the page's kind and not from the tab in front, so lines can be given
    // to a page that is hidden.
    basedata::LineBuffer b = page->kind() == DocumentKind::Bundle ? inventory::BundleLines() : inventory::SplitLines();
    for (const auto& l : lines) b.append(l);
    // The append goes round the page, so the page has to be told that its lines have changed.
    page->linesChanged();
}

// The head goods through the search panel: the row of that number.
void pickHead(SplitBundlePage* page, const QString& number)
{
    // This button toggles the panel, so the panel has to be hidden on entry. The page also needs a
    // warehouse, or the click is refused and no list opens.
    page->GoodsButton->click();
    db::Dataset* list = inventory::ADOQ_cksp();
    // Column 0 holds the goods number. A number that is not listed moves nothing and SearchOk
    // takes whatever row is current, so callers name a goods held in the chosen warehouse.
    for (int r = 0; r < list->recordCount(); ++r)
        if (list->value(r, 0).toString() == number) list->moveTo(r);
    page->SearchOk->click();
}

} // namespace

// Covers both ways into the window. The command opens the query page's lists empty, the stock
// query leaves them closed, and both clear what an earlier session left on the entry pages.
TEST(SplitBundleWindow, OpensBothPagesEmptyForTodayWithTheQueryOnItsSentinels)
{
    InventoryShop s;
    goods(s);
    const QDate today = QDate::currentDate();
    s.exec("insert into [拆分单] ([拆分单号],[拆分日期],[商品编号]) values(:n,:d,'1001')",
           {{"n", documentNumber("CF", today, 1)}, {"d", today}});
    s.exec("insert into [临时拆分单] ([序号],[拆分成的商品名称]) values (1,'上次留下的')");
    s.exec("insert into [临时捆绑单] ([序号],[被捆绑的商品名称]) values (1,'上次留下的')");
    s.hook.onModal<TcfkbForm>([&](TcfkbForm* f) {
        EXPECT_EQ(f->windowTitle(), "拆分/捆绑");
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->PageControl1->tabText(2), "拆分/捆绑查询");
        for (SplitBundlePage* p : {f->SplitPage, f->BundlePage}) {
            EXPECT_EQ(items(p->Warehouse), (QStringList{"主仓库", "分仓库"}));
            // The first warehouse is preset while the handler is left open, so a handler has to be
            // chosen before each first save.
            EXPECT_EQ(p->Warehouse->currentIndex(), 0);
            EXPECT_EQ(p->Handler->currentIndex(), -1);
            EXPECT_EQ(p->DateEdit1->date(), today);
            EXPECT_EQ(p->Quantity->text(), "1.00");
            EXPECT_TRUE(p->Goods->text().isEmpty());
            EXPECT_TRUE(p->GoodsName->text().isEmpty());
            EXPECT_EQ(p->Cost->text(), "0");
            EXPECT_EQ(p->Total->text(), "0");
            EXPECT_FALSE(p->hasLines());
            EXPECT_FALSE(p->SearchPanel->isVisible());
        }
        EXPECT_EQ(f->SplitPage->Number->objectName(), "Label3");
        EXPECT_EQ(f->BundlePage->Number->objectName(), "Label26");
        EXPECT_EQ(f->SplitPage->Number->text(), "单号：" + documentNumber("CF", today, 2));
        // Splits and bundles are counted separately: the split on file for today makes the next
        // split number 2, while the first bundle is still 1.
        EXPECT_EQ(f->BundlePage->Number->text(), "单号：" + documentNumber("KB", today, 1));
        // The query page: splits, this month, both lists open and empty.
        EXPECT_EQ(f->ComboBox5->currentText(), "商品拆分");
        EXPECT_EQ(f->DateEdit3->date(), QDate(today.year(), today.month(), 1));
        EXPECT_EQ(f->DateEdit4->date(), today);
        EXPECT_EQ(f->Label47->text(), "拆分时间：");
        EXPECT_TRUE(inventory::ADOQ_cfd()->isOpen());
        // Today's split lies within the preset range and is still not listed: the list is open but
        // holds nothing until 查询 is pressed.
        EXPECT_EQ(inventory::ADOQ_cfd()->recordCount(), 0);
        EXPECT_TRUE(inventory::ADOQ_cfdmxQ()->isOpen());
        EXPECT_EQ(inventory::ADOQ_cfdmxQ()->recordCount(), 0);

        // A date change renumbers; an emptied quantity is 1 at once and the total follows.
        f->SplitPage->DateEdit1->setDate(QDate(2024, 2, 29));
        // No split is on file for that day, so the count starts again at 0001.
        EXPECT_EQ(f->SplitPage->Number->text(), "单号：CF2402290001");
        pickHead(f->SplitPage, "1001");
        f->SplitPage->Quantity->setText("3");
        // 3 × 2.5 = 7.5, shown with four decimals.
        EXPECT_EQ(f->SplitPage->Total->text(), "7.5000");
        f->SplitPage->Quantity->clear();
        // The box is refilled with a plain 1, not the 1.00 of a new page, and the total is worked
        // out again from it: 1 × 2.5.
        EXPECT_EQ(f->SplitPage->Quantity->text(), "1");
        EXPECT_EQ(f->SplitPage->Total->text(), "2.5000");
        f->close();
    });
    EXPECT_TRUE(app::runCommand("N22"));
    EXPECT_FALSE(inventory::ADOQ_cfd()->isOpen());   // closing closes the lists
    EXPECT_FALSE(inventory::ADODS_tmpcfd()->isOpen());

    // From the stock query: the query page's lists stay closed until 查询; its right is checked here.
    s.hook.onModal<TcfkbForm>([&](TcfkbForm* f) {
        EXPECT_FALSE(inventory::ADOQ_cfd()->isOpen());
        f->BitBtn7->click();
        // The preset range runs from the first of this month to today, so it takes in today's
        // split without a date being touched.
        EXPECT_EQ(column(inventory::ADOQ_cfd(), "拆分单号"), QStringList{documentNumber("CF", today, 1)});
        f->close();
    });
    inventory::OpenSplitBundle(inventory::SplitBundleOpening::StockQuery);
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    inventory::OpenSplitBundle(inventory::SplitBundleOpening::StockQuery);
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行拆分捆绑操作！");
    // The two showings are the command's and the first stock query's; the refused call added none.
    EXPECT_EQ(s.hook.modalsShown.count("TcfkbForm"), 2);
}

TEST(SplitBundleWindow, TheHeadSearchNeedsTheWarehouseAndMatchesItsFourColumnsLiterally)
{
    InventoryShop s;
    goods(s);
    s.hook.onModal<TcfkbForm>([&](TcfkbForm* f) {
        // Both pages go through the same steps, since they share one type and one search list; the
        // refusal's wording is what differs.
        for (SplitBundlePage* p : {f->SplitPage, f->BundlePage}) {
            const bool split = p == f->SplitPage;
            f->PageControl1->setCurrentWidget(p);
            // The page starts with a warehouse chosen, so the choice has to be taken away to reach
            // the refusal.
            p->Warehouse->setCurrentIndex(-1);
            const size_t before = s.hook.messages.size();
            p->GoodsButton->click();
            p->AddGoods->click();
            // One message for each of the two buttons. Asserted first, because the checks after it
            // read the last message.
            ASSERT_EQ(s.hook.messages.size(), before + 2);
            EXPECT_EQ(s.hook.lastText(), split ? "拆分仓库不能为空！" : "捆绑仓库不能为空！");
            EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
            EXPECT_FALSE(p->SearchPanel->isVisible());
            EXPECT_TRUE(s.hook.modalsShown.filter("Tcfkbzjsp").isEmpty());

            choose(p->Warehouse, "主仓库");
            p->GoodsButton->click();
            ASSERT_TRUE(p->SearchPanel->isVisible());
            db::Dataset* list = inventory::ADOQ_cksp();
            EXPECT_EQ(column(list, "商品编号"), (QStringList{"1001", "1002"}));
            struct Typed {
                const char* text;
                QStringList shown;
            };
            // Each text replaces the search before it. xl finds XL, so case does not count; *
            // finds nothing, so it is no wildcard; 1003 exists but lies in the other warehouse; a
            // single space counts as no search and brings both goods back.
            for (const Typed& t : {Typed{"o'k", {"1002"}}, Typed{"xl", {"1002"}}, Typed{"商品1001", {"1001"}},
                                   Typed{"1003", {}}, Typed{"*", {}}, Typed{" ", {"1001", "1002"}}}) {
                p->SearchBox->setText(t.text);
                EXPECT_EQ(column(list, "商品编号"), t.shown) << t.text;
            }
            p->SearchBox->setText("o'k");
            QTest::keyClick(p->SearchBox, Qt::Key_Return);   // Enter takes the goods as 确定 does
            EXPECT_FALSE(p->SearchPanel->isVisible());
            EXPECT_TRUE(p->Quantity->hasFocus());
            // Taking the goods closes the list as well as hiding the panel, so the goods' details
            // are already on the page by now.
            EXPECT_FALSE(list->isOpen());
            EXPECT_EQ(p->Goods->text(), "1002");
            EXPECT_EQ(p->GoodsName->text(), "商品1002");
            EXPECT_EQ(p->Model->text(), "XL");
            EXPECT_EQ(p->Colour->text(), "o'k");
            EXPECT_EQ(p->Stock->text(), "4");
            EXPECT_EQ(p->Cost->text(), "3.0000");
            // The quantity is still the 1.00 of a new page, so the total equals the cost.
            EXPECT_EQ(p->Total->text(), "3.0000");
            // A second click hides an open panel; 确定 on a closed list does nothing.
            p->GoodsButton->click();
            p->GoodsButton->click();
            EXPECT_FALSE(p->SearchPanel->isVisible());
            p->SearchOk->click();
            EXPECT_EQ(p->Goods->text(), "1002");
        }
        f->close();
    });
    app::runCommand("N22");
}

// Each step puts right what the click before it was refused for, which pins the order of the
// checks: lines, head goods, handler, quantity, then the confirmation. After that come a failing
// save and a successful one of the same document.
TEST(SplitBundleWindow, SaveRefusesInOrderThenPostsAndResetsKeepingWarehouseHandlerAndDate)
{
    InventoryShop s;
    goods(s);
    s.hook.onModal<TcfkbForm>([&](TcfkbForm* f) {
        SplitBundlePage* p = f->BundlePage;
        f->PageControl1->setCurrentWidget(p);
        // Hands over the texts gathered so far and empties the list, so each comparison covers
        // just the clicks since the one before. Whatever needs a message's icon has to read it
        // first.
        const auto refusals = [&] {
            QStringList out;
            for (const auto& m : s.hook.messages) out << m.text;
            s.hook.messages.clear();
            return out;
        };
        p->BitBtn3->click();
        EXPECT_EQ(refusals(), QStringList{"单据中没有业务发生不能保存！"});
        enter(p, {documentLine("1002", 2, "3"), documentLine("1003", 1, "4")});
        p->BitBtn3->click();
        EXPECT_EQ(refusals(), QStringList{"捆绑成的商品编号不能为空！"});
        // 1003 is held in 分仓库, so the warehouse has to change before the search can offer it.
        choose(p->Warehouse, "分仓库");
        pickHead(p, "1003");
        // The quantity is already wrong at this click and yet the handler is asked for, which
        // shows that the handler is checked first.
        p->Quantity->setText("1..2");
        p->BitBtn3->click();
        EXPECT_EQ(refusals(), QStringList{"经办人不能为空！"});
        EXPECT_EQ(f->focusWidget(), p->Handler);
        choose(p->Handler, "李四");
        p->BitBtn3->click();
        EXPECT_EQ(refusals(), QStringList{"捆绑数量不是有效的数字！"});
        EXPECT_EQ(f->focusWidget(), p->Quantity);
        p->Quantity->setText("2");
        p->Remark->setText(" 成套 ");
        // Cancel on the confirmation writes nothing.
        s.hook.answers.push_back(ui::Answer::Cancel);
        p->BitBtn3->click();
        EXPECT_EQ(refusals(), QStringList{"单据保存后不能再修改，是否确认保存！"});
        EXPECT_EQ(s.count("捆绑单"), 0);

        p->DateEdit1->setDate(QDate(2024, 5, 6));
        // A failure after the lines: the database's text, nothing written, the page as it was.
        s.exec("create trigger fail_head before update on [商品库存] when new.[商品编号]='1003' "
               "begin select raise(abort, '磁盘已满'); end");
        // The trigger aborts when a stock row of 1003 is updated, so the save passes every check
        // and the confirmation and then fails while it is posting.
        p->BitBtn3->click();
        EXPECT_EQ(refusals(), (QStringList{"单据保存后不能再修改，是否确认保存！", "磁盘已满"}));
        EXPECT_EQ(s.count("捆绑单") + s.count("捆绑单明细"), 0);
        // 1002 had no row in 分仓库 before, so an empty result here means that nothing of the broken
        // posting stayed behind.
        EXPECT_EQ(s.warehouseRow("1002", "分仓库"), "");
        EXPECT_EQ(s.count("临时捆绑单"), 2);
        EXPECT_EQ(p->Goods->text(), "1003");
        s.exec("drop trigger fail_head");

        // The page was left as it was, so the same click now posts the document without anything
        // being entered again.
        p->BitBtn3->click();
        // The size is asserted because back() needs a message to read, and the icon comes before
        // refusals(), which empties the list.
        ASSERT_EQ(s.hook.messages.size(), 2u);
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        EXPECT_EQ(refusals(), (QStringList{"单据保存后不能再修改，是否确认保存！", "数据保存成功！"}));
        // The total is cost times quantity, 4 × 2 = 8, and the remark is stored without its
        // spaces.
        EXPECT_EQ(s.rows("select [捆绑单号],[捆绑日期],[仓库名称],[商品编号],[成本价],[数量],[总金额],[经办人],[备注] from [捆绑单]"),
                  QStringList{"KB2405060001|2024-05-06|分仓库|1003|4|2|8|李四|成套"});
        // 1003 is both the head and one of the lines: 5 in the warehouse, less 1 used, plus 2
        // made, gives 6.
        EXPECT_EQ(s.warehouseRow("1003", "分仓库"), "0|6|1");
        // 分仓库 held no 1002, so using 2 creates a row at -2. A save does not refuse goods the
        // warehouse lacks.
        EXPECT_EQ(s.warehouseRow("1002", "分仓库"), "0|-2|3");
        // Ready for the next of the same warehouse, handler and date.
        EXPECT_EQ(p->Number->text(), "单号：KB2405060002");
        EXPECT_EQ(p->Warehouse->currentText(), "分仓库");
        EXPECT_EQ(p->Handler->currentText(), "李四");
        EXPECT_EQ(p->DateEdit1->date(), QDate(2024, 5, 6));
        EXPECT_TRUE(p->Goods->text().isEmpty());
        EXPECT_TRUE(p->Remark->text().isEmpty());
        EXPECT_EQ(p->Quantity->text(), "1.00");
        EXPECT_EQ(p->Cost->text(), "0");
        EXPECT_FALSE(p->hasLines());
        EXPECT_EQ(s.count("临时捆绑单"), 0);
        // The split page was not touched.
        EXPECT_EQ(f->SplitPage->Number->text(), "单号：" + documentNumber("CF", f->SplitPage->DateEdit1->date(), 1));
        f->close();
    });
    app::runCommand("N22");
}

// Runs the five cases for both kinds, ten shops in all, so each count starts from zero. The other
// page holds a line every time, which would bring up the question wrongly if the lines of both
// pages were counted.
TEST(SplitBundleWindow, ExitAsksOnlyAboutItsOwnPagesLines)
{
    struct Case {
        const char* what;
        std::function<void(TbcxwForm*)> answer;   // nothing: the question must not be asked
        bool handler;
        int posted;
        bool closed;
    };
    const std::vector<Case> cases = {
        {"是", [](TbcxwForm* d) { d->BitBtn1->click(); }, true, 1, true},
        {"是 without a handler", [](TbcxwForm* d) { d->BitBtn1->click(); }, false, 0, false},
        {"否", [](TbcxwForm* d) { d->BitBtn2->click(); }, true, 0, true},
        {"取消", [](TbcxwForm* d) { d->BitBtn3->click(); }, true, 0, false},
        {"no lines on this page", nullptr, true, 0, true},
    };
    for (const DocumentKind kind : {DocumentKind::Split, DocumentKind::Bundle}) {
        const bool split = kind == DocumentKind::Split;
        const char* header = split ? "拆分单" : "捆绑单";
        for (const Case& c : cases) {
            InventoryShop s;
            goods(s);
            // Without an answer no handler is set; should the question come all the same, the look
            // through modalsShown further down finds it.
            if (c.answer)
                s.onEach<TbcxwForm>({[&](TbcxwForm* d) {
                    EXPECT_EQ(d->Label1->text(), split ? "当前拆分单还未保存，是否保存？" : "当前捆绑单还未保存，是否保存？");
                    c.answer(d);
                }});
            s.hook.onModal<TcfkbForm>([&](TcfkbForm* f) {
                SplitBundlePage* p = split ? f->SplitPage : f->BundlePage;
                SplitBundlePage* other = split ? f->BundlePage : f->SplitPage;
                f->PageControl1->setCurrentWidget(p);
                // The other page's lines never count.
                enter(other, {documentLine("1001", 1, "2.5")});
                if (c.answer) enter(p, {documentLine("1002", 2, "3")});
                // No warehouse is chosen here: the preset first one, 主仓库, holds 1001.
                pickHead(p, "1001");
                if (c.handler) choose(p->Handler, "张三");
                p->BitBtn4->click();
                EXPECT_EQ(f->isVisible(), !c.closed) << c.what;
                if (f->isVisible()) {
                    EXPECT_TRUE(p->hasLines()) << c.what;
                    // The window stayed open after 取消 or a refused save, and runCommand() does not
                    // return until it is closed.
                    f->close();
                }
            });
            app::runCommand("N22");
            EXPECT_EQ(s.count(header), c.posted) << header << c.what;
            // The page had one line, so the line count equals the header count. The name is
            // decoded from UTF-8 before 明细 is added to it.
            EXPECT_EQ(s.count(QString::fromUtf8(header) + "明细"), c.posted) << header << c.what;
            // A save from 退出 shows no success and leaves its lines; 否 leaves them too.
            if (c.posted) {
                EXPECT_EQ(s.hook.texts(), QStringList{"单据保存后不能再修改，是否确认保存！"}) << c.what;
            }
            if (!c.handler) {
                EXPECT_EQ(s.hook.lastText(), "经办人不能为空！") << c.what;
            }
            if (!c.answer) {
                EXPECT_TRUE(s.hook.modalsShown.filter("TbcxwForm").isEmpty());
            }
            // The other page's line is still in its temporary table after every outcome, a save
            // included: posting one kind does not clear the other.
            EXPECT_EQ(s.count(split ? "临时捆绑单" : "临时拆分单"), 1) << c.what;
        }
    }
}

TEST(SplitBundleWindow, DeletingALineRenumbersAndThePagePrintsAsItStands)
{
    InventoryShop s;
    goods(s);
    s.hook.onModal<TcfkbForm>([&](TcfkbForm* f) {
        SplitBundlePage* p = f->SplitPage;
        enter(p, {documentLine("1002", 1, "3"), documentLine("1003", 2, "4"), documentLine("1002", 3, "3")});
        inventory::ADODS_tmpcfd()->moveTo(0);
        p->DeleteGoods->click();
        EXPECT_EQ(column(inventory::ADODS_tmpcfd(), "序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(column(inventory::ADODS_tmpcfd(), "数量"), (QStringList{"2", "3"}));

        pickHead(p, "1001");
        p->Quantity->setText("2");
        choose(p->Handler, "李四");
        p->Remark->setText(" 拆 ");
        // Nothing has been saved at this point: the printed page is built from the entry fields
        // and the temporary lines, under the number that is on offer.
        p->PrintClick();
        ASSERT_FALSE(TWolaPreview::openPreviews().isEmpty());
        const report::Page& page = firstPage(TWolaPreview::openPreviews().back());
        // The total is 2 × 2.5 = 5.0000, and the remark is printed without its spaces.
        expectLabels(page, {{"QRLabel1", "商品拆分单"}, {"QRLabel21", "主仓库"}, {"QRLabel22", "李四"},
                            {"QRLabel23", p->DateEdit1->date().toString("yyyy-MM-dd")},
                            {"QRLabel24", documentNumber("CF", p->DateEdit1->date(), 1)}, {"QRLabel25", "1001"},
                            {"QRLabel26", "商品1001"}, {"QRLabel30", "2.5000"}, {"QRLabel31", "2"},
                            {"QRLabel32", "5.0000"}, {"QRLabel33", "拆"}, {"QRLabel34", "超级用户"},
                            {"QRExpr1", "5"}},
                     "entered split");
        // The names follow the order of entry, without the deleted first line.
        EXPECT_EQ(cells(page, "QRDBText2"), (QStringList{"商品1003", "商品1002"}));
        TWolaPreview::closeAll();
        f->close();
    });
    app::runCommand("N22");
}

// Follows one list through its successive filters: the date range, the head goods, the find dialog
// and the kind. A new filter from the dialog or from 查询 takes the other's place and does not
// narrow it further.
TEST(SplitBundleWindow, TheQueryPageListsByKindNarrowsByHeadGoodsAndTheFindDialogReplacesThatFilter)
{
    InventoryShop s;
    s.goods("1001", 10, 2);
    s.goods("2001", 10, 2);
    // Splits of 1001 (主仓库) and 2001 (分仓库) whose lines hold 1001; one bundle.
    const auto save = [&](const char* table, const char* number, const char* goods, const char* warehouse) {
        // The table name's first two characters, 拆分 or 捆绑, also begin its date and number columns,
        // so one statement serves both line tables.
        const QString p = QString::fromUtf8(table).left(2);
        // No columns are named, so the values have to stand in the table's own column order; a new
        // column in the header tables breaks this insert.
        s.exec(QStringLiteral("insert into [%1] values(:n,'2024-05-07',:w,:g,'某',2,1,2,'张三','超级用户','')").arg(table),
               {{"n", number}, {"w", warehouse}, {"g", goods}});
        s.exec(QStringLiteral("insert into [%1明细] ([%2日期],[%2单号],[商品编号],[商品名称],[数量]) values('2024-05-07',:n,'1001','商品1001',1)")
                   .arg(table, p),
               {{"n", number}});
    };
    save("拆分单", "CF2405070001", "1001", "主仓库");
    save("拆分单", "CF2405070002", "2001", "分仓库");
    save("捆绑单", "KB2405070001", "2001", "主仓库");
    s.hook.onModal<TcfkbForm>([&](TcfkbForm* f) {
        f->PageControl1->setCurrentIndex(2);
        f->DateEdit3->setDate(QDate(2024, 5, 1));
        f->DateEdit4->setDate(QDate(2024, 5, 31));
        f->BitBtn7->click();
        // Both splits fall in May and the higher number comes first, which decides the document
        // that is current after a query.
        EXPECT_EQ(column(inventory::ADOQ_cfd(), "拆分单号"), (QStringList{"CF2405070002", "CF2405070001"}));
        EXPECT_EQ(f->Label52->text(), "CF2405070002");
        EXPECT_EQ(column(inventory::ADOQ_cfdmxQ(), "拆分单号"), QStringList{"CF2405070002"});

        // The head goods only: CF…0002's lines hold 1001 but its head is 2001.
        f->Edit7->setText(" 1001 ");
        f->BitBtn7->click();
        // The spaces around 1001 are ignored, and the goods on a document's lines play no part in
        // the match.
        EXPECT_EQ(column(inventory::ADOQ_cfd(), "拆分单号"), QStringList{"CF2405070001"});
        // The find dialog drops that filter; 查询 drops the dialog's.
        s.onEach<TcfkbcxForm>({[](TcfkbcxForm* d) {
            d->ComboBox1->setCurrentIndex(d->ComboBox1->findText("分仓库"));
            d->BitBtn1->click();
        }});
        f->SpeedButton3->click();
        // The split in 分仓库 has head goods 2001, so it could not appear if the 1001 filter were
        // still in force.
        EXPECT_EQ(column(inventory::ADOQ_cfd(), "拆分单号"), QStringList{"CF2405070002"});
        EXPECT_EQ(f->Label52->text(), "CF2405070002");
        // Edit7 still holds 1001, so 查询 goes back to that filter by itself.
        f->BitBtn7->click();
        EXPECT_EQ(column(inventory::ADOQ_cfd(), "拆分单号"), QStringList{"CF2405070001"});

        // A click shows the lines of the clicked document; 查看单据 prints the current one.
        f->Edit7->clear();
        f->BitBtn7->click();
        // Row 1 is the second document, CF2405070001. The click handler is called directly and
        // works on the current row, so the row has to be set first.
        inventory::ADOQ_cfd()->moveTo(1);
        f->DBGrid3CellClick();
        EXPECT_EQ(f->Label52->text(), "CF2405070001");
        EXPECT_EQ(column(inventory::ADOQ_cfdmxQ(), "拆分单号"), QStringList{"CF2405070001"});
        f->SpeedButton4->click();
        ASSERT_FALSE(TWolaPreview::openPreviews().isEmpty());
        expectLabels(firstPage(TWolaPreview::openPreviews().back()), {{"QRLabel24", "CF2405070001"}}, "saved");
        // Closed here because a later check expects that no preview is open.
        TWolaPreview::closeAll();

        // The kind box: its captions and an immediate 查询.
        f->ComboBox5->setCurrentIndex(1);
        EXPECT_EQ(f->Label47->text(), "捆绑时间：");
        EXPECT_EQ(f->GroupBox3->title(), "商品捆绑单列表");
        // Each kind has its own dataset and the grid changes over to the other one, so code that
        // needs the current document has to go by the kind.
        EXPECT_EQ(f->DBGrid3->dataset(), inventory::ADOQ_kbd());
        // The May range stays in force when the kind changes, and the bundle of 2024-05-07 falls
        // within it.
        EXPECT_EQ(column(inventory::ADOQ_kbd(), "捆绑单号"), QStringList{"KB2405070001"});
        EXPECT_EQ(f->Label52->text(), "KB2405070001");
        // An empty range: no number, no lines.
        f->DateEdit3->setDate(QDate(2024, 6, 1));
        f->DateEdit4->setDate(QDate(2024, 6, 30));
        f->BitBtn7->click();
        EXPECT_TRUE(f->Label52->text().isEmpty());
        EXPECT_EQ(inventory::ADOQ_kbdmxQ()->recordCount(), 0);
        f->SpeedButton4->click();
        // With no document in the list there is nothing to print, so the button must not open an
        // empty preview.
        EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
        f->SpeedButton5->click();
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N22");
    // The window closes the bundle list too, although it opened on splits and went over to bundles
    // later.
    EXPECT_FALSE(inventory::ADOQ_kbd()->isOpen());
}
