/*
 * Drives the sales query window through command N19 against a shop holding two sales and one
 * return. Handlers given to the hook run while a window is shown modally, so each test registers
 * them before the command or click that opens the window. The tests cover the three result grids,
 * the find dialog's filters, the printed sheets and the operator rights checked on the way in and
 * before a whole return.
 */
#include "app/operators.h"
#include "app/runcommand.h"
#include "documentwindow.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "printedpage.h"
#include "wholesale/customerreturn.h"
#include "wholesale/gkthform.h"
#include "wholesale/gkthgjcxform.h"
#include "wholesale/sale.h"
#include "wholesale/xsdjcxform.h"
#include "wholesaleshop.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

QDate May(int day) { return QDate(2024, 5, day); }

// A wholesale sale to 1001 on 6 May (2 × 10.00 at 0.875 and 1 × 20.00) and
// a till sale to the walk-in customer on 8 May (3 × 10.00) from 二号仓, and
// a customer return on 9 May, which the sales query never lists.
struct SalesQuery : ::testing::Test {
    WholesaleShop s;
    QString wholesaleSale;

    SalesQuery()
    {
        s.goods("2001", 10, 7);   // cost price 2
        s.goods("2002", 20, 1);
        s.member({"1001"});
        s.exec("insert into [仓库] ([仓库名称]) values ('二号仓')");
        wholesale::WholesaleSale w;
        w.party = "会员1001";
        w.partyNumber = "1001";
        w.warehouse = "主仓库";
        w.handler = "张三";
        w.operatorName = "超级用户";
        w.date = May(6);
        // 2 × 10.00 × 0.875 = 17.50 plus 20.00 gives the 37.50 that is both due and paid, so no
        // debt arises.
        w.lines = {saleLine("2001", 2, "10", 0.875), saleLine("2002", 1, "20")};
        w.due = yuan("37.5");
        w.paid = yuan("37.5");
        // The number is built from the document's date; the find dialog test expects it literally
        // as XS2405060001, so changing the date above breaks that test.
        wholesaleSale = wholesale::PostWholesaleSale(w);
        // The till's sale, as its posting leaves it.
        s.exec("insert into [销售单据] ([单号],[开单日期],[会员名称],[仓库名称],[应收金额],[实收金额],[优惠金额],[欠款金额],"
               "[现金],[储值卡],[微信],[支付宝],[信用卡],[代金券],[单据类型],[原始单号],[经办人],[操作员],[备注]) "
               "values('XS2405080001','2024-05-08','无卡客户','二号仓',30,30,0,0,30,0,0,0,0,0,'商品销售','','李四','收银员','')");
        // The same number has to stand in all three inserts, since it is what joins the document
        // to its line.
        s.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],[欠款金额],"
               "[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型]) values('XS2405080001','2024-05-08',"
               "'0000','无卡客户','二号仓',30,30,0,0,'李四','收银员','','',0,'商品销售')");
        s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[规格型号],[颜色],[单价],[折扣率],[数量],[总金额]) "
               "values('XS2405080001','2001','商品2001','个','大号','白',10,1,3,30)");
        wholesale::CustomerReturn r;
        r.party = "会员1001";
        r.partyNumber = "1001";
        r.warehouse = "主仓库";
        r.handler = "张三";
        // Lies inside the 1 to 31 May range the tests query, so its absence from the results comes
        // from the kind of document and not from its date.
        r.date = May(9);
        r.lines = {saleLine("2002", 1, "20")};
        r.due = r.paid = yuan("20");
        wholesale::PostCustomerReturn(r);
    }

    // Searches the whole of May, which covers all the fixture's documents; an empty text leaves
    // the customer's name unfiltered.
    static void query(TxsdjcxForm* f, const QString& text = {})
    {
        f->DateEdit1->setDate(May(1));
        f->DateEdit2->setDate(May(31));
        f->Edit1->setText(text);
        f->BitBtn2->click();
    }
};

} // namespace

