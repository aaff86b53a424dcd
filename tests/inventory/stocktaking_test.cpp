#include "inventory/stocktaking.h"
#include "inventoryshop.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace inventory;

namespace {

// 1001 held in both warehouses; 1002 with a goods total that does not add
// up; 1003 held only in 分仓库; 1004 in 主仓库, never counted.
struct StocktakingRules : ::testing::Test {
    InventoryShop s{false};
    StocktakingRules()
    {
        s.goods("1001", 10, 2);
        s.goods("1002", 99, 3);
        s.goods("1003", 5, 4);
        s.goods("1004", 7, 5);
        s.stockRow("1001", "主仓库", 6);
        s.stockRow("1001", "分仓库", 4);
        s.stockRow("1002", "主仓库", 3);
        s.stockRow("1002", "分仓库", 2);
        s.stockRow("1003", "分仓库", 5);
        s.stockRow("1004", "主仓库", 7);
    }
    // Goods counted into the buffer: number, book quantity, count.
    void count(const QList<std::tuple<const char*, double, double>>& lines)
    {
        for (const auto& [goods, book, counted] : lines)
            ASSERT_TRUE(AddCountedGoods(goods, QStringLiteral("商品") + goods, book, counted));
    }
    StocktakingSave newSave(const QString& warehouse = " 主仓库 ")
    {
        StocktakingSave v;
        v.date = QDate(2024, 5, 6);
        v.warehouse = warehouse;
        v.operatorName = "王五";
        v.remark = " 月底盘点 ";
        return v;
    }
    StocktakingSave continued(const QString& number, const QString& remark)
    {
        StocktakingSave v = newSave();
        v.isNew = false;
        v.number = number;
        v.remark = remark;
        return v;
    }
    QStringList lines(const QString& number)
    {
        return s.rows("select [盘点时间],[商品编号],[商品名称],[单位],[规格型号],[颜色],[盘点数量],[库存数量],[数量差值],"
                      "[仓库名称],[盘点] from [盘点商品] where [盘点单号]=:n order by rowid",
                      {{"n", number}});
    }
    QString header(const QString& number)
    {
        return s.rows("select * from [盘点单] where [盘点单号]=:n", {{"n", number}}).join(';');
    }
    // Every table the apply may write, as rows.
    QStringList tables()
    {
        return s.rows("select [商品编号],[收货仓库],[期初库存],[数量],[单价] from [商品库存] order by rowid")
               + s.rows("select [商品编号],[库存数量],[成本价] from [商品信息] order by rowid")
               + s.rows("select * from [盘点单] order by rowid") + s.rows("select * from [盘点商品] order by rowid");
    }
};

} // namespace

TEST_F(StocktakingRules, ANewSaveDrawsTheNumberAndWritesTheBufferInGoodsOrderWithTheGoodsFactsOfNow)
{
    count({{"1002", 3, 3.3}, {"1001", 6, 5.9}});
    // 规格型号 and 颜色 are read as the save runs; a goods gone leaves them empty.
    s.exec("update [商品信息] set [规格型号]='小号',[颜色]='蓝' where [商品编号]='1002'");
    ASSERT_TRUE(AddCountedGoods("1004", "商品1004", 7, -2));
    s.exec("delete from [商品信息] where [商品编号]='1004'");
    const QString first = SaveStocktaking(newSave());
    EXPECT_EQ(first, "PD2405060001");
    EXPECT_EQ(header(first), "PD2405060001|2024-05-06|主仓库|待应用|王五|月底盘点");
    EXPECT_EQ(lines(first), (QStringList{"2024-05-06|1001|商品1001|个|大号|白|5.9|6|-0.1|主仓库|0",
                                         "2024-05-06|1002|商品1002|个|小号|蓝|3.3|3|0.3|主仓库|0",
                                         "2024-05-06|1004|商品1004|个|||-2|7|-9|主仓库|0"}));
    EXPECT_EQ(SaveStocktaking(newSave()), "PD2405060002");
    EXPECT_EQ(NextStocktakingNumber(QDate(2024, 5, 6)), "PD2405060003");
    EXPECT_EQ(NextStocktakingNumber(QDate(2024, 5, 7)), "PD2405070001");
}

TEST_F(StocktakingRules, TheRefusalsOfASaveComeInTheirOrder)
{
    struct Case {
        const char* warehouse;
        int goods;
        QString refusal;
    };
    for (const Case& c : {Case{"", 0, "请选择盘点仓库！"}, Case{"  ", 2, "请选择盘点仓库！"},
                          Case{"主仓库", 0, "请录入盘点商品！"}, Case{"主仓库", 1, ""}})
        EXPECT_EQ(CheckStocktakingSave(newSave(c.warehouse), c.goods), c.refusal) << c.warehouse << c.goods;
}

