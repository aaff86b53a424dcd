#pragma once
// The salesman sales statistics: the filter of its sales lists, and the
// performance of each employee over a range (sales, returns, what the
// customer-side documents have been paid and still owe, commission), one
// computed table written whole into [业务员业绩]. Money is summed exactly.

#include "platform/db/filter.h"
#include "statistics/figuretable.h"

#include <QString>

namespace statistics {

inline const QString PerformanceTable = QStringLiteral("业务员业绩");

// The choices of the sales filter dialog, each empty when it means all.
enum class SalesKind { All = 0, Sales = 1, Returns = 2 };
struct SalesChoice {
    QString customer;   // anywhere in the customer's name
    QString warehouse;
    QString salesman;
    SalesKind kind = SalesKind::All;
};

// The same choices on the document list and on the line list, each in its
// own columns; a kind picks the documents by their 单据说明 and the lines
// by their quantity's sign (a line of 0 counts as a sale).
struct SalesFilters {
    db::Filter documents, lines;
};
SalesFilters SalesFilter(const SalesChoice& choice);

// One row per employee in table order (only `employee` when given), zeros
// too: 销售金额, 退货金额 (returns as a positive amount), 合计金额, 已回收金额
// and 未回收金额 over every customer-side document (top-ups under the
// operator who took them), and 提成金额 at each goods' commission of today.
// from and to as the date boxes hold them; both ends included.
FigureTable SalesmanPerformance(const QString& from, const QString& to, const QString& employee = {});

// [业务员业绩] replaced by that table in one transaction: a failure keeps the last rows and raises.
void RebuildSalesmanPerformance(const QString& from, const QString& to, const QString& employee = {});
// [业务员业绩] emptied (the opening).
void ClearSalesmanPerformance();

} // namespace statistics
