/*
 * Drives the purchase receipt window as a user would: the command N10 opens it, and handlers
 * registered beforehand on the shop's hook act inside the window and its dialogs while runCommand
 * is still running. Most expectations therefore sit in those handlers, and the tables are read
 * again once the window has closed. The receipt's lines live in a dataset shared through
 * vekoralDMForm, which the tests read directly. A handler has to be registered before the click or
 * command that opens its window, and the main handler closes the window so that runCommand can
 * return.
 */
#include "app/bcxwform.h"
#include "app/ceclform.h"
#include "app/operators.h"
#include "app/runcommand.h"
#include "basedata/sjdrform.h"
#include "documentwindow.h"
#include "platform/db/dataset.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "purchaseshop.h"
#include "purchasing/cgjhform.h"
#include "purchasing/cgjhxgspform.h"
#include "purchasing/cgjhzjspform.h"
#include "workbooks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The dataset is reached through the global data module and not through the window, so it can
// still be examined after the window has closed, as the opening test does.
db::Dataset* receiptLines() { return vekoralDMForm->ADODS_tmpdj; }

QStringList lineColumn(const QString& name) { return column(receiptLines(), name); }

// A receipt with a handler and lines, ready to save.
void ready(TcgjhForm* f, PurchaseShop& s)
{
    // The window opens with no handler chosen, and a receipt without one is refused, so one is
    // picked here. The lines come to 2 × 5 + 1 × 3 = 13.
    f->ComboBox2->setCurrentIndex(0);
    enter(f, {purchaseLine("1001", 2, "5"), purchaseLine("1002", 1, "3")});
}

} // namespace

TEST(PurchaseReceiptWindow, OpensOnlyWithTheRightAndAMissingRowRefuses)
{
    PurchaseShop s;
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);   // every right off
    setOperator("王五");
    int shown = 0;
    // The counter tells a refusal from an opening: only the last of the three commands may reach
    // this handler.
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        ++shown;
        f->close();
    });
    EXPECT_FALSE(app::runCommand("N10"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行采购进货操作！");
    // With the row gone there is no right to read at all, and that has to count as a refusal, not
    // as permission.
    s.exec("delete from [工作人员操作权限] where [操作人员]='王五' and [系统功能名称]='采购进货'");
    EXPECT_FALSE(app::runCommand("N10"));
    EXPECT_EQ(s.hook.messages.size(), 2u);
    // The same row with 1 in its last column grants the right, and it takes effect on the next
    // command without a new login.
    s.exec("insert into [工作人员操作权限] values ('王五','进货管理','采购进货',1)");
    EXPECT_TRUE(app::runCommand("N10"));
    EXPECT_EQ(shown, 1);
}

TEST(PurchaseReceiptWindow, OpensOnAnEmptyReceiptForTodayAndTheNumberFollowsTheDate)
{
    PurchaseShop s;
    s.exec("insert into [仓库] ([仓库名称]) values ('二号仓')");
    // A line left over from an earlier session. Opening must clear it, which the record count of 0
    // below confirms.
    s.exec("insert into [临时单据] ([序号],[商品名称]) values (1,'上次留下的')");
    // Four receipts of today, and of tomorrow should the window open after midnight.
    for (const QDate& day : {QDate::currentDate(), QDate::currentDate().addDays(1)})
        s.exec("insert into [进货单号] values (:d,:n)", {{"d", day}, {"n", documentNumber("CJ", day, 4)}});
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        EXPECT_EQ(f->windowTitle(), "采购进货");
        EXPECT_EQ(items(f->ComboBox1), (QStringList{"主仓库", "二号仓"}));
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(items(f->ComboBox2), (QStringList{"张三", "李四"}));
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(f->Edit1->text(), "普通供货商");
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate());
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(f->CurrencyEdit2->value(), Money());
        EXPECT_TRUE(f->CurrencyEdit1->isReadOnly());
        // The number is computed from the date the window itself shows, so the expectation holds
        // even when midnight passes between seeding and opening.
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("CJ", f->DateEdit1->date(), 5));
        EXPECT_EQ(receiptLines()->recordCount(), 0);
        EXPECT_EQ(f->DBGrid1->columnWidth(1), 150);
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(8));
        // No number is stored for this day, so the label must drop from today's fifth number to
        // 0001 as soon as the date changes.
        f->DateEdit1->setDate(QDate(2024, 2, 29));
        EXPECT_EQ(f->Label2->text(), "单号：CJ2402290001");
        f->BitBtn4->click();   // nothing entered: closes at once
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_TRUE(app::runCommand("N10"));
    // Closing the window also closes the shared dataset, so no receipt is left open behind it.
    EXPECT_FALSE(receiptLines()->isOpen());
    EXPECT_TRUE(s.hook.messages.empty());
}

