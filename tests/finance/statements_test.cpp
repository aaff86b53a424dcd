/*
 * Checks both statements row by row against fixed figures, and the functions that choose a row's
 * drill-down and colour from its label. Sales are written by SQL, income and expenses through
 * PostEntry. The Build calls store their rows in tables, and the fixture reads them back in rowid
 * order, so the order and indentation of the labels are part of what is tested.
 */
#include "finance/incomeexpense.h"
#include "finance/statements.h"
#include "postingshop.h"

#include <gtest/gtest.h>

namespace {

using finance::EntryKind;
using finance::RowTone;
using finance::StatementDetail;

// Two goods and sales written as the till and the customer return leave
// them: a header with its amount, its lines, the goods' sales totals.
struct StatementShop : PostingShop {
    StatementShop()
    {
        // Stock at cost is 5 x 10 + 100 x 2 = 250, the goods value the balance sheet test expects.
        exec("insert into [商品信息] ([商品编号],[商品名称],[成本价],[库存数量],[销售总数],[销售总额]) values "
             "('A','奶粉',10,5,0,0),('B','尿片',2,100,0,0)");
        exec("insert into [收入项目] ([类型名称]) values ('废品'),('利息')");
        exec("insert into [费用项目] ([类型名称]) values ('房租'),('水电')");
    }
    // Keeps documents and goods totals in step. A return passes a negative quantity and amount, so
    // the same update lowers the totals.
    void sale(const char* number, const char* kind, const char* day, const char* goods, double quantity, double amount)
    {
        exec("insert into [单据汇总] ([单据号],[开单日期],[业务类型],[应付金额],[经办人],[备注]) values (:n,:d,:k,:a,'张三','')",
             {{"n", number}, {"d", day}, {"k", kind}, {"a", amount}});
        exec("insert into [单据明细] ([单据号],[商品编号],[数量]) values (:n,:g,:q)", {{"n", number}, {"g", goods}, {"q", quantity}});
        exec("update [商品信息] set [销售总数]=[销售总数]+:q,[销售总额]=[销售总额]+:a where [商品编号]=:g",
             {{"q", quantity}, {"a", amount}, {"g", goods}});
    }
    void post(EntryKind kind, const char* item, const char* amount, QDate date)
    {
        // A failed ASSERT leaves this helper but not the calling test, and it compiles here
        // because the helper returns void.
        ASSERT_FALSE(finance::PostEntry(kind, {date, QString::fromUtf8(item), yuan(amount), "张三", "现金", "", "超级用户"}));
    }
    QStringList statement()
    {
        return rows("select [科目名称],printf('%.2f',[发生金额]),printf('%.2f',[累计金额]) from [经营情况] order by rowid");
    }
    QStringList sheet() { return rows("select [科目名称],printf('%.2f',[期末金额]) from [资产负债] order by rowid"); }
};

} // namespace

TEST(OperatingStatement, RowsOverTheRangeBesideAllTime)
{
    StatementShop shop;
    shop.sale("XS1", "商品销售", "2024-05-02", "A", 3, 45);
    shop.sale("XS2", "商品销售", "2024-04-10", "B", 10, 30);   // before the range
    shop.sale("XT1", "销售退货", "2024-05-03", "A", -1, -15);  // a return lowers both sales rows
    shop.sale("PF1", "批发销售", "2024-05-03", "B", 1, 99);    // not a sale of the statement
    // Takes back what the helper added for PF1, so the goods' totals hold the till's sales and
    // returns alone: 30 for A and 30 for B, the 60 of the all-time column.
    shop.exec("update [商品信息] set [销售总数]=[销售总数]-1,[销售总额]=[销售总额]-99 where [商品编号]='B'");
    shop.post(EntryKind::Income, "废品", "8", QDate(2024, 5, 2));
    shop.post(EntryKind::Income, "废品", "2", QDate(2024, 3, 2));
    shop.post(EntryKind::Income, "利息", "5", QDate(2024, 5, 2));    // cancels to 0: no row
    shop.post(EntryKind::Income, "利息", "-5", QDate(2024, 3, 2));
    shop.post(EntryKind::Expense, "房租", "40", QDate(2024, 5, 2));
    shop.post(EntryKind::Income, "旧货", "6", QDate(2024, 5, 2));   // no longer in a list: only in 其它收入
    shop.post(EntryKind::Expense, "水电", "9", QDate(2024, 6, 2));   // outside the range, still a row

    finance::BuildOperatingStatement("2024-05-01", "2024-05-31");
    // Cost is 2 x 10 = 20 in the range and 20 + 10 x 2 = 40 over all time. Other income is 8 + 5 +
    // 6 = 19 against 10 + 0 + 6 = 16: the 5 of 利息 counts in the range total although its row is
    // dropped. Profit is 49 - 60 = -11 and 76 - 89 = -13.
    EXPECT_EQ(shop.statement(), (QStringList{
        "[收入类]|49.00|76.00",
        "  销售收入|30.00|60.00",
        "  其它收入|19.00|16.00",
        "    废品|8.00|10.00",
        "[支出类]|60.00|89.00",
        "  销售成本|20.00|40.00",
        "  其它费用|40.00|49.00",
        "    房租|40.00|40.00",
        "    水电|0.00|9.00",
        "[总利润]|-11.00|-13.00",
    }));
}

