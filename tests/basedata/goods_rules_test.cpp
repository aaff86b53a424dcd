/*
 * Checks how goods are numbered, saved and deleted and how categories are maintained, by calling
 * the rules directly and reading the tables back with SQL. GoodsShop supplies the database and
 * ready rows; validRecord supplies input that SaveGoods accepts, and the save tests then change
 * the fields they are about. SaveGoods yields a problem or nothing, so ASSERT_FALSE on it means
 * the goods were stored. DeleteGoods answers with the name of the table that refuses, or with an
 * empty string once the goods are gone.
 */
#include "basedata/goods.h"
#include "goodsshop.h"

#include <gtest/gtest.h>

using namespace basedata;

namespace {

// Prices, barcodes and opening stock are left unset, so saving this record as it stands adds no
// rows to their tables.
GoodsRecord validRecord(const QString& number = "0001")
{
    GoodsRecord r;
    r.categoryName = "奶粉";
    r.categoryId = 1;
    r.number = number;
    r.name = "婴儿奶粉";
    r.unit = "罐";
    r.minStock = "5";
    r.purchasePrice = Money::parse("88.5").value();
    r.salePrice = Money::parse("128").value();
    r.commission = Money::parse("2").value();
    return r;
}

} // namespace

TEST(GoodsNumber, NumberAfterTheLastOne)
{
    const struct {
        const char* last;
        const char* next;
    } cases[] = {
        {"0001", "0002"},   {"0099", "0100"},   {"0999", "1000"},     {"9999", "10000"},
        {"00123", "00124"}, {"7", "0008"},      {"99999", "100000"},  {"A100", ""},
        {"", ""},           {"12 3", ""},       {"2147483647", "2147483648"},
        {"6901234567890", "6901234567891"},     {"99999999999999999999", "100000000000000000000"},
    };
    // At least four digits come out and a longer width is kept: 7 gives 0008, 00123 gives 00124,
    // while 9999 grows to 10000. The last cases exceed 32 and 64 bits, so the result must not
    // depend on the range of an integer type. Empty text, or text with a non-digit in it, gives an
    // empty string.
    for (const auto& c : cases) EXPECT_EQ(NumberAfter(c.last), QString(c.next)) << c.last;
    // Empty text passes as all digits, so a caller that needs a number has to test for emptiness
    // as well.
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_FALSE(IsAllDigits("１２"));   // full-width digits are not digits here
}

TEST(GoodsNumber, TheGoodsAddedLastDecidesNotTheLargestNumber)
{
    GoodsShop s;
    EXPECT_EQ(NextGoodsNumber(), "0001");
    s.goods("0500");
    s.goods("0042");
    // 0042 was added after 0500 and decides, giving 0043; the larger number plays no part.
    EXPECT_EQ(NextGoodsNumber(), "0043");
    s.goods("A100");
    // A100 cannot be counted up, and the search does not go back to the numeric goods before it,
    // so no number is proposed.
    EXPECT_EQ(NextGoodsNumber(), "");
    s.goods("6901234567890");   // a barcode used as goods number
    EXPECT_EQ(NextGoodsNumber(), "6901234567891");
}