TEST(PurchaseReceiptWindow, PickedGoodsArePricedSavedWithTheDifferenceAndTheWindowStartsAgain)
{
    PurchaseShop s;
    s.goods("1001", 10, 5);
    s.goods("1002");
    // The two handlers below answer the dialogs that a single click on the receipt's BitBtn1
    // brings up. Both have finished when that click returns, so the new line can be checked
    // straight after it.
    s.onEach<TcgjhzjspForm>({[](TcgjhzjspForm* p) {
        p->Edit1->setText("1001");
        p->BitBtn1->click();
        p->BitBtn4->click();
    }});
    s.onEach<TcgjhxgspForm>({[](TcgjhxgspForm* d) {
        d->CurrencyEdit1->setValue(yuan("0.335"));
        d->Edit1->setText("3");
        d->BitBtn1->click();
    }});
    // Due is 1 and paid is 0.5, so the difference dialog offers 0.5 as debt or as discount. Debt
    // is preselected; choosing the other button is what puts 0.5 into the discount column further
    // down.
    s.onEach<TceclForm>({[](TceclForm* c) {
        EXPECT_EQ(c->Label1->text(), "采购进货的实付金额小于应付金额，");
        EXPECT_EQ(c->RadioButton1->text(), "该单据我方欠款0.5000元");
        EXPECT_EQ(c->RadioButton2->text(), "该单据对我方优惠0.5000元");
        EXPECT_TRUE(c->RadioButton1->isChecked());
        c->RadioButton2->setChecked(true);
        c->BitBtn1->click();
    }});
    QDate day;   // the receipt's date, on which its number is drawn
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        f->BitBtn1->click();
        EXPECT_EQ(lineColumn("总金额"), QStringList{"1"});   // 3 × 0.335 = 1.005 to the even cent
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("1"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("1"));
        f->ComboBox2->setCurrentIndex(1);
        f->Edit2->setText("原单1");
        f->Edit3->setText("五月");
        f->CurrencyEdit2->setValue(yuan("0.5"));
        // The date is kept here because it is needed after the window has gone, when the stored
        // number is compared.
        day = f->DateEdit1->date();
        // This click runs the whole save: the confirmation, the difference dialog, the posting and
        // the reset for the next receipt, all before the next line is reached.
        f->BitBtn3->click();

        // Ready for the next receipt: supplier, warehouse, handler and date stay.
        EXPECT_EQ(f->Edit1->text(), "普通供货商");
        EXPECT_EQ(f->ComboBox1->currentText(), "主仓库");
        EXPECT_EQ(f->ComboBox2->currentText(), "李四");
        EXPECT_EQ(f->DateEdit1->date(), QDate::currentDate());
        EXPECT_TRUE(f->Edit2->text().isEmpty());
        EXPECT_TRUE(f->Edit3->text().isEmpty());
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(f->CurrencyEdit2->value(), Money());
        // The counter has moved on to 2 because the receipt just saved took number 1.
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("CJ", day, 2));
        EXPECT_EQ(receiptLines()->recordCount(), 0);
        // Emptying the buffer for the next receipt must not bring the hidden column back.
        EXPECT_TRUE(f->DBGrid1->isColumnHidden(8));
        f->close();
    });
    app::runCommand("N10");
    // The exact list of messages also shows that the difference was settled in its own dialog and
    // not through a further message.
    EXPECT_EQ(s.hook.texts(), (QStringList{SaveConfirmation, "数据保存成功！"}));
    EXPECT_EQ(s.hook.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(s.hook.messages[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(s.hook.messages[1].icon, ui::Icon::Warning);
    EXPECT_EQ(s.value("select [单据号]||'|'||[应付金额]||'|'||[实付金额]||'|'||[欠款金额]||'|'||[优惠金额]||'|'||[经办人]"
                      "||'|'||[原始单号]||'|'||[备注] from [单据汇总]").toString(),
              documentNumber("CJ", day, 1) + "|1.0|0.5|0.0|0.5|李四|原单1|五月");
    EXPECT_EQ(s.value("select [数量]||'|'||[单价]||'|'||[总金额] from [单据明细]").toString(), "3.0|0.335|1.0");
    // The cash book shows the 0.5 really paid, not the 1 that was due; the discount moves no
    // money.
    EXPECT_EQ(s.value("select [金额] from [现金银行明细]").toDouble(), -0.5);
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 13);
}

TEST(PurchaseReceiptWindow, ItsOwnRefusalsStopTheSaveWritingNothingAndKeepTheLines)
{
    // A change made to a receipt that is otherwise ready to save, and how the window must refuse
    // it.
    struct Case {
        const char* what;
        std::function<void(TcgjhForm*, PurchaseShop&)> change;
        QString message;      // empty: stops without a message of its own
        ui::Icon icon;
        const char* focus;    // the box given the focus again, or nullptr
    };
    const Case cases[] = {
        // Else it would book cash received for goods bought.
        {"a negative amount paid", [](TcgjhForm* f, PurchaseShop&) { f->CurrencyEdit2->setValue(yuan("-10")); },
         "实付金额不能为负数，请重新输入！", ui::Icon::Error, "CurrencyEdit2"},
        {"an unknown supplier", [](TcgjhForm* f, PurchaseShop&) { f->Edit1->setText("不认识的供货商"); },
         "供货商名称不正确，请重新输入！", ui::Icon::Error, "Edit1"},
    };
    for (const Case& c : cases) {
        PurchaseShop s;
        s.goods("1001");
        s.goods("1002");
        s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
            // The change comes after ready() because entering lines sets the paid amount to the
            // new total and would overwrite a value typed earlier.
            ready(f, s);
            c.change(f, s);
            f->BitBtn3->click();
            expectRefusal(s.hook, c.message, c.icon, c.focus, f, c.what);
            EXPECT_EQ(receiptLines()->recordCount(), 2) << c.what;
            EXPECT_TRUE(f->isVisible()) << c.what;
            f->close();
        });
        app::runCommand("N10");
        // Looked at after the window has closed, so a write made on closing would be noticed as
        // well.
        for (const char* t : {"进货单号", "单据明细", "单据汇总", "现金银行明细"}) EXPECT_EQ(s.count(t), 0) << c.what << " " << t;
    }
}

