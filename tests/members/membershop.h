/*
 * The insert helpers send plain SQL through the shop's connection and so bypass the checks and the
 * password hashing of the member code. MemberRow collects values through chained setters, and
 * insertMember writes them in one statement. The read helpers convert the single value a query
 * yields into a number, a text or money.
 */
#pragma once
// Members written straight into a test shop, and the counts the member tests read back.

#include "platform/db/connection.h"
#include "platform/money.h"
#include "testshop.h"

#include <QString>

// A member row to insert: MemberRow("1001").level("银卡").points(95).autoUpgrade().
struct MemberRow {
    // The setters return this same object, so a chain built on a temporary lasts only until the
    // end of the statement that passes it on.
    explicit MemberRow(QString cardNo) : card(std::move(cardNo)) {}
    MemberRow& name(QString v) { mName = std::move(v); return *this; }
    MemberRow& level(QString v) { mLevel = std::move(v); return *this; }
    MemberRow& scheme(QString v) { mScheme = std::move(v); return *this; }
    MemberRow& password(QString v) { mPassword = std::move(v); return *this; }   // stored as given
    MemberRow& balance(QString v) { mBalance = std::move(v); return *this; }
    MemberRow& points(qint64 v) { mPoints = v; return *this; }
    MemberRow& autoUpgrade(bool v = true) { mAutoUpgrade = v; return *this; }

    QString card;
    QString mName = QStringLiteral("会员");
    QString mLevel = QStringLiteral("无卡客户");
    QString mScheme = QStringLiteral("不优惠");
    QString mState = QStringLiteral("可用");
    QString mPassword;
    QString mBalance = QStringLiteral("0");
    qint64 mPoints = 0;
    bool mAutoUpgrade = false;
    QString mReferrer;
};

// Spent 12.5, three visits and the join date 2025-01-02 are fixed here, and the member change test
// compares against them.
inline void insertMember(TestShop& shop, const MemberRow& m)
{
    shop.conn().exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[会员密码],[优惠方式],[会员积分],[当前状态],"
                     "[卡内金额],[累计消费],[消费次数],[是否永久],[自动升级],[介绍人],[加入日期],[单位职业]) "
                     "values(:k,:n,:l,:p,:s,:j,:z,:b,12.5,3,0,:a,:r,'2025-01-02','教师')",
                     {{"k", m.card}, {"n", m.mName}, {"l", m.mLevel}, {"p", m.mPassword}, {"s", m.mScheme},
                      {"j", m.mPoints}, {"z", m.mState}, {"b", m.mBalance.toDouble()}, {"a", m.mAutoUpgrade},
                      {"r", m.mReferrer}});
}

// The lower bound goes into the （上） column and the upper into （下）. Bands are tried in stored
// order, so the order of calls counts when they overlap.
inline void insertLevel(TestShop& shop, const QString& name, qint64 lower, qint64 upper, double multiplier = 1)
{
    shop.conn().exec("insert into [储值卡等级] ([会员卡编号],[会员卡级别],[产品折扣],[积分区间（上）],[积分区间（下）]) "
                     "values(:c,:n,:m,:l,:u)",
                     {{"c", name}, {"n", name}, {"m", multiplier}, {"l", lower}, {"u", upper}});
}

// The rate is the whole multiplier and not the bonus share: 1.2 turns 100 paid into 120.
inline void insertDepositScheme(TestShop& shop, const QString& name, double rate)
{
    shop.conn().exec("insert into [储值卡] ([会员卡编号],[会员卡名称],[优惠种类],[优惠量],[累计消费],[转换现金],[优惠编号],[服务金额]) "
                     "values(:c,:n,'存款优惠',:r,0,0,1,0)",
                     {{"c", name}, {"n", name}, {"r", rate}});
}

// Overwrites all five settings, so leaving out the last two arguments switches the referral reward
// off.
inline void setPoints(TestShop& shop, bool enabled, double base, int rule, bool referral = false, int referralPoints = 0)
{
    shop.conn().exec("update [积分设置] set [启用积分]=:e,[消费积分]=:b,[积分规则]=:r,[推荐奖励]=:t,[推荐分数]=:f",
                     {{"e", enabled}, {"b", base}, {"r", rule}, {"t", referral}, {"f", referralPoints}});
}

inline int countOf(TestShop& shop, const QString& sql, const db::Params& p = {})
{
    return shop.conn().scalar(sql, p).toInt();
}

inline QString textOf(TestShop& shop, const QString& sql, const db::Params& p = {})
{
    return shop.conn().scalar(sql, p).toString();
}

inline Money moneyOf(TestShop& shop, const QString& sql, const db::Params& p = {})
{
    return Money::fromDouble(shop.conn().scalar(sql, p).toDouble());
}

// The text must be an amount that Money::parse accepts, because its result is dereferenced
// directly.
inline Money yuan(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}
