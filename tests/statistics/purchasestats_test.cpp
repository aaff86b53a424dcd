/*
 * Runs the purchase lists and the purchase filter against the May shop and compares the rows as
 * short strings. A test builds a PurchaseShop, passes a list through opened, which sets the range
 * and queries, and then reads it with rows. The filter test opens its two lists once and only
 * exchanges the filter from case to case. The last test needs no shop, as it checks plain
 * functions.
 */
#include "platform/db/dataset.h"
#include "platform/ui/formkit.h"
#include "statistics/datasets.h"
#include "statistics/purchasestats.h"
#include "purchaseshop.h"

#include <gtest/gtest.h>

using namespace statistics;

namespace {

// One string per row in list order, so a comparison also checks order and repeated rows. With a
// filter on, recordCount covers just the rows it lets through.
QStringList rows(db::Dataset* list, const char* column, const char* second = nullptr)
{
    QStringList out;
    for (int r = 0; r < list->recordCount(); ++r) {
        QString t = list->value(r, QString::fromUtf8(column)).toString();
        if (second) t += "/" + list->value(r, QString::fromUtf8(second)).toString();
        out << t;
    }
    return out;
}

// The range has to be set before reopen, which runs the query with it. Other parameters stay as
// they are, so a caller sets those first.
db::Dataset* opened(db::Dataset* list)
{
    list->setFiltered(false);
    list->setParam("time1", "2024-05-01");
    list->setParam("time2", "2024-05-31");
    list->reopen();
    return list;
}

PurchaseCriteria criteria(const char* supplier, const char* warehouse = "", const char* salesman = "",
                          PurchaseKind kind = PurchaseKind::All)
{
    return {QString::fromUtf8(supplier), QString::fromUtf8(warehouse), QString::fromUtf8(salesman), kind};
}

} // namespace

TEST(PurchaseStatistics, TheListsHoldTheRangesReceiptsAndReturnsNewestFirst)
{
    PurchaseShop s(false);
    EXPECT_EQ(rows(opened(ADOQ_ywycgdj()), "单号"), (QStringList{"CJ3", "CJ2", "CT1", "CJ1"}))
        << "no sale, payment or April receipt";
    db::Dataset* lines = opened(ADOQ_ywycgmx());
    // CJ3 has 1002 on two lines, and they stay two rows here; the summary below adds them up.
    EXPECT_EQ(rows(lines, "单号", "商品编号"),
              (QStringList{"CJ3/1002", "CJ3/1002", "CJ2/1001", "CJ2/1003", "CT1/1001", "CJ1/1001", "CJ1/1002"}));
    EXPECT_EQ(lines->fieldNames(), (QStringList{"单号", "日期", "供货商", "商品编号", "商品名称", "仓库", "单位", "单价",
                                                "数量", "总金额", "规格", "颜色", "经办人"}));

    // Net of the return, a row per goods and supplier; money to the cent exactly (0.1 + 0.2).
    db::Dataset* all = opened(ADOQ_ywycghz());
    EXPECT_EQ(rows(all, "商品编号", "供货商名称"),
              (QStringList{"1001/乐'乐玩具", "1001/宏达婴童", "1002/宏达婴童", "1003/乐'乐玩具"}));
    // Row 1 is 1001 from 宏达婴童: 10 - 2 = 8 pieces for 50 - 10 = 40. The April receipt would have
    // made it 9 and 45.
    EXPECT_EQ(all->value(1, "数量").toDouble(), 8);
    EXPECT_EQ(all->value(1, "总金额").toDouble(), 40);
    EXPECT_EQ(db::displayText(all->value(2, "数量")), "8");
    EXPECT_EQ(db::displayText(all->value(2, "总金额")), "12.8");
    db::Dataset* one = ADOQ_ywycghzX();
    // Set before opened, whose query needs it. CJ3's two lines of 1002 add up to 1 + 2 = 3.
    one->setParam("jbr", "李四");
    opened(one);
    EXPECT_EQ(rows(one, "商品编号", "数量"), (QStringList{"1001/4", "1002/3", "1003/0"}));
}

