/*
 * Works the hub's cash and asset pages on rows written straight into the tables, and compares
 * lists, labels, printed pages and opened dialogs with sums that can be checked by hand. openHub
 * runs a test's lambda while the hub is shown. Inside it an account is first made the current row,
 * then the cell click loads its lines, and the handler filter and the line printout work on what
 * was loaded. A dialog opened from the hub needs its handler registered before the button is
 * clicked.
 */
#include "finance/ckform.h"
#include "finance/zczjform.h"
#include "financehub.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dateedit.h"
#include "printedpage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

class CashPage : public FinanceHub {
protected:
    // The rows bypass the posting code, so balances and lines have to be kept in step here: 工行 has
    // 50 + 100 - 30 = 120, 现金 has 80.5. Change one side and the expected totals change too.
    CashPage()
    {
        exec("update [帐户信息] set [累计余额]=80.5 where [现金及银行]='现金'");
        exec("insert into [帐户信息] ([现金及银行],[累计余额],[备注]) values ('工行',120,'基本户')");
        cashLine("工行", 100, "张三");
        cashLine("工行", -30, "李四");
        cashLine("工行", 50, "张三", lastMonth());
        cashLine("现金", 80.5, "张三");
    }

    static void chooseHandler(TcwzhglForm* f, const QString& name)
    {
        f->ComboBox3->setCurrentIndex(f->ComboBox3->findText(name));
        // Setting the index from code does not emit Qt's activated signal, so the form's change
        // handler is called by hand to apply the filter.
        f->ComboBox3Change();
    }
};

int previews()
{
    return TWolaPreview::openPreviews().size();
}

} // namespace

TEST_F(CashPage, AClickLoadsTheAccountsLinesAndTheHandlerFiltersThemWithoutAQuery)
{
    openHub([this](TcwzhglForm* f) {
        db::Dataset* accounts = finance::ADODS_zhxx();
        db::Dataset* lines = finance::ADOQ_xjyhmx();
        ASSERT_TRUE(accounts->locate("科目名称", "工行"));
        f->DBGrid3CellClick();
        // Newest first, and the 50 of last month is missing because the range starts on the first
        // of this month.
        EXPECT_EQ(column(lines, "金额"), QStringList({"-30", "100"}));

        chooseHandler(f, "张三");
        EXPECT_EQ(column(lines, "金额"), QStringList{"100"});
        // Written behind the list: the filter works on the lines already loaded.
        cashLine("工行", 7, "张三");
        chooseHandler(f, "李四");
        // A fresh query would have brought in the 7 under 张三 or 所有员工; it stays out until 查询 is
        // clicked.
        EXPECT_EQ(column(lines, "金额"), QStringList{"-30"});
        chooseHandler(f, "所有员工");
        EXPECT_EQ(column(lines, "金额"), QStringList({"-30", "100"}));

        // 查询 over a wider range keeps the handler chosen.
        chooseHandler(f, "张三");
        f->DateEdit3->setText(lastMonth());
        f->BitBtn7->click();
        // The query now finds the 7 and last month's 50, while the -30 of 李四 is still filtered
        // out.
        EXPECT_EQ(column(lines, "金额"), QStringList({"7", "100", "50"}));
    });
}

TEST_F(CashPage, PrintsTheAccountsAndOneAccountsLines)
{
    openHub([this](TcwzhglForm* f) {
        f->SpeedButton8->click();
        const report::Page& all = firstPage(TWolaPreview::lastPreview());
        expectLabels(all, {{"QRLabel1", "现金银行统计表"}}, "accounts");
        EXPECT_EQ(cells(all, "QRDBText1"), QStringList({"现金", "工行"}));
        // 80.5 + 120 = 200.5.
        EXPECT_EQ(cells(all, "sum2"), QStringList{"余额合计：200.5"});
        EXPECT_TRUE(all.find("time")->text.startsWith("打印时间："));

        ASSERT_TRUE(finance::ADODS_zhxx()->locate("科目名称", "工行"));
        f->DBGrid3CellClick();
        // The printout follows the filter: one line with the sum 100, where the unfiltered account
        // would give two lines and 70.
        chooseHandler(f, "张三");
        f->BitBtn8->click();
        const report::Page& one = firstPage(TWolaPreview::lastPreview());
        expectLabels(one,
                     {{"QRLabel1", "现金银行明细表"},
                      {"range", "统计日期：" + f->DateEdit3->text() + " 至 " + f->DateEdit4->text()},
                      {"account", "帐户名称：工行"},
                      {"count", "记录数：1"}},
                     "lines");
        EXPECT_EQ(cells(one, "sum4"), QStringList{"金额合计：100"});
        EXPECT_TRUE(one.find("time")->text.startsWith("打印时间："));
    });
}