TEST(GoodsSave, AddWithOpeningStockBooksBothStockColumnsAndTheWarehouseRow)
{
    GoodsShop s;
    GoodsRecord r = validRecord();
    r.minStock = "1.23456";
    r.openingStock = true;
    r.openingQuantity = "12.5";
    r.openingCost = Money::parse("80").value();
    r.warehouse = "主仓库";
    ASSERT_FALSE(SaveGoods(r, true));

    // The minimum stock is rounded to four decimals: 1.23456 is stored as 1.2346.
    EXPECT_EQ(s.value("select [最低库存] from [商品信息]").toDouble(), 1.2346);
    EXPECT_EQ(s.value("select [库存数量] from [商品信息]").toDouble(), 12.5);
    EXPECT_EQ(s.value("select [成本价] from [商品信息]").toDouble(), 80);
    // 最近进价 takes the record's purchase price, while 成本价 above takes the opening cost of 80.
    EXPECT_EQ(s.value("select [最近进价] from [商品信息]").toDouble(), 88.5);
    EXPECT_EQ(s.value("select [禁用] from [商品信息]").toString(), "否");
    EXPECT_EQ(s.value("select [销售总数]+[销售总额] from [商品信息]").toDouble(), 0);
    EXPECT_TRUE(s.value("select [进货日期] from [商品信息]").isNull());
    EXPECT_EQ(s.count("select count(*) from [商品库存] where [商品编号]='0001' and [收货仓库]='主仓库' "
                      "and [期初库存]=12.5 and [数量]=12.5 and [单价]=80"), 1);

    // Ticked with 0 still writes the row; not ticked writes none and costs 0.
    GoodsRecord zero = validRecord("0002");
    zero.openingStock = true;
    // An empty quantity counts as 0 and is not refused as a bad number.
    zero.openingQuantity = "";
    zero.openingCost = Money::parse("80").value();
    zero.warehouse = "主仓库";
    ASSERT_FALSE(SaveGoods(zero, true));
    EXPECT_EQ(s.count("select count(*) from [商品库存] where [商品编号]='0002' and [期初库存]=0 and [数量]=0"), 1);
    GoodsRecord none = validRecord("0003");
    none.openingCost = Money::parse("80").value();   // left from a tick that was cleared
    ASSERT_FALSE(SaveGoods(none, true));
    EXPECT_EQ(s.count("select count(*) from [商品库存] where [商品编号]='0003'"), 0);
    // Both columns are 0 although openingCost still holds 80: the cost counts only when
    // openingStock is set.
    EXPECT_EQ(s.value("select [库存数量]+[成本价] from [商品信息] where [商品编号]='0003'").toDouble(), 0);
}

TEST(GoodsSave, ChangeLeavesStockCostSalesAndDisabledAlone)
{
    GoodsShop s;
    s.goods("0001", 1, "是");
    // Matches the 7 in stock at cost 3.5 that the goods row itself carries, so a change to either
    // table would show below.
    s.conn().exec("insert into [商品库存] values ('0001','主仓库',7,7,3.5)");
    GoodsRecord r = validRecord();
    r.name = "改名奶粉";
    r.minStock = "";
    r.openingStock = true;   // an edit never books opening stock
    r.openingQuantity = "99";
    ASSERT_FALSE(SaveGoods(r, false));
    EXPECT_EQ(s.value("select [商品名称] from [商品信息]").toString(), "改名奶粉");
    EXPECT_EQ(s.value("select [最低库存] from [商品信息]").toDouble(), 0);
    EXPECT_EQ(s.value("select [禁用] from [商品信息]").toString(), "是");
    EXPECT_EQ(s.value("select [库存数量] from [商品信息]").toDouble(), 7);
    EXPECT_EQ(s.value("select [成本价] from [商品信息]").toDouble(), 3.5);
    // The record brings a purchase price of 88.5, yet the last purchase price stays at 3 after an
    // edit.
    EXPECT_EQ(s.value("select [最近进价] from [商品信息]").toDouble(), 3);
    EXPECT_EQ(s.value("select [销售总数] from [商品信息]").toDouble(), 2);
    EXPECT_EQ(s.count("select count(*) from [商品库存] where [数量]=7"), 1);
}

