/*
 * Drives the purchase return window through its own buttons and checks both what it shows and what
 * reaches the database. A test sets up a PurchaseShop, registers handlers for the modal windows it
 * expects, and then runs the command that opens them, because the checks run inside a handler
 * while the command waits. The lines lie in a dataset of the shared data module, whose current row
 * is the line that the edit and delete buttons work on. The first group of tests enters returns by
 * hand; the second fills a return from a saved receipt, started from the main window, a waiting
 * return window or the receipt query.
 */
#include "app/bcxwform.h"
#include "app/operators.h"
#include "app/runcommand.h"
#include "documentwindow.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"
#include "purchaseshop.h"
#include "purchasing/cgdjcxform.h"
#include "purchasing/cgthform.h"
#include "purchasing/cgthquerypage.h"
#include "purchasing/cgthxgspform.h"
#include "purchasing/cgthzjspform.h"
#include "purchasing/datasets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The lines belong to the data module and not to the window, so moving the row of this dataset is
// how a test selects a line.
db::Dataset* returnLines() { return vekoralDMForm->ADODS_tmpdj; }
QStringList lineColumn(const QString& name) { return column(returnLines(), name); }

// A saved receipt of three lines: 1002 ×2 for 6, 1001 ×4 for 20, 1003 ×1 for 10; 应付 36, 实付 30.
void savedReceipt(PurchaseShop& s, const QString& number, const char* warehouse = "主仓库")
{
    // Written straight into the tables, not posted, so the receipt leaves the stock alone:
    // returning its 4 pieces of 1001 takes the stock from 10 to 6. 退货 starts at 0, meaning not yet
    // returned as a whole.
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[仓库名称],[应付金额],[实付金额],[经办人],[备注],"
           "[退货],[业务类型]) values(:n,'2024-05-02','普通供货商',:w,36,30,'李四','五月进货',0,'采购进货')",
           {{"n", number}, {"w", warehouse}});
    // The goods are out of number order, which lets a test tell the receipt's own line order from
    // a sorted one. The price is derived from the amount: 6/2 = 3, 20/4 = 5, 10/1 = 10.
    const QList<std::tuple<const char*, double, double>> lines = {{"1002", 2, 6}, {"1001", 4, 20}, {"1003", 1, 10}};
    for (const auto& [goods, q, t] : lines)
        s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],[数量],"
               "[总金额]) values(:n,:b,'商品'||:b,'个','大号','白',:p,1,:q,:t)",
               {{"n", number}, {"b", goods}, {"p", t / q}, {"q", q}, {"t", t}});
}

// Each goods item starts with 10 in stock. The last argument is the price that a picked line gets,
// so 2 pieces of 1002 come to 6.
void threeGoods(PurchaseShop& s)
{
    s.goods("1001", 10, 5);
    s.goods("1002", 10, 3);
    s.goods("1003", 10, 10);
}

} // namespace

