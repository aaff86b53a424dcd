/*
 * Drives the stock transfer window as an operator would: opens it by command N21, picks goods,
 * saves, leaves, prints, imports and queries the history. The handlers for the window and its
 * dialogs are registered before the command, because they run while the command is still inside
 * the modal window. Entered lines live in the buffer table 临时借货单, which the tests and the window
 * share through one dataset and its current row. A save moves them into 调拨单 and 调拨单明细 and changes
 * the warehouse rows. The tests then compare the tables, the captured messages and the open print
 * previews with worked figures.
 */
#include "app/bcxwform.h"
#include "app/operators.h"
#include "app/runcommand.h"
#include "basedata/sjdrform.h"
#include "documentwindow.h"
#include "inventory/datasets.h"
#include "inventory/kcdbform.h"
#include "inventory/kcdbquerypage.h"
#include "inventory/khjhxgspform.h"
#include "inventory/khjhzjspform.h"
#include "inventory/transfer.h"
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
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The current row is shared with the window: a test moves it here to choose the line that 修改 or 删除
// will act on.
db::Dataset* transferLines() { return vekoralDMForm->ADODS_tmpjhd; }

// Gives one string a line in the dataset's own order, so it checks order as well as content. The
// fields are 序号, name, unit, model, colour, quantity and goods number, as in
// "1|商品1001|个|大号|白|1|1001".
QStringList lineRows()
{
    QStringList out;
    db::Dataset* ds = transferLines();
    for (int r = 0; r < ds->recordCount(); ++r) {
        QStringList v;
        for (int c = 0; c < ds->fieldCount(); ++c) v << db::displayText(ds->value(r, c));
        out << v.join('|');
    }
    return out;
}

// The price is passed as 0 and the amount put back to a default Money, so the goods and the
// quantity are what tells one line from another.
basedata::DocumentLine line(const QString& goods, double q)
{
    basedata::DocumentLine l = documentLine(goods, q, "0");
    l.amount = Money();
    return l;
}

// 1001 and 1002 held in 主仓库 (1002 below 0 there), 1003 only in 分仓库.
void threeGoods(InventoryShop& s)
{
    // The total stock on the goods and the stock of the warehouse row differ on purpose: 10
    // against 6 for 1001, 0 against -2 for 1002. A dialog's stock label therefore shows which of
    // the two it was read from.
    s.goods("1001", 10, 2);
    s.goods("1002", 0, 3);
    s.goods("1003", 5, 4);
    s.stockRow("1001", "主仓库", 6);
    s.stockRow("1002", "主仓库", -2);
    s.stockRow("1003", "分仓库", 5);
    s.exec("update [商品信息] set [规格型号]='小号',[颜色]='蓝' where [商品编号]='1002'");
}

// Sets the index without emitting activated. A text the box lacks gives -1 from findText, which
// clears the choice without failing the test, so a misspelt warehouse shows up later as a refusal
// for an empty box.
void choose(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }

// The box the focus went back to.
QString focused(QWidget* window) { return window->focusWidget() ? window->focusWidget()->objectName() : QString(); }

// Looks the preview up again on each call, because earlier slips may still be open; the one opened
// last is expected at the end of the list.
const report::Page& lastSlip()
{
    const QList<TWolaPreview*> shown = TWolaPreview::openPreviews();
    return firstPage(shown.isEmpty() ? nullptr : shown.back());
}

// A label missing from the page gives "(none)", so it can't be mistaken for a label that printed
// empty.
QString slipLabel(const char* name)
{
    const report::PageItem* i = lastSlip().find(QString::fromLatin1(name));
    return i ? i->text : QStringLiteral("(none)");
}

} // namespace

