/*
 * Keeps the expense and income items, posts entries and rebuilds the per-item summary. The kind of
 * an entry decides three things here: the item table, the text in [项目类型] and the sign of the
 * amount. PostEntry writes the signed amount to [费用收入] and to the cash book, and
 * RebuildIncomeExpenseSummary later adds up those signed rows without looking at the kind again.
 * The writes that depend on one another share a transaction on the data module's connection, so
 * that module has to exist before a call.
 */
#include "finance/incomeexpense.h"

#include "app/vekoraldmform.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QVector>

namespace finance {

namespace {

db::Connection& conn()
{
    return *vekoralDMForm->mainADOC;
}

// Maps an item name to its remark. QHash::insert would replace an earlier value, so the contains
// test is what keeps the row with the lowest [编号].
QHash<QString, QString> remarksOf(const QString& table)
{
    QHash<QString, QString> remarks;
    db::Statement q(conn(), QStringLiteral("select [类型名称],[附加说明] from [%1] order by [编号]").arg(table), {});
    while (q.step()) {
        const QString name = q.value(0).toString();
        // The first row of a name is the one a lookup by name finds.
        if (!remarks.contains(name)) remarks.insert(name, q.value(1).toString());
    }
    return remarks;
}

// An empty text is stored as '', never as null.
QString orEmpty(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

QString EntryTypeText(EntryKind kind)
{
    return kind == EntryKind::Expense ? QStringLiteral("费用") : QStringLiteral("收入");
}

QString ItemTable(EntryKind kind)
{
    return kind == EntryKind::Expense ? QStringLiteral("费用项目") : QStringLiteral("收入项目");
}

QString AddItem(EntryKind kind, const QString& name, const QString& remark)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("类型名称不能为空！");
    const QString taken = QStringLiteral("该类型名称已存在！");
    const QString table = ItemTable(kind);
    return db::refuseDuplicate(taken, [&] {
        // The look-up and the insert share one transaction. With "Taxi" in the list, " taxi " is
        // trimmed, matches under nocase and is refused.
        return db::inTransaction(conn(), [&]() -> QString {
            if (conn().exists(QStringLiteral("select 1 from [%1] where [类型名称]=:lxmc collate nocase").arg(table),
                              {{"lxmc", trimmed}}))
                return taken;
            conn().exec(QStringLiteral("insert into [%1] ([类型名称],[附加说明]) values(:lxmc,:fjsm)").arg(table),
                        {{"lxmc", trimmed}, {"fjsm", remark.trimmed()}});
            return QString();
        });
    });
}

void DeleteItem(EntryKind kind, qint64 key)
{
    conn().exec(QStringLiteral("delete from [%1] where [编号]=:bh").arg(ItemTable(kind)), {{"bh", key}});
}

std::optional<Refusal<EntryBox>> PostEntry(EntryKind kind, const IncomeExpenseEntry& e)
{
    using R = Refusal<EntryBox>;
    // Zero alone is refused; the sign of the amount is not tested.
    if (e.amount == Money()) return R{EntryBox::Amount, QStringLiteral("金额不能为零！")};
    // An expense of 50 becomes -50 and an income of 50 stays 50. The entry and its cash-book line
    // both take this value, which keeps them equal.
    const Money signedAmount = kind == EntryKind::Expense ? -e.amount : e.amount;
    return db::inTransaction(conn(), [&]() -> std::optional<R> {
        // An entry on an account without its row would leave its line without a balance.
        if (!conn().exists("select 1 from [帐户信息] where [现金及银行]=:xjyh", {{"xjyh", e.account}}))
            return R{EntryBox::Account, QStringLiteral("帐户不存在，请重新选择！"), true};
        conn().exec("insert into [费用收入] ([日期],[项目名称],[项目类型],[金额],[经办人],[操作员],[帐户名称],[备注]) "
                    "values(:rq,:xmmc,:xmlx,:je,:jbr,:czy,:zhmc,:bz)",
                    {{"rq", e.date.toString("yyyy-MM-dd")}, {"xmmc", orEmpty(e.item)},
                     {"xmlx", EntryTypeText(kind)}, {"je", db::money(signedAmount)},
                     {"jbr", orEmpty(e.handler)}, {"czy", orEmpty(e.operatorName)},
                     {"zhmc", e.account}, {"bz", e.remark.trimmed()}});
        // Posted inside the same transaction as the entry, so that a failure here does not leave
        // an entry without its line. The item goes into the line's text, as [名目:房租].
        basedata::PostCashBookLine({e.date, QString(""), e.account,
                                    kind == EntryKind::Expense ? QStringLiteral("费用付款") : QStringLiteral("收入收款"),
                                    signedAmount, orEmpty(e.handler), QString(""),
                                    QStringLiteral("[名目:") + e.item + "]"});
        return std::nullopt;
    });
}

void RebuildIncomeExpenseSummary(const QString& from, const QString& to, const QString& type)
{
    struct Row {
        QString name;
        Money total;
        QString type;
    };
    // Emptying and refilling share one transaction, so a failure on the way keeps the former
    // summary.
    db::inTransaction(conn(), [&] {
        conn().exec("delete from [费用收入汇总]");
        const QHash<QString, QString> expense = remarksOf(ItemTable(EntryKind::Expense));
        const QHash<QString, QString> income = remarksOf(ItemTable(EntryKind::Income));
        // One pass over the entries, newest first, summed per name in memory.
        QVector<Row> rows;
        // Item name to index in rows. An index stays valid when the vector grows, which a pointer
        // to a row would not.
        QHash<QString, int> at;
        // The dates compare as text, which follows the calendar only in yyyy-mm-dd form; both ends
        // count. An empty :xmlx switches the type test off, while a null would make the whole
        // condition null and select nothing, hence orEmpty.
        db::Statement q(conn(),
                    "select [项目名称],[金额],[项目类型] from [费用收入] where [日期]>=:time1 and [日期]<=:time2 "
                    "and (:xmlx='' or [项目类型]=:xmlx) order by [日期] desc, rowid desc",
                    {{"time1", from}, {"time2", to}, {"xmlx", orEmpty(type)}});
        while (q.step()) {
            const QString name = q.value(0).toString();
            const Money amount = q.value(1).isNull() ? Money() : Money::fromDouble(q.value(1).toDouble());
            const auto found = at.constFind(name);
            if (found != at.constEnd()) {
                // Only the total changes, as the type was set by the newest entry. With -100 of 费用
                // on the 5th and 30 of 收入 on the 2nd under one name, the row is -70, typed 费用.
                rows[*found].total += amount;
            } else {
                at.insert(name, int(rows.size()));
                rows.push_back({name, amount, q.value(2).toString()});
            }
        }
        for (const Row& r : rows) {
            const QString remark = (r.type == EntryTypeText(EntryKind::Expense) ? expense : income).value(r.name, QString(""));
            conn().exec("insert into [费用收入汇总] ([项目名称],[总金额],[项目类型],[附加说明]) values(:xmmc,:zje,:xmlx,:fjsm)",
                        {{"xmmc", r.name}, {"zje", db::money(r.total)}, {"xmlx", r.type}, {"fjsm", remark}});
        }
    });
}

// An index of -1, a combo box without a choice, also means no filter. The null text returned
// becomes '' in RebuildIncomeExpenseSummary.
QString SummaryTypeFilter(int item, const QString& text)
{
    return item <= 0 ? QString() : text;
}

} // namespace finance
