#pragma once
// A shop for the finance tests: the cash account and a bank account, each
// with its opening line, the employees of the shop fixture, and readers of
// the cash book and the balances.

#include "finance/cashbank.h"
#include "shopfixture.h"

#include <QDate>

inline const QDate Today(2024, 5, 2);

struct PostingShop : ShopFixture {
    explicit PostingShop(bool windows = false)
        : ShopFixture(windows)
    {
        const qint64 cash = value("select [编号] from [帐户信息] where [现金及银行]='现金'").toLongLong();
        EXPECT_EQ(finance::ChangeAccount(QDate(2024, 1, 1), cash, {"现金", yuan("50"), "现金帐户"}), "");
        EXPECT_EQ(finance::AddAccount(QDate(2024, 1, 1), {"工商银行", yuan("100"), "基本户"}), "");
    }

    // The lines written after the two opening lines, column by column.
    QStringList newLines()
    {
        return rows("select [日期],[单据号],[科目名称],[单据类型],printf('%.2f',[金额]),[经办人],[供货商/客户],[备注] "
                    "from [现金银行明细] where rowid>2 order by rowid");
    }
    QStringList lines()
    {
        return rows("select [日期],[科目名称],[单据类型],printf('%.2f',[金额]),[备注] from [现金银行明细] order by rowid");
    }
    QStringList balances()
    {
        return rows("select [现金及银行],printf('%.2f',[累计余额]) from [帐户信息] order by [编号]");
    }
    // Accounts whose balance is not the sum of their lines.
    QStringList unbalanced()
    {
        return rows("select a.[现金及银行] from [帐户信息] a where round(coalesce(a.[累计余额],0),4)<>"
                    "round(coalesce((select sum(l.[金额]) from [现金银行明细] l where l.[科目名称]=a.[现金及银行]),0),4)");
    }
};