TEST_F(StocktakingRules, AContinuedCountKeepsItsBookQuantitiesAndItsSaveReplacesTheLinesAndTheRemarkOnly)
{
    count({{"1001", 6, 8}, {"1002", 3, 1}});
    const QString pd = SaveStocktaking(newSave());
    EXPECT_TRUE(CountedGoods().size() == 2);   // the window empties the buffer, not the save
    ClearCount();
    s.exec("update [商品库存] set [数量]=50");   // the stored book quantities come back, not today's

    const StocktakingHeader h = ContinueStocktaking(pd);
    EXPECT_EQ(h.number, pd);
    EXPECT_EQ(h.date, "2024-05-06");
    EXPECT_EQ(h.warehouse, "主仓库");
    EXPECT_EQ(h.operatorName, "王五");
    EXPECT_EQ(h.remark, "月底盘点");
    const QList<CountLine> back = CountedGoods();
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].goodsNumber, "1001");
    EXPECT_EQ(back[0].book, 6);
    EXPECT_EQ(back[0].count, 8);
    EXPECT_EQ(back[1].model, "大号");

    // A goods taken out of the buffer leaves the document; another count replaces the old one.
    RemoveCountedGoods("1001");
    ChangeCount("1002", 2.5);
    StocktakingSave again = continued(pd, " 复盘 ");
    again.operatorName = "李四";
    again.date = QDate(2024, 6, 1);
    EXPECT_EQ(SaveStocktaking(again), pd);
    EXPECT_EQ(header(pd), pd + "|2024-05-06|主仓库|待应用|王五|复盘");
    EXPECT_EQ(lines(pd), QStringList{"2024-05-06|1002|商品1002|个|大号|白|2.5|3|-0.5|主仓库|0"});
    EXPECT_EQ(s.count("盘点单"), 1);
}

TEST_F(StocktakingRules, AContinuedCountWhoseDocumentWentOrWasAppliedIsRefusedWithNothingWritten)
{
    count({{"1001", 6, 8}});
    const QString pd = SaveStocktaking(newSave());
    ContinueStocktaking(pd);
    DeleteStocktaking(pd);
    try {
        SaveStocktaking(continued(pd, "迟到的"));
        FAIL() << "saved under no header";
    } catch (const StocktakingRefusal& e) {
        EXPECT_EQ(e.message(), "盘点单据[" + pd + "]已被删除！");
    }
    EXPECT_EQ(s.count("盘点单"), 0);
    EXPECT_EQ(s.count("盘点商品"), 0);
    EXPECT_THROW(ContinueStocktaking(pd), StocktakingRefusal);

    const QString applied = SaveStocktaking(newSave());
    ContinueStocktaking(applied);
    ChangeCount("1001", 1);
    ASSERT_EQ(ApplyStocktaking(applied), ApplyOutcome::Applied);
    const QStringList before = tables();
    for (auto attempt : {std::function<void()>([&] { SaveStocktaking(continued(applied, "再存")); }),
                         std::function<void()>([&] { ContinueStocktaking(applied); })}) {
        try {
            attempt();
            ADD_FAILURE() << "an applied count went on";
        } catch (const StocktakingRefusal& e) {
            EXPECT_EQ(e.message(), "该盘点单据已生效，不能继续盘点！");
        }
    }
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(CountedGoods().value(0).count, 1);   // the buffer as it was
}

