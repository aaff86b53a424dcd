/*
 * Drives the till window the way a cashier would and checks what it shows, opens and stores. Every
 * test seeds a RetailShop, registers a script for TqtxsForm with s.hook.onModal and then runs the
 * command N15, which returns only once the script has closed the window. Scripts for windows the
 * till opens in turn (sale, password, top-up, stock query) have to be registered before the click
 * that opens them. Checks placed after runCommand look at what outlives the window: the shared
 * retail datasets, the database and the hook's record of messages and windows.
 */
#include "app/runcommand.h"
#include "inventory/dqkccxform.h"
#include "members/hykszform.h"
#include "members/hymmform.h"
#include "members/hyxfform.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "purchasing/cgjhform.h"
#include "retail/datasets.h"
#include "retail/qtxsform.h"
#include "retail/zjxfform.h"
#include "previewcheck.h"
#include "retailshop.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The panel as the labels show it, Label22 to Label35.
QStringList panel(TqtxsForm* t)
{
    // The position in the list is the contract: entry 0 is Label22 and entry 13 is Label35. A till
    // without a member therefore compares equal to fourteen empty strings, and a label added to
    // the loop shifts every expected list below.
    QStringList out;
    for (QLabel* l : {t->Label22, t->Label23, t->Label24, t->Label25, t->Label26, t->Label27, t->Label28, t->Label29,
                      t->Label30, t->Label31, t->Label32, t->Label33, t->Label34, t->Label35})
        out << l->text();
    return out;
}

// Calls the key handler directly instead of sending a key event, so the card is looked up before
// this returns. Edit1 gets the focus first, as it has when an operator scans a card.
void enterCard(TqtxsForm* t, const QString& card)
{
    t->Edit1->setFocus();
    t->Edit1->setText(card);
    t->Edit1KeyPress();
}

// A document of the member with its lines, as the check-out writes it.
void sold(RetailShop& s, const QString& number, const QString& date, const QString& card, const QString& kind,
          const QStringList& goods)
{
    // The header's amount is a fixed 10 and does not follow the lines. The tests look only at the
    // number, the kind and the date's order.
    s.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[应付金额],[备注],[业务类型]) values(:d,:r,:k,10,'',:y)",
           {{"d", number}, {"r", date}, {"k", card}, {"y", kind}});
    // Each line has a price of 4, a discount of 0.5, a quantity of 1 and a total of 2. The code
    // doubles as the goods' name. Lines are written in the order given, so a list passed out of
    // order shows whether the till sorts them.
    for (const QString& g : goods)
        s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单价],[折扣率],[数量],[总金额]) "
               "values(:d,:g,:g,4,0.5,1,2)",
               {{"d", number}, {"g", g}});
}

} // namespace

