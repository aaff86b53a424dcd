/*
 * Drives the customer return window through its buttons and checks what it shows, asks and stores.
 * A test first registers handlers on the shop's hook, then opens the window with command N17 or
 * StartWholeSalesReturn; the handler runs while the window is up and works its controls. The
 * entered lines live in a dataset of the shared data module, not in the window, so the tests read
 * them there. Dialogs opened from the window get handlers of their own, which must be registered
 * before the click that opens them. Messages pile up in the hook in order and are compared at the
 * end.
 */
#include "app/bcxwform.h"
#include "app/operators.h"
#include "app/runcommand.h"
#include "documentwindow.h"
#include "members/xzhyform.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"
#include "wholesale/gkthform.h"
#include "wholesale/gkthxgspform.h"
#include "wholesale/gkthzjspform.h"
#include "wholesale/sale.h"
#include "wholesale/xsdjcxform.h"
#include "platform/ui/dateedit.h"
#include "wholesaleshop.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The window's edit and delete buttons work on the current row of this dataset, so a test moves it
// to the wanted line before it clicks them.
db::Dataset* returnLines() { return vekoralDMForm->ADODS_tmpxsd; }
QStringList lineColumn(const QString& name) { return column(returnLines(), name); }

// Two goods and a member 1001 of 银卡 (0.875) holding 50 on the card.
struct ReturnWindow : ::testing::Test {
    WholesaleShop s;

    ReturnWindow()
    {
        s.goods("2001", 30, 7);
        // Goods 2002 has 1 in stock and 2001 has 7; these are the goods' own figures, kept apart
        // from the stock rows of the warehouses.
        s.goods("2002", 20, 1);
        s.level("银卡", 0.875);
        s.member({"1001", "银卡", 50});
    }

    // A return of 1001 by 张三 with two lines, 54 + 20 = 74 due.
    void ready(TgkthForm* f)
    {
        f->setMember({"1001", "会员1001", 0.9});
        // The window opens with no handler chosen, and a return without one cannot be saved.
        f->ComboBox2->setCurrentIndex(0);
        // Each line carries its own discount, so the member's discount set above does not change
        // these amounts.
        enter(f, {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "20")});
    }
};

} // namespace