// The window must open on defaults alone: the leftover line is gone, the total is zero and no
// handler is chosen, so the user has to name one before saving.
TEST(PurchaseReturnWindow, OpensWithTheRightOnAnEmptyReturnOfToday)
{
    PurchaseShop s;
    s.exec("insert into [临时单据] ([序号],[商品名称]) values (1,'上次留下的')");
    // The table keeps the last number used for a day. With 3 stored for today the window offers 4,
    // while 2024-02-29 has no row and starts at 0001 once the date box changes.
    s.exec("insert into [退货单号] values (:d,:n)",
           {{"d", QDate::currentDate()}, {"n", documentNumber("CT", QDate::currentDate(), 3)}});
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);   // every right off
    setOperator("王五");
    int shown = 0;
    s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
        ++shown;
        EXPECT_EQ(f->windowTitle(), "采购退货");
        EXPECT_EQ(f->PageControl1->tabText(1), "退货查询");
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->Edit1->text(), "普通供货商");
        EXPECT_EQ(f->ComboBox1->currentText(), "主仓库");
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate());
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("CT", f->DateEdit1->date(), 4));
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(returnLines()->recordCount(), 0);
        EXPECT_TRUE(f->OriginalDocNo.isEmpty());
        // No original number's box: Edit2 is the remark.
        EXPECT_EQ(f->Edit3, nullptr);
        EXPECT_EQ(f->remarkBox(), f->Edit2);
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 150);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(8));
        f->DateEdit1->setDate(QDate(2024, 2, 29));
        EXPECT_EQ(f->Label2->text(), "单号：CT2402290001");
        f->BitBtn4->click();
    });
    EXPECT_FALSE(app::runCommand("N11"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行采购退货操作！");
    // The right is looked up again at each command, so switching it on lets the same operator in
    // without choosing him anew.
    s.exec("delete from [工作人员操作权限] where [操作人员]='王五' and [系统功能名称]='采购退货'");
    s.exec("insert into [工作人员操作权限] values ('王五','进货管理','采购退货',1)");
    EXPECT_TRUE(app::runCommand("N11"));
    EXPECT_EQ(shown, 1);
    // The one message is the refusal; opening and leaving an empty return add none.
    EXPECT_EQ(s.hook.messages.size(), 1u);
}

// The picker goes by stock per warehouse, so 1003, held in 二号仓, is missing from the list for 主仓库.
// Each pick opens the line dialog, and the accepted line lands behind those already entered, with
// the totals recalculated.
TEST(PurchaseReturnWindow, ThePickerOffersOnlyTheWarehousesGoodsAndTheLinesFollow)
{
    PurchaseShop s;
    threeGoods(s);
    s.stockRow("1001", "主仓库", 3);
    s.stockRow("1002", "主仓库", 2);
    s.stockRow("1003", "二号仓", 8);
    // Three pieces at this price cost 1.005, exactly halfway between two cents. The line has to
    // come to 1; rounding halves up would give 1.01.
    s.exec("update [商品信息] set [最近进价]=0.335 where [商品编号]='1001'");
    s.onEach<TcgthzjspForm>({[&](TcgthzjspForm* p) {
        EXPECT_EQ(p->windowTitle(), "增加商品（采购退货）");
        EXPECT_EQ(column(p->listShown(0), "商品编号"), (QStringList{"1001", "1002"}));
        p->Edit1->setText("1001");
        // The typed number narrows the list to a single row, which BitBtn1 then takes.
        EXPECT_EQ(p->listShown(0)->recordCount(), 1);
        p->BitBtn1->click();
        p->Edit1->setText("1002");
        p->BitBtn1->click();
        p->BitBtn4->click();
    }});
    // One handler per opening, in order: the two picks, then the edit started by SpeedButton8.
    s.onEach<TcgthxgspForm>({[](TcgthxgspForm* d) {
                                 EXPECT_EQ(d->CallerMode, TcgthxgspForm::Caller::PickedList);
                                 EXPECT_TRUE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "3");   // the warehouse's stock
                                 EXPECT_EQ(d->CurrencyEdit1->value(), yuan("0.335"));
                                 EXPECT_EQ(d->Edit1->text(), "1");
                                 d->Edit1->setText("3");   // 1.005: to the even cent
                                 d->BitBtn1->click();
                             },
                             [](TcgthxgspForm* d) {
                                 d->Edit1->setText("2");
                                 d->BitBtn1->click();
                             },
                             [](TcgthxgspForm* d) {
                                 // 修改 of a return line: the warehouse's stock, the short layout.
                                 EXPECT_EQ(d->CallerMode, TcgthxgspForm::Caller::ReturnLines);
                                 EXPECT_FALSE(d->AddMode);
                                 EXPECT_EQ(d->height(), 252);
                                 EXPECT_EQ(d->Label17->text(), "2");
                                 // Both texts are made of characters that a number may hold, yet
                                 // neither is a number. The dialog stays open after each, and each
                                 // adds one message, hence the two 数量不是有效的数字！ in the expected
                                 // list.
                                 for (const char* bad : {"1.2.3", "."}) {
                                     d->Edit1->setText(bad);
                                     d->BitBtn1->click();
                                     EXPECT_TRUE(d->isVisible()) << bad;
                                 }
                                 d->Edit1->setText("4");
                                 d->BitBtn1->click();
                             }});
    s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
        enter(f, {purchaseLine("1003", 1, "10")});
        // A paid amount of 1 is entered first to show that new lines overwrite it: due and paid
        // both become 10 + 1 + 6 = 17.
        f->CurrencyEdit2->setValue(yuan("1"));
        f->BitBtn1->click();
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(lineColumn("商品编号"), (QStringList{"1003", "1001", "1002"}));
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"10", "1", "6"}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("17"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("17"));
        // Rows count from 0, so this is the third line, 1002. Going from 2 to 4 pieces at 3 makes
        // its amount 12 and the total 10 + 1 + 12 = 23, and the paid amount is overwritten again.
        returnLines()->moveTo(2);
        f->CurrencyEdit2->setValue(yuan("1"));
        f->SpeedButton8->click();
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"10", "1", "12"}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("23"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("23"));
        // Without a warehouse neither the picker nor the line dialog opens.
        f->ComboBox1->setCurrentIndex(-1);
        // Both clicks stop at the same check, so its message appears twice at the end, and the
        // focus goes to the box that needs filling.
        f->BitBtn1->click();
        f->SpeedButton8->click();
        EXPECT_EQ(f->focusWidget(), f->ComboBox1);
        f->lines().clear();
        f->close();
    });
    app::runCommand("N11");
    EXPECT_EQ(s.hook.texts(), (QStringList{"数量不是有效的数字！", "数量不是有效的数字！", "出货仓库不能为空！",
                                           "出货仓库不能为空！"}));
}

