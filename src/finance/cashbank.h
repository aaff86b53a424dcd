#pragma once
// The cash and bank accounts: pay-out, pay-in and the transfer between two
// accounts, each a signed cash-book line per account that moves the
// account's [累计余额] by the same amount; and opening, changing and
// deleting an account with its "期初金额" line. Every save is one
// transaction, so each balance stays the sum of its account's lines.

#include "finance/refusal.h"
#include "platform/money.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Dataset;
}

namespace finance {

// The account every installation holds; it cannot be deleted.
inline const QString CashAccount = QStringLiteral("现金");

// The opening-balance list: each account with its balance under 期初金额.
db::Dataset* ADODS_xjyhqc();

// Every [帐户信息].[现金及银行], in table order.
QStringList AccountNames();

// A pay-out or pay-in: the amount as typed (a negative one moves the
// balance the other way), dated `today`.
struct Movement {
    QDate today;
    QString account;
    Money amount;
    QString handler;
    QString remark;
};
enum class MovementBox { Account, Amount, Handler };

// Each writes its line and moves the balance, or says why not and writes nothing.
std::optional<Refusal<MovementBox>> PayOut(const Movement& m);
std::optional<Refusal<MovementBox>> PayIn(const Movement& m);

struct Transfer {
    QDate today;
    QString from;
    QString to;
    Money amount;
    QString handler;
    QString remark;
};
enum class TransferBox { From, To, Amount, Handler };

// Moves the amount, at most the from-balance, from one account to another;
// the same account on both sides writes two lines that cancel.
std::optional<Refusal<TransferBox>> TransferMoney(const Transfer& t);

// The account editor's fields; texts are stored trimmed.
struct AccountFields {
    QString name;
    Money opening;
    QString remark;
};

// Each returns the refusal to show (an error, in the name box), or empty
// when written. Adding writes the account and its "期初金额" line, also for
// 0; changing sets the balance and that line (writing it when the account
// has none) and keeps the name.
QString AddAccount(QDate today, const AccountFields& fields);
QString ChangeAccount(QDate today, qint64 key, const AccountFields& fields);

// Why the account may not be changed or deleted (a warning), or empty.
QString ChangeRefusal(const QString& account);
QString DeleteRefusal(const QString& account);
// Deletes the account with [编号] key and its "期初金额" line, checked again
// inside its transaction; returns the refusal, or empty.
QString DeleteAccount(qint64 key);

} // namespace finance