TEST_F(ReturnWindow, OpensWithTheRightOnTheWalkInCustomerAndThePickerSetsTheMember)
{
    // A line left over from an earlier entry. The window has to open without it, which the record
    // count of 0 below shows.
    s.exec("insert into [临时销售单] ([序号],[商品名称]) values (1,'上次留下的')");
    // Number 3 of today is taken, so the window must offer 4.
    s.exec("insert into [销售退货单号] values (:d,:n)",
           {{"d", QDate::currentDate()}, {"n", documentNumber("XT", QDate::currentDate(), 3)}});
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);   // every right off
    setOperator("王五");
    // Answers the member picker that SpeedButton1 opens further down, by searching for 1001 and
    // accepting.
    s.onEach<TxzhyForm>({[](TxzhyForm* p) {
        EXPECT_EQ(p->CallerMode, members::MemberPickerCaller::CustomerReturn);
        p->Edit1->setText("1001");
        p->BitBtn1->click();
    }});
    int shown = 0;
    s.hook.onModal<TgkthForm>([&](TgkthForm* f) {
        ++shown;
        EXPECT_EQ(f->windowTitle(), "顾客退货");
        // Before a member is picked the window stands on the walk-in customer: card 0000 and a
        // discount of 1, which means full price.
        EXPECT_EQ(f->Edit1->text(), "无卡客户");
        EXPECT_EQ(f->MemberCardNo, "0000");
        EXPECT_EQ(f->MemberDiscount, 1.0);
        EXPECT_EQ(f->ComboBox1->currentText(), "主仓库");
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate());
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("XT", QDate::currentDate(), 4));
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(returnLines()->recordCount(), 0);
        EXPECT_TRUE(f->OriginalDocNo.isEmpty());
        EXPECT_EQ(f->remarkBox(), f->Edit2);
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 120);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(9));
        // A new date brings a new number at once. No return exists on 29 February 2024, so
        // counting starts at 0001.
        f->DateEdit1->setDate(QDate(2024, 2, 29));
        EXPECT_EQ(f->Label2->text(), "单号：XT2402290001");
        f->SpeedButton1->click();
        EXPECT_EQ(f->Edit1->text(), "会员1001");
        EXPECT_EQ(f->MemberCardNo, "1001");
        // The discount comes from the member's level, 银卡 at 0.875.
        EXPECT_EQ(f->MemberDiscount, 0.875);
        // Without a warehouse no goods can come back.
        f->ComboBox1->setCurrentIndex(-1);
        // The refusal comes before the goods picker opens, and the focus lands on the empty
        // warehouse box so that it can be filled right away.
        f->BitBtn1->click();
        EXPECT_EQ(s.hook.lastText(), "收货仓库不能为空！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_EQ(f->focusWidget(), f->ComboBox1);
        f->close();
    });
    // Without the right the command returns false and the window does not open; the handler above
    // first runs at the second call.
    EXPECT_FALSE(app::runCommand("N17"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行销售退货操作！");
    // The row that withholds the right is replaced by one that grants it, and the same operator
    // then gets in.
    s.exec("delete from [工作人员操作权限] where [操作人员]='王五' and [系统功能名称]='销售退货'");
    s.exec("insert into [工作人员操作权限] values ('王五','销售管理','销售退货',1)");
    EXPECT_TRUE(app::runCommand("N17"));
    // One opening out of two calls shows that the checks in the handler really ran, and only once.
    EXPECT_EQ(shown, 1);
}

TEST_F(ReturnWindow, ThePickerOffersTheWarehousesGoodsAtTheOfferedDiscountAndTheLinesFollow)
{
    // 2003 is held in 二号仓 only, so it must be missing from the list for 主仓库.
    s.goods("2003", 15);
    // The warehouse figures 0 and -2 differ on purpose from the goods' own 7 and 1, so the stock
    // label in the dialog tells which of the two it reads.
    s.stockRow("2001", "主仓库", 0);
    s.stockRow("2002", "主仓库", -2);
    s.stockRow("2003", "二号仓", 8);
    // One handler for each opening of the picker: the first picks two goods and hands them over,
    // the second picks one and then cancels.
    s.onEach<TgkthzjspForm>({[&](TgkthzjspForm* p) {
                                 EXPECT_EQ(p->windowTitle(), "增加商品（销售退货）");
                                 EXPECT_EQ(p->DefaultDiscount, 0.875);
                                 // Held at 0 or below still listed; 2003 kept only elsewhere is not.
                                 EXPECT_EQ(column(p->listShown(0), "商品编号"), (QStringList{"2001", "2002"}));
                                 p->Edit1->setText("2001");
                                 EXPECT_EQ(p->listShown(0)->recordCount(), 1);
                                 // Picking opens the line dialog, so the handlers of that dialog
                                 // below run inside this click.
                                 p->BitBtn1->click();
                                 p->Edit1->setText("商品2002");
                                 p->BitBtn1->click();
                                 p->BitBtn4->click();
                             },
                             [&](TgkthzjspForm* p) {
                                 // 取消 with picked lines asks; 否 adds nothing.
                                 p->BitBtn1->click();
                                 p->BitBtn5->click();
                             }});
    s.onEach<TbcxwForm>({[](TbcxwForm* d) {
        EXPECT_EQ(d->Label1->text(), "所选商品还未保存，是否保存？");
        d->BitBtn2->click();
    }});
    // Four openings in this order: the two goods picked first, the one picked and then dropped,
    // and the edit of a line already in the return.
    s.onEach<TgkthxgspForm>({[](TgkthxgspForm* d) {
                                 EXPECT_EQ(d->CallerMode, TgkthxgspForm::Caller::PickedList);
                                 EXPECT_TRUE(d->AddMode);
                                 EXPECT_EQ(d->Label17->text(), "0");   // the warehouse's stock
                                 EXPECT_EQ(d->CurrencyEdit1->value(), yuan("30"));
                                 // The offered 0.875 is shown with two decimals, and the line is
                                 // then counted with the shown 0.88: 52.80 and not 52.50.
                                 EXPECT_EQ(d->Edit2->text(), "0.88");
                                 EXPECT_EQ(d->Edit1->text(), "1");
                                 d->Edit1->setText("2");   // 2 × 30 × 0.88 = 52.80
                                 d->BitBtn1->click();
                             },
                             [](TgkthxgspForm* d) {
                                 EXPECT_EQ(d->Label17->text(), "-2");
                                 d->Edit2->clear();   // an emptied discount is 1
                                 d->BitBtn1->click();
                             },
                             [](TgkthxgspForm* d) { d->BitBtn1->click(); },
                             [](TgkthxgspForm* d) {
                                 // 修改 of a return line: the goods' own stock, the short layout.
                                 EXPECT_EQ(d->CallerMode, TgkthxgspForm::Caller::ReturnLines);
                                 EXPECT_FALSE(d->AddMode);
                                 EXPECT_EQ(d->height(), 252);
                                 EXPECT_EQ(d->Label17->text(), "7");
                                 EXPECT_EQ(d->Edit2->text(), "0.90");
                                 // Text that is no number keeps the dialog open with a message, so
                                 // a bad discount cannot reach the line.
                                 for (const char* bad : {"1.2.3", "."}) {
                                     d->Edit2->setText(bad);
                                     d->BitBtn1->click();
                                     EXPECT_TRUE(d->isVisible()) << bad;
                                 }
                                 d->Edit2->setText("0.9");
                                 d->Edit1->setText("3");
                                 d->BitBtn1->click();
                             }});
    s.hook.onModal<TgkthForm>([&](TgkthForm* f) {
        f->setMember({"1001", "会员1001", 0.875});
        enter(f, {saleLine("2001", 2, "30", 0.9)});
        // A paid amount of 1 matches no total, so the check below proves that adding goods sets
        // the paid amount to the new total, here 54 + 52.80 + 20 = 126.80.
        f->CurrencyEdit2->setValue(yuan("1"));
        f->BitBtn1->click();
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(lineColumn("商品编号"), (QStringList{"2001", "2001", "2002"}));
        EXPECT_EQ(lineColumn("折扣率"), (QStringList{"0.9", "0.88", "1"}));
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"54", "52.8", "20"}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("126.80"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("126.80"));
        f->BitBtn1->click();   // 取消 and 否
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2", "3"}));
        returnLines()->moveTo(0);
        f->CurrencyEdit2->setValue(yuan("1"));
        f->SpeedButton8->click();
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"81", "52.8", "20"}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("153.80"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("153.80"));
        f->lines().clear();
        f->close();
    });
    app::runCommand("N17");
    // The two bad discounts are the only messages of the whole run. The question about unsaved
    // goods is a form of its own and does not appear here.
    EXPECT_EQ(s.hook.texts(), (QStringList{"打折率不是有效的数字！", "打折率不是有效的数字！"}));
}

