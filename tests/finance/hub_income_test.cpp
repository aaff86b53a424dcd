/*
 * Follows income and expense entries from their entry windows through the hub's summary, entry
 * list and voucher to the statement tabs and their printouts. Handlers nest: the hub's lambda
 * clicks a button that opens an entry window, whose own handler may open the item list, so the
 * inner handlers are registered before the hub opens. Expected figures come from the rows a test
 * writes, with expenses stored negative and income positive. Checks placed after openHub see the
 * state once the hub has closed.
 */
#include "finance/fyxmform.h"
#include "finance/incomeexpensedialog.h"
#include "financehub.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "documentwindow.h"
#include "printedpage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class IncomePage : public FinanceHub {
protected:
    IncomePage()
    {
        // The order of the rows matters, because the entry windows open on the first item: 房租 for
        // an expense, 废品 for an income.
        exec("insert into [费用项目] ([类型名称],[附加说明]) values ('房租','每月'),('水电','')");
        exec("insert into [收入项目] ([类型名称],[附加说明]) values ('废品','')");
        exec("insert into [帐户信息] ([现金及银行],[累计余额],[备注]) values ('工行',0,'')");
    }
    QString told()
    {
        if (hook.messages.empty()) return {};
        const ui::MessageCall& m = hook.messages.back();
        return m.text + (m.icon == ui::Icon::Error ? "|error" : "|other");
    }
};

} // namespace

