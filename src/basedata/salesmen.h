#pragma once
// The salesman hub's rules: what a salesman handled, summed by side, the
// salesman's remark and diary, each write in one transaction.

#include "platform/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace basedata {

// Sums over the documents whose handler ([经办人]) is the salesman; returns
// count with their stored negative amounts.
struct SalesmanSums {
    Money purchaseDue;      // P: [应付金额] of supplier-side documents ([客户对象] 1)
    Money purchasePaid;     // Q: their [实付金额]
    Money salesDue;         // S: [应付金额] of customer-side documents ([客户对象] 2)
    Money salesReceived;    // R: their [实付金额]
};
SalesmanSums SumSalesmanDocuments(const QString& salesman);

// The salesman remark, or nothing when no employee has that name.
std::optional<QString> SalesmanRemark(const QString& salesman);
// Writes the salesman remark ([员工信息].[备注信息], trimmed); false when no
// employee of that name is left to hold it.
bool SaveSalesmanRemark(const QString& salesman, const QString& remark);

// Each returns the refusal to show (empty content, no date), or empty when
// the entry was written. The content is stored trimmed.
QString AddDiaryEntry(const QString& salesman, const QDate& date, const QString& content);
QString ChangeDiaryEntry(qint64 key, const QDate& date, const QString& content);
void DeleteDiaryEntry(qint64 key);

QString diaryDateInvalidText();

} // namespace basedata
