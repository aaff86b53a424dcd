/*
 * Keeps the cash and bank accounts and their cash-book lines in step. An account's balance stands
 * in [帐户信息] and the lines that explain it in [现金银行明细], joined by the account's name rather than
 * its number. The writing functions look up the account inside one transaction and refuse, where
 * they must, before its first write. PayOut and PayIn share post(), while TransferMoney,
 * AddAccount and ChangeAccount write their lines with insertLine() and store the balance
 * separately.
 */
#include "finance/cashbank.h"

#include "app/vekoraldmform.h"
#include "basedata/goods.h"
#include "basedata/postings.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

namespace finance {

namespace {

// Marks the line that does not count as business: hasBusiness() skips it, and changing or deleting
// an account finds it by this text, so rows already stored depend on the wording.
const QString OpeningKind = QStringLiteral("期初金额");
const QString ZeroAmount = QStringLiteral("金额不能为零！");
const QString NoHandler = QStringLiteral("请选择经办人！");
const QString NoAccount = QStringLiteral("帐户不存在，请重新选择！");
const QString EmptyName = QStringLiteral("银行名称不能为空！");
const QString TakenName = QStringLiteral("银行名称不能重复！");

db::Connection& conn()
{
    return *vekoralDMForm->mainADOC;
}

bool accountExists(const QString& account)
{
    return conn().exists("select 1 from [帐户信息] where [现金及银行]=:xjyh", {{"xjyh", account}});
}

// The balance of the account by name; 0 when it has none.
Money balance(const QString& account)
{
    const QVariant v = conn().scalar("select [累计余额] from [帐户信息] where [现金及银行]=:xjyh", {{"xjyh", account}});
    return v.isNull() ? Money() : Money::fromDouble(v.toDouble());
}

void setBalance(const QString& account, Money value)
{
    conn().exec("update [帐户信息] set [累计余额]=:ljye where [现金及银行]=:xjyh",
                {{"ljye", db::money(value)}, {"xjyh", account}});
}

// Writes the line only; [累计余额] stays as it is, so the caller must store the balance in the same
// transaction.
void insertLine(QDate today, const QString& account, const QString& kind, Money amount, const QString& handler,
                const QString& remark)
{
    conn().exec("insert into [现金银行明细] ([日期],[单据号],[科目名称],[单据类型],[金额],[经办人],[供货商/客户],[备注]) "
                "values(:rq,'',:kmmc,:djlx,:je,:jbr,'',:bz)",
                {{"rq", today}, {"kmmc", account}, {"djlx", kind}, {"je", db::money(amount)}, {"jbr", handler},
                 {"bz", remark}});
}

// Lines of the account other than its opening line: money has moved on it.
bool hasBusiness(const QString& account)
{
    return conn().exists("select 1 from [现金银行明细] where [科目名称]=:kmmc and [单据类型]<>:qc limit 1",
                         {{"kmmc", account}, {"qc", OpeningKind}});
}

// The kind and the sign come from PayOut or PayIn. post() makes no setBalance() call of its own,
// unlike TransferMoney; it leaves the posting to basedata::PostCashBookLine.
std::optional<Refusal<MovementBox>> post(const Movement& m, const QString& kind, Money signedAmount)
{
    if (m.amount == Money()) return Refusal<MovementBox>{MovementBox::Amount, ZeroAmount};
    if (m.handler.isEmpty()) return Refusal<MovementBox>{MovementBox::Handler, NoHandler, true};
    return db::inTransaction(conn(), [&]() -> std::optional<Refusal<MovementBox>> {
        // A line on an account without its row would be followed by no balance.
        if (!accountExists(m.account)) return Refusal<MovementBox>{MovementBox::Account, NoAccount, true};
        basedata::PostCashBookLine(
            {m.today, QString(""), m.account, kind, signedAmount, m.handler, QString(""), m.remark.trimmed()});
        return std::nullopt;
    });
}

} // namespace

db::Dataset* ADODS_xjyhqc()
{
    return vekoralDMForm->dataset(
        "ADODS_xjyhqc", "select [编号],[现金及银行],[累计余额] as [期初金额],[备注] from [帐户信息] order by [编号]");
}

QStringList AccountNames()
{
    return basedata::ListValues(QStringLiteral("帐户信息"), QStringLiteral("现金及银行"));
}

std::optional<Refusal<MovementBox>> PayOut(const Movement& m)
{
    // Typing 200 posts -200, and typing -200 posts +200.
    return post(m, QStringLiteral("现金银行付款"), -m.amount);
}

std::optional<Refusal<MovementBox>> PayIn(const Movement& m)
{
    return post(m, QStringLiteral("现金银行收款"), m.amount);
}

std::optional<Refusal<TransferBox>> TransferMoney(const Transfer& t)
{
    using R = Refusal<TransferBox>;
    if (t.amount == Money()) return R{TransferBox::Amount, ZeroAmount};
    // A negative amount would pass the balance check backwards.
    if (t.amount < Money()) return R{TransferBox::Amount, QStringLiteral("转帐金额不能小于零！")};
    if (t.handler.isEmpty()) return R{TransferBox::Handler, NoHandler, true};
    return db::inTransaction(conn(), [&]() -> std::optional<R> {
        if (!accountExists(t.from)) return R{TransferBox::From, NoAccount, true};
        if (!accountExists(t.to)) return R{TransferBox::To, NoAccount, true};
        const Money b = balance(t.from);
        // Equality passes: with a balance of 100, a transfer of 100 is allowed and leaves 0, while
        // 101 is refused.
        if (t.amount > b) return R{TransferBox::Amount, QStringLiteral("转出的金额不能大于出款帐户中的余额！"), true};
        const QString remark = t.remark.trimmed();
        insertLine(t.today, t.from, QStringLiteral("现金银行转帐出款"), -t.amount, t.handler, remark);
        insertLine(t.today, t.to, QStringLiteral("现金银行转帐入款"), t.amount, t.handler, remark);
        // With 100 on one account used for both sides and 30 moved, this stores 70 and the next
        // call reads 70 and stores 100; reading both balances beforehand would leave 130.
        setBalance(t.from, b - t.amount);
        // Read after the from-update, so one account on both sides ends where it was.
        setBalance(t.to, balance(t.to) + t.amount);
        return std::nullopt;
    });
}

QString AddAccount(QDate today, const AccountFields& fields)
{
    // Trimmed before the emptiness test and the lookup, so a name of blanks only is refused and a
    // trailing space does not make a second account.
    const QString name = fields.name.trimmed();
    if (name.isEmpty()) return EmptyName;
    const QString remark = fields.remark.trimmed();
    return db::refuseDuplicate(TakenName, [&] {
        return db::inTransaction(conn(), [&]() -> QString {
            if (accountExists(name)) return TakenName;
            conn().exec("insert into [帐户信息] ([现金及银行],[累计余额],[备注]) values(:xjyh,:ljye,:bz)",
                        {{"xjyh", name}, {"ljye", db::money(fields.opening)}, {"bz", remark}});
            insertLine(today, name, OpeningKind, fields.opening, QString(""), remark);
            return QString();
        });
    });
}

QString ChangeAccount(QDate today, qint64 key, const AccountFields& fields)
{
    // The typed name is only tested for being non-blank; it is not written, since the stored one
    // is used below.
    if (fields.name.trimmed().isEmpty()) return EmptyName;
    const QString remark = fields.remark.trimmed();
    return db::inTransaction(conn(), [&]() -> QString {
        // The name is the row's own: its lines belong to it by that name.
        const QVariant stored = conn().scalar("select [现金及银行] from [帐户信息] where [编号]=:bh", {{"bh", key}});
        if (!stored.isValid()) return NoAccount;
        const QString name = stored.toString();
        // The account must have no business lines, so the new opening amount can simply replace
        // the whole balance.
        if (const QString refusal = ChangeRefusal(name); !refusal.isEmpty()) return refusal;
        conn().exec("update [帐户信息] set [累计余额]=:ljye,[备注]=:bz where [编号]=:bh",
                    {{"ljye", db::money(fields.opening)}, {"bz", remark}, {"bh", key}});
        // Gives the number of opening lines updated; 0 leads to the insert below. On an existing
        // line only the amount changes, not its date or remark.
        const int changed = conn().exec(
            "update [现金银行明细] set [金额]=:je where [科目名称]=:kmmc and [单据类型]=:qc",
            {{"je", db::money(fields.opening)}, {"kmmc", name}, {"qc", OpeningKind}});
        // An account without its opening line ("现金" as shipped) gets one, so
        // that its balance stays the sum of its lines.
        if (changed == 0) insertLine(today, name, OpeningKind, fields.opening, QString(""), remark);
        return QString();
    });
}

QString ChangeRefusal(const QString& account)
{
    return hasBusiness(account) ? QStringLiteral("该银行帐户已有业务发生，不能修改！") : QString();
}

QString DeleteRefusal(const QString& account)
{
    // Tested before the business lines, so the cash account gets this reason even when money has
    // moved on it as well.
    if (account == CashAccount) return QStringLiteral("“现金”不能被删除！");
    return hasBusiness(account) ? QStringLiteral("该银行帐户已有业务发生，不能删除！") : QString();
}

QString DeleteAccount(qint64 key)
{
    return db::inTransaction(conn(), [&]() -> QString {
        const QVariant stored = conn().scalar("select [现金及银行] from [帐户信息] where [编号]=:bh", {{"bh", key}});
        // A key with no row counts as already deleted and returns empty, whereas ChangeAccount
        // answers NoAccount.
        if (!stored.isValid()) return QString();
        const QString name = stored.toString();
        if (const QString refusal = DeleteRefusal(name); !refusal.isEmpty()) return refusal;
        // DeleteRefusal() has just found no other lines, so removing the opening line leaves none
        // under this name.
        conn().exec("delete from [现金银行明细] where [科目名称]=:kmmc and [单据类型]=:qc",
                    {{"kmmc", name}, {"qc", OpeningKind}});
        conn().exec("delete from [帐户信息] where [编号]=:bh", {{"bh", key}});
        return QString();
    });
}

} // namespace finance
