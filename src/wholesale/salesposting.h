#pragma once
// What the wholesale sale and the customer return write alike: the lines,
// the header, the settlement rows and, per line, the goods' stock and sales
// totals with the warehouse's stock. A return runs the same steps with the
// sign turned. Each runs inside the posting's transaction on the data
// module's connection.

#include "basedata/linebuffer.h"
#include "platform/money.h"

#include <QDate>
#include <QList>
#include <QString>

namespace wholesale {

// The [单据明细] rows of a document in buffer order, price and discount as
// entered, the quantities and amounts times sign (a return stores them negative).
void InsertSalesLines(const QString& number, const QList<basedata::DocumentLine>& lines, int sign);

// The [单据汇总] row of a sales document, the amounts as stored, signs included.
struct SalesHeaderRow {
    QString number;
    QDate date;
    QString card, customer, warehouse, handler, operatorName, originalNumber, remark;
    Money due, paid, debt, discount;
    QString business, note, saleType, type;   // 业务类型, 单据说明, 销售类型, 单据类型
};
void InsertSalesHeader(const SalesHeaderRow& row);

// The [会员结帐] rows: the cash row always, also of 0; the card row when its amount is not 0.
void InsertSettlement(const QDate& date, const QString& number, Money cash, Money card);

// One line's goods, read afresh (so a goods on two lines compounds): stock
// − sign × q, sold + sign × q, takings + sign × T; a missing goods row stays
// missing. Then the warehouse's stock row moves by − sign × q.
void PostSalesGoods(const basedata::DocumentLine& line, const QString& warehouse, int sign);

} // namespace wholesale