TEST(TransferWindow, TheCommandChecksTheRightAndAlwaysStartsAfresh)
{
    InventoryShop s;
    const QDate today = QDate::currentDate();
    // Three transfers of today make the next free number 4, which the window must show on both
    // openings.
    for (int n = 1; n <= 3; ++n)
        s.exec("insert into [调拨单] ([调拨单号],[调拨日期]) values(:n,:d)", {{"n", documentNumber("DB", today, n)}, {"d", today}});
    // A line left in the buffer: a refused command must leave it there, while a permitted opening
    // must empty the buffer.
    s.exec("insert into [临时借货单] ([序号],[商品名称]) values (1,'上次留下的')");
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    EXPECT_FALSE(app::runCommand("N21"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行库存调拨操作！");
    EXPECT_EQ(s.count("临时借货单"), 1);   // refused: nothing changes
    // This changes a row that must already exist for 王五; an update that matched no row would leave
    // the right refused and the window unopened.
    s.exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='王五' and [系统功能名称]='库存调拨'");

    // Run at both openings. The second follows a window that was closed with another date,
    // warehouse, remark, page and view, so a value carried over would fail here.
    auto expectStart = [&](TkcdbForm* f) {
        EXPECT_EQ(f->windowTitle(), "库存调拨");
        EXPECT_EQ(f->PageControl1->tabText(0), "库存调拨单");
        EXPECT_EQ(f->PageControl1->tabText(1), "库存调拨情况");
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(items(f->ComboBox1), (QStringList{"主仓库", "分仓库"}));
        EXPECT_EQ(items(f->ComboBox2), (QStringList{"主仓库", "分仓库"}));
        EXPECT_EQ(items(f->ComboBox3), (QStringList{"张三", "李四"}));
        for (QComboBox* box : {f->ComboBox1, f->ComboBox2, f->ComboBox3}) EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(f->DateEdit1->date(), today);
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("DB", today, 4));
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_EQ(transferLines()->recordCount(), 0);
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 180);
        // Index 6 is the goods number in the field order of lineRows: kept in the data but hidden
        // from the operator.
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(6));
        inventory::TransferQueryPage* q = f->QueryPage;
        EXPECT_EQ(q->DateEdit2->date(), today.addDays(-30));
        EXPECT_EQ(q->DateEdit3->date(), today);
        EXPECT_TRUE(q->RadioButton1->isChecked());
        EXPECT_EQ(q->pages()->currentIndex(), 0);
        EXPECT_TRUE(q->Label9->text().isEmpty());
        EXPECT_TRUE(q->Label15->text().isEmpty());
        // Open with their columns, empty although today has transfers.
        for (ui::DBGrid* g : {q->DBGrid2, q->DBGrid3, q->DBGrid4, q->DBGrid5, q->DBGrid6}) {
            ASSERT_TRUE(g->dataset()->isOpen()) << g->objectName().toStdString();
            EXPECT_EQ(g->dataset()->recordCount(), 0) << g->objectName().toStdString();
        }
        EXPECT_EQ(q->DBGrid2->columnWidth(6), 160);
    };
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        expectStart(f);
        enter(f, {line("1001", 2)});
        // The number follows the chosen date. No transfer exists on 29 February 2024, so counting
        // starts again at 1, although today stands at 4.
        f->DateEdit1->setDate(QDate(2024, 2, 29));
        EXPECT_EQ(f->Label2->text(), "单号：DB2402290001");
        choose(f->ComboBox1, "分仓库");
        f->Edit1->setText("留下的备注");
        f->QueryPage->RadioButton3->click();
        EXPECT_EQ(f->QueryPage->pages()->currentIndex(), 2);
        f->PageControl1->setCurrentIndex(1);
        f->close();
    });
    EXPECT_TRUE(app::runCommand("N21"));
    EXPECT_EQ(s.count("临时借货单"), 1);   // closed unsaved: the lines wait for the next opening
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        expectStart(f);
        f->close();
    });
    EXPECT_TRUE(app::runCommand("N21"));
    EXPECT_EQ(s.count("调拨单"), 3);
}

