/*
 * Adds, changes and deletes warehouses by way of the data module's connection, so vekoralDMForm
 * must exist before any write. Adding and changing trim the fields, refuse an empty name and give
 * one text for a taken one; deletion refuses the main warehouse.
 */
#include "basedata/warehouses.h"

#include "app/vekoraldmform.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

namespace basedata {

namespace {

// Both the insert and the update bind all five values; ChangeWarehouse adds the key as bh.
db::Params params(const WarehouseFields& f)
{
    return {{"ckmc", f.name.trimmed()},
            {"fzr", f.manager.trimmed()},
            {"lxdh", f.phone.trimmed()},
            {"ckdz", f.address.trimmed()},
            {"bz", f.remark.trimmed()}};
}

const QString EmptyName = QStringLiteral("仓库名称不能为空！");
const QString TakenName = QStringLiteral("仓库名称不能重复！");

} // namespace

QString warehouseProtectedText()
{
    return QStringLiteral("“主仓库”是系统保留名称，不能删除！");
}

QString AddWarehouse(const WarehouseFields& fields)
{
    const QString name = fields.name.trimmed();
    if (name.isEmpty()) return EmptyName;
    db::Connection& conn = *vekoralDMForm->mainADOC;
    return db::refuseDuplicate(TakenName, [&] {
        return db::inTransaction(conn, [&]() -> QString {
            // Counts the trimmed name, the same form the insert stores, so " A " is refused when
            // "A" exists.
            if (conn.scalar("select count(*) from [仓库] where [仓库名称]=:ckmc", {{"ckmc", name}}).toInt() > 0)
                return TakenName;
            conn.exec("insert into [仓库] ([仓库名称],[负责人],[联系电话],[仓库地址],[备注]) "
                      "values(:ckmc,:fzr,:lxdh,:ckdz,:bz)",
                      params(fields));
            return QString();
        });
    });
}

QString ChangeWarehouse(qint64 key, const WarehouseFields& fields)
{
    if (fields.name.trimmed().isEmpty()) return EmptyName;
    db::Params p = params(fields);
    p["bh"] = key;
    // No count comes first as in AddWarehouse: counting by name alone would also find the row
    // being changed whenever its name stays.
    return db::refuseDuplicate(TakenName, [&] {
        db::inTransaction(*vekoralDMForm->mainADOC, [&] {
            vekoralDMForm->mainADOC->exec("update [仓库] set [仓库名称]=:ckmc,[负责人]=:fzr,[联系电话]=:lxdh,"
                                          "[仓库地址]=:ckdz,[备注]=:bz where [编号]=:bh",
                                          p);
        });
        return QString();
    });
}

QString DeleteWarehouse(qint64 key)
{
    db::Connection& conn = *vekoralDMForm->mainADOC;
    // The return type is spelled out because the compiler cannot deduce one from `return {}`.
    return db::inTransaction(conn, [&]() -> QString {
        const QVariant name = conn.scalar("select [仓库名称] from [仓库] where [编号]=:bh", {{"bh", key}});
        // A missing row gives an invalid value whose text is empty, so it passes this test; the
        // delete then matches nothing and the result is still empty.
        if (name.toString() == MainWarehouse) return warehouseProtectedText();
        conn.exec("delete from [仓库] where [编号]=:bh", {{"bh", key}});
        return {};
    });
}

} // namespace basedata
