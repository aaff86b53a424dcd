/*
 * Tests the salesman performance figures below the windows: the computed table, the customer list
 * of one salesman, and the rebuild of the stored table. PerformanceShop supplies sales, a return,
 * part payments and a top-up, and expectRows() compares a computed table with the figures written
 * in each test. Rates and documents are changed between calls, so the figures have to come from
 * the tables as they stand at each call.
 */
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "statistics/datasets.h"
#include "statistics/salesmanstats.h"
#include "statisticsshop.h"

#include <gtest/gtest.h>

namespace {

using statistics::SalesmanPerformance;

// For amounts known to parse; the result is taken without a check.
Money yuan(const char* text)
{
    return Money::parse(QString::fromLatin1(text)).value();
}

// The shop of the performance cases: 张三, 李四 and 王五 in that table order.
struct PerformanceShop : StatisticsShop {
    // In May 张三 nets 8 pieces for 80, was paid 60 - 20 = 40 and is owed 40; the commission is 8 ×
    // 1.5 = 12. The sale in June only counts when the range reaches it.
    PerformanceShop() : StatisticsShop(false)
    {
        exec("insert into [员工信息] ([员工姓名]) values('王五')");
        goods("1001", 4);
        exec("update [商品信息] set [提成金额]=1.5 where [商品编号]='1001'");
        // 张三 sells 10 for 100, paid 60, and takes 2 of them back for 20.
        document("XS1", "2024-05-03", "商品销售", {{"1001", 10, 100}}, "甲");
        handled("XS1", "张三", 60);
        document("XT1", "2024-05-04", "销售退货", {{"1001", 2, 20}}, "甲");
        handled("XT1", "张三", -20);
        // A sale outside the range.
        document("XS2", "2024-06-01", "商品销售", {{"1001", 5, 50}}, "乙");
        handled("XS2", "张三", 50);
        // 李四 took a member's top-up of 50: paid, owing nothing, no sale.
        exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[应付金额],[实付金额],[经办人],[业务类型],[客户对象]) "
             "values('','2024-05-10','会员甲',0,50,'李四','会员充值',2)");
    }
    // document() enters every document as fully paid, so the real payment is set afterwards. The
    // stored debt stays 0, so the debts expected below are net sales less payments.
    void handled(const char* number, const char* handler, double paid)
    {
        exec("update [单据汇总] set [经办人]=:j,[实付金额]=:p where [单据号]=:n",
             {{"n", QString::fromLatin1(number)}, {"j", QString::fromUtf8(handler)}, {"p", paid}});
    }
};

struct Figures {
    const char* name;
    const char *sales, *returned, *net, *paid, *owed, *commission;
};

// Rows are compared by position, so their order is checked too. The first column is the name,
// hence c + 1 for the figures. A wrong row count ends this helper only, not the calling test.
void expectRows(const statistics::FigureTable& t, std::initializer_list<Figures> expected, const char* what)
{
    ASSERT_EQ(t.rows.size(), expected.size()) << what;
    size_t i = 0;
    for (const Figures& f : expected) {
        const QVariantList& r = t.rows[i++];
        EXPECT_EQ(r[0].toString(), QString::fromUtf8(f.name)) << what;
        const char* figures[] = {f.sales, f.returned, f.net, f.paid, f.owed, f.commission};
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(r[c + 1].value<Money>(), yuan(figures[c])) << what << " " << f.name << " " << t.columns[c + 1].toStdString();
    }
}