TEST(PurchaseReceiptWindow, SaysAtOpeningWhichListItCannotBeSavedWithout)
{
    const QString noEmployee = "还没有员工，经办人无从选择，单据不能保存，请先在“员工设置”中添加员工！";
    const QString noWarehouse = "还没有仓库，单据不能保存，请先在“仓库设置”中添加仓库！";
    struct Case {
        const char* emptied;
        QString notice;
    };
    const Case cases[] = {
        {"员工信息", noEmployee},
        {"仓库", noWarehouse},
    };
    for (const Case& c : cases) {
        PurchaseShop s;
        // A table name cannot be bound as a parameter, so it is put into the statement's text.
        s.exec(QStringLiteral("delete from [%1]").arg(QString::fromUtf8(c.emptied)));
        int openings = 0;
        s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
            ++openings;
            // Said as the window stands, which stays open for the lines.
            EXPECT_EQ(s.hook.texts(), QStringList{c.notice}) << c.emptied;
            EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
            EXPECT_TRUE(f->isVisible());
            // Lets the event loop run for a moment, so that a second notice waiting in the queue
            // would turn up before the count is taken.
            QTest::qWait(10);
            EXPECT_EQ(s.hook.messages.size(), 1u) << "once";
            f->close();
        });
        app::runCommand("N10");
        // Expectations inside a handler are silently skipped when the window never opens, so the
        // opening itself is counted.
        EXPECT_EQ(openings, 1);
    }
    // Both empty: one notice naming both.
    PurchaseShop s;
    s.exec("delete from [员工信息]");
    s.exec("delete from [仓库]");
    s.hook.onModal<TcgjhForm>([](TcgjhForm* f) { f->close(); });
    app::runCommand("N10");
    // The warehouse comes first, whichever list was emptied first, and the two notices share one
    // message.
    EXPECT_EQ(s.hook.texts(), QStringList{noWarehouse + "\n" + noEmployee});
}