// Each refusal is put right before the next save, so the checks are met one after another: lines,
// warehouse, handler. The customer is not asked for, because the window opens on the walk-in
// customer.
TEST_F(ReturnWindow, SavesAfterItsRefusalsAndStartsAgainForTheSameCustomer)
{
    QDate day;
    s.hook.onModal<TgkthForm>([&](TgkthForm* f) {
        f->BitBtn3->click();   // no lines
        enter(f, {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "20")});
        f->ComboBox1->setCurrentIndex(-1);
        f->BitBtn3->click();
        EXPECT_EQ(f->focusWidget(), f->ComboBox1);
        f->ComboBox1->setCurrentIndex(0);
        f->BitBtn3->click();
        EXPECT_EQ(f->focusWidget(), f->ComboBox2);
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        f->ComboBox2->setCurrentIndex(0);
        f->setMember({"1001", "会员1001", 0.875});
        // The queued answer is used up by the next question. The second save finds the queue empty
        // and is taken as confirmed.
        s.hook.answers.push_back(ui::Answer::Cancel);   // the confirmation declined
        f->BitBtn3->click();
        // Declining must leave the entered lines in place.
        EXPECT_EQ(f->lines().count(), 2);
        f->Edit2->setText("尺码不合");
        // Paying back 60 of the 74 due leaves 14 for the member's card.
        f->CurrencyEdit2->setValue(yuan("60"));
        f->OriginalDocNo = "XS2405060001";
        // The expected numbers are built from the window's own date, read before the save.
        day = f->DateEdit1->date();
        f->BitBtn3->click();
        // After a save the window is ready for the next return. The number moves on to 2, and
        // remark, original number, lines and amounts are emptied, while customer, card and handler
        // stay.
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("XT", day, 2));
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_TRUE(f->OriginalDocNo.isEmpty());
        EXPECT_EQ(f->Edit1->text(), "会员1001");
        EXPECT_EQ(f->MemberCardNo, "1001");
        EXPECT_EQ(f->ComboBox2->currentText(), "张三");
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(returnLines()->recordCount(), 0);
        f->close();
    });
    app::runCommand("N17");
    // The confirmation stands twice, once declined and once accepted, and success is reported
    // once.
    EXPECT_EQ(s.hook.texts(), (QStringList{"单据中没有业务发生不能保存！", "收货仓库不能为空！", "经办人不能为空！",
                                           SaveConfirmation, SaveConfirmation, "数据保存成功！"}));
    EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
    EXPECT_EQ(s.rows("select [单据号],[会员编号],[应付金额],[实付金额],[欠款金额],[备注] from [单据汇总]"),
              QStringList{documentNumber("XT", day, 1) + "|1001|-74|-60|-14|尺码不合"});
    // One yuan a point: the 74 points the sale earned go too.
    EXPECT_EQ(s.card("1001"), "64|926|6|26|银卡");
}