TEST(SalesmanPerformance, EveryEmployeeInTableOrderWithSalesReturnsPaymentsAndCommission)
{
    PerformanceShop s;
    const auto t = SalesmanPerformance("2024-05-01", "2024-05-31");
    EXPECT_EQ(t.columns, (QStringList{"业务员名称", "销售金额", "退货金额", "合计金额", "已回收金额", "未回收金额", "提成金额"}));
    expectRows(t,
               {{"张三", "100", "20", "80", "40", "40", "12"},
                {"李四", "0", "0", "0", "50", "-50", "0"},   // the top-up under its operator
                {"王五", "0", "0", "0", "0", "0", "0"}},
               "the month");

    // The commission at today's rate; one employee chosen gives his row alone.
    s.exec("update [商品信息] set [提成金额]=2 where [商品编号]='1001'");
    // With June, sales are 100 + 50 = 150 and payments 60 - 20 + 50 = 90. The commission is (10 -
    // 2 + 5) × 2 = 26, the new rate applying to the May pieces too.
    expectRows(SalesmanPerformance("2024-05-01", "2024-06-30", "张三"), {{"张三", "150", "20", "130", "90", "40", "26"}},
               "one employee, two months");
    expectRows(SalesmanPerformance("2024-05-01", "2024-06-30", "王五"), {{"王五", "0", "0", "0", "0", "0", "0"}},
               "one employee without documents");
}

TEST(SalesmanPerformance, TheCommissionTakesAGoodsNumberInAnyCaseAndNothingForAGoodsGone)
{
    PerformanceShop s;
    s.goods("A01", 3);
    s.exec("update [商品信息] set [提成金额]=0.25 where [商品编号]='A01'");
    // 王五's sale: 4 and 2 of A01 spelt two ways, 0.5 of a goods since deleted.
    s.document("XS3", "2024-05-20", "商品销售", {{"a01", 4, 40}, {"A01", 2, 20}, {"9999", 0.5, 10}}, "丙");
    s.handled("XS3", "王五", 70);
    // Both spellings together make 6 pieces at 0.25, so 1.5. The 10 for 9999 counts as sales, but
    // without a goods record there is no rate.
    expectRows(SalesmanPerformance("2024-05-01", "2024-05-31", "王五"), {{"王五", "70", "0", "70", "70", "0", "1.5"}},
               "a goods number in either case");
}

TEST(SalesmanPerformance, TheCustomersOfASalesmanAddUpToHisPaymentsAndDebts)
{
    PerformanceShop s;
    db::Dataset* list = statistics::ADOQ_ywyyjmx();
    // The parameters must be set before the list is reopened. 乙 bought in June only, so 甲 alone
    // remains, with the same 80, 40 and 40 as the performance row.
    list->setParams({{"time1", "2024-05-01"}, {"time2", "2024-05-31"}, {"jbr", "张三"}});
    list->reopen();
    ASSERT_EQ(list->recordCount(), 1);
    EXPECT_EQ(list->field("客户名称").asString(), "甲");
    EXPECT_EQ(list->field("销售合计金额").asMoney(), yuan("80"));
    EXPECT_EQ(list->field("已回收金额").asMoney(), yuan("40"));
    EXPECT_EQ(list->field("未回收金额").asMoney(), yuan("40"));
}

TEST(SalesmanPerformance, TheRebuildIsOneTransactionAndAFailureKeepsTheLastRows)
{
    PerformanceShop s;
    statistics::RebuildSalesmanPerformance("2024-05-01", "2024-05-31");
    const auto count = [&] { return app::conn().scalar("select count(*) from [业务员业绩]").toInt(); };
    ASSERT_EQ(count(), 3);
    // The third insertion fails: the deletion and the first two go back.
    s.exec("create temp trigger refuse before insert on [业务员业绩] when new.[业务员名称]='王五' "
           "begin select raise(abort,'refused'); end");
    EXPECT_THROW(statistics::RebuildSalesmanPerformance("2024-06-01", "2024-06-30"), db::DbError);
    EXPECT_EQ(count(), 3);
    // The June rebuild would have given 50, so 100 shows that the May rows came back, and not
    // merely three rows of some kind.
    EXPECT_EQ(app::conn().scalar("select [销售金额] from [业务员业绩] where [业务员名称]='张三'").toDouble(), 100);
}

} // namespace
