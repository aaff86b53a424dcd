/*
 * Checks and writes the contact records and contracts kept for a supplier, totals its documents
 * and stores its remark, over the connection app::conn gives. Adds and changes run their refusal
 * check first, so a refused record never opens a transaction; the caller gets the text to show, or
 * an empty one once the row is written. Adding, summing and the remark go by the supplier's name,
 * while changes, deletes and ReadContract go by [编号].
 */
#include "basedata/supplierhub.h"

#include "app/vekoraldmform.h"
#include "platform/dates.h"
#include "platform/db/moneysum.h"
#include "platform/db/transaction.h"

namespace basedata {

namespace {

using app::conn;

const QString ContractNameMissing = QStringLiteral("合同名称不能为空！");

} // namespace

// Used by both the contact and the contract check, so a missing handler is refused in the same
// words.
QString handlerMissingText()
{
    return QStringLiteral("经办人不能为空！");
}

QString contactDateInvalidText()
{
    return QStringLiteral("联系时间不是有效的日期！");
}

SupplierDocumentSums SumSupplierDocuments(const QString& supplier)
{
    // The sums come back in the order of the column list. Without [客户对象]=1, other documents whose
    // [客户名称] holds the same name would be counted too.
    const std::vector<Money> sums = db::sumMoney(conn(), "[单据汇总]", {"[应付金额]", "[实付金额]"},
                                                 "[客户名称]=:khmc and [客户对象]=1", {{"khmc", supplier}});
    return {sums[0], sums[1]};
}

bool SaveSupplierRemark(const QString& supplier, const QString& remark)
{
    // The transaction passes on the update's row count; 0 means no supplier has this name, which
    // is compared as given, untrimmed.
    return db::inTransaction(conn(), [&] {
        return conn().exec("update [供货商] set [备注信息]=:bzxx where [供货商名称]=:ghs",
                           {{"bzxx", remark.trimmed()}, {"ghs", supplier}});
    }) > 0;
}

namespace {

// The handler is tested first, so a record lacking both handler and date gets the handler text. A
// handler of blanks trims to nothing and is refused; empty content passes.
QString contactRefusal(const ContactRecord& r)
{
    if (r.handler.trimmed().isEmpty()) return handlerMissingText();
    if (!r.date.isValid()) return contactDateInvalidText();
    return {};
}

// Holds just the values the insert and the update share; AddContactRecord puts in ghs and
// ChangeContactRecord bh.
db::Params contactParams(const ContactRecord& r)
{
    return {{"lxsj", r.date}, {"lxnr", r.content.trimmed()}, {"jbr", r.handler.trimmed()}};
}

} // namespace

QString AddContactRecord(const QString& supplier, const ContactRecord& record)
{
    if (const QString refusal = contactRefusal(record); !refusal.isEmpty()) return refusal;
    db::Params p = contactParams(record);
    p["ghs"] = supplier;
    db::inTransaction(conn(), [&] {
        conn().exec("insert into [供货商联系记录] ([供货商名称],[联系时间],[联系内容],[经办人]) "
                    "values(:ghs,:lxsj,:lxnr,:jbr)",
                    p);
    });
    return {};
}

// The supplier's name is not among the updated columns, so a record stays with the supplier it was
// added for.
QString ChangeContactRecord(qint64 key, const ContactRecord& record)
{
    if (const QString refusal = contactRefusal(record); !refusal.isEmpty()) return refusal;
    db::Params p = contactParams(record);
    p["bh"] = key;
    const int changed = db::inTransaction(conn(), [&] {
        return conn().exec("update [供货商联系记录] set [联系时间]=:lxsj,[联系内容]=:lxnr,[经办人]=:jbr where [编号]=:bh",
                           p);
    });
    // No row changed means the key is gone, for instance deleted while the record was being
    // edited.
    return changed > 0 ? QString() : QStringLiteral("该联系记录已不存在，不能保存！");
}

void DeleteContactRecord(qint64 key)
{
    db::inTransaction(conn(), [&] { conn().exec("delete from [供货商联系记录] where [编号]=:bh", {{"bh", key}}); });
}

namespace {

QString contractRefusal(const Contract& c)
{
    if (c.name.trimmed().isEmpty()) return ContractNameMissing;
    if (c.handler.trimmed().isEmpty()) return handlerMissingText();
    return {};
}

} // namespace

// The signing date comes from `today`; contract.signedOn and contract.key are ignored.
QString AddContract(const Contract& contract, const QDate& today)
{
    if (const QString refusal = contractRefusal(contract); !refusal.isEmpty()) return refusal;
    db::inTransaction(conn(), [&] {
        conn().exec("insert into [供货商合同] ([签订时间],[合同名称],[经办人],[供货商名称],[合同内容]) "
                    "values(:jdsj,:htmc,:jbr,:ghs,:htnr)",
                    {{"jdsj", today}, {"htmc", contract.name.trimmed()}, {"jbr", contract.handler.trimmed()},
                     {"ghs", contract.supplier.trimmed()}, {"htnr", contract.content.trimmed()}});
    });
    return {};
}

// contract.supplier and contract.signedOn are not bound, so editing them has no effect on the
// stored row.
QString ChangeContract(qint64 key, const Contract& contract)
{
    if (const QString refusal = contractRefusal(contract); !refusal.isEmpty()) return refusal;
    const int changed = db::inTransaction(conn(), [&] {
        return conn().exec("update [供货商合同] set [合同名称]=:htmc,[经办人]=:jbr,[合同内容]=:htnr where [编号]=:bh",
                           {{"htmc", contract.name.trimmed()}, {"jbr", contract.handler.trimmed()},
                            {"htnr", contract.content.trimmed()}, {"bh", key}});
    });
    return changed > 0 ? QString() : QStringLiteral("该合同已不存在，不能保存！");
}

void DeleteContract(qint64 key)
{
    db::inTransaction(conn(), [&] { conn().exec("delete from [供货商合同] where [编号]=:bh", {{"bh", key}}); });
}

std::optional<Contract> ReadContract(qint64 key)
{
    db::Statement st(conn(),
                     "select [编号],[签订时间],[合同名称],[经办人],[供货商名称],[合同内容] from [供货商合同] "
                     "where [编号]=:bh",
                     {{"bh", key}});
    // No row under this key gives nullopt. The value indexes below follow the select list, so a
    // column added there shifts those after it.
    if (!st.step()) return std::nullopt;
    Contract c;
    c.key = st.value(0).toLongLong();
    c.signedOn = dates::parseDate(st.value(1).toString());
    c.name = st.value(2).toString();
    c.handler = st.value(3).toString();
    c.supplier = st.value(4).toString();
    c.content = st.value(5).toString();
    return c;
}

} // namespace basedata
