#pragma once
// The stock transfer: goods moved from one warehouse to another ("DB",
// [调拨单] and [调拨单明细]). The checks of a save in their order, the
// remark the header stores, and the posting that writes the header and the
// lines and moves each line's quantity out of one warehouse's stock row and
// into the other's, in one transaction. The goods' total is never touched.

#include "basedata/linebuffer.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace inventory {

struct TransferDocument {
    QDate date;
    // As the boxes show them: the posting trims them for the columns and
    // writes them untrimmed into the remark's prefix.
    QString outWarehouse, inWarehouse;
    QString handler, remark;
    QString operatorName;
    QList<basedata::DocumentLine> lines;   // in buffer order
};

// A refused save: its message, whether it is about a line (a warning, not
// an error) and the box it sends the focus to.
struct TransferProblem {
    enum class Box { None, OutWarehouse, InWarehouse, Handler };
    QString text;
    Box box = Box::None;
    bool aboutLine = false;
};

// The checks of 保存 in their order; nothing when it may be posted. Neither
// the two warehouses nor any quantity against the stock is compared.
std::optional<TransferProblem> CheckTransfer(const TransferDocument& d);

// [调拨单].[备注]: ("out"调入"in") and the trimmed remark, one blank between.
QString TransferRemark(const QString& outWarehouse, const QString& inWarehouse, const QString& remark);

// Writes the transfer in one transaction, its number drawn for its date,
// and returns that number. Each line reads the stock rows as the line
// before left them; a missing row is made at 期初库存 0 and 单价 0. Raises
// db::DbError with nothing written when the database refuses any of it.
QString PostTransfer(const TransferDocument& d);

} // namespace inventory
