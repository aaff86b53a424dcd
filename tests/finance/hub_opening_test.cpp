/*
 * Opens the finance hub through its command and checks what the operator meets: a refusal without
 * the right, or a form filled from freshly rebuilt tables. The long test seeds rows, inspects the
 * open form inside the openHub callback, and looks at datasets and tables again after closing. It
 * then opens the hub a second time on the same datasets, so state left by the first run would
 * show. The last test reads the asset figures straight from the table, without a window.
 */
#include "finance/assetfigures.h"
#include "financehub.h"
#include "platform/ui/dateedit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Keeps the list order, so a comparison also pins the position and the number of the entries.
QStringList items(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

} // namespace

TEST_F(FinanceHub, OpeningNeedsTheRight)
{
    setOperator("店员");
    EXPECT_FALSE(app::runCommand("N52"));
    // Ends the test on a wrong count, because back() below needs a message to be there.
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.lastText(), "对不起，您无权进行财务综合管理！");
    EXPECT_EQ(hook.messages.back().icon, ui::Icon::Error);
    EXPECT_TRUE(hook.modalsShown.isEmpty());
}

TEST_F(FinanceHub, OpeningSetsTheMonthTheListsTheAssetFiguresAndThePayables)
{
    supplier("贝亲", 10.5);
    supplier("好孩子", 0);
    // Stale rows in the four summary tables. The opening has to drop them: 旧单位 must not appear
    // among the payables, nor 房租 in the income and expense summary.
    exec("insert into [应收应付汇总] values ('旧单位','供货商',0,9)");
    exec("insert into [经营情况] values ('销售收入',1,1)");
    exec("insert into [资产负债] values ('现金',1)");
    exec("insert into [费用收入汇总] values ('房租',1,'费用','')");
    // Amounts carry their sign: 1000 + 250.55 - 50 = 1200.55 is the total checked below. The
    // decrease is dated last month, so the asset list of the range leaves it out.
    asset("期初资产", 1000, firstOfMonth());
    asset("资产增加", 250.55);
    asset("资产减少", -50, lastMonth());
    cashLine("现金", 30, "张三");

    const QString from = firstOfMonth();
    const QString to = today();
    // The callback runs while the hub is open and the code after it once the hub has closed, so
    // capturing the locals by reference is sound.
    openHub([&](TcwzhglForm* f) {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor ends before the hub is shown";
        // Odd-numbered edits hold the start of a range, even-numbered ones its end.
        for (ui::DateEdit* e : {f->DateEdit1, f->DateEdit3, f->DateEdit5, f->DateEdit7, f->DateEdit9})
            EXPECT_EQ(e->text(), from) << e->objectName().toStdString();
        for (ui::DateEdit* e : {f->DateEdit2, f->DateEdit4, f->DateEdit6, f->DateEdit8, f->DateEdit10})
            EXPECT_EQ(e->text(), to) << e->objectName().toStdString();
        EXPECT_EQ(f->Label20->text(), to);
        for (QComboBox* c : {f->ComboBox2, f->ComboBox3}) {
            EXPECT_EQ(items(c), QStringList({"所有员工", "张三", "李四"}));
            EXPECT_EQ(c->currentIndex(), 0);
        }
        EXPECT_EQ(items(f->ComboBox1), QStringList({"全部项目", "费用", "收入"}));
        EXPECT_EQ(items(f->ComboBox4), QStringList({"所有单据", "仅欠款单据", "不欠款单据"}));
        EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f->ComboBox4->currentIndex(), 0);

        EXPECT_EQ(column(finance::ADODS_zhxx(), "科目名称"), QStringList{"现金"});
        EXPECT_TRUE(finance::ADOQ_xjyhmx()->isOpen());
        EXPECT_EQ(finance::ADOQ_xjyhmx()->recordCount(), 0) << "no lines until an account is clicked";
        EXPECT_EQ(column(finance::ADOQ_gdzc(), "类型"), QStringList({"资产增加", "期初资产"}));
        EXPECT_EQ(f->AssetOpening, Money::fromInt(1000));
        EXPECT_EQ(f->AssetTotal, amount("1200.55")) << "every row counts, also those outside the range";
        // Amounts appear without padded decimals: 1000, not 1000.00.
        EXPECT_EQ(f->Label7->text(), "资产总额：1200.55元  期初金额：1000元");

        db::Dataset* p = finance::ADODS_ysyfhz();
        EXPECT_EQ(column(p, "往来单位"), QStringList({"贝亲", "好孩子"}));
        EXPECT_EQ(column(p, "单位类型"), QStringList({"供货商", "供货商"}));
        EXPECT_EQ(column(p, "我方应收金额"), QStringList({"0", "0"}));
        EXPECT_EQ(column(p, "我方应付金额"), QStringList({"10.5", "0"}));
        EXPECT_EQ(finance::ADOQ_ysyfmx()->recordCount(), 0);

        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->PageControl2->currentIndex(), 0);
        EXPECT_TRUE(f->PageControl2->isTabEnabled(1));
        EXPECT_TRUE(f->SpeedButton1->isEnabled());
        EXPECT_EQ(finance::ADODS_fysrhz()->recordCount(), 0) << "rebuilt from the month's entries: none";
        EXPECT_EQ(f->Label1->text(), "");
        // Leaves page 2 showing, so the first page at the second opening proves a reset.
        f->PageButton3->click();
        EXPECT_EQ(f->PageControl1->currentIndex(), 2);

        // Left filtered and with other dates: the exit switches the filters off, the next opening resets the rest.
        f->DateEdit3->setText("2020-01-01");
        // Matches one of the two suppliers; the second opening has to show both again.
        f->Edit1->setText("贝亲");
        f->BitBtn14Click();
        EXPECT_EQ(p->recordCount(), 1);
        f->SpeedButton14->click();
    });
    // The datasets outlive the form, so they can still be asked whether closing shut them and
    // dropped their filters.
    for (db::Dataset* d : {finance::ADODS_zhxx(), finance::ADOQ_xjyhmx(), finance::ADOQ_gdzc(), finance::ADODS_ysyfhz(),
                           finance::ADOQ_ysyfmx()}) {
        EXPECT_FALSE(d->isOpen()) << d->name().toStdString();
        EXPECT_FALSE(d->isFiltered()) << d->name().toStdString();
    }
    EXPECT_EQ(count("select count(*) from [经营情况]"), 0);
    EXPECT_EQ(count("select count(*) from [资产负债]"), 0);
    EXPECT_EQ(count("select count(*) from [费用收入汇总]"), 0);

    openHub([&](TcwzhglForm* f) {
        EXPECT_EQ(f->DateEdit3->text(), from);
        EXPECT_EQ(f->Edit1->text(), "");
        EXPECT_EQ(finance::ADODS_ysyfhz()->recordCount(), 2);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        f->close();   // the title bar runs the same closing steps
    });
    EXPECT_FALSE(finance::ADODS_ysyfhz()->isOpen());
}

TEST_F(FinanceHub, AssetFiguresAreExactSumsOfTheTable)
{
    // An empty table gives zero for both figures.
    EXPECT_EQ(finance::assetLabelText(finance::ReadAssetFigures(shop.conn())), "资产总额：0元  期初金额：0元");
    // A thousand dimes: a REAL sum would drift off 100.
    exec("with recursive n(i) as (select 1 union all select i+1 from n where i<1000) "
         "insert into [固定资产] ([发生日期],[类型],[金额],[经办人],[附加说明]) select '2024-05-01','资产增加',0.1,'','' from n");
    // 1000 x 0.1 - 0.05 = 99.95. None of the rows is of the type 期初资产, so the opening figure stays
    // zero.
    asset("资产减少", -0.05);
    const finance::AssetFigures f = finance::ReadAssetFigures(shop.conn());
    EXPECT_EQ(f.total, amount("99.95"));
    EXPECT_EQ(f.opening, Money());
    EXPECT_EQ(finance::assetLabelText(f), "资产总额：99.95元  期初金额：0元");
}
