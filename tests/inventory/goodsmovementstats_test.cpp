#include "inventory/datasets.h"
#include "inventory/goodsmovementstats.h"
#include "inventoryshop.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"

#include <gtest/gtest.h>

namespace {

// May 2024: goods 1001 bought, returned, sold and taken back, with lines
// on the first and last days and outside them; 1002 only returned by a
// customer; 1003 sold without a goods row; 1004 bought under a name with a
// quote. The first receipt was entered before the earlier-dated one, and
// spells 1001's name its own way.
struct Statistics : ::testing::Test {
    InventoryShop s{false};
    Statistics()
    {
        s.goods("1001", 10, 2.5);
        s.goods("1002", 5, 9);
        s.goods("1004", 2.5, 2);

        document("CJ2405200001", "2024-05-20", "采购进货", {{"1001", "先录入的名字", "箱", 4, 10.1}});
        document("CJ2405010001", "2024-05-01", "采购进货",
                 {{"1004", "宝宝'水杯", "个", 4, 8}, {"1001", "商品1001", "个", 6, 15.2}});
        document("CJ2404300001", "2024-04-30", "采购进货", {{"1001", "商品1001", "个", 100, 250}});
        document("CT2405310001", "2024-05-31", "采购退货", {{"1001", "商品1001", "个", -3, -7.5}});
        document("CT2406010001", "2024-06-01", "采购退货", {{"1001", "商品1001", "个", -50, -125}});
        document("XS2405100001", "2024-05-10", "商品销售",
                 {{"1003", "已删除的商品", "件", 1, 9.9}, {"1001", "改过的名字", "个", 2, 20.02}});
        document("XS2404300001", "2024-04-30", "商品销售", {{"1002", "商品1002", "个", 7, 70}});
        document("XT2405150001", "2024-05-15", "销售退货",
                 {{"1002", "商品1002", "个", -2, -19.8}, {"1001", "商品1001", "个", -1, -10.01}});
        // Neither a top-up nor a line without its document counts.
        document("", "2024-05-20", "会员充值", {{"1001", "商品1001", "个", 9, 9}});
        s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[数量],[总金额]) "
               "values('XS2405250001','1001','商品1001',5,50)");
    }

    struct Line {
        const char* goods;
        const char* name;
        const char* unit;
        double q, amount;
    };
    void document(const QString& number, const QString& date, const QString& kind, const QList<Line>& lines)
    {
        s.exec("insert into [单据汇总] ([单据号],[开单日期],[仓库名称],[业务类型]) values(:n,:d,'主仓库',:k)",
               {{"n", number}, {"d", date}, {"k", kind}});
        for (const Line& l : lines)
            s.exec("insert into [单据明细] ([单据号],[商品编号],[商品名称],[单位],[规格型号],[单价],[折扣率],[数量],[总金额]) "
                   "values(:n,:g,:m,:u,:x,1,1,:q,:a)",
                   {{"n", number}, {"g", l.goods}, {"m", l.name}, {"u", l.unit}, {"x", QString("型") + l.goods},
                    {"q", l.q}, {"a", l.amount}});
    }

    QStringList table() { return s.rows("select * from [商品变动统计] order by [商品编号]"); }
    static QStringList shown()
    {
        db::Dataset* list = inventory::ADODS_spbdtj();
        QStringList out;
        for (int r = 0; r < list->recordCount(); ++r) {
            QStringList values;
            for (int c = 0; c < list->fieldCount(); ++c) values << db::displayText(list->value(r, c));
            out << values.join('|');
        }
        return out;
    }
};

// 商品编号|商品名称|单位|规格型号|库存数量|进货数量|退货数量|进货合计|进货金额|销售数量|销售退货|销售合计|销售金额
const QString Row1001 = "1001|先录入的名字|箱|型1001|10|10|3|7|17.8|2|1|1|10.01";
const QString Row1002 = "1002|商品1002|个|型1002|5|0|0|0|0|0|2|-2|-19.8";
const QString Row1003 = "1003|已删除的商品|件|型1003|0|0|0|0|0|1|0|1|9.9";
const QString Row1004 = "1004|宝宝'水杯|个|型1004|2.5|4|0|4|8|0|0|0|0";
const QStringList May = {Row1001, Row1002, Row1003, Row1004};

} // namespace