TEST(PurchaseReceiptWindow, AFailedPostingKeepsTheReceiptSoSavingAgainPostsItOnce)
{
    PurchaseShop s;
    s.goods("1001", 1, 2);
    s.goods("1002");
    // Makes the posting fail when it inserts a warehouse row, which it must do here because
    // neither goods has one yet.
    s.exec("create trigger [refuse] before insert on [商品库存] begin select raise(abort, '库存表被锁定'); end");
    QDate day;
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        ready(f, s);
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "库存表被锁定");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Error);
        EXPECT_EQ(receiptLines()->recordCount(), 2);
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("13"));
        day = f->DateEdit1->date();
        // The failed attempt used up no number, so the label still shows the first of the day.
        EXPECT_EQ(f->Label2->text(), "单号：" + documentNumber("CJ", day, 1));
        s.exec("drop trigger [refuse]");
        // The second save works on the kept lines, with nothing entered again.
        f->BitBtn3->click();
        EXPECT_EQ(s.hook.lastText(), "数据保存成功！");
        f->close();
    });
    app::runCommand("N10");
    EXPECT_EQ(s.count("进货单号"), 1);
    EXPECT_EQ(s.count("单据汇总"), 1);
    EXPECT_EQ(s.count("单据明细"), 2);
    EXPECT_EQ(s.value("select [单据号] from [单据汇总]").toString(), documentNumber("CJ", day, 1));
    // 1 in stock plus 2 received is 3. A first attempt that had left its stock behind would make
    // it 5.
    EXPECT_EQ(s.goodsValue("1001", "库存数量"), 3);
}

TEST(PurchaseReceiptWindow, ChangingALineMovesTheAmountsAndThePaidAmountFollows)
{
    PurchaseShop s;
    s.goods("1001", 7, 2);
    s.goods("1002");
    s.goods("1003");
    // Runs when the line is opened for change, and first checks what the dialog was given:
    // quantity 2 and price 5 from the line, and 7 from the goods' stock.
    s.onEach<TcgjhxgspForm>({[](TcgjhxgspForm* d) {
        // The receipt's 修改: the short layout on the line, the goods' whole stock.
        EXPECT_EQ(d->CallerMode, TcgjhxgspForm::Caller::ReceiptLines);
        EXPECT_FALSE(d->AddMode);
        EXPECT_EQ(d->height(), 252);
        EXPECT_EQ(d->Label11->text(), "1001");
        EXPECT_EQ(d->Label17->text(), "7");
        EXPECT_EQ(d->Edit1->text(), "2");
        EXPECT_EQ(d->CurrencyEdit1->value(), yuan("5"));
        d->Edit1->setText("3");
        d->BitBtn1->click();
    }});
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        enter(f, {purchaseLine("1001", 2, "5"), purchaseLine("1002", 1, "3"), purchaseLine("1003", 4, "0.5")});
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("15"));
        f->CurrencyEdit2->setValue(yuan("9"));   // typed before the lines change: overwritten
        // The change applies to the current row, so the cursor is put back on the first line
        // before the click.
        receiptLines()->moveTo(0);
        f->SpeedButton8->click();
        EXPECT_EQ(lineColumn("总金额"), (QStringList{"15", "3", "2"}));
        // The changed line is now 3 × 5 = 15, and 15 + 3 + 2 = 20. The paid amount is reset to the
        // same figure, which discards the 9 typed before.
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("20"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("20"));
        f->close();
    });
    app::runCommand("N10");
}

TEST(PurchaseReceiptWindow, ImportedLinesFollowTheEnteredOnesAndTheAmountsFollowThem)
{
    PurchaseShop s;
    s.goods("1002");
    const QString file = s.shop.folder() + "/lines.xls";
    // One heading row and one line of goods, 2 at 2.5 for 5. The imported line adds that 5 to the
    // 10 already entered.
    writeWorkbook(file, {{"sheet1", {{"编号"}, {"1002", "奶瓶", "个", "", "", 2.5, 2, 5}}}});
    s.hook.onModal<TsjdrForm>([&](TsjdrForm* d) {
        EXPECT_EQ(d->windowTitle(), "进货单导入");
        d->Edit1->setText(file);
        d->BitBtn1->click();
    });
    s.hook.onModal<TcgjhForm>([&](TcgjhForm* f) {
        enter(f, {purchaseLine("1001", 2, "5")});
        f->BitBtn9->click();
        // The imported line is numbered on from the lines already there and does not start again
        // at 1.
        EXPECT_EQ(lineColumn("序号"), (QStringList{"1", "2"}));
        EXPECT_EQ(lineColumn("商品编号"), (QStringList{"1001", "1002"}));
        EXPECT_EQ(f->CurrencyEdit1->value(), yuan("15"));
        EXPECT_EQ(f->CurrencyEdit2->value(), yuan("15"));
        f->lines().clear();
        f->close();
    });
    app::runCommand("N10");
}