TEST_F(CashPage, WithoutAnAccountRowTheButtonsDoNothing)
{
    exec("delete from [帐户信息]");
    openHub([this](TcwzhglForm* f) {
        const int before = previews();
        for (QPushButton* b : {f->SpeedButton5, f->SpeedButton6, f->SpeedButton17, f->BitBtn8, f->BitBtn7}) b->click();
        f->DBGrid3CellClick();
        EXPECT_EQ(previews(), before);
        // The parameter still holds a name that no account bears, so the lines query yields an
        // empty list and not the lines of all accounts.
        EXPECT_EQ(finance::ADOQ_xjyhmx()->params().value("kmmc").toString(), "XXXYYYZZZ");
        EXPECT_EQ(finance::ADOQ_xjyhmx()->recordCount(), 0);
    });
    EXPECT_EQ(hook.modalsShown, QStringList{"TcwzhglForm"}) << "no dialog was opened";
    EXPECT_TRUE(hook.messages.empty());
}

TEST_F(CashPage, TheAssetsPageQueriesItsRangeAndPrintsUnderItsLabel)
{
    asset("期初资产", 500, lastMonth());
    asset("资产增加", 120.5);
    asset("资产减少", -20);
    openHub([this](TcwzhglForm* f) {
        db::Dataset* rows = finance::ADOQ_gdzc();
        // The opening 500 is dated last month and falls outside the range until DateEdit5 is moved
        // back.
        EXPECT_EQ(rows->recordCount(), 2);
        f->DateEdit5->setText(lastMonth());
        f->BitBtn9->click();
        EXPECT_EQ(column(rows, "类型"), QStringList({"资产减少", "资产增加", "期初资产"}));

        f->SpeedButton13->click();
        const report::Page& p = firstPage(TWolaPreview::lastPreview());
        // 500 + 120.5 - 20 = 600.5. The four blanks that end the figures are part of the printed
        // text and have to match.
        expectLabels(p,
                     {{"QRLabel1", "固定资产明细表"},
                      {"range", "统计日期：" + f->DateEdit5->text() + " 至 " + f->DateEdit6->text()},
                      {"figures", "资产总额：600.5元  期初金额：500元    "},
                      {"count", "记录数：3"}},
                     "assets");
        EXPECT_EQ(cells(p, "QRDBText2"), QStringList({"资产减少", "资产增加", "期初资产"}));
        EXPECT_EQ(cells(p, "sum3"), QStringList{"金额合计：600.5"});
        EXPECT_TRUE(p.find("time")->text.startsWith("打印时间："));
    });
}

TEST_F(CashPage, TheButtonsOpenTheirDialogsAndTheHubFollowsWhatTheySave)
{
    asset("期初资产", 500, lastMonth());
    openHub([this](TcwzhglForm* f) {
        // 出款 on the current account: the account list shows the balance it left.
        db::Dataset* accounts = f->DBGrid3->dataset();
        ASSERT_GT(accounts->recordCount(), 0);
        // Name and balance are copied before the dialog opens, since the save changes the list and
        // its current row cannot be relied on afterwards.
        const QString account = accounts->field("科目名称").asString();
        const Money before = accounts->field("累计余额").asMoney();
        hook.onModal<TckForm>([](TckForm* d) {
            d->CurrencyEdit1->setValue(amount("40"));
            d->ComboBox2->setCurrentText("张三");
            d->BitBtn1->click();
        });
        f->SpeedButton5->click();
        // Lets events left waiting by the save run before the account is looked up again.
        QApplication::processEvents();
        accounts->locate("科目名称", account);
        EXPECT_EQ(accounts->field("累计余额").asMoney(), before - amount("40")) << account;
        // 资产增加: the label is read again from the table.
        hook.onModal<TzczjForm>([](TzczjForm* d) {
            d->CurrencyEdit1->setValue(amount("120.5"));
            d->ComboBox1->setCurrentText("李四");
            d->BitBtn1->click();
        });
        f->SpeedButton10->click();
        // 500 + 120.5 = 620.5; the payment of 40 from the account does not enter the asset total.
        EXPECT_EQ(f->AssetTotal, amount("620.5"));
        EXPECT_EQ(f->Label7->text(), "资产总额：620.5元  期初金额：500元");
    });
    EXPECT_EQ(hook.modalsShown, (QStringList{"TcwzhglForm", "TckForm", "TzczjForm"}));
}
