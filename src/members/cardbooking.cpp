/*
 * Reads the card's row through the shared ADOQ_hykhxx dataset, works out the new figures in memory
 * and writes them back by card number. It opens no transaction of its own, so the caller's must
 * already be running for the updates to stand or fall together.
 */
#include "members/cardbooking.h"

#include "app/vekoraldmform.h"
#include "members/points.h"
#include "platform/db/dataset.h"

namespace members {

CardFigures BookCardSale(const CardBooking& b)
{
    db::Connection& conn = *vekoralDMForm->mainADOC;
    db::Dataset* row = vekoralDMForm->ADOQ_hykhxx;
    row->close();
    row->setParam("hykh", b.card);
    row->open();
    CardFigures f;
    f.found = !row->isEmpty();
    if (f.found) {
        f.balance = row->field("卡内金额").asMoney();
        f.spend = row->field("累计消费").asMoney();
        f.visits = row->field("消费次数").asInteger();
        f.points = row->field("会员积分").asInteger();
        f.level = row->field("会员卡级别").asString();
    }
    // Taken before the close below, after which the row's fields can no longer be read.
    const bool autoUpgrade = f.found && row->field("自动升级").asBoolean();
    row->close();
    if (!f.found) return f;

    f.spend += b.spend;
    f.visits += 1;
    // Returns before balance and points are touched, so the result carries those two as they were
    // read.
    if (b.card == WalkInCard) {
        conn.exec("update [会员信息] set [累计消费]=:ljxf,[消费次数]=:xfcs where [会员卡号]=:hykh",
                  {{"ljxf", QVariant::fromValue(f.spend)}, {"xfcs", f.visits}, {"hykh", b.card}});
        return f;
    }
    f.balance += b.storedValue;
    conn.exec("update [会员信息] set [卡内金额]=:knje,[累计消费]=:ljxf,[消费次数]=:xfcs where [会员卡号]=:hykh",
              {{"knje", QVariant::fromValue(f.balance)},
               {"ljxf", QVariant::fromValue(f.spend)},
               {"xfcs", f.visits},
               {"hykh", b.card}});
    if (!b.points) return f;
    // The walk below needs the new total, so the points are added first. A booking of 0 points
    // still gets here; an absent one does not.
    f.points = AddPoints(f.points, *b.points);
    conn.exec("update [会员信息] set [会员积分]=:hyjf where [会员卡号]=:hykh", {{"hyjf", f.points}, {"hykh", b.card}});
    if (autoUpgrade) {
        if (const auto level = UpgradeLevelByPoints(b.card, f.points, f.level, true)) f.level = *level;
    }
    return f;
}

} // namespace members