TEST(OperatingStatement, DrillDownAndToneByLabel)
{
    StatementShop shop;
    struct Case {
        QString label;
        StatementDetail detail;
        QString item;
        RowTone tone;
    };
    // Two blanks mark the fixed rows, four an item, whose name is looked up in the item lists. 旧货
    // is in neither list, so it gives Unchanged, yet its tone is that of any item.
    const Case cases[] = {
        {"[收入类]", StatementDetail::None, "", RowTone::Red},
        {"[支出类]", StatementDetail::None, "", RowTone::Red},
        {"[总利润]", StatementDetail::None, "", RowTone::Red},
        {"  销售收入", StatementDetail::Sales, "", RowTone::Navy},
        {"  销售成本", StatementDetail::Sales, "", RowTone::Navy},
        {"  其它收入", StatementDetail::OtherIncome, "", RowTone::Navy},
        {"  其它费用", StatementDetail::OtherExpense, "", RowTone::Navy},
        {"    废品", StatementDetail::IncomeItem, "废品", RowTone::Black},
        {"    房租", StatementDetail::ExpenseItem, "房租", RowTone::Black},
        {"    旧货", StatementDetail::Unchanged, "", RowTone::Black},
    };
    shop.exec("insert into [费用项目] ([类型名称]) values ('废品')");   // the income list is asked first
    for (const Case& c : cases) {
        const finance::DetailChoice d = finance::DetailForRow(c.label);
        EXPECT_EQ(d.detail, c.detail) << c.label.toStdString();
        EXPECT_EQ(d.item, c.item) << c.label.toStdString();
        EXPECT_EQ(finance::StatementRowTone(c.label), c.tone) << c.label.toStdString();
    }
    for (const char* label : {"[资产合计]", "[负债合计]"}) EXPECT_EQ(finance::BalanceSheetRowTone(label), RowTone::Red);
    // [收入类] is red in the operating statement but black here, so brackets alone do not make a row
    // red.
    for (const char* label : {"  现金", "  应付款合计", "[收入类]", "    工商银行"})
        EXPECT_EQ(finance::BalanceSheetRowTone(label), RowTone::Black) << label;
}

TEST(BalanceSheet, AssetsAgainstPayables)
{
    StatementShop shop;
    // 300 - 50 = 250; the decrease is stored negative and a plain sum is enough.
    shop.exec("insert into [固定资产] ([发生日期],[金额],[类型]) values ('2024-01-01',300,'期初资产'),('2024-02-01',-50,'资产减少')");
    // Has no condition, so it sets whatever suppliers the shop starts with. The expected 75 is
    // this 70 plus the 5 of the supplier added next.
    shop.exec("update [供货商] set [我方应付金额]=70");
    shop.exec("insert into [供货商] ([供货商名称],[我方应付金额]) values ('新供货商',5)");
    ASSERT_TRUE(finance::AddAccount(Today, {"农业银行", yuan("20"), ""}).isEmpty());
    finance::BuildBalanceSheet();
    // 250 + 250 + 50 + 120 = 670. The two bank rows only break down the 120 and are not added
    // again.
    EXPECT_EQ(shop.sheet(), (QStringList{"[资产合计]|670.00", "  库存商品总值|250.00", "  固定资产总值|250.00",
                                         "  现金|50.00", "  全部银行合计|120.00", "    工商银行|100.00",
                                         "    农业银行|20.00", "[负债合计]|75.00", "  应付款合计|75.00"}));
}

TEST(BalanceSheet, OnlyTheCashAccount)
{
    StatementShop shop;
    // Without banks the total row stays at 0.00 with no account rows under it. Goods and fixed
    // assets are empty as well, and their sums have to come out as 0.00.
    shop.exec("delete from [帐户信息] where [现金及银行]<>'现金'");
    shop.exec("delete from [商品信息]");
    finance::BuildBalanceSheet();
    EXPECT_EQ(shop.sheet(), (QStringList{"[资产合计]|50.00", "  库存商品总值|0.00", "  固定资产总值|0.00", "  现金|50.00",
                                         "  全部银行合计|0.00", "[负债合计]|0.00", "  应付款合计|0.00"}));
}
