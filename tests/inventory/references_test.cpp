/*
 * Checks the rules behind the reference lists without opening a window. Sales and stock are put
 * straight into the shop, a listing function fills the work list table 进退货商品, and workList reads
 * it back through the shared dataset. Buying takes goods sold more than X or stocked below Y;
 * returning takes those sold less than X and stocked above Y. Each test makes its own shop.
 */
#include "inventory/references.h"

#include "inventory/datasets.h"
#include "platform/db/dberror.h"
#include "referenceshop.h"

#include <gtest/gtest.h>

using inventory::ReferenceKind;

namespace {

const QDate From(2024, 5, 1), To(2024, 5, 31);

// Goods at the edges of both rules with X = Y = 1 over May 2024.
struct Edges {
    const char* goods;
    double stock;
    double netSales;
    bool buy, ret;
    const char* what;
};
// With X = Y = 1 no goods can be on both lists: 1002 has 2 > 1 and is bought, while 1004 has 0 < 1
// and 5 > 1 and is returned.
const Edges Cases[] = {
    {"1001", 1, 1, false, false, "S = X and K = Y: neither, the comparisons are strict"},
    {"1002", 5, 2, true, false, "sold on the last day in two warehouses"},
    {"1003", 0, 0, true, false, "no sales and no stock"},
    {"1004", 5, 0, false, true, "no sales, stock 5; a purchase is no sale"},
    {"1005", 2, 0, false, true, "sold 5 and returned 5: net 0"},
    {"1006", 3, 0, false, true, "sold only the day before and the day after the range"},
};

void sell(ReferenceShop& s)
{
    for (const Edges& c : Cases) s.goods(c.goods, c.stock, 1);
    s.document("商品销售", From, {{"1001", 1}});
    s.document("商品销售", To, {{"1002", 1}});
    s.document("商品销售", To, {{"1002", 1}}, "分仓库");
    s.document("采购进货", From, {{"1004", 10}});
    s.document("商品销售", QDate(2024, 5, 10), {{"1005", 5}});
    // A return is stored with a negative quantity, so a plain sum gives the net figure: 5 + (-5) =
    // 0.
    s.document("销售退货", QDate(2024, 5, 12), {{"1005", -5}});
    s.document("商品销售", From.addDays(-1), {{"1006", 2}});
    s.document("商品销售", To.addDays(1), {{"1006", 2}});
}

QStringList workList()
{
    db::Dataset* ds = inventory::ADODS_jthsp();
    ds->close();
    ds->open();
    QStringList out = column(ds, "商品编号");
    ds->close();
    return out;
}

} // namespace

TEST(ReferenceRules, NetSalesAndBothRulesAtTheirEdges)
{
    ReferenceShop s(false);
    sell(s);
    EXPECT_EQ(inventory::PeriodNetSales("1006", From.addDays(-1), From.addDays(-1)), 2);   // a one-day range
    EXPECT_EQ(inventory::PeriodNetSales("9999", From, To), 0);
    inventory::ListSuggestedGoods(ReferenceKind::Buy, {From, To, 0, 1, 1});
    const QStringList buy = workList();
    EXPECT_EQ(inventory::ListSuggestedGoods(ReferenceKind::Return, {From, To, 0, 1, 1}), 3);
    const QStringList ret = workList();   // the list starts afresh
    for (const Edges& c : Cases) {
        EXPECT_DOUBLE_EQ(inventory::PeriodNetSales(c.goods, From, To), c.netSales) << c.what;
        EXPECT_EQ(buy.contains(c.goods), c.buy) << "buying: " << c.what;
        EXPECT_EQ(ret.contains(c.goods), c.ret) << "returning: " << c.what;
    }
    EXPECT_EQ(buy, (QStringList{"1002", "1003"}));   // in goods order
    // Other numbers move the edges: buying S > 1.5 or K < 0.5.
    inventory::ListSuggestedGoods(ReferenceKind::Buy, {From, To, 0, 1.5, 0.5});
    EXPECT_EQ(workList(), (QStringList{"1002", "1003"}));
    // No stock is below 0, so the sales decide: 1001 sold 1 and 1002 sold 2 stay, and 1003 with 0
    // drops out.
    inventory::ListSuggestedGoods(ReferenceKind::Buy, {From, To, 0, 0, 0});
    EXPECT_EQ(workList(), (QStringList{"1001", "1002"}));
}

TEST(ReferenceRules, ACategoryNarrowsTheQueryAndAllListsEveryGoodsWithItsFigures)
{
    ReferenceShop s(false);
    const qint32 shoes = s.category("鞋");
    const qint32 hats = s.category("帽");
    s.goods("2003", 0, 1, hats);
    s.goods("2001", 0, 1, shoes);
    s.goods("2002", 7, 1);
    s.exec("update [商品信息] set [禁用]='是',[规格型号]='小号',[颜色]='蓝' where [商品编号]='2001'");
    s.document("商品销售", To, {{"2002", 4}});

    inventory::ListSuggestedGoods(ReferenceKind::Buy, {From, To, shoes, 1, 1});
    EXPECT_EQ(workList(), QStringList{"2001"});

    s.exec("insert into [进退货商品] ([商品编号]) values('上次的')");
    EXPECT_EQ(inventory::ListAllGoods(From, To), 3);
    // The old row is gone, and the rowids follow the goods number although 2003 was created first.
    // The last two fields are net sales and stock: 4 and 7 for 2002.
    EXPECT_EQ(s.rows("select * from [进退货商品] order by rowid"),
              (QStringList{"2001|商品2001|鞋|个|小号|蓝|0|0", "2002|商品2002||个|大号|白|4|7",
                           "2003|商品2003|帽|个|大号|白|0|0"}));
}

TEST(ReferenceRules, AFailedFillLeavesTheWorkListAsItWas)
{
    ReferenceShop s(false);
    s.goods("1001", 0, 1);
    inventory::ListAllGoods(From, To);
    // Every insert into the work list now fails. The row of 1001 from the first fill must survive,
    // so emptying and refilling the list have to be undone together.
    s.exec("create trigger refuse before insert on [进退货商品] begin select raise(abort, '写不进去'); end");
    EXPECT_THROW(inventory::ListAllGoods(From, To), db::DbError);
    EXPECT_EQ(workList(), QStringList{"1001"});
}
