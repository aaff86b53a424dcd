#include "members/referrals.h"

#include "members/datasets.h"

#include <QHash>

namespace members {

std::vector<ReferralPlace> PlaceReferrals(const std::vector<ReferralRow>& rows)
{
    std::vector<ReferralPlace> places;
    places.reserve(rows.size());
    // Cards are unique, so the first node holding a card is the only one:
    // looked up by card instead of walking the tree for every member.
    QHash<QString, int> placed;
    placed.reserve(qsizetype(rows.size()));
    for (const ReferralRow& r : rows) {
        int parent = -1;
        if (!r.referrer.isEmpty()) {
            const auto it = placed.constFind(r.referrer);
            if (it == placed.constEnd()) continue;
            parent = it.value();
        }
        places.push_back({r.card, r.name, parent});
        placed.insert(r.card, int(places.size()) - 1);
    }
    return places;
}

std::vector<ReferralRow> ReadReferralRows()
{
    db::Dataset* ds = ADODS_listdjhy();
    ds->close();
    ds->open();
    std::vector<ReferralRow> rows;
    rows.reserve(size_t(ds->recordCount()));
    const int card = ds->fieldIndex("会员卡号"), name = ds->fieldIndex("会员姓名"), referrer = ds->fieldIndex("介绍人");
    for (int r = 0; r < ds->recordCount(); ++r)
        rows.push_back({ds->value(r, card).toString(), ds->value(r, name).toString(), ds->value(r, referrer).toString()});
    ds->close();
    return rows;
}

} // namespace members