TEST_F(IncomePage, AnExpenseOpensOnTheFirstsRefusesZeroPrintsItsVoucherAndTheSummaryFollows)
{
    // The insert names no columns, so its values must follow the table's own order. The row is
    // dated last month to lie outside the hub's first range.
    exec("insert into [费用收入] values (:d,'废品','收入',5,'李四','超级用户','现金','')", {{"d", lastMonth()}});
    hook.onModal<TfyszForm>([&](TfyszForm* f) {
        EXPECT_EQ(f->windowTitle(), "增加费用");
        EXPECT_EQ(f->ComboBox1->currentText(), "房租");
        EXPECT_EQ(f->ComboBox2->currentText(), "张三");
        EXPECT_EQ(f->ComboBox3->currentText(), "现金");
        EXPECT_EQ(f->ComboBox3->count(), 2);
        EXPECT_EQ(f->CurrencyEdit1->value(), Money());
        EXPECT_EQ(f->DateEdit1->text(), today());
        // The entry window carries the range of the hub, from the first of the month to today.
        EXPECT_EQ(f->RangeFrom, firstOfMonth());
        EXPECT_EQ(f->RangeTo, today());
        f->BitBtn1->click();
        EXPECT_EQ(told(), "金额不能为零！|error");
        EXPECT_EQ(QApplication::focusWidget(), f->CurrencyEdit1);

        f->CurrencyEdit1->setValue(amount("100"));
        f->Edit1->setText(" 五月 ");
        f->BitBtn3->click();   // the voucher of what is typed, not yet saved
        const report::Page& p = firstPage(TWolaPreview::lastPreview());
        // The voucher is built from the fields on the window: 100 appears as 壹佰元整 and as 100.00,
        // and the remark has lost its outer blanks.
        expectLabels(p,
                     {{"date", "开票日期：" + today()},
                      {"item", "费用名称：房租"},
                      {"account", "付款帐户：现金"},
                      {"words", "金额大写：壹佰元整"},
                      {"amount", "付款金额：100.00"},
                      {"remark", "附加说明：五月"},
                      {"handler", "经办人：张三"},
                      {"operator", "操作员：超级用户"}},
                     "voucher");
        EXPECT_TRUE(p.find("title")->text.endsWith("付款单"));
        // The one row is last month's income, so printing the voucher has saved nothing.
        EXPECT_EQ(count("select count(*) from [费用收入]"), 1);
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    openHub([&](TcwzhglForm* f) {
        EXPECT_EQ(finance::ADODS_fysrhz()->recordCount(), 0) << "last month's entry is outside the month";
        f->SpeedButton1->click();
        // The 100 typed as an expense is summed as -100, and the summary already holds it when the
        // click returns.
        EXPECT_EQ(column(finance::ADODS_fysrhz(), "总金额"), QStringList{"-100"});
        EXPECT_EQ(f->Label1->text(), "[房租]明细");
        EXPECT_EQ(column(finance::ADOQ_fysrmx(), "备注"), QStringList{"五月"});
        f->ComboBox2->setCurrentIndex(2);   // 李四: no entries of his
        // The handler choice narrows the entry list alone; the summary row of 房租 stays.
        f->ComboBox2Change();
        EXPECT_EQ(finance::ADOQ_fysrmx()->recordCount(), 0);

        // 查询 over a wider range with the type chosen; the handler filter stays.
        f->DateEdit1->setText(lastMonth());
        f->ComboBox1->setCurrentIndex(2);
        f->BitBtn5Click();
        // The wider range holds both entries, but the type chosen leaves out 房租 with its -100. The
        // entry of 废品 is by 李四, so it also passes the handler filter still in force.
        EXPECT_EQ(column(finance::ADODS_fysrhz(), "项目名称"), QStringList{"废品"});
        EXPECT_EQ(column(finance::ADOQ_fysrmx(), "经办人"), QStringList{"李四"});
        f->N1Click();
        const report::Page& all = firstPage(TWolaPreview::lastPreview());
        expectLabels(all, {{"QRLabel1", "费用及收入统计表"}, {"count", "记录数：1"}}, "summary");
        EXPECT_EQ(cells(all, "QRDBText1"), QStringList{"废品"});
        f->N2Click();
        const report::Page& p = firstPage(TWolaPreview::lastPreview());
        expectLabels(p, {{"QRLabel1", "费用及收入明细表（废品）"}, {"count", "记录数：1"},
                         {"range", "统计日期：" + lastMonth() + " 至 " + today()}}, "entries");
        EXPECT_TRUE(p.find("time")->text.endsWith("    "));

        // No summary rows: the entries print shows nothing.
        f->DateEdit1->setText("2000-01-01");
        f->DateEdit2->setText("2000-01-02");
        f->BitBtn5Click();
        EXPECT_EQ(f->Label1->text(), "");
        const int before = TWolaPreview::openPreviews().size();
        f->N2Click();
        EXPECT_EQ(TWolaPreview::openPreviews().size(), before);
    });
    // The expense alone moved the balance, 0 - 100. The income of 5 was written straight into the
    // table and never reached the account.
    EXPECT_EQ(text("select printf('%.2f',[累计余额]) from [帐户信息] where [现金及银行]='现金'"), "-100.00");
}

TEST_F(IncomePage, TheItemListAddsRefusesDeletesAndItsExitRefillsTheEntryWindow)
{
    int opening = 0;
    hook.onModal<TfyxmForm>([&](TfyxmForm* l) {
        // One handler serves both openings of the list; the counter tells the first, left by its
        // exit button, from the second, closed by the title bar.
        if (opening++ == 0) {
            // Opened from the income window, the list works on 收入项目.
            EXPECT_EQ(l->ListKind, 2);
            l->SpeedButton1->click();
            EXPECT_EQ(told(), "类型名称不能为空！|error");
            l->Edit1->setText(" 利息 ");
            l->Edit2->setText(" 银行 ");
            l->SpeedButton1->click();
            EXPECT_EQ(column(l->list(), "类型名称"), QStringList({"废品", "利息"}));
            l->Edit1->setText("利息");
            l->SpeedButton1->click();
            EXPECT_EQ(told(), "该类型名称已存在！|error");
            ASSERT_TRUE(l->list()->locate("类型名称", "废品"));
            // No answer is queued, so the question counts as confirmed and 废品 is deleted.
            l->SpeedButton3->click();
            EXPECT_EQ(hook.messages.back().text, "是否要删除该类型信息？");
            l->SpeedButton7->click();
        } else {
            l->Edit1->setText("租金");
            l->SpeedButton1->click();
            l->close();   // the title bar: the entry window keeps its list
        }
    });
    hook.onModal<TsrszForm>([&](TsrszForm* f) {
        EXPECT_EQ(f->ComboBox1->currentText(), "废品");
        f->SpeedButton1->click();
        EXPECT_EQ(items(f->ComboBox1), QStringList{"利息"});
        f->SpeedButton1->click();
        // 租金 is in the table by now, but closing by the title bar does not refill the box.
        EXPECT_EQ(items(f->ComboBox1), QStringList{"利息"});
        f->BitBtn2->click();
    });
    exec("insert into [费用收入] values (:d,'废品','收入',5,'李四','超级用户','现金','')", {{"d", today()}});
    openHub([&](TcwzhglForm* f) { f->SpeedButton2->click(); });
    // The inner select sorts by 编号 before the names are joined, so the text comes out in the order
    // the items were added.
    EXPECT_EQ(text("select group_concat([类型名称]||'|'||[附加说明],',') from (select * from [收入项目] order by [编号])"),
              "利息|银行,租金|");
    EXPECT_EQ(count("select count(*) from [费用收入] where [项目名称]='废品'"), 1) << "entries untouched";
}

TEST_F(IncomePage, TheStatementTabsBuildDrillDownAndPrint)
{
    // The sale gives 50 of income and 2 * 10 = 20 of cost. With the 40 of rent that makes 60 of
    // expense and a profit of 50 - 60 = -10.
    exec("insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量],[销售总数],[销售总额]) values ('A','奶粉',10,4,2,50)");
    exec("insert into [单据汇总] ([单据号],[开单日期],[业务类型],[应付金额],[经办人],[备注]) values ('XS1',:d,'商品销售',50,'张三','')",
         {{"d", today()}});
    exec("insert into [单据明细] ([单据号],[商品编号],[数量]) values ('XS1','A',2)");
    exec("insert into [费用收入] values (:d,'房租','费用',-40,'张三','超级用户','现金','')", {{"d", today()}});
    openHub([&](TcwzhglForm* f) {
        f->PageButton4->click();
        f->PageControl2->setCurrentIndex(1);
        f->BitBtn12->click();
        EXPECT_EQ(column(finance::ADODS_jyqk(), "科目名称"),
                  QStringList({"[收入类]", "  销售收入", "  其它收入", "[支出类]", "  销售成本", "  其它费用", "    房租", "[总利润]"}));
        EXPECT_EQ(column(finance::ADODS_jyqk(), "发生金额"), QStringList({"50", "50", "0", "60", "20", "40", "40", "-10"}));
        struct Click {
            const char* label;
            QStringList amounts;
        };
        // The leading blanks are part of the stored names, and locate needs them. 销售成本 lists the
        // sale's document amount of 50, not its cost of 20; [总利润] has no details and must empty
        // the grid before 其它费用 fills it again.
        for (const Click& c : {Click{"  销售成本", {"50"}}, Click{"    房租", {"40"}}, Click{"[总利润]", {}},
                               Click{"  其它费用", {"40"}}}) {
            ASSERT_TRUE(finance::ADODS_jyqk()->locate("科目名称", c.label));
            f->DBGrid8CellClick();
            // Read through the grid, so the check holds for whichever dataset the click has put
            // there.
            EXPECT_EQ(column(f->DBGrid9->dataset(), "金额"), c.amounts) << c.label;
        }
        f->SpeedButton15->click();
        const report::Page& statement = firstPage(TWolaPreview::lastPreview());
        expectLabels(statement, {{"QRLabel1", "经营情况表"}, {"range", "统计日期：" + firstOfMonth() + " 至 " + today()}},
                     "statement");
        EXPECT_EQ(cells(statement, "QRDBText1").size(), 8);

        f->PageControl2->setCurrentIndex(2);
        f->BitBtn13->click();
        // The goods in stock are worth 4 * 10 = 40. The rent was written without a posting, so
        // both accounts are still at zero.
        EXPECT_EQ(column(finance::ADODS_zcfz(), "期末金额"), QStringList({"40", "40", "0", "0", "0", "0", "0", "0"}));
        // The same print button serves both tabs and prints the one in front.
        f->SpeedButton15->click();
        const report::Page& sheet = firstPage(TWolaPreview::lastPreview());
        expectLabels(sheet, {{"QRLabel1", "资产负债表"}, {"day", "资产负债日：" + today()}}, "sheet");
        EXPECT_EQ(cells(sheet, "QRDBText1").value(5), "    工行");
    });
    // The datasets are reached through functions and outlive the window, so the hub has to close
    // them when it goes.
    for (db::Dataset* d : {finance::ADODS_jyqk(), finance::ADODS_zcfz(), finance::ADOQ_jyqkmx(), finance::ADOQ_fysrjyfymx(),
                           finance::ADODS_fysrhz(), finance::ADOQ_fysrmx()})
        EXPECT_FALSE(d->isOpen()) << d->name().toStdString();
}
