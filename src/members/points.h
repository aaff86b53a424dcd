#pragma once
// Points and levels: the level a member's points earn (UpgradeLevelByPoints)
// and the points a top-up earns (PointsOnTopUp).

#include "platform/money.h"

#include <QList>
#include <QString>

#include <optional>

namespace members {

// One row of [储值卡等级] as the level walk sees it: [积分区间（上）] is the
// LOWER bound of the band, [积分区间（下）] the UPPER one, both inclusive.
struct LevelBand {
    QString level;   // [会员卡级别]
    qint64 lower = 0;
    qint64 upper = 0;
};

// The levels in the order they were stored.
QList<LevelBand> LoadLevelBands();
// The first stored level of that name.
std::optional<LevelBand> FindLevelBand(const QString& level);

// The first band, in the order given, that holds the points. With
// skipCurrent a band naming the member's current level is passed over and
// the walk goes on, so that of two overlapping bands the later one is
// taken. Nothing when no band is taken.
std::optional<QString> LevelForPoints(const QList<LevelBand>& bands, qint64 points, const QString& currentLevel,
                                      bool skipCurrent);

// Gives the card the level of LevelForPoints over the stored levels; a card
// for which no band is taken keeps its level. Callers run it only for a
// member whose [自动升级] is set, inside their own save. Returns the level
// written, if any.
std::optional<QString> UpgradeLevelByPoints(const QString& card, qint64 points, const QString& currentLevel,
                                            bool skipCurrent);

// [会员积分] holds a 64-bit integer: a points figure beyond it is refused
// with this text (a db::DbError, so that the save it is part of rolls back
// and shows it), never wrapped round.
inline const QString PointsOutOfRange = QStringLiteral("积分超出范围，请检查积分商品的每件积分和数量！");
// a + b, refused when it does not fit.
qint64 AddPoints(qint64 a, qint64 b);
// The whole number nearest to value, halves to the even number; refused beyond the range.
qint64 NearestPoints(double value);

// The points a top-up earns: the amount paid rounded to a whole number,
// divided by the points base ([积分设置].[消费积分]) rounded to a whole
// number, the quotient cut toward zero; both roundings take half to the
// even number. A base that rounds to 0 or less earns nothing (the card
// settings refuse such a base while points are on).
qint64 PointsOnTopUp(Money paid, Money base);

} // namespace members
