#pragma once
// The purchase statistics by salesman and by goods: the conditions their
// lists are narrowed by (a salesman, a goods text, the purchase filter's
// supplier, warehouse, salesman and kind), the current document's caption and
// which numbers are purchase documents. The lists themselves are the data
// module's (statistics/datasets.h); these only say what they show.

#include "platform/dates.h"
#include "platform/db/filter.h"

#include <QDate>
#include <QString>

namespace statistics {

// The first day the windows open on: the first of today's month.
inline QDate monthStart(const QDate& today) { return dates::firstOfMonth(today); }

// One salesman's rows: the column equal to the trimmed name, literally; no
// condition for an empty name.
db::Filter salesmanFilter(const QString& column, const QString& name);

// The current document as the salesman window shows it: its number, its
// salesman and its supplier, two blanks apart.
QString purchaseDocumentCaption(const QString& number, const QString& salesman, const QString& supplier);

// Whether a number is a purchase receipt ("CJ") or return ("CT"), the only
// documents these windows print.
bool isPurchaseDocument(const QString& number);

// The purchase filter's kind of document, as its list numbers them.
enum class PurchaseKind { All = 0, Receipts = 1, Returns = 2, Payments = 3 };

// What the purchase filter narrows by; an empty text is no condition.
struct PurchaseCriteria {
    QString supplier;    // the supplier's name contains it
    QString warehouse;   // the warehouse is it
    QString salesman;    // the salesman is it
    PurchaseKind kind = PurchaseKind::All;
};

// The two lists the filter narrows, which name the salesman differently.
enum class PurchaseList { Documents, Lines };

// The criteria that apply, joined with "and" in the order supplier,
// warehouse, salesman, kind; each text trimmed and matched literally. The
// documents know a kind by [业务类型], the lines by the sign of [数量];
// supplier payments are on neither, so "付款单" keeps nothing.
db::Filter purchaseFilter(const PurchaseCriteria& criteria, PurchaseList list);

} // namespace statistics
