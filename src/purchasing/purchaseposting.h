#pragma once
// What the purchase receipt and the purchase return share: the checks a
// save runs, in their order, and the steps of their postings that differ
// only by the sign of the goods' movement. Each runs inside the posting's
// transaction on the data module's connection.

#include "basedata/linebuffer.h"
#include "platform/documentheader.h"
#include "platform/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace purchasing {

// The first check a purchase document fails.
struct PurchaseProblem {
    enum class Box { None, Supplier, Warehouse, Handler, Paid };
    QString message;
    Box box = Box::None;     // where the focus goes back
    bool warning = false;    // the lines' problems are warnings, the header's errors
};

// How a document's checks differ.
struct PurchaseChecks {
    QString noWarehouse;              // "收货仓库不能为空！"
    bool refusesNegativePaid = false; // a payment below zero, before the supplier's name is looked up
};

// No lines, no supplier, no warehouse, no handler, (a negative payment,)
// an unknown supplier, then a line whose goods is missing; nothing when the
// document may be posted.
std::optional<PurchaseProblem> CheckPurchaseDocument(const DocumentHeader& header,
                                                    const QList<basedata::DocumentLine>& lines,
                                                    const PurchaseChecks& how);

// The [单据明细] rows of a document in buffer order, discount 1, the
// quantities and amounts times sign (a return stores them negative).
void InsertPurchaseLines(const QString& number, const QList<basedata::DocumentLine>& lines, int sign);

// The [单据汇总] row of a purchase document.
struct PurchaseHeaderRow {
    QString number;
    QDate date;
    QString supplier, warehouse, handler, operatorName, originalNumber, remark;
    Money due, paid, debt, discount;   // as stored, signs included
    QString business, note, type;      // 业务类型, 单据说明, 单据类型
};
void InsertPurchaseHeader(const PurchaseHeaderRow& row);

// [我方应付金额] of the supplier moved by amount, when it is not zero.
void MoveSupplierPayable(const QString& supplier, Money amount);

// One line's goods: read afresh (so a goods on two lines compounds), the
// stock moved by sign × quantity and the cost price averaged over the
// movement; receivedOn (a receipt) also writes the last price and date.
// Then the warehouse's stock row moves the same way.
void PostPurchaseGoods(const basedata::DocumentLine& line, const QString& warehouse, int sign,
                       std::optional<QDate> receivedOn);

} // namespace purchasing
