#pragma once
// The finance hub's window tests: a fresh shop with two employees and no supplier, rows
// written straight into its tables, and the hub opened by its command with
// a handler that works it while it is shown.

#include "app/runcommand.h"
#include "finance/cwzhglform.h"
#include "finance/financedatasets.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "shopwindows.h"

#include <QDate>

#include <functional>

class FinanceHub : public WindowsFixture {
protected:
    FinanceHub()
    {
        // Only the suppliers a test writes.
        exec("delete from [供货商]");
        for (const char* name : {"张三", "李四"})
            exec("insert into [员工信息] ([员工姓名],[所任职务]) values (:n,'会计')", {{"n", QString::fromUtf8(name)}});
    }

    void exec(const QString& sql, const db::Params& p = {}) { shop.conn().exec(sql, p); }

    static QString day(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    static QString today() { return day(QDate::currentDate()); }
    static QString firstOfMonth()
    {
        const QDate t = QDate::currentDate();
        return day(QDate(t.year(), t.month(), 1));
    }
    // A day before the hub's ranges.
    static QString lastMonth() { return day(QDate::fromString(firstOfMonth(), "yyyy-MM-dd").addDays(-1)); }

    void supplier(const QString& name, double payable)
    {
        exec("insert into [供货商] ([供货商名称],[我方应付金额]) values (:n,:p)", {{"n", name}, {"p", payable}});
    }
    // side 1: a supplier's document; 2: a customer's or member's.
    void document(const QString& number, const QString& party, int side, double debt, const QString& date = today())
    {
        exec("insert into [单据汇总] ([单据号],[开单日期],[客户名称],[应付金额],[实付金额],[欠款金额],[单据说明],[操作员],"
             "[经办人],[备注],[客户对象]) values (:d,:k,:c,100,:s,:q,'采购进货','超级用户','张三','',:o)",
             {{"d", number}, {"k", date}, {"c", party}, {"s", 100 - debt}, {"q", debt}, {"o", side}});
    }
    void cashLine(const QString& account, double amount, const QString& handler, const QString& date = today())
    {
        exec("insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
             "values (:d,'',:k,'现金银行收款',:j,:h,'','')",
             {{"d", date}, {"k", account}, {"j", amount}, {"h", handler}});
    }
    void asset(const QString& kind, double amount, const QString& date = today())
    {
        exec("insert into [固定资产] ([发生日期],[类型],[金额],[经办人],[附加说明]) values (:d,:t,:j,'','')",
             {{"d", date}, {"t", kind}, {"j", amount}});
    }

    // The hub opened by 财务综合管理 and worked by `work` while it is shown.
    void openHub(std::function<void(TcwzhglForm*)> work)
    {
        bool shown = false;
        hook.onModal<TcwzhglForm>([&](TcwzhglForm* f) {
            shown = true;
            work(f);
        });
        ASSERT_TRUE(app::runCommand("N52"));
        ASSERT_TRUE(shown);
    }
};

inline QStringList column(const db::Dataset* ds, const QString& name)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << db::displayText(ds->value(r, name));
    return out;
}

inline Money amount(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}