TEST(TransferWindow, ThePickerOffersTheOutWarehousesGoodsAndTheLinesFollowTheirGoods)
{
    InventoryShop s;
    threeGoods(s);
    // The picker opens on the later click of the window's BitBtn1. Inside it each press of its own
    // BitBtn1 or BitBtn2 opens the quantity dialog, whose handlers below are used up in order: two
    // additions, one change of a picked row, and last the 修改 of a transfer line.
    s.onEach<TkhjhzjspForm>({[&](TkhjhzjspForm* p) {
        EXPECT_EQ(p->windowTitle(), "增加商品（库存调拨）");
        // Held at 0 or below is offered; 1003 is only in 分仓库.
        EXPECT_EQ(column(p->listShown(0), "商品编号"), (QStringList{"1001", "1002"}));
        EXPECT_EQ(column(p->listShown(0), "库存数"), (QStringList{"6", "-2"}));
        // Row 1 is 1002, the goods whose stock in 主仓库 is -2.
        p->listShown(0)->moveTo(1);
        p->BitBtn1->click();
        p->BitBtn1->click();   // the same goods twice: two lines
        EXPECT_EQ(column(p->picked().dataset(), "序号"), (QStringList{"1", "2"}));
        p->BitBtn2->click();   // the current picked row, the second
        // The first addition gave 3. The second gave 0 from an emptied box and was then changed to
        // 1.5, which shows that the change reached the second row and not the first row of the
        // same goods.
        EXPECT_EQ(column(p->picked().dataset(), "数量"), (QStringList{"3", "1.5"}));
        p->BitBtn4->click();
    }});
    s.onEach<TkhjhxgspForm>({[&](TkhjhxgspForm* d) {
                                 EXPECT_EQ(d->windowTitle(), "商品信息");
                                 EXPECT_EQ(d->CallerMode, TkhjhxgspForm::Caller::PickedList);
                                 EXPECT_TRUE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "-2");   // the out warehouse's stock
                                 EXPECT_EQ(d->Edit1->text(), "1");
                                 // Both texts are made of digits and points alone, yet neither is
                                 // a number. The dialog must stay open, and the picked list must
                                 // still be empty after both.
                                 for (const char* bad : {"1.2.3", "."}) {
                                     d->Edit1->setText(bad);
                                     d->BitBtn1->click();
                                     EXPECT_TRUE(d->isVisible()) << bad;
                                     EXPECT_EQ(s.hook.lastText(), "数量不是有效的数字！");
                                 }
                                 EXPECT_EQ(s.count("临时新增借货单"), 0);
                                 d->Edit1->setText("3");
                                 d->BitBtn1->click();
                             },
                             [](TkhjhxgspForm* d) {
                                 d->Edit1->clear();   // an emptied quantity becomes 0
                                 d->BitBtn1->click();
                             },
                             [](TkhjhxgspForm* d) {
                                 // A picked row changed: the goods' total stock, the row's quantity.
                                 EXPECT_FALSE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "0");
                                 EXPECT_EQ(d->Edit1->text(), "0");
                                 d->Edit1->setText("1.5");
                                 d->BitBtn1->click();
                             },
                             [](TkhjhxgspForm* d) {
                                 // 修改 of a transfer line: the total stock, the line's quantity.
                                 EXPECT_EQ(d->CallerMode, TkhjhxgspForm::Caller::TransferLines);
                                 EXPECT_FALSE(d->AddMode);
                                 // The total stock of 1001, not the 6 held in 主仓库: once a row
                                 // exists, the dialog shows the goods' own figure.
                                 EXPECT_EQ(d->Label17->text(), "10");
                                 EXPECT_EQ(d->Label12->text(), "新名");
                                 EXPECT_EQ(d->Edit1->text(), "1");
                                 d->Edit1->setText("2");
                                 d->BitBtn1->click();
                             }});
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        // Without an out warehouse there is no stock to list, so the click is refused before a
        // picker opens and the picker's handler stays unused for the second click.
        f->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "调出仓库不能为空！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_EQ(focused(f), "ComboBox1");
        EXPECT_EQ(s.hook.modalsShown.count("TkhjhzjspForm"), 0);
        // 1003 has no row in 主仓库 but may still stand in the buffer; its line is the one that later
        // loses its goods.
        enter(f, {line("1001", 1), line("1001", 2), line("1003", 1)});
        choose(f->ComboBox1, "主仓库");
        f->BitBtn1->click();
        // Numbered on after the three lines, 规格型号 and 颜色 from the goods.
        EXPECT_EQ(lineRows(), (QStringList{"1|商品1001|个|大号|白|1|1001", "2|商品1001|个|大号|白|2|1001",
                                           "3|商品1003|个|大号|白|1|1003", "4|商品1002|个|小号|蓝|3|1002",
                                           "5|商品1002|个|小号|蓝|1.5|1002"}));
        // 修改 takes the goods' present name, unit, model and colour.
        s.exec("update [商品信息] set [商品名称]='新名',[单位]='盒',[规格型号]='中号',[颜色]='红' where [商品编号]='1001'");
        // 修改 works on the current row, so the first line is chosen explicitly after the picker has
        // appended its own.
        transferLines()->moveTo(0);
        f->SpeedButton8->click();
        EXPECT_EQ(lineRows().value(0), "1|新名|盒|中号|红|2|1001");
        // Nothing on a line whose goods has gone.
        s.exec("delete from [商品信息] where [商品编号]='1003'");
        transferLines()->moveTo(2);
        f->SpeedButton8->click();
        EXPECT_EQ(lineRows().value(2), "3|商品1003|个|大号|白|1|1003");
        // 删除 asks and numbers the rest.
        s.hook.answers = {ui::Answer::Cancel};
        f->SpeedButton9->click();
        EXPECT_EQ(transferLines()->recordCount(), 5);
        f->SpeedButton9->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        EXPECT_EQ(column(transferLines(), "序号"), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(column(transferLines(), "商品编号"), (QStringList{"1001", "1001", "1002", "1002"}));
        f->close();
    });
    app::runCommand("N21");
}