TEST(Till, OpensEmptyOnItsFirstPageWithTheShortcutsOfTheWindowsThereAre)
{
    RetailShop s;
    // The script may capture the shop by reference because it runs inside runCommand, while the
    // shop is still in scope.
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        EXPECT_EQ(t->windowTitle(), "前台销售");
        EXPECT_TRUE(t->Label11->text().isEmpty());
        EXPECT_EQ(panel(t), QStringList(14, QString()));
        EXPECT_EQ(t->PageControl1->currentIndex(), 0);
        EXPECT_FALSE(t->Panel11->isVisible());
        // With no member on the till the history queries are still opened, with a placeholder as
        // the number. They find no rows but have their columns, which the field count and the
        // grid's hidden and sized columns below depend on.
        EXPECT_EQ(retail::ADOQ_hyxflb()->params().value("hybh").toString(), "XXXYYYZZZ");
        EXPECT_EQ(retail::ADOQ_cgxsmx()->fieldCount(), 6);
        EXPECT_TRUE(t->DBGrid2->isColumnHidden(0));
        EXPECT_EQ(t->DBGrid4->columnWidth(3), 136);
        EXPECT_TRUE(t->SpeedButton1->isEnabled());    // 商品进货
        EXPECT_TRUE(t->SpeedButton2->isEnabled());    // 会员管理
        EXPECT_TRUE(t->SpeedButton3->isEnabled());
        EXPECT_TRUE(t->SpeedButton4->isEnabled());    // the stock query
        for (QPushButton* b : {t->SpeedButton5, t->BitBtn7, t->BitBtn6, t->BitBtn8})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(t->focusWidget(), t->Edit1);
        // 查看库存 opens the stock query as the purchase menu's 当前库存查询 does.
        s.hook.onModal<TdqkccxForm>([](TdqkccxForm* q) {
            EXPECT_EQ(q->windowTitle(), "当前库存查询");
            q->close();
        });
        // The click returns only after the stock query has closed, so its script had to be
        // registered just above, from inside the till's own script.
        t->SpeedButton4->click();
        EXPECT_TRUE(s.hook.modalsShown.contains("TdqkccxForm"));
        // This script ends with the till's own button where the other tests call close(), so the
        // button has to end the modal window for runCommand to return.
        t->SpeedButton6->click();
    });
    EXPECT_TRUE(app::runCommand("N15"));
    // The datasets are shared and outlive the window, so closing the till has to close them too.
    EXPECT_FALSE(retail::ADODS_qthy()->isOpen());
    EXPECT_FALSE(retail::ADOQ_hyxflb()->isOpen());

    // Without the right the till does not open.
    s.exec("insert into [操作人员] ([操作人员],[操作密码]) values ('王五','')");
    // The last value is the grant: 0 refuses the till here, while the shortcuts test writes 1 in
    // the same place and gets in.
    s.exec("insert into [工作人员操作权限] values ('王五','销售管理','零售销售',0)");
    setOperator("王五");
    // The first opening left its windows in this record. Without the clear the empty check below
    // could not show that the refused command opened nothing.
    s.hook.modalsShown.clear();
    EXPECT_FALSE(app::runCommand("N15"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行零售销售操作！");
    EXPECT_TRUE(s.hook.modalsShown.isEmpty());
}

TEST(Till, ACardPutsItsMemberOnTheTillAndAnUnknownCardKeepsThePreviousOne)
{
    RetailShop s;
    s.member("1001");
    // Two values that must appear as blanks: the occupation '未填' in Label31 and the missing join
    // date in Label29. Member 2002 keeps both and shows "教师" and "2025-01-02" further down.
    s.exec("update [会员信息] set [单位职业]='未填',[加入日期]=null where [会员卡号]='1001'");
    s.member("2002");
    // B is written before A on purpose, as the list is expected to show A first.
    sold(s, "XS2501020001", "2025-01-02", "1001", "商品销售", {"B", "A"});
    sold(s, "XT2501050001", "2025-01-05", "1001", "销售退货", {"C"});
    // A purchase carrying the same member number and the newest date. It would head the history if
    // the query did not pick documents by kind.
    sold(s, "CJ2501060001", "2025-01-06", "1001", "采购进货", {"D"});
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        // The spaces around the number are part of the test: the card has to be found without
        // them, and Label11 shows the trimmed number.
        enterCard(t, " 1001 ");
        EXPECT_EQ(t->Label11->text(), "1001");
        EXPECT_EQ(panel(t), (QStringList{"会员1001", "不优惠", "无卡客户", "可用", "95分", "12.50元", "0.00元", "", "3次", "",
                                         "a@b.cn", "13800000000", "东大街1号", "老顾客"}));
        EXPECT_EQ(t->Memo1->toPlainText(), "爱买奶粉");
        EXPECT_TRUE(t->Edit1->text().isEmpty());
        // Sales and returns, newest first, the lines of the first one shown.
        EXPECT_EQ(column(retail::ADOQ_hyxflb(), "单据号"), (QStringList{"XT2501050001", "XS2501020001"}));
        EXPECT_EQ(column(retail::ADOQ_cgxsmx(), "商品编号"), QStringList{"C"});
        // Moving the cursor is all that is done. The lines below must follow the current document
        // by themselves, without the card being entered again.
        retail::ADOQ_hyxflb()->moveTo(1);   // a click or the arrow keys on the list
        EXPECT_EQ(column(retail::ADOQ_cgxsmx(), "商品编号"), (QStringList{"A", "B"}));
        // The price shown is the one after discount: 4 × 0.5 = 2.
        EXPECT_EQ(column(retail::ADOQ_cgxsmx(), "单价"), (QStringList{"2", "2"}));

        // A blank entry is ignored without a message. The empty message list also shows that
        // loading card 1001 raised none.
        enterCard(t, "  ");
        EXPECT_TRUE(s.hook.messages.empty());
        enterCard(t, "9999");
        EXPECT_EQ(s.hook.lastText(), "会员卡号不存在！");
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        // A refused card changes nothing on the panel, but the box is emptied and keeps the focus,
        // ready for the next card.
        EXPECT_EQ(t->Label11->text(), "1001");
        EXPECT_TRUE(t->Edit1->text().isEmpty());
        EXPECT_EQ(t->focusWidget(), t->Edit1);

        enterCard(t, "2002");
        EXPECT_EQ(t->Label29->text(), "2025-01-02");
        EXPECT_EQ(t->Label31->text(), "教师");
        EXPECT_EQ(retail::ADOQ_hyxflb()->recordCount(), 0);
        // Member 2002 has no documents, so the lines query goes back to the placeholder number.
        // Otherwise the lines of 1001's last viewed document would stay on screen under another
        // member.
        EXPECT_EQ(retail::ADOQ_cgxsmx()->params().value("djh").toString(), "XXXYYYZZZ");

        t->BitBtn13->click();   // 散客消费
        EXPECT_EQ(t->Label11->text(), "0000");
        EXPECT_EQ(t->Label22->text(), "无卡客户");
        t->BitBtn3->click();   // 清除信息
        EXPECT_TRUE(t->Label11->text().isEmpty());
        EXPECT_EQ(panel(t), QStringList(14, QString()));
        EXPECT_TRUE(t->Memo1->toPlainText().isEmpty());

        // The walk-in customer is an ordinary row of the member table with the card 0000. Without
        // that row the button fails like any unknown card, and the till that was just cleared
        // stays empty.
        s.exec("delete from [会员信息] where [会员卡号]='0000'");
        t->BitBtn13->click();
        EXPECT_EQ(s.hook.lastText(), "会员卡号不存在！");
        EXPECT_TRUE(t->Label11->text().isEmpty());
        t->close();
    });
    app::runCommand("N15");
}

