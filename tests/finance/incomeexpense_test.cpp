/*
 * Posts income and expense entries, rebuilds their summary and edits the item lists, all without a
 * window. A test builds its own shop, calls the finance functions and reads the tables back as
 * text rows. One posting touches the entry table, the cash book and the account's balance, and the
 * tests check that these move together or not at all. The functions take no connection, so the
 * shop has to be alive while they run.
 */
#include "finance/incomeexpense.h"
#include "platform/db/dberror.h"
#include "postingshop.h"

#include <gtest/gtest.h>

namespace {

using finance::EntryKind;

// The amount is given unsigned for both kinds; PostEntry sets the sign. The blanks around the note
// are there to be trimmed: the rows read back show 五月 without them.
finance::IncomeExpenseEntry entry(const char* item, const char* amount, QDate date = Today, const char* account = "现金")
{
    return {date, QString::fromUtf8(item), yuan(amount), "张三", QString::fromUtf8(account), " 五月 ", "超级用户"};
}

// Reads in rowid order, so expected lists follow the order of writing. Amounts are printed with
// two decimals to compare as text.
struct EntryShop : PostingShop {
    QStringList entries()
    {
        return rows("select [日期],[项目名称],[项目类型],printf('%.2f',[金额]),[经办人],[操作员],[帐户名称],[备注] "
                    "from [费用收入] order by rowid");
    }
    QStringList summary()
    {
        return rows("select [项目名称],printf('%.2f',[总金额]),[项目类型],[附加说明] from [费用收入汇总] order by rowid");
    }
};

} // namespace

TEST(IncomeExpenseEntries, AnExpenseAndAnIncomeRowByRow)
{
    EntryShop shop;
    // A result that tests false means the entry was posted; a refusal comes back as a value with
    // its message.
    EXPECT_FALSE(finance::PostEntry(EntryKind::Expense, entry("房租", "100")));
    EXPECT_FALSE(finance::PostEntry(EntryKind::Income, entry("废品", "100", Today, "工商银行")));
    EXPECT_EQ(shop.entries(), (QStringList{"2024-05-02|房租|费用|-100.00|张三|超级用户|现金|五月",
                                           "2024-05-02|废品|收入|100.00|张三|超级用户|工商银行|五月"}));
    // The cash line names the item in its note, and the entry's own note 五月 does not reach it.
    EXPECT_EQ(shop.newLines(), (QStringList{"2024-05-02||现金|费用付款|-100.00|张三||[名目:房租]",
                                            "2024-05-02||工商银行|收入收款|100.00|张三||[名目:废品]"}));
    // Cash falls from 50 to -50: a posting may overdraw an account. The bank rises from 100 to
    // 200.
    EXPECT_EQ(shop.balances(), (QStringList{"现金|-50.00", "工商银行|200.00"}));
    EXPECT_TRUE(shop.unbalanced().isEmpty());
}

TEST(IncomeExpenseEntries, OnlyAZeroAmountAndAMissingAccountAreRefused)
{
    EntryShop shop;
    const auto zero = finance::PostEntry(EntryKind::Expense, entry("房租", "0"));
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->message, "金额不能为零！");
    EXPECT_FALSE(zero->warning);
    const auto gone = finance::PostEntry(EntryKind::Income, entry("房租", "5", Today, "建设银行"));
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->box, finance::EntryBox::Account);
    EXPECT_TRUE(shop.entries().isEmpty());
    EXPECT_TRUE(shop.newLines().isEmpty());

    // Empty item and handler are written as empty texts; a negative amount passes.
    finance::IncomeExpenseEntry blank{Today, QString(), yuan("-3"), QString(), "现金", QString(), "超级用户"};
    // An expense flips the sign, so -3 is stored as 3.00 and raises cash from 50 to 53.
    EXPECT_FALSE(finance::PostEntry(EntryKind::Expense, blank));
    EXPECT_EQ(shop.entries(), QStringList{"2024-05-02||费用|3.00||超级用户|现金|"});
    // In SQL a comparison with '' is not true for NULL, so the count of 1 proves that the null
    // strings were stored as empty texts.
    EXPECT_EQ(shop.value("select count(*) from [费用收入] where [项目名称]='' and [经办人]=''").toInt(), 1);
    EXPECT_EQ(shop.balances(), (QStringList{"现金|53.00", "工商银行|100.00"}));
}