TEST(TransferWindow, ThePickersOkAppendsNothingWhileAPickedGoodsIsGone)
{
    InventoryShop s;
    threeGoods(s);
    s.onEach<TkhjhzjspForm>({[&](TkhjhzjspForm* p) {
        p->BitBtn1->click();   // 1001
        p->listShown(0)->moveTo(1);
        p->BitBtn1->click();   // 1002
        s.exec("delete from [商品信息] where [商品编号]='1002'");
        // Pressed twice to show that a refusal leaves no trace: 1001 comes before the missing
        // goods and is valid, yet neither press appends it. The buffer keeps its one line.
        for (int press = 0; press < 2; ++press) {
            p->BitBtn4->click();
            EXPECT_TRUE(p->isVisible());
            EXPECT_TRUE(s.hook.lastText().contains("商品1002")) << s.hook.lastText().toStdString();
            EXPECT_TRUE(s.hook.lastText().contains("该行商品编号不正确，请核查！"));
            EXPECT_EQ(transferLines()->recordCount(), 1);
        }
        s.hook.answers = {ui::Answer::Ok};
        p->BitBtn3->click();   // the gone goods' row, which the refusal made current
        p->BitBtn4->click();
    }});
    s.onEach<TkhjhxgspForm>({[](TkhjhxgspForm* d) { d->BitBtn1->click(); }, [](TkhjhxgspForm* d) { d->BitBtn1->click(); }});
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        enter(f, {line("1003", 4)});
        choose(f->ComboBox1, "主仓库");
        f->BitBtn1->click();
        EXPECT_EQ(column(transferLines(), "商品编号"), (QStringList{"1003", "1001"}));
        EXPECT_EQ(column(transferLines(), "序号"), (QStringList{"1", "2"}));
        f->close();
    });
    app::runCommand("N21");
}

TEST(TransferWindow, ThePickersCancelAsksWhatToDoWithThePickedGoods)
{
    struct Case {
        const char* what;
        std::function<void(TbcxwForm*)> answer;
        int appended;
        bool closed;
    };
    // The number counts lines appended to the one already entered, so 是 ends with 2 lines and the
    // other answers with 1.
    const Case cases[] = {
        {"是", [](TbcxwForm* d) { d->BitBtn1->click(); }, 1, true},
        {"否", [](TbcxwForm* d) { d->BitBtn2->click(); }, 0, true},
        {"取消", [](TbcxwForm* d) { d->BitBtn3->click(); }, 0, false},
    };
    for (const Case& c : cases) {
        // A new shop for each answer, so that lines, handlers and recorded dialogs of one case
        // can't reach the next.
        InventoryShop s;
        threeGoods(s);
        s.onEach<TbcxwForm>({[&](TbcxwForm* d) {
            EXPECT_EQ(d->Label1->text(), "所选商品还未保存，是否保存？");
            c.answer(d);
        }});
        s.onEach<TkhjhxgspForm>({[](TkhjhxgspForm* d) { d->BitBtn1->click(); }});
        s.onEach<TkhjhzjspForm>({[&](TkhjhzjspForm* p) {
            p->BitBtn1->click();
            p->BitBtn5->click();
            EXPECT_EQ(p->isVisible(), !c.closed) << c.what;
            // After 取消 the picker is still open, and it must be closed here or the command would
            // not return.
            if (p->isVisible()) p->reject();
        }});
        s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
            enter(f, {line("1001", 1)});
            choose(f->ComboBox1, "主仓库");
            f->BitBtn1->click();
            EXPECT_EQ(transferLines()->recordCount(), 1 + c.appended) << c.what;
            f->close();
        });
        app::runCommand("N21");
    }
}

