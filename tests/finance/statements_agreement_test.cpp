/*
 * Runs one shop through purchasing, wholesale, member, till and finance postings, builds both
 * statements and compares their rows with sums taken from the books by SQL. A few fixed totals
 * back this up, in case a row and its book were wrong in the same way. All postings have to come
 * before the two Build calls, because the statement tables read afterwards hold what those calls
 * wrote.
 */
#include "basedata/suppliers.h"
#include "finance/assets.h"
#include "finance/incomeexpense.h"
#include "finance/statements.h"
#include "postingshop.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/receipt.h"
#include "purchasing/supplieraccounts.h"
#include "members/topup.h"
#include "retail/checkout.h"
#include "wholesale/sale.h"

#include <gtest/gtest.h>

namespace {

// Fits any document type with these five members. Lines and amounts are left to the caller, since
// receipts, returns and sales settle differently.
template <typename Header>
Header header(const char* party, QDate date)
{
    Header h;
    h.party = QString::fromUtf8(party);
    h.warehouse = "主仓库";
    h.handler = "张三";
    h.operatorName = "超级用户";
    h.date = date;
    return h;
}

Money sumOf(const QList<basedata::DocumentLine>& lines)
{
    // Starts from a default Money, so an empty list sums to zero.
    Money m;
    for (const auto& l : lines) m += l.amount;
    return m;
}

} // namespace