TEST(Till, TheMemberSearchFiltersLiterallyAndTakesTheChosenMember)
{
    RetailShop s;
    s.member("1001");
    // The quote in this card number and the percent sign in the next member's name are both
    // special in a filter expression, and each is searched for below as plain text.
    s.member("20'02");
    s.member("3003");
    s.exec("update [会员信息] set [会员姓名]='张%三' where [会员卡号]='3003'");
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        t->BitBtn1->click();
        EXPECT_TRUE(t->Panel11->isVisible());
        EXPECT_EQ(t->focusWidget(), t->Edit2);
        db::Dataset* list = retail::ADODS_qthy();
        EXPECT_EQ(column(list, "会员卡号"), (QStringList{"0000", "1001", "20'02", "3003"}));
        // Setting the text filters at once. " 0' " is trimmed to "0'" and found inside 20'02, so
        // the match may start anywhere in the number and the quote must not break the filter.
        t->Edit2->setText(" 0' ");
        EXPECT_EQ(column(list, "会员卡号"), QStringList{"20'02"});
        // As a wildcard this would match all four members. Taken literally it finds only 3003,
        // whose name is 张%三.
        t->Edit2->setText("%");
        EXPECT_EQ(column(list, "会员卡号"), QStringList{"3003"});
        t->Edit2->setText("10");
        EXPECT_EQ(column(list, "会员卡号"), QStringList{"1001"});
        operatorTypes(t, "\n\n");   // into the list, then take its member
        EXPECT_FALSE(t->Panel11->isVisible());
        EXPECT_EQ(t->Label11->text(), "1001");
        // The panel is hidden by now, yet the box still filters the list, which gives the empty
        // list the next click needs.
        t->Edit2->setText("nobody");
        t->BitBtn11->click();       // an empty list takes nobody
        EXPECT_EQ(t->Label11->text(), "1001");
        t->BitBtn1->click();        // shown again: every member
        EXPECT_TRUE(t->Edit2->text().isEmpty());
        EXPECT_EQ(list->recordCount(), 4);
        operatorTypes(t, "");
        QTest::keyClick(t, Qt::Key_Escape);   // the search's 取消; the till stays
        EXPECT_FALSE(t->Panel11->isVisible());
        EXPECT_TRUE(t->isVisible());
        // Leaves a filter set while the window closes. The list is shared, so without a reset on
        // closing the next opening would start with some members missing.
        t->Edit2->setText("30");
        t->close();
    });
    app::runCommand("N15");
    EXPECT_FALSE(retail::ADODS_qthy()->isFiltered());
}