TEST(TransferWindow, SaveChecksInOrderWritingNothingThenPostsAndKeepsTheBoxes)
{
    InventoryShop s;
    threeGoods(s);
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        // Fixed before saving, so the numbers below are known: DB2405060001 for the saved transfer
        // and 0002 for the next.
        f->DateEdit1->setDate(QDate(2024, 5, 6));
        struct Step {
            std::function<void()> before;
            const char* text;
            ui::Icon icon;
            const char* focus;
        };
        // Each step mends just what the step before was refused for, and so pins the order of the
        // checks. The two bad lines are entered at the second step but are not reported until both
        // warehouses and the handler are chosen. Removing index 1 takes out the empty number and
        // moves 9999 into its place.
        const Step steps[] = {
            {[] {}, "单据中没有业务发生不能保存！", ui::Icon::Error, nullptr},
            {[&] { enter(f, {line("1001", 2), line("", 1), line("9999", 1), line("1002", 1)}); }, "调出仓库不能为空！",
             ui::Icon::Error, "ComboBox1"},
            {[&] { choose(f->ComboBox1, "主仓库"); }, "调入仓库不能为空！", ui::Icon::Error, "ComboBox2"},
            {[&] { choose(f->ComboBox2, "分仓库"); }, "经办人不能为空！", ui::Icon::Error, "ComboBox3"},
            {[&] { choose(f->ComboBox3, "李四"); }, "该行商品编号为空，请核查！", ui::Icon::Warning, nullptr},
            {[&] { f->lines().remove(1); }, "该行商品编号不正确，请核查！", ui::Icon::Warning, nullptr},
        };
        for (const Step& step : steps) {
            step.before();
            // Cleared so that the refusal examined belongs to this click and not to an earlier
            // step.
            s.hook.messages.clear();
            f->BitBtn3->click();
            expectRefusal(s.hook, step.text, step.icon, step.focus, f, step.text);
            EXPECT_EQ(s.count("调拨单") + s.count("调拨单明细"), 0) << step.text;
        }
        // Removes 9999, now at index 1, leaving 2 of 1001 and 1 of 1002 to be posted.
        f->lines().remove(1);
        f->Edit1->setText(" 补货 ");
        s.hook.messages.clear();
        s.hook.answers = {ui::Answer::Cancel};
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.texts(), QStringList{"单据保存后不能再修改，是否确认保存！"});
        EXPECT_EQ(s.count("调拨单"), 0);
        // No answer is queued any more, so the confirmation goes through this time.
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "数据保存成功！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        EXPECT_EQ(f->Label2->text(), "单号：DB2405060002");
        EXPECT_TRUE(f->Edit1->text().isEmpty());
        EXPECT_EQ(transferLines()->recordCount(), 0);
        EXPECT_EQ(f->ComboBox1->currentText(), "主仓库");
        EXPECT_EQ(f->ComboBox2->currentText(), "分仓库");
        EXPECT_EQ(f->ComboBox3->currentText(), "李四");
        EXPECT_EQ(f->DateEdit1->date(), QDate(2024, 5, 6));
        EXPECT_EQ(f->QueryPage->DBGrid2->dataset()->recordCount(), 0);   // the history waits for 查询
        f->close();
    });
    app::runCommand("N21");
    // The stored remark is the typed one without its outer spaces, behind a prefix naming the out
    // warehouse and then the in warehouse.
    EXPECT_EQ(s.rows("select * from [调拨单]"),
              QStringList{"DB2405060001|主仓库|分仓库|2024-05-06|李四|超级用户|(\"主仓库\"调入\"分仓库\") 补货"});
    EXPECT_EQ(s.rows("select [商品编号],[数量] from [调拨单明细] order by [编号]"), (QStringList{"1001|2", "1002|1"}));
    // 分仓库 had no row for 1001, so posting made one with opening stock 0, quantity 2 and price 0.
    EXPECT_EQ(s.warehouseRow("1001", "分仓库"), "0|2|0");
    // -2 less 1 is -3: a transfer may take a warehouse further below zero.
    EXPECT_EQ(s.warehouseRow("1002", "主仓库"), "0|-3|1");
}