TEST_F(StocktakingRules, TheApplySetsEachCountedRowToTheCountAndEachTotalToItsSumOverAllWarehouses)
{
    // 1001 counted 8 (its row sold down to 5 since), 1002 counted below nothing,
    // 1003 counted where it has no row; 1004 not counted.
    count({{"1001", 6, 8}, {"1002", 3, -1}, {"1003", 0, 2}});
    const QString pd = SaveStocktaking(newSave());
    s.exec("update [商品库存] set [数量]=5 where [商品编号]='1001' and [收货仓库]='主仓库'");
    s.exec("update [商品信息] set [库存数量]=1234 where [商品编号]='1004'");

    EXPECT_EQ(ApplyStocktaking(pd), ApplyOutcome::Applied);
    struct Row {
        const char* goods;
        const char* main;     // 期初库存|数量|单价 of its 主仓库 row
        const char* branch;   // of its 分仓库 row
        double total;
    };
    for (const Row& r : {Row{"1001", "0|8|1", "0|4|1", 12}, Row{"1002", "0|-1|1", "0|2|1", 1},
                         Row{"1003", "0|2|0", "0|5|1", 7}, Row{"1004", "0|7|1", "", 1234}}) {
        EXPECT_EQ(s.warehouseRow(r.goods, "主仓库"), QString::fromUtf8(r.main)) << r.goods;
        EXPECT_EQ(s.warehouseRow(r.goods, "分仓库"), QString::fromUtf8(r.branch)) << r.goods;
        EXPECT_EQ(s.stock(r.goods), r.total) << r.goods;
    }
    EXPECT_EQ(s.rows("select [成本价] from [商品信息] order by rowid"), (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(header(pd), pd + "|2024-05-06|主仓库|已应用|王五|月底盘点");
    EXPECT_EQ(s.rows("select distinct [盘点] from [盘点商品]"), QStringList{"1"});
    for (const char* untouched : {"单据汇总", "单据明细", "现金银行明细", "报损单", "报溢单"})
        EXPECT_EQ(s.count(untouched), 0) << untouched;

    // Never twice, even when the window still lists it as pending; a document gone changes nothing.
    s.exec("update [商品库存] set [数量]=3 where [商品编号]='1001' and [收货仓库]='主仓库'");
    const QStringList after = tables();
    EXPECT_EQ(ApplyStocktaking(pd), ApplyOutcome::AlreadyApplied);
    EXPECT_EQ(ApplyStocktaking("PD2405069999"), ApplyOutcome::Missing);
    EXPECT_EQ(tables(), after);

    // Deleting an applied count leaves the stock as the apply set it.
    DeleteStocktaking(pd);
    EXPECT_EQ(s.count("盘点单"), 0);
    EXPECT_EQ(s.count("盘点商品"), 0);
    EXPECT_EQ(s.warehouseRow("1002", "主仓库"), "0|-1|1");
}

TEST_F(StocktakingRules, AnApplyThatFailsPartWayChangesNothingAndStaysPending)
{
    count({{"1001", 6, 8}, {"1002", 3, 1}, {"1003", 0, 2}});
    const QString pd = SaveStocktaking(newSave());
    const QStringList before = tables();
    // 1001 is written before 1002's total is refused.
    s.exec("create trigger [refuse] before update on [商品信息] when new.[商品编号]='1002' "
           "begin select raise(abort, '商品信息被锁定'); end");
    try {
        ApplyStocktaking(pd);
        FAIL() << "applied through the refusal";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("商品信息被锁定")) << e.message().toStdString();
    }
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(ReadStocktaking(pd)->state, PendingCount);
    s.exec("drop trigger [refuse]");
    EXPECT_EQ(ApplyStocktaking(pd), ApplyOutcome::Applied);

    // A save refused part-way leaves neither a header nor a line.
    s.exec("create trigger [refuse] before insert on [盘点商品] when new.[商品编号]='1002' "
           "begin select raise(abort, '盘点商品被锁定'); end");
    EXPECT_THROW(SaveStocktaking(newSave()), db::DbError);
    EXPECT_EQ(s.count("盘点单"), 1);
    EXPECT_EQ(NextStocktakingNumber(QDate(2024, 5, 6)), "PD2405060002");
}

TEST_F(StocktakingRules, TheUncountedListHoldsTheWarehouseRowsTheCountLeftOutOrphansIncluded)
{
    s.stockRow("1005", "主仓库", 0);   // a row held at nothing, its goods gone from [商品信息]
    s.stockRow("1000", "主仓库", 0);
    s.goods("1000", 0, 1);
    s.exec("insert into [未盘商品] ([商品编号]) values ('上次的')");
    count({{"1001", 6, 6}});
    const QString pd = SaveStocktaking(newSave());
    const auto uncounted = [&] {
        return s.rows("select * from [未盘商品] order by rowid");
    };
    EXPECT_EQ(BuildUncountedGoods(pd), 4);
    // In table order, only 主仓库, the orphan with its number, quantity and warehouse.
    EXPECT_EQ(uncounted(), (QStringList{"1002|商品1002|个|大号|白|3|主仓库", "1004|商品1004|个|大号|白|7|主仓库",
                                        "1005|||||0|主仓库", "1000|商品1000|个|大号|白|0|主仓库"}));

    // A count of every row gives an empty list; a document gone is refused with its message.
    ClearCount();
    count({{"1002", 3, 3}, {"1004", 7, 7}, {"1000", 0, 0}, {"1001", 6, 6}});
    ASSERT_TRUE(!AddCountedGoods("1005", "商品1005", 0, 0));   // no goods row: it cannot be counted
    s.exec("insert into [临时盘点商品] ([商品编号],[商品名称],[库存数量],[盘点数量]) values ('1005','',0,0)");
    const QString all = SaveStocktaking(newSave());
    EXPECT_EQ(BuildUncountedGoods(all), 0);
    EXPECT_TRUE(uncounted().isEmpty());
    EXPECT_THROW(BuildUncountedGoods("PD2405069999"), StocktakingRefusal);
}