TEST_F(Statistics, MayCountsEachKindOnceInsideTheRangeBothEndsIncluded)
{
    s.exec("insert into [商品变动统计] ([商品编号]) values('XX')");   // the last rebuild's
    inventory::RebuildGoodsMovementStatistics("2024-05-01", "2024-05-31", "");
    EXPECT_EQ(table(), May);
    // Rows in the order their goods were first counted: receipts in table order, lines by goods number.
    EXPECT_EQ(s.rows("select [商品编号] from [商品变动统计] order by rowid"),
              (QStringList{"1001", "1004", "1003", "1002"}));
    ASSERT_TRUE(inventory::ADODS_spbdtj()->isOpen());
    EXPECT_EQ(shown(), May);

    // The stock is today's, whatever the range; a range of no documents leaves nothing.
    s.exec("update [商品信息] set [库存数量]=8 where [商品编号]='1004'");
    inventory::RebuildGoodsMovementStatistics("2024-04-30", "2024-04-30", "");
    EXPECT_EQ(table(), (QStringList{"1001|商品1001|个|型1001|10|100|0|100|250|0|0|0|0",
                                    "1002|商品1002|个|型1002|5|0|0|0|0|7|0|7|70"}));
    inventory::RebuildGoodsMovementStatistics("2024-07-01", "2024-07-31", "");
    EXPECT_EQ(table(), QStringList{});
    EXPECT_TRUE(inventory::ADODS_spbdtj()->isOpen());
    EXPECT_EQ(inventory::ADODS_spbdtj()->recordCount(), 0);

    // A number spelt in other case is the same goods, as the tables compare it.
    document("XS2407010001", "2024-07-01", "商品销售", {{"AB1", "大写", "个", 2, 2}, {"ab1", "小写", "个", 1, 1}});
    inventory::RebuildGoodsMovementStatistics("2024-07-01", "2024-07-31", "");
    EXPECT_EQ(table(), QStringList{"AB1|大写|个|型AB1|0|0|0|0|0|3|0|3|3"});
}

TEST_F(Statistics, TheTextNarrowsTheLinesByNumberOrNameLiterally)
{
    struct Case {
        const char* text;
        QStringList rows;
    };
    const Case cases[] = {
        {"   ", May},
        {"100", May},
        {" 1001 ", {Row1001}},
        // Only the line so named counts, not the goods' other lines.
        {"先录入", {"1001|先录入的名字|箱|型1001|10|4|0|4|10.1|0|0|0|0"}},
        {"改过", {"1001|改过的名字|个|型1001|10|0|0|0|0|2|0|2|20.02"}},
        {"宝宝'水", {Row1004}},
        {"'", {Row1004}},
        {"%", {}},
        {"无此商品", {}},
    };
    for (const Case& c : cases) {
        inventory::RebuildGoodsMovementStatistics("2024-05-01", "2024-05-31", c.text);
        EXPECT_EQ(table(), c.rows) << c.text;
    }
}

TEST_F(Statistics, AFailingRebuildLeavesTheLastRowsAndRaises)
{
    inventory::RebuildGoodsMovementStatistics("2024-05-01", "2024-05-31", "");
    // The fourth goods' row is refused, after three were written.
    s.exec("create trigger refuse before insert on [商品变动统计] when new.[商品编号]='1002' "
           "begin select raise(abort,'写入失败'); end");
    try {
        inventory::RebuildGoodsMovementStatistics("2024-04-01", "2024-05-31", "");
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("写入失败")) << e.message().toStdString();
    }
    EXPECT_EQ(table(), May);
    ASSERT_TRUE(inventory::ADODS_spbdtj()->isOpen());
    EXPECT_EQ(shown(), May);
}
