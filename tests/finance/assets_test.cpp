/*
 * Tests fixed asset movements and the opening entry, which share the table [固定资产]. Increases and
 * decreases append signed rows, whereas the opening is a single row that is rewritten until the
 * first movement exists. Refusals are flattened into short texts so that message and severity are
 * compared together.
 */
#include "finance/assets.h"
#include "postingshop.h"

#include <gtest/gtest.h>

namespace {

// No refusal becomes an empty text, so success is compared with "".
QString told(const std::optional<finance::Refusal<finance::AssetBox>>& r)
{
    return r ? r->message + (r->warning ? "|warning" : "|error") : QString();
}

QStringList assetRows(ShopFixture& s)
{
    // Amounts are printed with two decimals to keep the comparison independent of how the database
    // shows a number.
    return s.rows("select [发生日期],[类型],printf('%.2f',[金额]),[经办人],[附加说明] from [固定资产] order by rowid");
}

} // namespace

TEST(Assets, IncreaseAndDecreaseAreSignedRowsWithoutLimit)
{
    ShopFixture s(false);
    EXPECT_EQ(told(finance::IncreaseAssets({Today, yuan("30"), "张三", " 电脑 "})), "");
    // Taking 50 after adding 30 leaves -20 in total and is accepted: there is no check against
    // what is there. The amount is given as positive and stored as -50.
    EXPECT_EQ(told(finance::DecreaseAssets({Today, yuan("50"), "李四", QString()})), "");
    EXPECT_EQ(told(finance::DecreaseAssets({Today, Money(), "李四", ""})), "金额不能为零！|error");
    EXPECT_EQ(told(finance::IncreaseAssets({Today, yuan("1"), "", ""})), "请选择经办人！|warning");
    EXPECT_EQ(assetRows(s), QStringList({"2024-05-02|资产增加|30.00|张三|电脑", "2024-05-02|资产减少|-50.00|李四|"}));
    // The decrease passed a null QString as its remark, which must be stored as an empty text.
    EXPECT_EQ(s.value("select count(*) from [固定资产] where [附加说明] is null").toInt(), 0);
}

TEST(Assets, OpeningIsInsertedUpdatedAndRefusedOnceMovementsExist)
{
    ShopFixture s(false);
    EXPECT_EQ(finance::AssetOpeningRefusal(), "");
    // Without an opening row the read gives an empty optional, not a zero amount.
    EXPECT_FALSE(finance::ReadAssetOpening());
    EXPECT_EQ(told(finance::SetAssetOpening(QDate(2024, 1, 1), Money(), "")), "金额不能为零！|error");
    EXPECT_EQ(told(finance::SetAssetOpening(QDate(2024, 1, 1), yuan("1000"), " 店面 ")), "");
    const auto row = finance::ReadAssetOpening();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->amount, yuan("1000"));
    EXPECT_EQ(row->remark, "店面");
    // Updated, dated today again: still the one row.
    EXPECT_EQ(told(finance::SetAssetOpening(Today, yuan("1200.5"), "装修")), "");
    EXPECT_EQ(assetRows(s), QStringList({"2024-05-02|期初资产|1200.50||装修"}));

    const QString refused = "固定资产已经存在资产增加或减少，不能再建期初帐！";
    // A single decrease is enough to close the opening for good; the earlier successful update
    // shows that the opening row itself does not.
    ASSERT_EQ(told(finance::DecreaseAssets({Today, yuan("1"), "张三", ""})), "");
    EXPECT_EQ(finance::AssetOpeningRefusal(), refused);
    EXPECT_EQ(told(finance::SetAssetOpening(Today, yuan("5"), "")), refused + "|warning");
    // The opening and the decrease make two rows, so the refused call neither added nor removed
    // one.
    EXPECT_EQ(s.count("固定资产"), 2);

    // Refused as well when the opening row is absent.
    s.exec("delete from [固定资产] where [类型]='期初资产'");
    // The refusal depends on the movement that is still there, not on finding an opening row.
    EXPECT_EQ(told(finance::SetAssetOpening(Today, yuan("5"), "")), refused + "|warning");
    EXPECT_EQ(s.count("固定资产"), 1);
}
