#pragma once
// The referral tree: who introduced whom, placed the way the member hub
// draws it. Members are taken in card order; each goes under the node of
// its referrer when that node is already there, under the root when it has
// no referrer, and is left out with everyone below it otherwise (a
// referrer that is gone, or whose card sorts after the member's own).

#include <QMetaType>
#include <QString>

#include <vector>

namespace members {

// The record on every node of the referral tree: the member's card and name
// as they were when the node was made; the root has no card and the name
// "所有会员".
struct TDjNodeData {
    QString CardNumber;
    QString MemberName;
};

struct ReferralRow {
    QString card, name, referrer;
};

// One node of the tree in the order nodes are added; parent is the index of
// the parent node in the same list, -1 for the root.
struct ReferralPlace {
    QString card, name;
    int parent = -1;
};

std::vector<ReferralPlace> PlaceReferrals(const std::vector<ReferralRow>& rows);

// The members the tree is built from (every card but "0000", in card order).
std::vector<ReferralRow> ReadReferralRows();

} // namespace members

Q_DECLARE_METATYPE(members::TDjNodeData)