// A refused or declined save must use up no number. Three attempts fail here before the fourth
// succeeds, and the saved return still gets number 1 of the day.
TEST(PurchaseReturnWindow, SavesTheReturnAndStartsAgainRefusingWithoutWriting)
{
    PurchaseShop s;
    threeGoods(s);
    QDate day;
    s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
        enter(f, {purchaseLine("1001", 2, "5"), purchaseLine("1002", 1, "3")});
        // Refusals in order, each writing nothing and keeping the lines.
        f->BitBtn3->click();                              // no handler
        EXPECT_EQ(f->focusWidget(), f->ComboBox2);
        f->ComboBox2->setCurrentIndex(1);
        f->Edit1->setText("不认识的供货商");
        f->BitBtn3->click();
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        f->Edit1->setText("普通供货商");
        // This answer serves one confirmation. The next save finds no answer waiting, and its
        // confirmation counts as accepted.
        s.hook.answers.push_back(ui::Answer::Cancel);     // the confirmation declined
        f->BitBtn3->click();
        EXPECT_EQ(f->lines().count(), 2);
        f->Edit2->setText("有破损");
        f->CurrencyEdit2->setValue(yuan("10"));
        // Read before saving, because the expected numbers must rest on the day the document was
        // really saved under.
        day = f->DateEdit1->date();
        f->BitBtn3->click();
        // What belongs to the saved document is cleared: remark, lines and total. Supplier and
        // handler stay for the next return, which already shows the following number.
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("CT", day, 2));
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_EQ(f->Edit1->text(), "普通供货商");
        EXPECT_EQ(f->ComboBox2->currentText(), "李四");
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(returnLines()->recordCount(), 0);
        f->close();
    });
    app::runCommand("N11");
    EXPECT_EQ(s.hook.texts(), (QStringList{"经办人不能为空！", "供货商名称不正确，请重新输入！", SaveConfirmation,
                                           SaveConfirmation, "数据保存成功！"}));
    // 2 × 5 + 1 × 3 = 13 due, 10 paid, 3 left open. A return is stored negative, so the amount
    // owed to the supplier ends at -3, and 10 - 2 = 8 pieces of 1001 remain.
    EXPECT_EQ(s.rows("select [单据号],[应付金额],[实付金额],[欠款金额],[备注] from [单据汇总]"),
              QStringList{documentNumber("CT", day, 1) + "|-13|-10|-3|有破损"});
    EXPECT_EQ(s.value("select [我方应付金额] from [供货商]").toDouble(), -3);
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 8);
}