TEST_F(SalesQuery, ListsTheTillsAndTheWholesaleSalesWithPriceAfterDiscountAndProfitAtTodaysCost)
{
    // 王五 starts without the query right, so the first N19 below is refused and the second, after
    // the grant, opens the window.
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);   // every right off
    setOperator("王五");
    int shown = 0;
    s.hook.onModal<TxsdjcxForm>([&](TxsdjcxForm* f) {
        ++shown;
        EXPECT_EQ(f->windowTitle(), "销售单据查询");
        EXPECT_EQ(f->CallerMode, TxsdjcxForm::Caller::MainWindow);
        EXPECT_TRUE(f->DBGrid1->dataset()->isOpen() && f->DBGrid1->dataset()->isEmpty());
        query(f);
        // The later sale comes first, and the customer return of 9 May is missing.
        EXPECT_EQ(column(f->DBGrid1->dataset(), "单号"), (QStringList{"XS2405080001", wholesaleSale}));
        EXPECT_EQ(f->Label4->text(), "XS2405080001    无卡客户");
        EXPECT_EQ(column(f->DBGrid5->dataset(), "单价"), (QStringList{"10", "8.75", "20"}));
        // 总金额 − 数量 × the goods' cost price now.
        EXPECT_EQ(column(f->DBGrid5->dataset(), "利润"), (QStringList{"24", "13.5", "18"}));
        // Summed per goods over both sales: 2001 has 3 + 2 = 5 for 30 + 17.5 = 47.5. The returned
        // 2002 isn't taken off, so it stays at 1 for 20.
        EXPECT_EQ(column(f->DBGrid3->dataset(), "销售数量"), (QStringList{"5", "1"}));
        EXPECT_EQ(column(f->DBGrid3->dataset(), "销售总金额"), (QStringList{"47.5", "20"}));

        // A later receipt moves the cost, and the profit of old sales with it; a goods gone drops out.
        s.exec("update [商品信息] set [成本价]=4 where [商品编号]='2001'");
        s.exec("delete from [商品信息] where [商品编号]='2002'");
        query(f);
        // At cost 4 the lines of 2001 give 30 − 3 × 4 = 18 and 17.5 − 2 × 4 = 9.5.
        EXPECT_EQ(column(f->DBGrid5->dataset(), "利润"), (QStringList{"18", "9.5"}));
        EXPECT_EQ(column(f->DBGrid3->dataset(), "商品编号"), QStringList{"2001"});

        // A part of the member's name finds the documents and lines; the summary wants it whole.
        query(f, "1001");
        EXPECT_EQ(column(f->DBGrid1->dataset(), "单号"), QStringList{wholesaleSale});
        // The sale was posted with two lines, but 2002 has been deleted from the goods, which
        // leaves one.
        EXPECT_EQ(f->DBGrid5->dataset()->recordCount(), 1);
        EXPECT_TRUE(f->DBGrid3->dataset()->isEmpty());
        // A lone quote has to be taken as plain text that matches no name, without upsetting the
        // query.
        query(f, "'");
        EXPECT_TRUE(f->DBGrid1->dataset()->isEmpty());
        f->SpeedButton6->click();
    });
    EXPECT_FALSE(app::runCommand("N19"));
    EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行销售单据查询！");
    // The old row goes first so that the inserted one, with 1, is the only row for this right. The
    // insert names no columns and so depends on their order in the table.
    s.exec("delete from [工作人员操作权限] where [操作人员]='王五' and [系统功能名称]='销售单据查询'");
    s.exec("insert into [工作人员操作权限] values ('王五','销售管理','销售单据查询',1)");
    // The operator isn't set again after the grant: the right is looked up when the command runs.
    EXPECT_TRUE(app::runCommand("N19"));
    // The handler was registered during both commands, so a count of 1 shows that the refused one
    // opened no window.
    EXPECT_EQ(shown, 1);
}

