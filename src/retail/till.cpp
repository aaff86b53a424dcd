/*
 * Decides whether a till action may start for a card, and reads the level discount and saves the
 * remark. CheckTillAction takes the wording for the action from textsOf and judges a freshly read
 * member row. No state is kept here between calls, though LevelDiscount works through a shared
 * query.
 */
#include "retail/till.h"

#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace retail {
namespace {

struct Texts {
    const char* noMember;
    const char* walkIn;   // nullptr: the walk-in card may
    const char* unusable;
};

Texts textsOf(TillAction action)
{
    switch (action) {
    case TillAction::Sale:
        return {"请先选择会员，再添加消费！", nullptr, "该会员的状态为不可用，不能添加消费！"};
    case TillAction::Return:
        return {"请先选择会员，再进行退货！", nullptr, "该会员的状态为不可用，不能进行退货！"};
    case TillAction::PendingBill:
        return {"请先选择会员，再进行取单！", nullptr, "该会员的状态为不可用，不能进行取单！"};
    case TillAction::TopUp:
        return {"请先选择会员，再进行续费！", "0000会员是公共帐号，不能续费！", "该会员的状态为不可用，不能续费！"};
    case TillAction::Gifts:
        return {"请先选择会员，再进行兑换商品！", "0000会员是公共帐号，不能兑换商品！",
                "该会员的状态为不可用，不能兑换商品！"};
    }
    return {};
}

} // namespace

// The member is filled in even when the walk-in rule or the state refuses, so a caller can still
// show the row; it stays empty only for an empty card or a missing row.
TillCheck CheckTillAction(TillAction action, const QString& card)
{
    const Texts t = textsOf(action);
    TillCheck check;
    if (card.isEmpty()) {
        check.refusal = QString::fromUtf8(t.noMember);
        return check;
    }
    check.member = members::ReadMember(card);
    // The order matters: the last test dereferences the member, and a walk-in card refused for a
    // top-up gets the walk-in text whatever its state.
    if (!check.member) check.refusal = QStringLiteral("会员卡号不存在！");
    else if (t.walkIn && card == members::WalkInCard) check.refusal = QString::fromUtf8(t.walkIn);
    else if (check.member->state != members::CardUsable) check.refusal = QString::fromUtf8(t.unusable);
    return check;
}

double LevelDiscount(const QString& level)
{
    if (level.isEmpty()) return 1.0;
    db::Dataset* q = members::ADOQ_czkdjmc();
    q->close();
    q->setParam("hykjb", level);
    q->open();
    // The value is taken before the shared query is closed; a level without a row leaves the price
    // unchanged at 1.0.
    const double d = q->isEmpty() ? 1.0 : q->field("产品折扣").asFloat();
    q->close();
    return d;
}

void SaveTillRemark(const QString& card, const QString& remark)
{
    db::Connection& conn = *vekoralDMForm->mainADOC;
    // A card that has no row updates nothing and raises no error here.
    db::inTransaction(conn, [&] {
        conn.exec("update [会员信息] set [备注信息]=:bzxx where [会员卡号]=:hykh",
                  {{"bzxx", remark.trimmed()}, {"hykh", card}});
    });
}

} // namespace retail