TEST(GoodsSave, BadInputNamesItsBoxAndWritesNothing)
{
    GoodsShop s;
    s.goods("0009", 1, "是");   // disabled goods still hold their number
    const struct {
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // on the record alone.
        void (*spoil)(GoodsRecord&);
        GoodsBox box;
        const char* message;
    } cases[] = {
        {[](GoodsRecord& r) { r.categoryName = " "; }, GoodsBox::Category, "所属类别不能为空！"},
        {[](GoodsRecord& r) { r.number = ""; }, GoodsBox::Number, "商品编号不能为空！"},
        {[](GoodsRecord& r) { r.name = "  "; }, GoodsBox::Name, "商品名称不能为空！"},
        {[](GoodsRecord& r) { r.unit = ""; }, GoodsBox::Unit, "单位不能为空！"},
        {[](GoodsRecord& r) { r.number = " 0009 "; }, GoodsBox::Number, "商品编号已经存在请重新输入！"},
        {[](GoodsRecord& r) { r.minStock = "1.2.3"; }, GoodsBox::MinStock, "库存下限不是有效的数字！"},
        {[](GoodsRecord& r) { r.minStock = "."; }, GoodsBox::MinStock, "库存下限不是有效的数字！"},
        // Beyond the range of numbers: once stored wrapped round, or ended the program.
        {[](GoodsRecord& r) { r.minStock = QString(36, '9'); }, GoodsBox::MinStock, "库存下限不是有效的数字！"},
        {[](GoodsRecord& r) { r.minStock = "1e-400"; }, GoodsBox::MinStock, "库存下限不是有效的数字！"},
        {[](GoodsRecord& r) { r.openingStock = true; r.openingQuantity = "1e400"; r.warehouse = "主仓库"; },
         GoodsBox::OpeningQuantity, "期初库存不是有效的数字！"},
        {[](GoodsRecord& r) { r.openingStock = true; r.openingQuantity = "1..5"; r.warehouse = "主仓库"; },
         GoodsBox::OpeningQuantity, "期初库存不是有效的数字！"},
        {[](GoodsRecord& r) { r.openingStock = true; r.openingQuantity = "3"; }, GoodsBox::Warehouse,
         "存放仓库不能为空！"},
    };
    // Each case starts from a fresh valid record and spoils it in one way. Prices and barcodes are
    // filled in so that a save that stops too late would leave rows in their tables, which the
    // counts after the loop would reveal.
    for (const auto& c : cases) {
        GoodsRecord r = validRecord();
        r.prices = DefaultSalePrices();
        r.barcodes = QStringList{"123"};
        c.spoil(r);
        const auto problem = SaveGoods(r, true);
        ASSERT_TRUE(problem) << c.message;
        EXPECT_EQ(problem->message, QString(c.message));
        EXPECT_EQ(problem->box, c.box) << c.message;
        // Only the duplicate number is a warning. An empty number points at the same box, but its
        // trimmed text is not 0009, so false is expected there. The spaces around 0009 show that
        // the number is trimmed before it is looked up.
        EXPECT_EQ(problem->warning, c.box == GoodsBox::Number && r.number.trimmed() == "0009") << c.message;
    }
    EXPECT_EQ(s.count("select count(*) from [商品信息]"), 1);
    EXPECT_EQ(s.count("select count(*) from [商品库存]") + s.count("select count(*) from [商品售价]")
                  + s.count("select count(*) from [商品条码]"), 0);
}

TEST(GoodsSave, PricesAndBarcodesGoWithTheGoodsAndLeftoversAreNotInherited)
{
    GoodsShop s;
    // Rows an earlier goods of the same number left behind.
    s.conn().exec("insert into [商品售价] ([商品编号],[售价列表],[售价]) values ('0001','旧价',99)");
    s.conn().exec("insert into [商品条码] values ('0001','OLD-CODE')");
    GoodsRecord r = validRecord();
    // The add clears what is stored under the number even though the record brings no prices or
    // barcodes of its own. Otherwise the new goods would take over the price of 99 and OLD-CODE.
    ASSERT_FALSE(SaveGoods(r, true));
    EXPECT_EQ(s.count("select count(*) from [商品售价]") + s.count("select count(*) from [商品条码]"), 0);

    r.prices = DefaultSalePrices();
    (*r.prices)[1] = {"会员价", Money::parse("9.9").value()};
    r.barcodes = QStringList{"A1", "B2"};
    ASSERT_FALSE(SaveGoods(r, false));
    EXPECT_EQ(s.count("select count(*) from [商品售价] where [商品编号]='0001'"), 5);
    EXPECT_EQ(s.value("select [售价] from [商品售价] where [售价列表]='会员价'").toDouble(), 9.9);
    EXPECT_EQ(LoadBarcodes("0001"), (QStringList{"A1", "B2"}));

    r.barcodes = QStringList{};   // an emptied list removes every extra barcode
    r.prices.reset();             // prices not opened: left as they are
    ASSERT_FALSE(SaveGoods(r, false));
    EXPECT_EQ(s.count("select count(*) from [商品条码]"), 0);
    // The unset price list keeps its five rows, whereas the list of barcodes that was set but
    // empty removed both of its rows.
    EXPECT_EQ(LoadSalePrices("0001").size(), 5);
}