TEST(Till, TheRemarkIsSavedForTheMemberOnTheTill)
{
    RetailShop s;
    s.member("1001");
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        // No member is on the till yet, so there is no row to write the remark to and the click
        // ends in a message.
        t->BitBtn10->click();
        EXPECT_EQ(s.hook.lastText(), "请先选择会员，再进行备注保存！");
        enterCard(t, "1001");
        t->Memo1->setPlainText(" 周末来取货 ");
        t->BitBtn10->click();
        EXPECT_EQ(s.hook.lastText(), "备注信息保存成功！");
        // The success message carries the same warning icon as the refusals, so the icon cannot
        // tell the two apart.
        EXPECT_EQ(s.hook.messages.back().icon, ui::Icon::Warning);
        t->close();
    });
    app::runCommand("N15");
    EXPECT_EQ(s.value("select [备注信息] from [会员信息] where [会员卡号]='1001'").toString(), "周末来取货");
}

TEST(Till, ASaleOrReturnStartsOnlyForAUsableMemberAfterItsPassword)
{
    RetailShop s;
    s.member("1001", "无卡客户", 0, "8888");
    s.member("2002");
    // Counts openings of the sale window, which serves sales and returns alike. Each step below
    // either raises it by one or must leave it as it is.
    int saleWindows = 0;
    s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
        ++saleWindows;
        w->close();
    });
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        t->BitBtn2->click();
        t->BitBtn4->click();
        t->BitBtn5->click();
        EXPECT_EQ(s.hook.texts(), (QStringList{"请先选择会员，再添加消费！", "请先选择会员，再进行退货！",
                                              "请先选择会员，再进行续费！"}));
        s.hook.messages.clear();

        // A wrong or cancelled password stops without a word.
        enterCard(t, "1001");
        // One script per opening, used in order. The first, for the sale, tries a wrong password,
        // which leaves the dialog open, and then cancels. The second, for the return, enters the
        // right one.
        s.onEach<ThymmForm>({[](ThymmForm* d) {
                                 EXPECT_EQ(d->windowTitle(), "验证密码");
                                 EXPECT_EQ(d->Edit1->text(), "1001");
                                 EXPECT_EQ(d->Edit2->text(), "会员1001");
                                 EXPECT_EQ(d->PasswordMode, members::PasswordMode::Verify);
                                 d->Edit3->setText("1111");
                                 d->BitBtn1->click();
                                 d->BitBtn2->click();
                             },
                             [](ThymmForm* d) {
                                 d->Edit3->setText("8888");
                                 d->BitBtn1->click();
                             }});
        t->BitBtn2->click();
        // Only the dialog's own message appears. After the cancel the till adds nothing and opens
        // no sale window.
        EXPECT_EQ(s.hook.texts(), QStringList{"会员密码不正确！"});
        EXPECT_EQ(saleWindows, 0);
        // The password is asked again for each operation, so this click opens the dialog a second
        // time.
        t->BitBtn4->click();
        EXPECT_EQ(saleWindows, 1);

        // No password: straight to the sale window.
        enterCard(t, "2002");
        // Both password scripts are used up at this point, and member 2002 goes to the sale window
        // without a dialog.
        t->BitBtn2->click();
        EXPECT_EQ(saleWindows, 2);

        // Reported lost in the member hub after it was put on the till: refused, the panel shows it.
        s.exec("update [会员信息] set [当前状态]='不可用' where [会员卡号]='2002'");
        // The till loaded 2002 while the card was still usable. The three refusals below therefore
        // need the status to be read from the database at each click, not taken from what the till
        // remembers.
        s.hook.messages.clear();
        t->BitBtn2->click();
        t->BitBtn4->click();
        t->BitBtn5->click();
        EXPECT_EQ(s.hook.texts(), (QStringList{"该会员的状态为不可用，不能添加消费！", "该会员的状态为不可用，不能进行退货！",
                                              "该会员的状态为不可用，不能续费！"}));
        EXPECT_EQ(saleWindows, 2);
        // The walk-in card buys but is not topped up.
        t->BitBtn13->click();
        s.hook.messages.clear();
        t->BitBtn5->click();
        EXPECT_EQ(s.hook.lastText(), "0000会员是公共帐号，不能续费！");
        t->BitBtn2->click();
        EXPECT_EQ(saleWindows, 3);
        t->close();
    });
    app::runCommand("N15");
}

