#pragma once
// Expense and income entries: each a signed [费用收入] row (an expense
// negative), its account's cash-book line and the balance moved by the same
// amount, in one transaction; and the per-item summary [费用收入汇总] the
// hub's income and expense page lists.

#include "finance/refusal.h"
#include "platform/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace finance {

enum class EntryKind { Expense, Income };

// "费用" or "收入", as [项目类型] holds it.
QString EntryTypeText(EntryKind kind);

// The entry window's fields; the amount as typed (positive for both kinds).
struct IncomeExpenseEntry {
    QDate date;
    QString item;
    Money amount;
    QString handler;
    QString account;
    QString remark;
    QString operatorName;
};
enum class EntryBox { Amount, Account };

// Writes the entry, its line and the balance, or says why not and writes
// nothing. Empty item and handler texts are written as ''.
std::optional<Refusal<EntryBox>> PostEntry(EntryKind kind, const IncomeExpenseEntry& entry);

// The item lists [费用项目] (expense) and [收入项目] (income).
QString ItemTable(EntryKind kind);
// Adds the item, both texts trimmed; returns the refusal (an error in the
// name box), or empty. Names differing only in case are the same name.
QString AddItem(EntryKind kind, const QString& name, const QString& remark);
// Deletes the item with [编号] key; the entries that name it stay as they are.
void DeleteItem(EntryKind kind, qint64 key);

// Rebuilds [费用收入汇总] from the entries dated from..to ("yyyy-mm-dd"),
// only those of one [项目类型] when `type` is not empty: one row per item
// name with the signed sum, typed by the newest entry, 附加说明 from the list
// of that type (empty when the item is gone). One transaction.
void RebuildIncomeExpenseSummary(const QString& from, const QString& to, const QString& type = QString());

// The page's 项目类型 choice as a type filter: none for item 0 "全部项目".
QString SummaryTypeFilter(int item, const QString& text);

} // namespace finance