// Leaving with unsaved lines opens a question window. 是 runs the save with its usual confirmation,
// 否 drops the lines, and 取消 goes back to the window with nothing written.
TEST(PurchaseReturnWindow, ExitAsksAndItsAnswersPostCloseOrStay)
{
    struct Case {
        const char* what;
        int choice;   // 1 是, 2 否, else 取消
        bool posted, closed;
    };
    const Case cases[] = {{"是", 1, true, true}, {"否", 2, false, true}, {"取消", 3, false, false}};
    for (const Case& c : cases) {
        // A new shop for each answer, so the count of documents starts from zero.
        PurchaseShop s;
        threeGoods(s);
        s.onEach<TbcxwForm>({[&](TbcxwForm* d) {
            EXPECT_EQ(d->Label1->text(), "所选商品还未保存，是否保存？");
            (c.choice == 1 ? d->BitBtn1 : c.choice == 2 ? d->BitBtn2 : d->BitBtn3)->click();
        }});
        s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
            // 是 really saves, and a save without a handler is refused.
            f->ComboBox2->setCurrentIndex(0);
            enter(f, {purchaseLine("1001", 2, "5")});
            f->BitBtn4->click();
            EXPECT_EQ(f->isVisible(), !c.closed) << c.what;
            // After 取消 the window is still open, and this ends its modal run; after the other two
            // answers it has already closed.
            f->close();
        });
        app::runCommand("N11");
        EXPECT_EQ(s.count("单据汇总"), c.posted ? 1 : 0) << c.what;
        // 是 closes without the success message.
        EXPECT_EQ(s.hook.texts(), c.posted ? QStringList{SaveConfirmation} : QStringList{}) << c.what;
    }
}

TEST(PurchaseReturnWindow, DeleteRenumbersPrintNeedsASupplierAndTheWholeReturnWaitsForTheLines)
{
    PurchaseShop s;
    threeGoods(s);
    s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
        enter(f, {purchaseLine("1001", 2, "5"), purchaseLine("1002", 1, "3"), purchaseLine("1003", 1, "1")});
        // Set by hand to stand for a return filled from a receipt. The link has to survive while
        // lines remain and go when the last one is deleted.
        f->OriginalDocNo = "CJ2405020001";
        f->BitBtn2->click();
        EXPECT_EQ(s.hook.lastText(), "请先保存本次的退货单据！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);

        // Printing takes the return as entered, before any save, but insists on a supplier name.
        f->SpeedButton10->click();
        expectLabels(firstPage(TWolaPreview::lastPreview()), {{"QRLabel1", "采购退货单"}}, "entered");
        TWolaPreview::closeAll();
        f->Edit1->clear();
        f->SpeedButton10->click();
        EXPECT_EQ(s.hook.lastText(), "供货商名称不能为空！");
        EXPECT_EQ(f->focusWidget(), f->Edit1);

        // Deleting 1001 leaves 1002 and 1003, renumbered 1 and 2 without a gap, and the paid
        // amount follows the new total of 3 + 1 = 4.
        returnLines()->moveTo(0);
        f->SpeedButton9->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("4"));
        EXPECT_EQ(f->OriginalDocNo, "CJ2405020001");   // still the receipt's return
        f->SpeedButton9->click();
        f->SpeedButton9->click();
        // Without lines the return is no longer the receipt's whole return.
        EXPECT_TRUE(f->OriginalDocNo.isEmpty());
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        // Cleared so that the next check sees this click alone: with no lines left, BitBtn2 no
        // longer demands a save first.
        s.hook.messages.clear();
        f->BitBtn2->click();
        EXPECT_TRUE(s.hook.messages.empty());
        f->close();
    });
    app::runCommand("N11");
}