TEST(PurchaseStatistics, TheFilterAndsItsConditionsOnEachListInItsOwnTerms)
{
    PurchaseShop s(false);
    struct Case {
        const char* what;
        PurchaseCriteria criteria;
        QStringList documents;
        QStringList lines;   // number/goods
    };
    const QStringList allLines = {"CJ3/1002", "CJ3/1002", "CJ2/1001", "CJ2/1003", "CT1/1001", "CJ1/1001", "CJ1/1002"};
    // Supplier and salesman texts are trimmed before matching. The lines have no column for the
    // document's kind, so a line's kind must follow from what it does hold, and CJ2's zero
    // quantity counts as a receipt. In the case of all three, CJ2 fits warehouse and salesman and
    // falls out by its supplier alone.
    const Case cases[] = {
        {"nothing chosen", criteria(""), {"CJ3", "CJ2", "CT1", "CJ1"}, allLines},
        {"a supplier in part", criteria("宏达"), {"CJ3", "CT1", "CJ1"}, {"CJ3/1002", "CJ3/1002", "CT1/1001", "CJ1/1001", "CJ1/1002"}},
        {"a supplier with a quote", criteria(" 乐'乐 "), {"CJ2"}, {"CJ2/1001", "CJ2/1003"}},
        {"a quote is no wildcard", criteria("'*"), {}, {}},
        {"a warehouse", criteria("", "分仓库"), {"CJ3", "CJ2"}, {"CJ3/1002", "CJ3/1002", "CJ2/1001", "CJ2/1003"}},
        {"a salesman", criteria("", "", " 张三 "), {"CT1", "CJ1"}, {"CT1/1001", "CJ1/1001", "CJ1/1002"}},
        {"receipts, a zero quantity among them", criteria("", "", "", PurchaseKind::Receipts), {"CJ3", "CJ2", "CJ1"},
         {"CJ3/1002", "CJ3/1002", "CJ2/1001", "CJ2/1003", "CJ1/1001", "CJ1/1002"}},
        {"returns", criteria("", "", "", PurchaseKind::Returns), {"CT1"}, {"CT1/1001"}},
        {"payments have no lines", criteria("", "", "", PurchaseKind::Payments), {}, {}},
        {"all three", criteria("宏达", "分仓库", "李四"), {"CJ3"}, {"CJ3/1002", "CJ3/1002"}},
        {"all four", criteria("宏达", "主仓库", "张三", PurchaseKind::Returns), {"CT1"}, {"CT1/1001"}},
    };
    db::Dataset* docs = opened(ADOQ_ywycgdj());
    db::Dataset* lines = opened(ADOQ_ywycgmx());
    for (const Case& c : cases) {
        // Each filter replaces the one before it, so the cases do not depend on their order.
        ui::applyFilter(docs, purchaseFilter(c.criteria, PurchaseList::Documents));
        ui::applyFilter(lines, purchaseFilter(c.criteria, PurchaseList::Lines));
        EXPECT_EQ(rows(docs, "单号"), c.documents) << c.what;
        EXPECT_EQ(rows(lines, "单号", "商品编号"), c.lines) << c.what;
    }
    EXPECT_TRUE(purchaseFilter({}, PurchaseList::Lines).isEmpty()) << "no condition shows the list unfiltered";
}

TEST(PurchaseStatistics, TheSmallRules)
{
    EXPECT_EQ(monthStart(QDate(2024, 2, 29)), QDate(2024, 2, 1));
    EXPECT_EQ(purchaseDocumentCaption("CJ1", "张三", "宏达婴童"), "CJ1  张三  宏达婴童");
    // Blanks count as no salesman chosen, hence no condition.
    EXPECT_TRUE(salesmanFilter("经办人", "  ").isEmpty());
    for (const char* n : {"CJ202405010001", "CT1"}) EXPECT_TRUE(isPurchaseDocument(n)) << n;
    for (const char* n : {"XS1", "GF1", "", "cj1"}) EXPECT_FALSE(isPurchaseDocument(n)) << n;
}
