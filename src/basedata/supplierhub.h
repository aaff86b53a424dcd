#pragma once
// The supplier hub's rules: the sums of a supplier's documents, its remark,
// its contact records and its contracts, each write in one transaction.

#include "platform/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace basedata {

// Sums over the supplier-side documents ([客户对象] 1) that name the supplier;
// returns count with their stored negative amounts.
struct SupplierDocumentSums {
    Money due;    // sum of [应付金额]
    Money paid;   // sum of [实付金额]
};
SupplierDocumentSums SumSupplierDocuments(const QString& supplier);

// Writes the hub remark ([备注信息], trimmed); false when no supplier of
// that name is left to hold it.
bool SaveSupplierRemark(const QString& supplier, const QString& remark);

struct ContactRecord {
    QDate date;          // [联系时间]
    QString content;     // [联系内容], may be empty
    QString handler;     // [经办人]
};

// Each returns the refusal to show (the handler or the date is missing), or
// empty when the record was written. Texts are stored trimmed.
QString AddContactRecord(const QString& supplier, const ContactRecord& record);
QString ChangeContactRecord(qint64 key, const ContactRecord& record);
void DeleteContactRecord(qint64 key);

struct Contract {
    qint64 key = 0;
    QDate signedOn;      // [签订时间], stamped when added and never changed
    QString name;        // [合同名称]
    QString handler;     // [经办人]
    QString supplier;    // [供货商名称]
    QString content;     // [合同内容]
};

// Each returns the refusal to show (name or handler missing), or empty when
// written. A new contract is signed `today`; a change keeps its date.
QString AddContract(const Contract& contract, const QDate& today);
QString ChangeContract(qint64 key, const Contract& contract);
void DeleteContract(qint64 key);
std::optional<Contract> ReadContract(qint64 key);

QString handlerMissingText();
QString contactDateInvalidText();

} // namespace basedata
