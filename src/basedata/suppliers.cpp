/*
 * Adds, changes, deletes and reads suppliers, keeping [供货商] in step with the documents in [单据汇总].
 * Documents refer to a supplier by name, so the name must be new when added, stays put on a
 * change, and finds the documents to remove on deletion. Each write runs in one transaction, which
 * ties a supplier row to its opening document or to the removal of its documents.
 */
#include "basedata/suppliers.h"

#include "app/vekoraldmform.h"
#include "basedata/numbering.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

namespace basedata {

namespace {

using app::conn;

db::Params params(const SupplierFields& f)
{
    return {{"ghmc", f.name.trimmed()},
            {"lxr", f.contact.trimmed()},
            {"lxdh", f.phone.trimmed()},
            {"lxdz", f.address.trimmed()},
            {"bz", f.remark.trimmed()}};
}

const QString EmptyName = QStringLiteral("供货商名称不能为空！");
const QString TakenName = QStringLiteral("供货商名称不能重复！");

// `where` is joined to the statement as it stands, so it must be a condition with placeholders,
// the values going in p. Only the first match is read.
std::optional<Supplier> readOne(const QString& where, const db::Params& p)
{
    db::Statement st(conn(),
                     "select [编号],[供货商名称],[联系人],[联系电话],[联系地址],[备注],[我方应付金额],[备注信息] "
                     "from [供货商] where " + where,
                     p);
    if (!st.step()) return std::nullopt;
    Supplier s;
    s.key = st.value(0).toLongLong();
    // Filled by position, in the order SupplierFields declares its members. All five are texts, so
    // a swapped column would compile and land in the wrong field.
    s.fields = {st.value(1).toString(), st.value(2).toString(), st.value(3).toString(), st.value(4).toString(),
                st.value(5).toString()};
    s.payable = Money::fromDouble(st.value(6).toDouble());
    s.hubRemark = st.value(7).toString();
    return s;
}

} // namespace

QString supplierProtectedText()
{
    return QStringLiteral("普通供货商为系统默认名称，不能删除！");
}

QString supplierGoneText()
{
    return QStringLiteral("该供货商已不存在，不能保存！");
}

QString AddSupplier(const SupplierFields& fields, Money openingPayable, const QString& operatorName, const QDate& today)
{
    const QString name = fields.name.trimmed();
    if (name.isEmpty()) return EmptyName;
    db::Connection& c = conn();
    // The count inside and refuseDuplicate outside carry the same text, so the operator reads one
    // message for a taken name.
    return db::refuseDuplicate(TakenName, [&] {
        return db::inTransaction(c, [&]() -> QString {
            if (c.scalar("select count(*) from [供货商] where [供货商名称]=:ghsmc", {{"ghsmc", name}}).toInt() > 0)
                return TakenName;
            db::Params p = params(fields);
            p["yfje"] = QVariant::fromValue(openingPayable);
            // QString("") is empty but not null, unlike QString().
            p["bzxx"] = QString("");
            c.exec("insert into [供货商] ([供货商名称],[联系人],[联系电话],[我方应付金额],[联系地址],[备注],[备注信息]) "
                   "values(:ghmc,:lxr,:lxdh,:yfje,:lxdz,:bz,:bzxx)",
                   p);
            // Only an exact zero stops here, so a negative opening gets a header too. The number
            // is drawn after this test, so a supplier without an opening amount uses none up.
            if (openingPayable == Money()) return QString();
            // The payable holds the amount already: the header only records where it came from.
            const QString number = DrawDocumentNumber(DocumentKind::SupplierPayment, today);
            // An opening of 500 writes 500 due, 0 paid, 0 discount and 500 owed.
            c.exec("insert into [单据汇总] ([单据号],[开单日期],[会员编号],[客户名称],[仓库名称],[应付金额],[实付金额],"
                   "[欠款金额],[优惠金额],[经办人],[操作员],[原始单号],[备注],[退货],[业务类型],[单据说明],[销售类型],"
                   "[单据类型],[客户对象]) values(:djh,:kdrq,'',:khmc,'',:yfje,0,:qkje,0,'',:czy,'','',0,'现金',"
                   "'期初应付','','现金',1)",
                   {{"djh", number}, {"kdrq", today}, {"khmc", name}, {"yfje", QVariant::fromValue(openingPayable)},
                    {"qkje", QVariant::fromValue(openingPayable)}, {"czy", operatorName}});
            return QString();
        });
    });
}

// The name must be filled in although it is not written; it is not compared with the stored one.
QString ChangeSupplier(qint64 key, const SupplierFields& fields)
{
    if (fields.name.trimmed().isEmpty()) return EmptyName;
    db::Params p = params(fields);
    // The update has no :ghmc to bind, so the name leaves the set.
    p.remove("ghmc");
    p["bh"] = key;
    const int changed = db::inTransaction(conn(), [&] {
        return conn().exec("update [供货商] set [联系人]=:lxr,[联系电话]=:lxdh,[联系地址]=:lxdz,[备注]=:bz "
                           "where [编号]=:bh",
                           p);
    });
    return changed > 0 ? QString() : supplierGoneText();
}

QString DeleteSupplier(qint64 key)
{
    db::Connection& c = conn();
    return db::inTransaction(c, [&]() -> QString {
        const QVariant name = c.scalar("select [供货商名称] from [供货商] where [编号]=:bh", {{"bh", key}});
        // An invalid value means the row is already gone: the deletion counts as done and no
        // document is touched.
        if (!name.isValid()) return {};
        // Tests the name stored under the key, not one the caller passes.
        if (name.toString() == DefaultSupplier) return supplierProtectedText();
        const db::Params p{{"khmc", name}};
        // A document goes whole: its lines first, while its header still names the supplier.
        c.exec("delete from [单据明细] where [单据号] in (select [单据号] from [单据汇总] "
               "where [客户名称]=:khmc and [客户对象]=1 and [单据号]<>'')",
               p);
        // Headers go after their lines, which are found through them. The line delete skips
        // headers with an empty [单据号], as these would match every line without a number; the
        // headers themselves are removed here.
        c.exec("delete from [单据汇总] where [客户名称]=:khmc and [客户对象]=1", p);
        c.exec("delete from [供货商] where [编号]=:bh", {{"bh", key}});
        return {};
    });
}

std::optional<Supplier> ReadSupplier(qint64 key)
{
    return readOne("[编号]=:bh", {{"bh", key}});
}

std::optional<Supplier> FindSupplier(const QString& name)
{
    return readOne("[供货商名称]=:ghs", {{"ghs", name}});
}

} // namespace basedata
