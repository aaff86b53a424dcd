/*
 * Adds, changes, deletes and reads rows of the employee table over the main connection, each write
 * in a transaction. Adding and changing trim the fields through params and answer with an empty
 * string on success or with the text of the refusal, so callers must look at the result.
 */
#include "basedata/employees.h"

#include "app/vekoraldmform.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

namespace basedata {

namespace {

db::Params params(const EmployeeFields& f)
{
    return {{"ygxm", f.name.trimmed()},
            {"srzw", f.post.trimmed()},
            {"lxdh", f.phone.trimmed()},
            {"lxdz", f.address.trimmed()},
            {"bz", f.remark.trimmed()}};
}

const QString EmptyName = QStringLiteral("员工姓名不能为空！");
const QString TakenName = QStringLiteral("员工姓名不能重复！");

} // namespace

QString AddEmployee(const EmployeeFields& fields)
{
    const QString name = fields.name.trimmed();
    if (name.isEmpty()) return EmptyName;
    db::Connection& conn = *vekoralDMForm->mainADOC;
    return db::refuseDuplicate(TakenName, [&] {
        return db::inTransaction(conn, [&]() -> QString {
            // Counted with the trimmed name, inside the transaction that inserts: ' A1 ' is looked
            // up, and stored, as 'A1'.
            if (conn.scalar("select count(*) from [员工信息] where [员工姓名]=:ygxm", {{"ygxm", name}}).toInt() > 0)
                return TakenName;
            db::Params p = params(fields);
            // The insert names this column but params has no value for it; ChangeEmployee leaves
            // the column as stored.
            p["bzxx"] = QString("");
            conn.exec("insert into [员工信息] ([员工姓名],[所任职务],[联系电话],[联系地址],[备注],[备注信息]) "
                      "values(:ygxm,:srzw,:lxdh,:lxdz,:bz,:bzxx)",
                      p);
            return QString();
        });
    });
}

QString ChangeEmployee(qint64 key, const EmployeeFields& fields)
{
    if (fields.name.trimmed().isEmpty()) return EmptyName;
    db::Params p = params(fields);
    p["bh"] = key;
    // No count runs here, since it would find the employee's own row whenever the name stays as it
    // is. A taken name is left to refuseDuplicate.
    return db::refuseDuplicate(TakenName, [&] {
        db::inTransaction(*vekoralDMForm->mainADOC, [&] {
            vekoralDMForm->mainADOC->exec("update [员工信息] set [员工姓名]=:ygxm,[所任职务]=:srzw,[联系电话]=:lxdh,"
                                          "[联系地址]=:lxdz,[备注]=:bz where [编号]=:bh",
                                          p);
        });
        return QString();
    });
}

void DeleteEmployee(qint64 key)
{
    db::inTransaction(*vekoralDMForm->mainADOC, [&] {
        // A number without a row deletes nothing and raises no error.
        vekoralDMForm->mainADOC->exec("delete from [员工信息] where [编号]=:bh", {{"bh", key}});
    });
}

std::optional<EmployeeFields> ReadEmployee(qint64 key)
{
    db::Statement st(*vekoralDMForm->mainADOC,
                     "select [员工姓名],[所任职务],[联系电话],[联系地址],[备注] from [员工信息] where [编号]=:bh",
                     {{"bh", key}});
    if (!st.step()) return std::nullopt;
    // Filled by position: the select list and the struct's members must keep the same order.
    return EmployeeFields{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                          st.value(3).toString(), st.value(4).toString()};
}

} // namespace basedata