TEST_F(ReturnWindow, DeleteRenumbersAndTheLastLineEndsTheWholeReturnPrintAndTheWholeReturnWait)
{
    s.hook.onModal<TgkthForm>([&](TgkthForm* f) {
        ready(f);
        f->OriginalDocNo = "XS2405060001";
        // A whole return would fill the window from a sale, so it is refused while lines are
        // waiting.
        f->BitBtn2->click();
        EXPECT_EQ(s.hook.lastText(), "请先保存本次的退货单据！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);

        // The lines can be printed before they are saved, under the title of a return.
        f->SpeedButton10->click();
        expectLabels(firstPage(TWolaPreview::lastPreview()), {{"QRLabel1", "顾客退货单"}}, "entered");
        TWolaPreview::closeAll();

        returnLines()->moveTo(0);
        // The question is answered with yes by default. The first line goes, the second is
        // renumbered to 1, and the paid amount drops from 74 to 20.
        f->SpeedButton9->click();
        EXPECT_EQ(s.hook.lastText(), "是否要删除该商品信息？");
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1"}));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("20"));
        EXPECT_EQ(f->OriginalDocNo, "XS2405060001");   // still the sale's return
        // With the last line gone nothing of the sale is left in the window, so the link to it
        // must go too. Otherwise the next goods entered would count as that sale's return.
        f->SpeedButton9->click();
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_TRUE(f->OriginalDocNo.isEmpty());
        f->close();
    });
    app::runCommand("N17");
}

// Each case has its own shop, so the count of headers shows what this one exit has posted.
TEST(ReturnWindowExit, AsksAndItsAnswersPostCloseOrStay)
{
    struct Case {
        const char* what;
        int choice;   // 1 是, 2 否, else 取消
        bool posted, closed;
    };
    const Case cases[] = {{"是", 1, true, true}, {"否", 2, false, true}, {"取消", 3, false, false}};
    for (const Case& c : cases) {
        WholesaleShop w;
        w.goods("2001", 30, 7);
        w.onEach<TbcxwForm>({[&](TbcxwForm* d) {
            EXPECT_EQ(d->Label1->text(), "所选商品还未保存，是否保存？");
            (c.choice == 1 ? d->BitBtn1 : c.choice == 2 ? d->BitBtn2 : d->BitBtn3)->click();
        }});
        w.hook.onModal<TgkthForm>([&](TgkthForm* f) {
            // The answer 是 saves the return, and that needs a handler.
            f->ComboBox2->setCurrentIndex(0);
            enter(f, {saleLine("2001", 2, "30")});
            f->BitBtn4->click();
            EXPECT_EQ(f->isVisible(), !c.closed) << c.what;
            // After 取消 the window is still open and has to be closed here, or the command would
            // not come back.
            f->close();
        });
        app::runCommand("N17");
        EXPECT_EQ(w.count("单据汇总"), c.posted ? 1 : 0) << c.what;
        // Saving on the way out still asks for confirmation but reports no success; leaving
        // without saving shows no message.
        EXPECT_EQ(w.hook.texts(), c.posted ? QStringList{SaveConfirmation} : QStringList{}) << c.what;
    }
}

namespace {

// A saved wholesale sale to 1001 of 2 × 30.00 at 0.9 and 1 × 20.00; 74 due, 60 in cash.
QString savedSale(WholesaleShop& s)
{
    // The parts must add up: 60 in cash and 14 from the card make the 74 due. After this sale
    // member 1001 has 36 on the card, 1074 spent, 6 visits and 174 points.
    wholesale::WholesaleSale w;
    w.party = "会员1001";
    w.partyNumber = "1001";
    w.warehouse = "主仓库";
    w.handler = "李四";
    w.remark = "五月";
    w.date = QDate(2024, 5, 6);
    w.lines = {saleLine("2001", 2, "30", 0.9), saleLine("2002", 1, "20")};
    w.due = yuan("74");
    w.paid = yuan("60");
    w.cardPaid = yuan("14");
    return wholesale::PostWholesaleSale(w);
}

} // namespace

// The return takes customer, remark, handler, lines and both amounts from the sale, but its date
// is today and its number is the first of today.
TEST_F(ReturnWindow, TheWholeReturnFromTheMainWindowIsANewReturnOfTodayFromTheSale)
{
    const QString sale = savedSale(s);
    QDate day;
    s.hook.onModal<TgkthForm>([&](TgkthForm* f) {
        day = f->DateEdit1->date();
        EXPECT_EQ(day, QDate::currentDate());
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("XT", day, 1));
        EXPECT_EQ(f->Edit1->text(), "会员1001");
        EXPECT_EQ(f->MemberCardNo, "1001");
        EXPECT_EQ(f->MemberDiscount, 1.0);   // kept, not the sale's
        EXPECT_EQ(f->Edit2->text(), "五月");
        EXPECT_EQ(f->ComboBox2->currentText(), "李四");
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("74"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("60"));
        // This link lets the save mark the sale as returned.
        EXPECT_EQ(f->OriginalDocNo, sale);
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(lineColumn("折扣率"), (QStringList{"0.9", "1"}));
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"54", "20"}));
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "数据保存成功！");
        f->close();
    });
    EXPECT_TRUE(wholesale::StartWholeSalesReturn(sale, 2));
    // The header is asked for by number, because 单据汇总 now holds the return as well. The mark is
    // set on the sale and blocks a second whole return.
    EXPECT_EQ(s.rows("select [退货] from [单据汇总] where [单据号]=:n", {{"n", sale}}), QStringList{"1"});
    // The card part back on the card; spend and points back; a visit each way.
    EXPECT_EQ(s.card("1001"), "50|1000|7|100|银卡");

    s.hook.messages.clear();
    EXPECT_FALSE(wholesale::StartWholeSalesReturn(sale, 2));
    EXPECT_EQ(s.hook.texts(), QStringList{"该单据已经进行过整单退货，不能重复退货！"});
    EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
    // A sale whose header has gone stops without a word.
    s.hook.messages.clear();
    EXPECT_FALSE(wholesale::StartWholeSalesReturn("XS2405069999", 2));
    EXPECT_FALSE(wholesale::StartWholeSalesReturn(QString(), 1));
    EXPECT_TRUE(s.hook.messages.empty());
    // Of the four calls only the first opened the window; the others stopped before it.
    EXPECT_EQ(s.hook.modalsShown.count("TgkthForm"), 1);
}