TEST(Till, TheSaleWindowIsPreparedForASaleOrAReturn)
{
    // One row per way into the sale window. The flags say which payment buttons must be enabled,
    // and the card and discount are compared with the window's labels.
    struct Case {
        const char* what;
        const char* card;
        bool sale;
        const char* discount;   // Label26
        bool storedValue;       // 储值卡
        bool otherKinds;        // 信用卡 代金券 联合结帐 微信 支付宝
    };
    // A sale allows stored value only when there is a balance. A return allows it for a member
    // even without one, but not for the walk-in card, and it shuts the other kinds. 2002's level
    // has no row in the level table, which gives "1折", no discount.
    const Case cases[] = {
        {"a sale at the level's discount, a balance", "1001", true, "0.9折", true, true},
        {"a sale without balance", "2002", true, "1折", false, true},
        {"a return, whatever the balance", "2002", false, "1折", true, false},
        {"a walk-in return", "0000", false, "1折", false, false},
        {"a walk-in sale", "0000", true, "1折", false, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own shop, so balances, settings and leftover bills do not carry over.
        RetailShop s;
        s.level("金卡", 0.9);
        s.member("1001", "金卡", 25.5);
        s.member("2002", "没有这个等级");
        // The two arguments come back in the window: true as PointsOnSale and 2 as the value of
        // CurrencyEdit2.
        s.pointsAtTill(true, 2);
        s.exec("insert into [仓库] ([仓库名称]) values ('二号仓')");
        // Last time's bill is gone when the window opens.
        s.exec("insert into [临时销售单] ([序号],[商品编号]) values (1,'OLD')");
        s.hook.onModal<TzjxfForm>([&](TzjxfForm* w) {
            EXPECT_EQ(w->windowTitle(), c.sale ? "增加消费" : "会员退货") << c.what;
            EXPECT_EQ(w->Label19->text(), QString::fromLatin1(c.card)) << c.what;
            // The till's texts, as it shows them.
            EXPECT_EQ(w->Label23->text(), QString::fromLatin1(c.card) == "0000" ? "0分" : "95分");
            EXPECT_EQ(w->Label24->text(), QString::fromLatin1(c.card) == "0000" ? "0.00元" : "12.50元");
            EXPECT_EQ(w->Label26->text(), QString::fromUtf8(c.discount)) << c.what;
            // Dropping the last character, 折, leaves the number: "0.9折" gives 0.9 and "1折" gives
            // 1. The label and the factor used for calculation must agree.
            EXPECT_EQ(w->MemberDiscount, QString::fromUtf8(c.discount).chopped(1).toDouble()) << c.what;
            EXPECT_EQ(w->IsSale, c.sale);
            EXPECT_TRUE(w->PointsOnSale);
            EXPECT_FALSE(w->FromPendingBill);
            EXPECT_EQ(w->Label14->text(), c.sale ? "本次消费共积0分" : "本次退货共退0分");
            EXPECT_EQ(w->CurrencyEdit2->value(), yuan("2"));
            EXPECT_EQ(w->CurrencyEdit1->value(), Money());
            EXPECT_EQ(w->Label27->text(), "0.00");
            EXPECT_EQ(w->Label28->text(), "0.00");
            EXPECT_EQ(w->ComboBox1->currentText(), "主仓库");
            EXPECT_EQ(w->ComboBox1->count(), 2);
            EXPECT_EQ(w->ComboBox2->currentText(), "张三");
            EXPECT_TRUE(w->RadioButton1->isChecked());
            EXPECT_EQ(w->RadioButton2->isEnabled(), c.storedValue) << c.what;
            for (QRadioButton* r : {w->RadioButton3, w->RadioButton4, w->RadioButton5, w->RadioButton6, w->RadioButton7})
                EXPECT_EQ(r->isEnabled(), c.otherKinds) << c.what;
            EXPECT_EQ(w->BitBtn5->isEnabled(), c.sale) << c.what;
            EXPECT_TRUE(w->BitBtn7->isEnabled());
            EXPECT_FALSE(w->Panel3->isVisible());
            // The row 'OLD' was in the temporary table before the window opened, so a count of
            // zero shows it was cleared.
            EXPECT_EQ(w->lines().count(), 0);
            EXPECT_TRUE(w->DBGrid1->isColumnHidden(9));
            EXPECT_EQ(w->DBGrid1->columnWidth(1), 120);
            EXPECT_EQ(w->focusWidget(), w->Edit1);
            w->close();
        });
        s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
            enterCard(t, QString::fromLatin1(c.card));
            (c.sale ? t->BitBtn2 : t->BitBtn4)->click();
            t->close();
        });
        app::runCommand("N15");
        // Exactly two windows: these members have no password, so no dialog comes between the till
        // and the sale window.
        EXPECT_EQ(s.hook.modalsShown, (QStringList{"TqtxsForm", "TzjxfForm"})) << c.what;
        EXPECT_FALSE(vekoralDMForm->ADODS_tmpxsd->isOpen());
    }
}

