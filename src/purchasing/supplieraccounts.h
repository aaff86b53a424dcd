#pragma once
// The supplier accounts' rules: what a supplier-side document is by its
// kind, its deletion that takes back its stock, payable and cash, the
// supplier payment, and the account table rebuilt over a date range. Each
// writing rule is one transaction on the data module's connection.

#include "platform/db/filter.h"
#include "platform/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Dataset;
}

namespace purchasing {

// A supplier-side document by its [单据说明]: a receipt, a return, or
// anything else (a payment method, "期初应付"), which counts as a payment.
enum class SupplierDocumentKind { Receipt, Return, Payment };
SupplierDocumentKind supplierDocumentKind(const QString& note);

// The question asked before deleting a document of that kind.
QString DeletionQuestion(SupplierDocumentKind kind);

// Deletes the supplier document of that number and undoes it: per line the
// goods' stock and the warehouse stock of the header's warehouse less the
// stored quantity, the lines; the payable less its 欠款金额; "现金" less the
// first cash row of the number, its cash rows; the header. The cost price,
// the number row and the whole-return marks stay. Returns false, writing
// nothing, when no header of that number is left (deleted meanwhile), so a
// document is never taken back twice. Raises db::DbError with nothing
// written when the database refuses any step.
bool DeleteSupplierDocument(const QString& number);

// A payment to one supplier as the voucher holds it.
struct SupplierPayment {
    QDate date;
    QString supplier;
    QString method;     // the payment method, stored as 单据说明
    QString handler;
    QString operatorName;
    QString remark;
    Money amount;
};

// The first check a payment fails.
struct PaymentProblem {
    enum class Box { Handler, Amount };
    QString message;
    Box box;
};
// No handler, then a negative amount (it would raise the payable and the
// cash); nothing when the payment may be saved. 0 and more than is owed pass.
std::optional<PaymentProblem> CheckSupplierPayment(const SupplierPayment& p);

// Writes the "GF" payment, its number drawn from its date, lowers the
// payable by the amount and, when it is not 0, books it out of "现金";
// returns the number. One transaction.
QString PostSupplierPayment(const SupplierPayment& p);

// [我方应付金额] of the supplier of that name; 0 when there is none.
Money SupplierPayable(const QString& supplier);

// The choice of the account tab's supplier box that means every supplier.
inline const QString AllSuppliers = QStringLiteral("全部供货商");

// The supplier-side documents of time1..time2 (ADOQ_ghsdjhz); their lines
// are the data module's ADOQ_djmxdjh. Its statement is given at each query:
// newest first, or by kind descending.
db::Dataset* SupplierDocuments();
QString SupplierDocumentsSql(bool byKind);
// The goods the suppliers delivered over time1..time2, receipts less
// returns: the summary by goods and supplier (ADOQ_ghsghhz, goods still in
// the master only) and every line (ADOQ_ghsghmx, newest first); and the
// same over the returns alone, shown positive (ADOQ_ghsthhz, ADOQ_ghsthmx).
db::Dataset* SupplySummary();
db::Dataset* SupplyLines();
db::Dataset* ReturnSummary();
db::Dataset* ReturnLines();

// The rows of [供货商帐务] in table order (ADODS_ghszw).
db::Dataset* SupplierAccountRows();

// The documents of the suppliers whose name contains the typed text; none
// (every supplier) for an empty box or AllSuppliers.
db::Filter supplierDocumentFilter(const QString& typed);

// The goods lists' rows of the supplier whose column contains supplier and,
// when goods is not blank, whose 商品名称 contains it trimmed.
db::Filter goodsFilter(const QString& supplierColumn, const QString& supplier, const QString& goods);

// The document filter's items, in the menu's order.
enum class DocumentSelection { All, Receipts, Returns, Payments, Owing, Discounted };
db::Filter documentSelection(DocumentSelection item);

// Empties [供货商帐务], as each opening of the accounts does.
void ClearSupplierAccounts();

// Empties [供货商帐务] and writes one row per supplier in table order (or
// the one named as `supplier` unless it is empty or AllSuppliers) with its
// purchases, returns and their difference, payable, paid and their
// difference over the documents dated from..to; exact sums, 0 without rows.
// One transaction.
void RebuildSupplierAccounts(const QDate& from, const QDate& to, const QString& supplier);

} // namespace purchasing
