#pragma once
// The member card settings: card levels, discount schemes, the points and
// reminder settings, points goods and gift goods. Each save checks what was
// typed and writes in one transaction; a refusal writes nothing.

#include "members/refusal.h"
#include "platform/money.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace members {

// The default level and scheme every shop starts with; they can be neither
// changed nor deleted.
inline const QString DefaultLevel = QStringLiteral("无卡客户");
inline const QString DefaultScheme = QStringLiteral("不优惠");
// The walk-in card that collects the spend of customers without a card.
inline const QString WalkInCard = QStringLiteral("0000");

// ---- levels ----

// The level editor's boxes as typed.
struct LevelInput {
    QString code;         // [会员卡编号]
    QString name;         // [会员卡级别]
    QString multiplier;   // [产品折扣]; blank is 1
    QString lower;        // [积分区间（上）], the lower bound; blank is 0
    QString upper;        // [积分区间（下）], the upper bound; blank is 0
};
enum class LevelBox { Code, Name, Multiplier, Lower, Upper };

// One stored level, as the settings list shows it.
struct Level {
    qint64 key = 0;           // [编号]
    QString code, name;
    double multiplier = 1;    // [产品折扣]
    qint64 lower = 0;         // [积分区间（上）]
    qint64 upper = 0;         // [积分区间（下）]
};

// The ranges a shop can mean, for the level's 产品折扣率 and the deposit
// scheme's 优惠量, and for the points of a points goods or a gift; beyond
// them a slip of the keyboard (a row of zeros) would reach the points.
inline constexpr double MaxMultiplier = 100;
inline constexpr double MaxPointsPerPiece = 1000000;

// Adds a level (no key) or changes the level [编号] key.
std::optional<Refusal<LevelBox>> SaveLevel(const LevelInput& input, std::optional<qint64> key);
// The refusal of the default level, or empty when the level was deleted.
// Members that name the level keep its name.
QString DeleteLevel(qint64 key);

// ---- discount schemes ----

// [优惠编号] with its [优惠种类].
enum class SchemeKind { Deposit = 1, SpendToCash = 2 };
QString schemeKindText(SchemeKind kind);   // "存款优惠", "消费金额转现金"

struct SchemeInput {
    QString code;           // [会员卡编号]
    QString name;           // [会员卡名称]
    SchemeKind kind = SchemeKind::Deposit;
    QString multiplier;     // [优惠量] of a deposit scheme; blank is 0
    Money spend;            // [累计消费] of a spend-to-cash scheme
    Money cash;             // [转换现金]
};
enum class SchemeBox { Code, Name, Multiplier, Spend, Cash };

// Adds a scheme (code and name must be new) or changes the scheme [编号]
// key, whose code and name the editor does not let change.
std::optional<Refusal<SchemeBox>> SaveScheme(const SchemeInput& input, std::optional<qint64> key);
QString DeleteScheme(qint64 key);

// One stored scheme.
struct Scheme {
    qint64 key = 0;
    QString code, name, kindText;
    int kindNumber = 0;   // [优惠编号]
    double rate = 0;      // [优惠量]
    Money spend, cash, service;
};
std::optional<Scheme> FindScheme(qint64 key);
std::optional<Scheme> FindSchemeByName(const QString& name);

// The names the member entry dialog offers, in the order they were stored:
// every level, and the schemes but those of kind 3.
QStringList LevelNames();
QStringList SchemeNames();

// ---- points settings ----

struct PointsSettings {
    bool enabled = false;       // [启用积分]
    Money base;                 // [消费积分]: yuan per point
    bool referralOn = false;    // [推荐奖励]
    qint64 referralPoints = 0;  // [推荐分数]
    Money accumulated;          // [累计积分], kept and shown only
    int rule = 0;               // [积分规则]: 0 at top-up, 1 at sale
};
PointsSettings ReadPointsSettings();

struct PointsSettingsInput {
    bool enabled = false;
    Money base;
    bool referralOn = false;
    QString referralPoints;     // blank is 0
    Money accumulated;
    int rule = 0;
};
enum class PointsBox { Base, ReferralPoints };
// Points that are on need a base of at least one yuan once rounded, so
// that the points of a top-up never divide by zero.
std::optional<Refusal<PointsBox>> SavePointsSettings(const PointsSettingsInput& input);

// ---- reminder settings ----

struct ReminderSettingsInput {
    bool birthday = false;      // [生日提醒]
    QString days;               // [生日提醒天数]; blank is 0
    bool lowBalance = false;    // [余额提醒]
    Money lowBalanceAmount;     // [余额提醒金额]
    bool daily = false;         // [每日提醒]
};
enum class ReminderBox { Days };
// Also rewrites the shown time of every birthday reminder to
// "生日前" + the days as typed + "天", whether birthday reminders are on or not.
std::optional<Refusal<ReminderBox>> SaveReminderSettings(const ReminderSettingsInput& input);

// ---- points goods and gift goods ----

// A goods as the points-goods and gift editors show it, copied from [商品信息].
struct GoodsFacts {
    QString code, name, model, unit, maker, colour, remark;
    double stock = 0;   // [库存数量]
};
std::optional<GoodsFacts> ReadGoodsFacts(const QString& code);

// One stored points goods or gift: its goods, the points a unit earns or
// needs, and for a gift the warehouse it leaves from.
struct GoodsPoints {
    qint64 key = 0;   // [编号]
    GoodsFacts goods;
    qint64 points = 0;
    QString warehouse;
};
// The points goods or gift editor as typed.
struct GoodsPointsInput {
    GoodsFacts goods;
    QString points;      // blank is 0
    QString warehouse;   // gifts only
};

enum class GoodsPointsBox { Points };
// Adds the goods as a points goods earning `points` a unit (blank is 0, at
// most MaxPointsPerPiece), or changes the points of the points goods [编号] key.
std::optional<Refusal<GoodsPointsBox>> SavePointsGoods(const GoodsFacts& goods, const QString& points,
                                                       std::optional<qint64> key);
// Adds the goods as a gift needing `points` a unit from the warehouse, or
// changes points and warehouse of the gift [编号] key.
std::optional<Refusal<GoodsPointsBox>> SaveGiftGoods(const GoodsFacts& goods, const QString& points,
                                                     const QString& warehouse, std::optional<qint64> key);
void DeletePointsGoods(qint64 key);
void DeleteGiftGoods(qint64 key);

} // namespace members