TEST(Till, TheShortcutsOpenTheirWindowsAsTheMainWindowDoesAndTheTopUpRefreshesThePanel)
{
    RetailShop s;
    // The opening balance of 10 and the double deposit offer set up below give the panel's figure
    // after the top-up of 50: 10 + 50 × 2 = 110.
    s.member("1001", "无卡客户", 10);
    s.exec("insert into [储值卡] ([会员卡编号],[会员卡名称],[优惠种类],[优惠量],[累计消费],[转换现金],[优惠编号],[服务金额]) "
           "values('01','双倍','存款优惠',2,0,0,1,0)");
    s.exec("update [会员信息] set [优惠方式]='双倍' where [会员卡号]='1001'");
    // The same window is opened twice, by SpeedButton3 on its first page and by BitBtn9 on its
    // third, so the order of the two scripts must match the order of the clicks.
    s.onEach<ThykszForm>({[](ThykszForm* f) {
                              EXPECT_EQ(f->PageControl1->currentIndex(), 0);
                              f->close();
                          },
                          [](ThykszForm* f) {
                              EXPECT_EQ(f->PageControl1->currentIndex(), 2);   // 赠品设置
                              f->close();
                          }});
    s.hook.onModal<TcgjhForm>([](TcgjhForm* f) { f->close(); });
    s.hook.onModal<ThyxfForm>([](ThyxfForm* d) {
        EXPECT_EQ(d->Label7->text(), "1001");
        EXPECT_EQ(d->CallerMode, members::TopUpCaller::Till);
        d->CurrencyEdit1->setValue(yuan("50"));
        // Runs the change handler by hand, so whatever the dialog works out from the amount is up
        // to date before it is confirmed.
        d->CurrencyEdit1Change();
        d->BitBtn1->click();
    });
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        t->SpeedButton1->click();
        t->SpeedButton3->click();
        t->PageControl1->setCurrentIndex(1);
        t->BitBtn9->click();
        enterCard(t, "1001");
        t->BitBtn5->click();
        // The card is not entered again, so the till must reread the member when the top-up window
        // closes.
        EXPECT_EQ(t->Label28->text(), "110.00元");
        // The top-up closed as it printed its receipt: the preview is the till's.
        expectPreviewAnswers(TWolaPreview::lastPreview(), t);
        t->close();
    });
    app::runCommand("N15");
    EXPECT_EQ(s.hook.modalsShown,
              (QStringList{"TqtxsForm", "TcgjhForm", "ThykszForm", "ThykszForm", "ThyxfForm"}));

    // The shortcuts check the operator's rights as the main window does.
    s.exec("insert into [操作人员] ([操作人员],[操作密码]) values ('王五','')");
    // This operator is given the till and nothing else, so every shortcut clicked below must be
    // refused.
    s.exec("insert into [工作人员操作权限] values ('王五','销售管理','零售销售',1)");
    setOperator("王五");
    s.hook.messages.clear();
    s.hook.modalsShown.clear();
    s.hook.onModal<TqtxsForm>([&](TqtxsForm* t) {
        t->SpeedButton1->click();
        t->SpeedButton3->click();
        t->BitBtn9->click();
        t->close();
    });
    app::runCommand("N15");
    // Two of the three texts are the same because SpeedButton3 and BitBtn9 lead to one window and
    // so to one right.
    EXPECT_EQ(s.hook.texts(), (QStringList{"对不起，您无权进行采购进货操作！", "对不起，您无权进行会员卡设置！",
                                          "对不起，您无权进行会员卡设置！"}));
    EXPECT_EQ(s.hook.modalsShown, QStringList{"TqtxsForm"});
}
