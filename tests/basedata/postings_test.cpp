/*
 * Checks the two postings that a document save makes, one to the cash book and one to the
 * warehouse stock. Both change running figures along with their rows, and both throw unless a
 * transaction is open.
 */
#include "basedata/postings.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "testshop.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QVariant value(TestShop& s, const QString& sql) { return s.conn().scalar(sql); }

} // namespace

TEST(CashBook, TheLineMovesItsAccountAndAMissingAccountStaysMissing)
{
    TestShop s;
    // Starting from 10.25, the payment of 30.5 leaves -20.25: an account may go below zero.
    s.conn().exec("update [帐户信息] set [累计余额]=10.25 where [现金及银行]='现金'");
    db::inTransaction(s.conn(), [] {
        basedata::PostCashBookLine({QDate(2024, 5, 2), "CJ2405020001", "现金", "采购进货", -*Money::parse("30.5"), "张三",
                                  "普通供货商", "备注"});
        basedata::PostCashBookLine({QDate(2024, 5, 2), "X1", "工商银行", "采购进货", *Money::parse("7"), "", "", ""});
    });
    EXPECT_EQ(value(s, "select [累计余额] from [帐户信息] where [现金及银行]='现金'").toDouble(), -20.25);
    // 工商银行 has no account row and none is made for it, yet its line is still entered in the cash
    // book.
    EXPECT_EQ(value(s, "select count(*) from [帐户信息]").toInt(), 1);
    EXPECT_EQ(value(s, "select group_concat([科目名称]||[金额], ' ') from [现金银行明细]").toString(), "现金-30.5 工商银行7.0");
}

TEST(WarehouseStock, AddsToTheRowOrMakesItAndKeepsThePriceFound)
{
    TestShop s;
    // The last three values are opening stock 5, quantity 2.5 and price 4.
    s.conn().exec("insert into [商品库存] values ('1001','主仓库',5,2.5,4)");
    db::inTransaction(s.conn(), [] {
        // The first and third postings bring 2.5 to 2.8 and leave the price at 4. The second finds
        // no row for 二仓 and makes one with opening stock 0, quantity -3 and its own price 9.
        basedata::PostWarehouseStock("1001", "主仓库", 0.2, *Money::parse("9"));
        basedata::PostWarehouseStock("1001", "二仓", -3, *Money::parse("9"));
        basedata::PostWarehouseStock("1001", "主仓库", 0.1, *Money::parse("8"));
    });
    EXPECT_EQ(value(s, "select group_concat([收货仓库]||'/'||[期初库存]||'/'||[数量]||'/'||[单价], ' ') "
                       "from (select * from [商品库存] order by rowid)").toString(),
              "主仓库/5.0/2.8/4.0 二仓/0.0/-3.0/9.0");
}

TEST(Postings, RefuseToRunOutsideATransaction)
{
    TestShop s;
    EXPECT_THROW(basedata::PostWarehouseStock("1001", "主仓库", 1, Money()), std::logic_error);
    EXPECT_THROW(basedata::PostCashBookLine({QDate(2024, 5, 2), "", "现金", "", Money(), "", "", ""}), std::logic_error);
    // The sum is zero only if neither refused call wrote anything before it threw.
    EXPECT_EQ(value(s, "select count(*) from [商品库存]").toInt() + value(s, "select count(*) from [现金银行明细]").toInt(), 0);
}