// A shop worked only through the posting functions: what the statements show
// is what their books hold.
TEST(StatementsAgreeWithTheirBooks, AfterPostingsOfEveryKind)
{
    PostingShop s;
    // Stock, cost and sales totals start at zero, so whatever the statements show for the goods
    // comes from the postings below.
    s.exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[禁用],[库存数量],[成本价],[销售总数],[销售总额]) values "
           "('A','商品A','个','否',0,0,0,0),('B','商品B','个','否',0,0,0,0)");
    s.exec("insert into [供货商] ([供货商名称],[我方应付金额]) values ('贝亲',0)");
    // 房租 is the one expense item this test lists. 杂费, posted further down, is deliberately in no
    // list.
    s.exec("insert into [费用项目] ([类型名称]) values ('房租')");
    s.exec("insert into [收入项目] ([类型名称]) values ('废品')");

    // A supplier opened with a payable.
    basedata::SupplierFields opened;
    // Opened through AddSupplier and not by an insert: a check below compares each supplier's
    // payable with the debts of its documents, so the 80 needs a document behind it.
    opened.name = "好孩子";
    ASSERT_EQ(basedata::AddSupplier(opened, yuan("80"), "超级用户", QDate(2024, 2, 1)), "");

    // Receipts with a debt and with a discount, a return.
    auto withDebt = header<purchasing::PurchaseReceipt>("普通供货商", QDate(2024, 3, 1));
    // 10 x 10 = 100, settled as 60 paid and 40 owed.
    withDebt.lines = {documentLine("A", 10, "10")};
    withDebt.due = sumOf(withDebt.lines);
    withDebt.paid = yuan("60");
    withDebt.debt = yuan("40");
    purchasing::PostPurchaseReceipt(withDebt);
    auto withDiscount = header<purchasing::PurchaseReceipt>("贝亲", QDate(2024, 3, 2));
    // 20 x 2 = 40, settled as 30 paid and 10 discount, so no debt arises.
    withDiscount.lines = {documentLine("B", 20, "2")};
    withDiscount.due = sumOf(withDiscount.lines);
    withDiscount.paid = yuan("30");
    withDiscount.discount = yuan("10");
    purchasing::PostPurchaseReceipt(withDiscount);
    auto back = header<purchasing::PurchaseReturn>("普通供货商", QDate(2024, 3, 3));
    back.lines = {documentLine("A", 2, "10")};
    back.due = sumOf(back.lines);
    // The return of 2 x 10 is settled in full and leaves the payable of 40 as it was.
    back.paid = yuan("20");
    purchasing::PostPurchaseReturn(back);

    // The opened supplier paid part of its payable in cash.
    ASSERT_FALSE(purchasing::PostSupplierPayment(
                     {QDate(2024, 3, 5), "好孩子", "现金", "张三", "超级用户", "", yuan("30")})
                     .isEmpty());

    // Two wholesale sales to the walk-in customer, in cash.
    for (const QDate day : {QDate(2024, 4, 1), QDate(2024, 4, 2)}) {
        // 3 x 30 + 5 x 4 = 110 a day, 220 for both. The two sales take 6 of the 8 pieces of A left
        // after the return, which leaves enough for the till.
        auto sale = header<wholesale::WholesaleSale>("无卡客户", day);
        sale.partyNumber = "0000";
        sale.lines = {documentLine("A", 3, "30"), documentLine("B", 5, "4")};
        sale.due = sumOf(sale.lines);
        sale.paid = sale.due;
        wholesale::PostWholesaleSale(sale);
    }

    // A member topped up in cash, then a till sale paid partly from the card, and a till return.
    s.exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[会员密码],[优惠方式],[会员积分],[当前状态],"
           "[卡内金额],[累计消费],[消费次数],[是否永久],[自动升级],[加入日期]) values "
           "('1001','王女士','无卡客户','','不优惠',0,'可用',0,0,0,1,0,'2024-01-01')");
    ASSERT_FALSE(members::TopUp({"1001", "王女士", "无卡客户", yuan("100"), yuan("100"), "现金", "超级用户",
                                 QDateTime(QDate(2024, 4, 3), QTime(10, 0))}));
    for (const bool sale : {true, false}) {
        retail::TillCheckout bill;
        bill.sale = sale;
        bill.card = "1001";
        bill.memberName = "王女士";
        bill.warehouse = "主仓库";
        bill.handler = "张三";
        bill.operatorName = "超级用户";
        bill.date = QDate(2024, 4, 4);
        bill.lines = sale ? QList<basedata::DocumentLine>{documentLine("A", 1, "30")}
                          : QList<basedata::DocumentLine>{documentLine("B", 1, "4")};
        bill.charged = sumOf(bill.lines);
        // The parts add up to the charge: 10 in cash and 20 from the card for the sale of 30, and
        // 4 wholly in cash for the return.
        bill.parts.cash = sale ? yuan("10") : bill.charged;
        bill.parts.storedValue = sale ? yuan("20") : Money();
        retail::PostTillCheckout(bill);
    }

    // Movements, entries and assets.
    ASSERT_FALSE(finance::PayIn({Today, "工商银行", yuan("500"), "张三", ""}));
    ASSERT_FALSE(finance::PayOut({Today, "现金", yuan("15.5"), "张三", ""}));
    ASSERT_FALSE(finance::TransferMoney({Today, "工商银行", "现金", yuan("120"), "张三", ""}));
    using finance::EntryKind;
    // The two expenses come to 40 + 3.3 = 43.3 and are drawn on different accounts.
    for (const auto& [kind, item, amount, account] :
         {std::tuple{EntryKind::Expense, "房租", "40", "工商银行"}, std::tuple{EntryKind::Income, "废品", "25", "现金"},
          std::tuple{EntryKind::Expense, "杂费", "3.3", "现金"}})
        ASSERT_FALSE(finance::PostEntry(kind, {Today, item, yuan(amount), "张三", account, "", "超级用户"}));
    ASSERT_FALSE(finance::IncreaseAssets({Today, yuan("300"), "张三", ""}));
    ASSERT_FALSE(finance::DecreaseAssets({Today, yuan("45.25"), "张三", ""}));

    // The range is wide enough to hold every posting, so the range column and the all-time column
    // can be compared with each other below.
    finance::BuildOperatingStatement("2000-01-01", "2099-12-31");
    finance::BuildBalanceSheet();
    // The leading blanks belong to the label: a key with another indent finds no row.
    auto sheet = [&](const char* label) {
        return s.value("select printf('%.2f',[期末金额]) from [资产负债] where [科目名称]=:k", {{"k", label}}).toString();
    };
    // Gives the range amount and the all-time amount joined by "|"; value(0) yields an empty
    // string when the label has no row.
    auto statement = [&](const char* label) {
        return s.rows("select printf('%.2f',[发生金额]),printf('%.2f',[累计金额]) from [经营情况] where [科目名称]=:k",
                      {{"k", label}}).value(0);
    };
    // Formats with the same printf as the two readers above, so both sides are rounded alike and
    // compare as text.
    auto figure = [&](const QString& sql) { return s.value("select printf('%.2f'," + sql + ")").toString(); };

    // Ties the stored balances to the cash book first; the rows below are then compared with that
    // same book.
    EXPECT_TRUE(s.unbalanced().isEmpty());
    EXPECT_EQ(sheet("  现金"), figure("(select sum([金额]) from [现金银行明细] where [科目名称]='现金')"));
    EXPECT_EQ(sheet("    工商银行"), figure("(select sum([金额]) from [现金银行明细] where [科目名称]='工商银行')"));
    // Holds because the shop has a single bank account.
    EXPECT_EQ(sheet("  全部银行合计"), sheet("    工商银行"));
    EXPECT_EQ(sheet("[负债合计]"), figure("(select sum([我方应付金额]) from [供货商])"));
    EXPECT_EQ(sheet("  应付款合计"), sheet("[负债合计]"));
    EXPECT_EQ(sheet("[负债合计]"), "90.00") << "the receipt's debt of 40 and the opening payable of 80, 30 paid";
    // Looks for suppliers whose payable differs from the debts on their documents. Documents of
    // kind 1 count, coalesce covers a supplier without any, and rounding to 4 places hides
    // floating-point drift.
    EXPECT_TRUE(s.rows("select g.[供货商名称] from [供货商] g where round(g.[我方应付金额],4)<>round(coalesce((select "
                       "sum(d.[欠款金额]) from [单据汇总] d where d.[客户名称]=g.[供货商名称] and d.[客户对象]=1),0),4)")
                    .isEmpty());
    EXPECT_EQ(sheet("  固定资产总值"), figure("(select sum([金额]) from [固定资产])"));
    EXPECT_EQ(sheet("  库存商品总值"), figure("(select sum([库存数量]*[成本价]) from [商品信息])"));
    // Takes the bank total and not the bank's own row as well, which would count that money twice.
    EXPECT_EQ(sheet("[资产合计]"),
              figure(QStringLiteral("%1+%2+%3+%4").arg(sheet("  库存商品总值"), sheet("  固定资产总值"), sheet("  现金"),
                                                     sheet("  全部银行合计"))));
    // Compares, per account, the cash lines of the two entry kinds with the entries themselves.
    // Both tables carry the same sign, so the sums can be matched directly.
    EXPECT_TRUE(s.rows("select a.[现金及银行] from [帐户信息] a where round(coalesce((select sum([金额]) from [现金银行明细] "
                       "where [科目名称]=a.[现金及银行] and [单据类型] in ('费用付款','收入收款')),0),4)<>"
                       "round(coalesce((select sum([金额]) from [费用收入] where [帐户名称]=a.[现金及银行]),0),4)")
                    .isEmpty());

    const QStringList income = statement("[收入类]").split('|'), cost = statement("[支出类]").split('|'),
                      profit = statement("[总利润]").split('|');
    // Column 0 is the range, column 1 all time. The parentheses matter for a negative cost, since
    // two minus signs in a row would start an SQL comment.
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(profit.value(c), figure(income.value(c) + "-(" + cost.value(c) + ")")) << c;
    const QStringList sales = statement("  销售收入").split('|'), salesCost = statement("  销售成本").split('|');
    EXPECT_EQ(sales.value(0), sales.value(1));
    EXPECT_EQ(salesCost.value(0), salesCost.value(1));
    EXPECT_EQ(sales.value(0), "246.00") << "wholesale 220, the till's sale 30 and its return of 4";
    // 40 for 房租 plus 3.3 for 杂费, which gets no row of its own.
    EXPECT_EQ(statement("  其它费用"), "43.30|43.30") << "an item not in the list counts in the total only";
    EXPECT_EQ(statement("    房租"), "40.00|40.00");
}