TEST(TransferWindow, AFailedPostingLeavesNothingAndKeepsTheLines)
{
    InventoryShop s;
    threeGoods(s);
    // Refuses the second line, after the transfer's first line was accepted, so the posting fails
    // halfway and has something to undo.
    s.exec("create trigger [refuse] before insert on [调拨单明细] when new.[商品编号]='1002' "
           "begin select raise(abort, '明细被锁定'); end");
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        enter(f, {line("1001", 2), line("1002", 1)});
        choose(f->ComboBox1, "主仓库");
        choose(f->ComboBox2, "分仓库");
        choose(f->ComboBox3, "张三");
        const QString shown = f->Label2->text();
        f->BitBtn3->click();
        EXPECT_TRUE(s.hook.lastText().contains("明细被锁定")) << s.hook.lastText().toStdString();
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        for (const char* t : {"调拨单", "调拨单明细"}) EXPECT_EQ(s.count(t), 0) << t;
        // Still 6 and not 4, and the next check finds no row made in 分仓库: the stock moves are
        // undone together with the document.
        EXPECT_EQ(s.warehouseRow("1001", "主仓库"), "0|6|1");
        EXPECT_TRUE(s.warehouseRow("1001", "分仓库").isEmpty());
        EXPECT_EQ(transferLines()->recordCount(), 2);
        EXPECT_EQ(f->Label2->text(), shown);
        s.exec("drop trigger [refuse]");
        // The same lines and choices save without being entered again. The number checked at the
        // end is still 1, so the failed attempt used none up.
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "数据保存成功！");
        f->close();
    });
    app::runCommand("N21");
    EXPECT_EQ(s.count("调拨单明细"), 2);
    EXPECT_EQ(s.value("select [调拨单号] from [调拨单]").toString(), documentNumber("DB", QDate::currentDate(), 1));
}

TEST(TransferWindow, ExitAsksWhatToDoWithTheLines)
{
    struct Case {
        const char* what;
        std::function<void(TbcxwForm*)> answer;
        bool handler;   // chosen before 退出
        int posted;
        bool closed;
    };
    // 是 runs the ordinary save with its checks. Without a handler that save is refused, so nothing
    // is posted and the window stays open.
    const Case cases[] = {
        {"是", [](TbcxwForm* d) { d->BitBtn1->click(); }, true, 1, true},
        {"是 without a handler", [](TbcxwForm* d) { d->BitBtn1->click(); }, false, 0, false},
        {"否", [](TbcxwForm* d) { d->BitBtn2->click(); }, true, 0, true},
        {"取消", [](TbcxwForm* d) { d->BitBtn3->click(); }, true, 0, false},
    };
    for (const Case& c : cases) {
        InventoryShop s;
        threeGoods(s);
        s.onEach<TbcxwForm>({[&](TbcxwForm* d) {
            EXPECT_EQ(d->Label1->text(), "当前单据还未保存，是否保存？");
            c.answer(d);
        }});
        s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
            enter(f, {line("1001", 2)});
            choose(f->ComboBox1, "主仓库");
            choose(f->ComboBox2, "分仓库");
            if (c.handler) choose(f->ComboBox3, "张三");
            f->BitBtn4->click();
            EXPECT_EQ(f->isVisible(), !c.closed) << c.what;
            if (f->isVisible()) f->close();
        });
        app::runCommand("N21");
        EXPECT_EQ(s.count("调拨单"), c.posted) << c.what;
        // Saved from here or not, the lines stay until the next opening empties them.
        EXPECT_EQ(s.count("临时借货单"), 1) << c.what;
        // The confirmation is the one message here: saving on the way out does not add the success
        // message that the save button gives.
        if (c.posted) {
            EXPECT_EQ(s.hook.texts(), QStringList{"单据保存后不能再修改，是否确认保存！"}) << c.what;
        }
        if (!c.handler) {
            EXPECT_EQ(s.hook.lastText(), "经办人不能为空！") << c.what;
        }
    }
    // Without lines 退出 asks nothing.
    InventoryShop s;
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        f->BitBtn4->click();
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N21");
    EXPECT_EQ(s.hook.modalsShown.count("TbcxwForm"), 0);
}

