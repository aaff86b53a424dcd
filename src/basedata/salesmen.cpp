/*
 * Reads and writes what belongs to one salesman: document totals, the remark on the employee row
 * and the diary. Everything runs on the shared connection, and each write has its own transaction.
 * Employees are found by name, while a diary entry is changed or deleted by its key. Refused diary
 * input comes back as a text for the caller to show, before a transaction is opened.
 */
#include "basedata/salesmen.h"

#include "app/vekoraldmform.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"

namespace basedata {

namespace {

using app::conn;

// Content is checked before the date, so an entry with both wrong reports the empty content. An
// empty result means the entry may be written.
QString diaryRefusal(const QDate& date, const QString& content)
{
    if (content.trimmed().isEmpty()) return QStringLiteral("日志内容不能为空！");
    if (!date.isValid()) return diaryDateInvalidText();
    return {};
}

} // namespace

QString diaryDateInvalidText()
{
    return QStringLiteral("日志日期不是有效的日期！");
}

// A case without else gives null for documents of the other side, and a SQL sum skips nulls, so
// one scan fills four totals. A document of 100 due on side 1 and one of 30 on side 2 give
// purchaseDue 100 and salesDue 30.
SalesmanSums SumSalesmanDocuments(const QString& salesman)
{
    // One pass over the salesman's documents, through the index on the handler.
    const std::vector<Money> sums = db::sumMoney(conn(), "[单据汇总]",
                                                 {"case when [客户对象]=1 then [应付金额] end",
                                                  "case when [客户对象]=1 then [实付金额] end",
                                                  "case when [客户对象]=2 then [应付金额] end",
                                                  "case when [客户对象]=2 then [实付金额] end"},
                                                 "[经办人]=:jbr", {{"jbr", salesman}});
    // Filled by position: the order of the expressions above must match the fields of
    // SalesmanSums.
    return {sums[0], sums[1], sums[2], sums[3]};
}

std::optional<QString> SalesmanRemark(const QString& salesman)
{
    db::Statement st(conn(), "select [备注信息] from [员工信息] where [员工姓名]=:ygxm", {{"ygxm", salesman}});
    // nullopt is kept for a name without a row; an employee whose remark is blank still yields a
    // value.
    if (!st.step()) return std::nullopt;
    return st.value(0).toString();
}

bool SaveSalesmanRemark(const QString& salesman, const QString& remark)
{
    // The transaction hands on the row count of the update, so a name that matches no row gives 0
    // and thus false.
    return db::inTransaction(conn(), [&] {
        return conn().exec("update [员工信息] set [备注信息]=:bzxx where [员工姓名]=:ygxm",
                           {{"bzxx", remark.trimmed()}, {"ygxm", salesman}});
    }) > 0;
}

QString AddDiaryEntry(const QString& salesman, const QDate& date, const QString& content)
{
    if (const QString refusal = diaryRefusal(date, content); !refusal.isEmpty()) return refusal;
    db::inTransaction(conn(), [&] {
        conn().exec("insert into [员工日志] ([员工姓名],[日期],[内容]) values(:ygxm,:rq,:nr)",
                    {{"ygxm", salesman}, {"rq", date}, {"nr", content.trimmed()}});
    });
    return {};
}

QString ChangeDiaryEntry(qint64 key, const QDate& date, const QString& content)
{
    if (const QString refusal = diaryRefusal(date, content); !refusal.isEmpty()) return refusal;
    const int changed = db::inTransaction(conn(), [&] {
        return conn().exec("update [员工日志] set [日期]=:rq,[内容]=:nr where [编号]=:bh",
                           {{"rq", date}, {"nr", content.trimmed()}, {"bh", key}});
    });
    // No row changed means the key is gone, for example because the entry was deleted while it was
    // being edited.
    return changed > 0 ? QString() : QStringLiteral("该日志已不存在，不能保存！");
}

void DeleteDiaryEntry(qint64 key)
{
    // A key that matches no row deletes nothing and is not reported.
    db::inTransaction(conn(), [&] { conn().exec("delete from [员工日志] where [编号]=:bh", {{"bh", key}}); });
}

} // namespace basedata