// Supplier, remark, warehouse, handler, amounts and lines come from the receipt, but not its date
// or number. The return is a new document of today, so it gets number 4 after the stored 3.
TEST(WholePurchaseReturn, FromTheMainWindowANewReturnOfTodayFilledFromTheReceipt)
{
    PurchaseShop s;
    threeGoods(s);
    savedReceipt(s, "CJ2405020001");
    s.exec("insert into [退货单号] values (:d,:n)",
           {{"d", QDate::currentDate()}, {"n", documentNumber("CT", QDate::currentDate(), 3)}});
    QDate day;
    s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate());
        day = f->DateEdit1->date();
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("CT", day, 4));
        EXPECT_EQ(f->Edit1->text(), "普通供货商");
        EXPECT_EQ(f->Edit2->text(), "五月进货");
        EXPECT_EQ(f->ComboBox1->currentText(), "主仓库");
        EXPECT_EQ(f->ComboBox2->currentText(), "李四");
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("36"));
        // The receipt's own paid amount is taken over, 30, and not the full 36 that adding lines
        // by hand would put here.
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("30"));
        EXPECT_EQ(f->OriginalDocNo, "CJ2405020001");
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(lineColumn("商品编号"), (QStringList{"1002", "1001", "1003"}));
        EXPECT_EQ(lineColumn("数量"), (QStringList{"2", "4", "1"}));
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"6", "20", "10"}));
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "数据保存成功！");
        EXPECT_TRUE(f->OriginalDocNo.isEmpty());
        f->close();
    });
    // Mode 2 opens a return window and waits until it closes, so the save made in the handler is
    // finished when this returns. Mode 1 fills the window that is already open.
    EXPECT_TRUE(purchasing::StartWholePurchaseReturn("CJ2405020001", 2));
    // Saving also marks the receipt with 1, which blocks a second whole return, while the return
    // itself keeps 0.
    EXPECT_EQ(s.rows("select [单据号],[退货] from [单据汇总] order by rowid"),
              (QStringList{"CJ2405020001|1", documentNumber("CT", day, 4) + "|0"}));
    EXPECT_EQ(s.rows("select [应付金额],[实付金额] from [单据汇总] where [单据号] like 'CT%'"), QStringList{"-36|-30"});

    // Returned now: a second start is refused and the window stays shut.
    s.hook.messages.clear();
    EXPECT_FALSE(purchasing::StartWholePurchaseReturn("CJ2405020001", 2));
    EXPECT_EQ(s.hook.texts(), QStringList{"该单据已经进行过整单退货，不能重复退货！"});
    EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
    EXPECT_EQ(s.hook.modalsShown.count("TcgthForm"), 1);
    // A receipt whose header is gone stops without a word.
    s.hook.messages.clear();
    EXPECT_FALSE(purchasing::StartWholePurchaseReturn("CJ2405029999", 2));
    EXPECT_TRUE(s.hook.messages.empty());
}

// The receipt exists and is not yet returned, so the missing right is the one reason to refuse.
// This path does not pass through command N11 and therefore needs the check as well.
TEST(WholePurchaseReturn, FromTheMainWindowTheReturnNeedsItsOwnRight)
{
    PurchaseShop s;
    savedReceipt(s, "CJ2405020001");
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    EXPECT_FALSE(purchasing::StartWholePurchaseReturn("CJ2405020001", 2));
    EXPECT_EQ(s.hook.texts(), QStringList{"对不起，您无权进行采购退货操作！"});
    EXPECT_TRUE(s.hook.modalsShown.isEmpty());
}

// A save that fails halfway must leave the database as it was and the window as it is, so that the
// same return can be saved once the cause is gone.
TEST(WholePurchaseReturn, IntoTheWaitingWindowKeepsItsNumberAndAFailedSaveKeepsTheReceipt)
{
    PurchaseShop s;
    threeGoods(s);
    savedReceipt(s, "CJ2405020001", "旧仓库");   // a warehouse no longer in the list
    // The trigger lets the save begin and then fail at the cash entry. The user sees the
    // database's own text.
    s.exec("create trigger [refuse] before insert on [现金银行明细] begin select raise(abort, '现金帐被锁定'); end");
    s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
        // Set before filling, to show that mode 1 keeps the open window's date and its number
        // CT2405060001 instead of moving to today.
        f->DateEdit1->setDate(QDate(2024, 5, 6));
        ASSERT_TRUE(purchasing::StartWholePurchaseReturn("CJ2405020001", 1));
        EXPECT_EQ(f->Label2->text(), "单号：CT2405060001");
        EXPECT_EQ(f->DateEdit1->date(), QDate(2024, 5, 6));
        // 旧仓库 has no entry in the box, so nothing is selected and the save waits until the user
        // picks a warehouse.
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f->lines().count(), 3);
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "出货仓库不能为空！");
        f->ComboBox1->setCurrentIndex(0);
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "现金帐被锁定");
        EXPECT_EQ(f->lines().count(), 3);
        EXPECT_EQ(f->OriginalDocNo, "CJ2405020001");
        s.exec("drop trigger [refuse]");
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "数据保存成功！");
        f->close();
    });
    app::runCommand("N11");
    EXPECT_EQ(s.count("退货单号"), 1);
    // 3 lines of the receipt and 3 of the return. Lines left by the failed attempt would make 9,
    // and stock taken twice would leave 2 instead of 10 - 4 = 6.
    EXPECT_EQ(s.count("单据明细"), 6);
    EXPECT_EQ(s.value("select [退货] from [单据汇总] where [单据号]='CJ2405020001'").toInt(), 1);
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 6);
}

