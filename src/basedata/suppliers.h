#pragma once
// The supplier rules: adding a supplier (with its opening payable),
// changing and deleting one, each checked first and written in one
// transaction.

#include "platform/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace basedata {

// The supplier new purchase receipts and returns open with; it is never deleted.
inline const QString DefaultSupplier = QStringLiteral("普通供货商");

struct SupplierFields {
    QString name;
    QString contact;
    QString phone;
    QString address;
    QString remark;
};

// One [供货商] row as the editor shows it.
struct Supplier {
    qint64 key = 0;
    SupplierFields fields;
    Money payable;        // [我方应付金额]: what the shop owes the supplier
    QString hubRemark;    // [备注信息]: the supplier hub's remark
};

// Each returns the refusal to show the operator, or an empty text when the
// rows were written. Texts are stored trimmed. Database failures raise
// db::DbError, and nothing is written then.
//
// A new supplier owes openingPayable from the start: when it is not 0 the
// add also writes, dated `today`, a GF number and the "期初应付" header of
// that amount in [单据汇总], operator `operatorName`.
QString AddSupplier(const SupplierFields& fields, Money openingPayable, const QString& operatorName,
                    const QDate& today);
// Changes the contact details of the supplier with [编号] key. Documents
// name the supplier, so its name stays, and so do its payable and its hub remark.
QString ChangeSupplier(qint64 key, const SupplierFields& fields);
// Deletes the supplier with its supplier-side documents, their lines with
// them. Its cash-book lines, the issued numbers, its contact records and
// contracts stay.
QString DeleteSupplier(qint64 key);

std::optional<Supplier> ReadSupplier(qint64 key);
std::optional<Supplier> FindSupplier(const QString& name);

QString supplierProtectedText();
QString supplierGoneText();

} // namespace basedata