// The command's right also guards this second way into the window, and it is checked before
// anything opens, as the empty list of modals shows.
TEST_F(ReturnWindow, TheWholeReturnFromTheMainWindowNeedsTheReturnsRight)
{
    const QString sale = savedSale(s);
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    setOperator("王五");
    EXPECT_FALSE(wholesale::StartWholeSalesReturn(sale, 2));
    EXPECT_EQ(s.hook.texts(), QStringList{"对不起，您无权进行销售退货操作！"});
    EXPECT_TRUE(s.hook.modalsShown.isEmpty());
}

TEST_F(ReturnWindow, TheWholeReturnIntoTheWaitingWindowKeepsItsNumberAndDate)
{
    const QString sale = savedSale(s);
    s.hook.onModal<TgkthForm>([&](TgkthForm* f) {
        // A date other than today, so that a reset of date or number by the incoming sale would be
        // noticed.
        f->DateEdit1->setDate(QDate(2024, 5, 8));
        // Registered inside the outer handler, before the click on BitBtn2 that opens the query.
        s.hook.onModal<TxsdjcxForm>([&](TxsdjcxForm* q) {
            EXPECT_EQ(q->CallerMode, TxsdjcxForm::Caller::ReturnWindow);
            // The range has to reach back to 6 May, the day of the sale, for the search to find
            // it.
            q->DateEdit1->setDate(QDate(2024, 5, 1));
            q->BitBtn2->click();
            // Takes the sale that was found and closes the query, and the return window goes on
            // with its lines.
            q->SpeedButton4->click();
            EXPECT_FALSE(q->isVisible());
        });
        f->BitBtn2->click();
        EXPECT_EQ(f->Label2->text(), "单号：XT2405080001");
        EXPECT_EQ(f->OriginalDocNo, sale);
        EXPECT_EQ(f->lines().count(), 2);
        f->lines().clear();
        f->close();
    });
    app::runCommand("N17");
}