TEST(WholePurchaseReturn, TheReturnWindowChoosesTheReceiptInTheQueryAndItsOwnTabFindsTheSavedReturn)
{
    PurchaseShop s;
    threeGoods(s);
    savedReceipt(s, "CJ2405020001");
    s.hook.onModal<TcgdjcxForm>([&](TcgdjcxForm* q) {
        EXPECT_EQ(q->CallerMode, TcgdjcxForm::Caller::ReturnWindow);
        // The query opens on the last 30 days, so the start is moved back to before the receipt's
        // date of 2024-05-02.
        q->DateEdit1->setDate(QDate(2024, 5, 1));
        q->BitBtn2->click();
        // Hands the receipt to the waiting return window and closes the query, so that window is
        // already filled when its BitBtn2 click returns.
        q->SpeedButton4->click();
    });
    s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
        EXPECT_EQ(f->QueryPage->DateEdit2->date(), f->DateEdit1->date().addDays(-30));
        f->BitBtn2->click();
        EXPECT_FALSE(cgdjcxForm->isVisible());
        EXPECT_EQ(f->OriginalDocNo, "CJ2405020001");
        EXPECT_EQ(f->lines().count(), 3);
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "数据保存成功！");
        // The return just saved bears today's date, so the tab finds it without a change to its
        // date range.
        f->QueryPage->BitBtn5->click();
        EXPECT_EQ(f->QueryPage->DBGrid2->dataset()->recordCount(), 1);
        // The exit button on the tab closes the whole return window, not just the tab.
        f->QueryPage->SpeedButton4->click();
        EXPECT_FALSE(f->isVisible());
    });
    app::runCommand("N11");
    EXPECT_EQ(s.value("select [退货] from [单据汇总] where [单据号]='CJ2405020001'").toInt(), 1);

    // From the main window's query the return window opens on the receipt, which is refused now.
    savedReceipt(s, "CJ2405020002");
    s.hook.messages.clear();
    s.hook.onModal<TcgdjcxForm>([&](TcgdjcxForm* q) {
        EXPECT_EQ(q->CallerMode, TcgdjcxForm::Caller::MainWindow);
        q->DateEdit1->setDate(QDate(2024, 5, 1));
        q->BitBtn2->click();
        // Choosing CJ2405020002 opens a return window above the query. Once that closes, the older
        // receipt is tried; it has been returned already, so it brings the message and no window.
        q->DBGrid1->dataset()->first();   // newest first: CJ2405020002
        q->SpeedButton4->click();
        q->DBGrid1->dataset()->last();
        q->SpeedButton4->click();
        EXPECT_EQ(s.hook.texts(), QStringList{"该单据已经进行过整单退货，不能重复退货！"});
        q->close();
    });
    // Has to be registered before N13 runs, since this window opens from within the query's
    // handler above.
    s.hook.onModal<TcgthForm>([&](TcgthForm* f) {
        EXPECT_EQ(f->OriginalDocNo, "CJ2405020002");
        f->close();
    });
    app::runCommand("N13");
    // One window came from N11 and one from CJ2405020002; the refused receipt added none.
    EXPECT_EQ(s.hook.modalsShown.count("TcgthForm"), 2);
}