TEST(GoodsDelete, AnyBusinessLineRefusesAndAPlainGoodsGoesWithItsRows)
{
    GoodsShop s;
    const char* const tables[] = {"报损单明细", "报溢单明细", "拆分单明细", "调拨单明细", "兑换商品记录", "单据明细",
                                  "捆绑单明细", "拆分单", "捆绑单", "盘点商品", "会员挂帐单明细"};
    for (const char* t : tables) {
        s.goods("X");
        // Has to be read right after the goods is inserted, since the insert into the business
        // table below changes the last row id.
        const qint64 id = s.conn().lastInsertRowId();
        s.conn().exec(QStringLiteral("insert into [%1] ([商品编号]) values ('X')").arg(QString::fromUtf8(t)));
        EXPECT_EQ(DeleteGoods(id, "X"), QString::fromUtf8(t));
        EXPECT_EQ(s.count("select count(*) from [商品信息]"), 1) << t;
        // Both tables are emptied so that in the next pass only the next table can refuse, and the
        // goods count is again exactly 1.
        s.conn().exec(QStringLiteral("delete from [%1]").arg(QString::fromUtf8(t)));
        s.conn().exec("delete from [商品信息]");
    }

    s.goods("0001");
    const qint64 id = s.conn().lastInsertRowId();
    s.goods("0002");
    // Two goods get one row each in the dependent tables, so the checks show that the delete takes
    // the rows of 0001 and leaves those of 0002.
    for (const char* n : {"0001", "0002"}) {
        const db::Params p{{"b", n}};
        s.conn().exec("insert into [商品库存] values (:b,'主仓库',5,5,1)", p);
        s.conn().exec("insert into [商品售价] ([商品编号],[售价列表],[售价]) values (:b,'售价1',1)", p);
        s.conn().exec("insert into [商品条码] values (:b,:b)", p);
    }
    EXPECT_EQ(DeleteGoods(id, "0001"), "");
    for (const char* t : {"商品信息", "商品库存", "商品售价", "商品条码"}) {
        EXPECT_EQ(s.count(QStringLiteral("select count(*) from [%1] where [商品编号]='0001'").arg(QString::fromUtf8(t))), 0) << t;
        EXPECT_EQ(s.count(QStringLiteral("select count(*) from [%1] where [商品编号]='0002'").arg(QString::fromUtf8(t))), 1) << t;
    }
}

TEST(Categories, AddRenameAndTheDeleteRefusals)
{
    GoodsShop s;
    const qint32 milk = AddCategory("奶粉", 0);
    const qint32 stage1 = AddCategory("一段", milk);
    EXPECT_EQ(s.value("select [父结点] from [商品类型] where [编号]=:b", {{"b", stage1}}).toInt(), milk);
    RenameCategory(stage1, "1段");
    EXPECT_EQ(CategoryName(stage1), "1段");
    EXPECT_EQ(CategoryName(999), "");

    // The flag is true for milk, which has stage1 under it, and false for stage1, which has no
    // children; that second call gets as far as the goods and is refused because of them.
    EXPECT_EQ(DeleteCategory(milk, true), CategoryRefusal::HasChildren);
    s.goods("0001", stage1, "是");   // disabled goods count too
    EXPECT_EQ(DeleteCategory(stage1, false), CategoryRefusal::HasGoods);
    EXPECT_EQ(s.count("select count(*) from [商品类型]"), 2);
    s.conn().exec("delete from [商品信息]");
    EXPECT_EQ(DeleteCategory(stage1, false), CategoryRefusal::None);
    EXPECT_EQ(s.count("select count(*) from [商品类型]"), 1);
}