TEST(IncomeExpenseEntries, AFailedBalanceUpdateWritesNeitherTheEntryNorItsLine)
{
    EntryShop shop;
    // 50 - 60 = -10 sets the trigger off. The failure surfaces as an exception, not as a refusal,
    // and whatever was written before it has to be rolled back.
    shop.exec("create trigger fail_balance before update on [帐户信息] when new.[累计余额]<0 "
              "begin select raise(abort, '写入失败'); end");
    EXPECT_THROW(finance::PostEntry(EntryKind::Expense, entry("房租", "60")), db::DbError);
    EXPECT_TRUE(shop.entries().isEmpty());
    EXPECT_TRUE(shop.newLines().isEmpty());
    EXPECT_EQ(shop.balances(), (QStringList{"现金|50.00", "工商银行|100.00"}));
}

TEST(IncomeExpenseSummary, RebuiltPerItemCaseByCase)
{
    EntryShop shop;
    // 杂项 stands in both lists with different notes, so the note in a summary row tells which list
    // it was taken from.
    shop.exec("insert into [费用项目] ([类型名称],[附加说明]) values ('房租','每月'),('杂项','费用杂项')");
    shop.exec("insert into [收入项目] ([类型名称],[附加说明]) values ('杂项','收入杂项'),('废品','卖废品')");
    const QDate may1(2024, 5, 1), may3(2024, 5, 3), june(2024, 6, 1);
    finance::PostEntry(EntryKind::Expense, entry("房租", "30", may1));
    finance::PostEntry(EntryKind::Expense, entry("房租", "20", may3));
    finance::PostEntry(EntryKind::Expense, entry("杂项", "10", may1));
    finance::PostEntry(EntryKind::Income, entry("杂项", "25", may3));   // newest: types the row
    finance::PostEntry(EntryKind::Income, entry("废品", "7", may1));
    finance::PostEntry(EntryKind::Income, entry("废品", "1000", june)); // outside the range
    // The entries of a deleted item still make a summary row, but no note is left to show.
    shop.exec("delete from [收入项目] where [类型名称]='废品'");

    struct Case {
        const char* name;
        QString type;
        QStringList rows;
    };
    // Without a type 杂项 nets 25 - 10 = 15. With a type its two sides separate into -10 and 25. 房租
    // is -30 - 20 = -50.
    const Case cases[] = {
        {"no type: one row per name, newest first", QString(),
         {"杂项|15.00|收入|收入杂项", "房租|-50.00|费用|每月", "废品|7.00|收入|"}},
        {"expenses only", "费用", {"房租|-50.00|费用|每月", "杂项|-10.00|费用|费用杂项"}},
        {"incomes only", "收入", {"杂项|25.00|收入|收入杂项", "废品|7.00|收入|"}},
    };
    for (const Case& c : cases) {
        // Runs three times on one table, so a rebuild has to replace the earlier rows rather than
        // add to them.
        finance::RebuildIncomeExpenseSummary("2024-05-01", "2024-05-31", c.type);
        EXPECT_EQ(shop.summary(), c.rows) << c.name;
    }
    EXPECT_EQ(finance::SummaryTypeFilter(0, "全部项目"), QString());
    EXPECT_EQ(finance::SummaryTypeFilter(2, "收入"), "收入");
}

TEST(IncomeExpenseItems, AddRefusesEmptyAndTakenNamesWithoutCaseAndDeleteLeavesTheEntries)
{
    EntryShop shop;
    struct Case {
        EntryKind kind;
        const char* name;
        QString refusal;
    };
    // The order counts: "rent" is taken because " Rent " was added, trimmed, just before.
    const Case cases[] = {
        {EntryKind::Expense, "  ", "类型名称不能为空！"},
        {EntryKind::Expense, " Rent ", ""},
        {EntryKind::Expense, "rent", "该类型名称已存在！"},
        {EntryKind::Income, "RENT", ""},   // the other list is another table
    };
    for (const Case& c : cases) EXPECT_EQ(finance::AddItem(c.kind, c.name, " 说明 "), c.refusal) << c.name;
    EXPECT_EQ(shop.rows("select [类型名称],[附加说明] from [费用项目]"), QStringList{"Rent|说明"});
    finance::PostEntry(EntryKind::Expense, entry("Rent", "9"));
    finance::DeleteItem(EntryKind::Expense, shop.value("select [编号] from [费用项目]").toLongLong());
    EXPECT_EQ(shop.count("费用项目"), 0);
    EXPECT_EQ(shop.entries().size(), 1);
}
