#pragma once
// Member cards ([会员信息]): reading one, adding one with its opening
// top-up, birthday reminder and referral reward, and changing one. Each
// save checks everything first and writes in one transaction.

#include "members/refusal.h"
#include "platform/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace members {

inline const QString CardUsable = QStringLiteral("可用");
inline const QString CardUnusable = QStringLiteral("不可用");
// [单位职业] when nothing was entered.
inline const QString JobNotGiven = QStringLiteral("未填");

// One stored member card.
struct Member {
    QString card, name, level;
    QString password;          // stored form; empty: the card has none
    QString scheme, state;
    qint64 points = 0;
    Money balance, spent;
    qint64 visits = 0;
    bool hasExpiry = false;    // [是否永久]: true when the card HAS an expiry date
    QDate expiry;
    bool autoUpgrade = false;
    QString remark;
    QDate birthday;
    QString job, phone, email, address, other;
    QDate joined;
    QString referrer, photo, tillRemark;
};
std::optional<Member> ReadMember(const QString& card);

// The entry dialog's boxes as typed.
struct MemberInput {
    QString card, name;
    QString password, confirmation;
    // Changing: both password boxes still hold what the dialog put there, so
    // the stored password stays.
    bool keepPassword = false;
    QString level, scheme, state;
    QString points;          // blank is 0
    Money amount;            // adding: the opening amount; changing: the balance shown (not written)
    bool hasExpiry = false;
    QString expiry;          // date text, blank for none
    bool autoUpgrade = false;
    QString remark;
    QString birthday;        // date text, blank for none
    QString job, phone, email, address, other;
    QString referrer;        // card of the referring member, blank for none
    QString photo;           // path of the picture file
    // The expiry reminders drafted in the dialog are written with the save.
    bool withExpiryDraft = false;
};

enum class MemberBox { Card, Name, Password, Level, Points, Amount, Expiry, Birthday, Referrer };

// Adds the member; when the opening amount is not 0 also its first top-up
// ([会员充值] with the deposit bonus of a deposit scheme, and a top-up
// [单据汇总] header); its birthday reminder; the referrer's reward.
std::optional<Refusal<MemberBox>> AddMember(const MemberInput& input, const QString& operatorName,
                                            const QDateTime& now);
// Changes the member input.card; its balance, spend, visits, join date and
// till remark stay, and of its event reminders only the birthday's date.
std::optional<Refusal<MemberBox>> ChangeMember(const MemberInput& input);

// The referrer's reward for introducing a member: [推荐分数] points when the
// reward is on, and the level walk (first band, current level included)
// for a referrer with [自动升级]. Runs inside the caller's save.
void RewardReferrer(const QString& referrer);

// The birthday reminder's date form: "mmdd", or empty.
QString birthdayRule(const QDate& birthday);

} // namespace members
