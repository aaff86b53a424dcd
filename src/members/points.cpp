/*
 * Computes points and the level they lead to. UpgradeLevelByPoints loads the stored bands, lets
 * LevelForPoints choose one and writes it to the card. The level datasets are closed before each
 * opening, so changed parameters and rows are read anew.
 */
#include "members/points.h"

#include "app/vekoraldmform.h"
#include "members/datasets.h"
#include "platform/db/dberror.h"

#include <stdexcept>

namespace members {

QList<LevelBand> LoadLevelBands()
{
    db::Dataset* levels = vekoralDMForm->ADODS_czkdj;
    levels->close();
    levels->open();
    QList<LevelBand> out;
    for (levels->first(); !levels->eof(); levels->next())
        out.append({levels->field("会员卡级别").asString(), levels->field("积分区间（上）").asInteger(),
                    levels->field("积分区间（下）").asInteger()});
    levels->close();
    return out;
}

std::optional<LevelBand> FindLevelBand(const QString& level)
{
    db::Dataset* q = ADOQ_czkdjmc();
    q->close();
    q->setParam("hykjb", level);
    q->open();
    std::optional<LevelBand> out;
    if (!q->isEmpty())
        out = LevelBand{q->field("会员卡级别").asString(), q->field("积分区间（上）").asInteger(),
                        q->field("积分区间（下）").asInteger()};
    q->close();
    return out;
}

std::optional<QString> LevelForPoints(const QList<LevelBand>& bands, qint64 points, const QString& currentLevel,
                                      bool skipCurrent)
{
    for (const LevelBand& band : bands) {
        // Both bounds belong to the band. With A from 0 to 100 and B from 100 to 200, 100 points
        // give A, or B when A is the current level and skipCurrent is set.
        if (points < band.lower || points > band.upper) continue;
        if (skipCurrent && band.level == currentLevel) continue;
        return band.level;
    }
    return std::nullopt;
}

std::optional<QString> UpgradeLevelByPoints(const QString& card, qint64 points, const QString& currentLevel,
                                            bool skipCurrent)
{
    const std::optional<QString> level = LevelForPoints(LoadLevelBands(), points, currentLevel, skipCurrent);
    if (level)
        vekoralDMForm->mainADOC->exec("update [会员信息] set [会员卡级别]=:hykjb where [会员卡号]=:hykh",
                                      {{"hykjb", *level}, {"hykh", card}});
    return level;
}

qint64 AddPoints(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw db::DbError(PointsOutOfRange);
    return sum;
}

qint64 NearestPoints(double value)
{
    try {
        return money::nearestInt(value);
    } catch (const std::out_of_range&) {
        // Callers' saves deal with DbError, so the range error of the money helper is turned into
        // one.
        throw db::DbError(PointsOutOfRange);
    }
}

qint64 PointsOnTopUp(Money paid, Money base)
{
    const qint64 divisor = money::nearestInt(base.toDouble());
    // Leaves before the division below could divide by 0, as with a base of 0.4. A payment of 99.5
    // on a base of 30 counts as 100 / 30 and earns 3.
    if (divisor <= 0) return 0;
    return money::nearestInt(paid.toDouble()) / divisor;
}

} // namespace members