// The dialog searches from 7 May, yet the sheets must still print 1 to 31 May, the dates standing
// in the window itself.
TEST_F(SalesQuery, PrintsEachViewWithTheWindowsDatesAlsoAfterTheFindDialog)
{
    s.hook.onModal<TgkthgjcxForm>([&](TgkthgjcxForm* d) {
        EXPECT_EQ(d->CallerMode, TgkthgjcxForm::Caller::DocumentQuery);
        d->DateEdit1->setDate(May(7));
        d->DateEdit2->setDate(May(31));
        d->Edit1->setText("无卡");
        d->BitBtn1->click();
    });
    s.hook.onModal<TxsdjcxForm>([&](TxsdjcxForm* f) {
        query(f);
        // Opens the find dialog, whose handler above fills and confirms it before the click
        // returns; the grid can therefore be checked straight away.
        f->SpeedButton1->click();
        EXPECT_EQ(column(f->DBGrid1->dataset(), "单号"), QStringList{"XS2405080001"});
        struct Case {
            QRadioButton* view;
            const char* title;
        };
        const Case cases[] = {{f->RadioButton1, "商品销售单据汇总表"},
                              {f->RadioButton2, "商品销售汇总表"},
                              {f->RadioButton3, "商品销售明细表"}};
        for (const Case& c : cases) {
            c.view->click();
            f->SpeedButton3->click();
            expectLabels(firstPage(TWolaPreview::lastPreview()),
                         {{"QRLabel1", c.title}, {"QRLabel2", "查询日期：2024-05-01至2024-05-31"}}, c.title);
            // Closes this sheet so that the next pass finds its own view's preview as the last
            // one.
            TWolaPreview::closeAll();
        }
        f->close();
    });
    app::runCommand("N19");
}

// The last case proves the AND: 会员 fits only the sale of 6 May and 二号仓 only that of 8 May, so
// together they find nothing, where an OR would list both.
TEST_F(SalesQuery, TheFindDialogAndsTheMembersNameTheWarehouseAndTheOperator)
{
    struct Case {
        const char* what;
        const char* name;
        const char* warehouse;   // nullptr: 所有仓库
        const char* operatorName;
        QStringList documents;
    };
    const Case cases[] = {
        {"a part of a name", "会员", nullptr, nullptr, {"XS2405060001"}},
        {"a warehouse", "", "二号仓", nullptr, {"XS2405080001"}},
        {"an operator", "", nullptr, "超级用户", {"XS2405060001"}},
        {"a name and another warehouse", "会员", "二号仓", nullptr, {}},
    };
    // The handlers capture the case by reference, which holds because they run inside runCommand
    // in the same pass.
    for (const Case& c : cases) {
        s.hook.onModal<TgkthgjcxForm>([&](TgkthgjcxForm* d) {
            d->DateEdit1->setDate(May(1));
            d->DateEdit2->setDate(May(31));
            d->Edit1->setText(c.name);
            if (c.warehouse) d->ComboBox1->setCurrentText(c.warehouse);
            if (c.operatorName) d->ComboBox2->setCurrentText(c.operatorName);
            d->BitBtn1->click();
        });
        s.hook.onModal<TxsdjcxForm>([&](TxsdjcxForm* f) {
            // No query is run in the window beforehand, so the list comes from the dialog's
            // filters alone.
            f->SpeedButton1->click();
            EXPECT_EQ(column(f->DBGrid1->dataset(), "单号"), c.documents) << c.what;
            f->close();
        });
        app::runCommand("N19");
    }
}

// 王五 gets the query right but not the returns right, so the window opens and only its return
// button is refused.
TEST_F(SalesQuery, TheWholeReturnFromTheMainWindowChecksTheReturnsRightFirst)
{
    ASSERT_EQ(app::addOperator("王五", "1", "1"), app::AddOperatorResult::Ok);
    s.exec("delete from [工作人员操作权限] where [操作人员]='王五' and [系统功能名称]='销售单据查询'");
    s.exec("insert into [工作人员操作权限] values ('王五','销售管理','销售单据查询',1)");
    setOperator("王五");
    s.hook.onModal<TxsdjcxForm>([&](TxsdjcxForm* f) {
        // Lists the sales first, so the refusal can't be put down to an empty list.
        query(f);
        f->SpeedButton4->click();
        EXPECT_EQ(s.hook.lastText(), "对不起，您无权进行销售退货操作！");
        EXPECT_TRUE(f->isVisible());
        f->close();
    });
    EXPECT_TRUE(app::runCommand("N19"));
    // The refusal must come before the return window is created for showing; the hook counts shown
    // windows by class name.
    EXPECT_EQ(s.hook.modalsShown.count("TgkthForm"), 0);
}