TEST(TransferWindow, TheEnteredSlipNeedsBothWarehousesAndPrintsTheBufferAsTyped)
{
    InventoryShop s;
    threeGoods(s);
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        // Both warehouses are required before printing, but lines are not, as the empty slip below
        // shows.
        f->SpeedButton10->click();   // no lines and no warehouse
        EXPECT_EQ(s.hook.lastText(), "调出仓库不能为空！");
        EXPECT_EQ(focused(f), "ComboBox1");
        choose(f->ComboBox1, "主仓库");
        f->SpeedButton10->click();
        EXPECT_EQ(s.hook.lastText(), "调入仓库不能为空！");
        EXPECT_EQ(focused(f), "ComboBox2");
        EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
        choose(f->ComboBox2, "分仓库");
        f->SpeedButton10->click();   // an empty buffer sums 0
        EXPECT_EQ(slipLabel("QRExpr1"), "0");
        // Entered with 1002 first: the slip must keep this order and not sort by goods number. The
        // quantities sum to 1.5 + 2 = 3.5.
        enter(f, {line("1002", 1.5), line("1001", 2)});
        f->Edit1->setText(" 补货 ");
        f->DateEdit1->setDate(QDate(2024, 5, 6));
        f->SpeedButton10->click();
        expectLabels(lastSlip(),
                     {{"QRLabel1", "母婴用品店库存调拨单"}, {"QRLabel7", "主仓库"}, {"QRLabel8", "分仓库"}, {"QRLabel9", ""},
                      {"QRLabel10", "DB2405060001"}, {"QRLabel11", "2024-05-06"}, {"QRLabel32", "超级用户"},
                      {"QRLabel33", "补货"}, {"QRExpr1", "3.5"}},
                     "entered");
        EXPECT_EQ(cells(lastSlip(), "QRDBText1"), (QStringList{"1002", "1001"}));
        EXPECT_EQ(s.count("调拨单"), 0);   // printing saves nothing
        f->close();
    });
    app::runCommand("N21");
}

TEST(TransferWindow, TheImportNumbersOnAfterTheLines)
{
    InventoryShop s;
    threeGoods(s);
    s.onEach<TsjdrForm>({[](TsjdrForm* d) {
        EXPECT_EQ(d->windowTitle(), "调拨单导入");
        EXPECT_EQ(d->ImportKind, basedata::ImportKind::Transfer);
        // Two lines are in the buffer, so imported ones would start at 3. The dialog is left
        // without importing, and the two lines remain.
        EXPECT_EQ(d->NextLineNo, 3);
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        d->BitBtn3->click();
    }});
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        enter(f, {line("1001", 1), line("1001", 2)});
        f->BitBtn5->click();   // no warehouse needed
        EXPECT_EQ(s.hook.modalsShown.count("TsjdrForm"), 1);
        EXPECT_EQ(transferLines()->recordCount(), 2);
        f->close();
    });
    app::runCommand("N21");
}

