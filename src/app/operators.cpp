/*
 * Keeps the operators' accounts: listing them, checking a password, and adding, deleting or
 * changing one. Passwords are stored as the result of hashPassword, and both login and password
 * change read that value through storedOperatorPassword and compare it with PasswordMatches. An
 * operator also has one rights row per entry of the function catalogue, so adding and deleting
 * touch both tables inside one transaction. The queries run on datasets shared through the data
 * module, so each function closes what it opened.
 */
#include "app/operators.h"

#include "app/datasets.h"
#include "app/passwords.h"
#include "app/vekoraldmform.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

namespace app {

QStringList operatorNames()
{
    QStringList names;
    auto* list = vekoralDMForm->ADODS_list;
    list->close();
    list->setSql("select [操作人员] from [操作人员] order by rowid");
    list->open();
    for (list->first(); !list->eof(); list->next()) names << list->field("操作人员").asString();
    list->close();
    return names;
}

// Nothing means that no such operator exists; an operator whose stored password is empty still
// yields a value, so callers test the optional and not the text.
std::optional<QString> storedOperatorPassword(const QString& name)
{
    auto* q = vekoralDMForm->ADOQ_change;
    q->openSql("select * from [操作人员] where [操作人员]=:czry", {{"czry", name}});
    std::optional<QString> stored;
    if (q->recordCount() > 0) stored = q->field("操作密码").asString();
    // Closed before returning because changeOperatorPassword runs its update on this same query
    // object.
    q->close();
    return stored;
}

LoginCheck checkOperatorPassword(const QString& name, const QString& typed)
{
    const auto stored = storedOperatorPassword(name);
    if (!stored) return LoginCheck::NoSuchOperator;
    return PasswordMatches(typed, *stored) ? LoginCheck::Ok : LoginCheck::WrongPassword;
}

AddOperatorResult addOperator(const QString& rawName, const QString& rawPassword, const QString& rawConfirmation)
{
    // Trimmed before the checks and the save, so a name or password of spaces alone counts as
    // empty.
    const QString name = rawName.trimmed();
    const QString password = rawPassword.trimmed();
    if (name.isEmpty()) return AddOperatorResult::EmptyName;
    if (password.isEmpty()) return AddOperatorResult::EmptyPassword;
    if (password != rawConfirmation.trimmed()) return AddOperatorResult::PasswordsDiffer;
    auto& conn = *vekoralDMForm->mainADOC;
    // Hashed before the transaction begins, so that the work does not prolong it.
    const QString stored = hashPassword(password);
    try {
        return db::inTransaction(conn, [&] {
            // Checked inside the save, so no other copy can add the name in between.
            auto* same = ADOQ_findsamery();
            same->close();
            same->setParam("czry", name);
            same->open();
            const bool exists = same->recordCount() > 0;
            same->close();
            // Nothing has been written at this point, so leaving the transaction here changes no
            // data.
            if (exists) return AddOperatorResult::Duplicate;

            conn.exec("insert into [操作人员] ([操作人员],[操作密码]) values(:zyxm,:czmm)", {{"zyxm", name}, {"czmm", stored}});
            auto* catalogue = ADODS_gzqx();
            catalogue->close();
            catalogue->open();
            // Each catalogue entry becomes a rights row set to false, so a new operator starts
            // with no function allowed. If one insert raises, the operator's own row is undone
            // with the rest.
            for (catalogue->first(); !catalogue->eof(); catalogue->next()) {
                conn.exec("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                          "values(:czry,:gnlb,:gnmc,:czqx)",
                          {{"czry", name},
                           {"gnlb", catalogue->field("系统功能类别").asString()},
                           {"gnmc", catalogue->field("系统功能名称").asString()},
                           {"czqx", false}});
            }
            catalogue->close();
            return AddOperatorResult::Ok;
        });
    } catch (const db::DbError& e) {
        // The database holds the names unique; what it refuses is a duplicate.
        if (e.isUniqueViolation() && e.message().contains(QStringLiteral("操作人员.操作人员"))) return AddOperatorResult::Duplicate;
        // A unique violation in the rights table names 工作人员操作权限.操作人员, which does not contain the
        // text tested for, so it is raised again and not reported as a duplicate name.
        throw;
    }
}

// Both deletes succeed or neither does, so no rights rows outlive their operator. A name that
// matches no row is not reported.
void deleteOperator(const QString& name)
{
    auto& conn = *vekoralDMForm->mainADOC;
    db::inTransaction(conn, [&] {
        conn.exec("delete from [工作人员操作权限] where [操作人员]=:czry", {{"czry", name}});
        conn.exec("delete from [操作人员] where [操作人员]=:czry", {{"czry", name}});
    });
}

// The old password is verified before the new one is looked at, so a wrong old password is
// reported even when the new one is empty. `name` is not trimmed here, while addOperator stores it
// trimmed.
PasswordChangeResult changeOperatorPassword(const QString& name, const QString& oldPassword,
                                            const QString& newPassword, const QString& confirmation)
{
    const auto stored = storedOperatorPassword(name);
    if (!stored) return PasswordChangeResult::NoSuchOperator;
    if (!PasswordMatches(oldPassword, *stored)) return PasswordChangeResult::WrongOldPassword;
    const QString password = newPassword.trimmed();
    if (password.isEmpty()) return PasswordChangeResult::EmptyPassword;
    if (password != confirmation.trimmed()) return PasswordChangeResult::PasswordsDiffer;
    vekoralDMForm->ADOQ_change->run("update [操作人员] set [操作密码]=:czmm where [操作人员]=:czry",
                                    {{"czmm", hashPassword(password)}, {"czry", name}});
    return PasswordChangeResult::Ok;
}

} // namespace app