TEST(TransferWindow, TheHistoryShowsItsThreeViewsAndPrintsTheRowsTransfer)
{
    InventoryShop s;
    threeGoods(s);
    // Posts directly, without the window, so the history has known transfers on chosen days.
    // Numbers count separately for each day.
    auto post = [](const QDate& day, const char* in, QList<basedata::DocumentLine> lines) {
        inventory::TransferDocument d;
        d.date = day;
        d.outWarehouse = "主仓库";
        d.inWarehouse = QString::fromUtf8(in);
        d.handler = "张三";
        d.operatorName = "超级用户";
        d.remark = "补货";
        d.lines = lines;
        return inventory::PostTransfer(d);
    };
    post(QDate(2024, 5, 6), "分仓库", {line("1002", 1), line("1001", 2)});   // DB2405060001
    post(QDate(2024, 5, 6), "主仓库", {line("1001", 3)});                    // DB2405060002
    post(QDate(2024, 6, 2), "分仓库", {line("1002", 4)});                    // DB2406020001
    post(QDate(2024, 4, 30), "分仓库", {line("1001", 5)});                   // before the range
    s.hook.onModal<TkcdbForm>([&](TkcdbForm* f) {
        inventory::TransferQueryPage* q = f->QueryPage;
        f->PageControl1->setCurrentIndex(1);
        // The lists are open but empty, so there is no current transfer to print.
        q->SpeedButton3->click();   // nothing queried yet: nothing printed
        EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
        q->DateEdit2->setDate(QDate(2024, 5, 1));
        q->DateEdit3->setDate(QDate(2024, 5, 31));
        q->BitBtn2->click();
        EXPECT_EQ(column(q->DBGrid2->dataset(), "调拨单号"), (QStringList{"DB2405060002", "DB2405060001"}));
        EXPECT_EQ(q->Label9->text(), "DB2405060002");
        EXPECT_EQ(column(q->DBGrid3->dataset(), "商品编号"), QStringList{"1001"});
        // The goods are summed over the range: 1001 has 2 + 3 = 5 and 1002 has 1. The 5 of April
        // and the 4 of June fall outside it.
        EXPECT_EQ(column(q->DBGrid4->dataset(), "商品编号"), (QStringList{"1001", "1002"}));
        EXPECT_EQ(column(q->DBGrid4->dataset(), "调拨数量"), (QStringList{"5", "1"}));
        EXPECT_EQ(q->Label15->text(), "商品1001");
        EXPECT_EQ(column(q->DBGrid5->dataset(), "调拨单号"), (QStringList{"DB2405060002", "DB2405060001"}));
        EXPECT_EQ(column(q->DBGrid6->dataset(), "调拨单号"),
                  (QStringList{"DB2405060002", "DB2405060001", "DB2405060001"}));
        EXPECT_EQ(q->DBGrid6->columnWidth(9), 250);
        // A transfer clicked shows its lines.
        q->DBGrid2->dataset()->moveTo(1);
        q->showDocumentLines();
        EXPECT_EQ(q->Label9->text(), "DB2405060001");
        EXPECT_EQ(column(q->DBGrid3->dataset(), "商品编号"), (QStringList{"1001", "1002"}));
        // A goods clicked after the dates changed: its transfers of the new range.
        q->DateEdit2->setDate(QDate(2024, 6, 1));
        q->DateEdit3->setDate(QDate(2024, 6, 30));
        // 查询 is not pressed after the dates change, so this list still holds May's goods while
        // showGoodsLines reads the dates as they are now. That is why 1002 gives June's transfer
        // and not May's.
        q->DBGrid4->dataset()->moveTo(1);
        q->showGoodsLines();
        EXPECT_EQ(q->Label15->text(), "商品1002");
        EXPECT_EQ(column(q->DBGrid5->dataset(), "调拨单号"), QStringList{"DB2406020001"});
        EXPECT_EQ(column(q->DBGrid2->dataset(), "调拨单号").size(), 2);   // the other lists stay

        // 查看单据 prints the current row of the view's list; on 汇总表 the lower list's.
        struct View {
            QRadioButton* radio;
            db::Dataset* list;
            int row;
            const char* number;
        };
        // The rows differ between the views so that the printed number tells which list was used.
        // The second view expects the June transfer, because its lower list was just reloaded.
        const View views[] = {{q->RadioButton1, q->DBGrid2->dataset(), 1, "DB2405060001"},
                              {q->RadioButton2, q->DBGrid5->dataset(), 0, "DB2406020001"},
                              {q->RadioButton3, q->DBGrid6->dataset(), 0, "DB2405060002"}};
        for (const View& v : views) {
            v.radio->click();
            v.list->moveTo(v.row);
            q->SpeedButton3->click();
            EXPECT_EQ(slipLabel("QRLabel10"), v.number) << v.number;
        }
        // The stored remark with its warehouse prefix, the lines of that transfer.
        EXPECT_EQ(slipLabel("QRLabel33"), "(\"主仓库\"调入\"主仓库\") 补货");
        // The last view printed DB2405060002, whose single line has quantity 3.
        EXPECT_EQ(cells(lastSlip(), "QRDBText7"), QStringList{"3"});
        q->SpeedButton4->click();   // 退出 of the history closes the window
        EXPECT_FALSE(f->isVisible());
        // The page can still be read here because the form exists until the handler returns;
        // closing the window has already closed its datasets.
        EXPECT_FALSE(q->DBGrid2->dataset()->isOpen());
    });
    app::runCommand("N21");
}
