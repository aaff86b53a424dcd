/*
 * Writes and reads the rows of [固定资产], telling the opening row from movements by its [类型] text
 * alone. Increases and decreases meet in one local post(), which checks the input and inserts a
 * signed row, while the opening value has its own path that updates or inserts. Both refuse by
 * returning a filled Refusal and report success with an empty optional.
 */
#include "finance/assets.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace finance {

namespace {

// Stored in [类型] and compared in the queries below, so changing this text would turn an existing
// opening row into a movement.
const QString OpeningKind = QStringLiteral("期初资产");
const QString ZeroAmount = QStringLiteral("金额不能为零！");

db::Connection& conn()
{
    return *vekoralDMForm->mainADOC;
}

std::optional<Refusal<AssetBox>> post(const AssetMovement& m, const QString& kind, Money signedAmount)
{
    if (m.amount == Money()) return Refusal<AssetBox>{AssetBox::Amount, ZeroAmount};
    if (m.handler.isEmpty()) return Refusal<AssetBox>{AssetBox::Handler, QStringLiteral("请选择经办人！"), true};
    db::inTransaction(conn(), [&] {
        conn().exec("insert into [固定资产] ([发生日期],[类型],[金额],[经办人],[附加说明]) values(:rq,:lx,:je,:jbr,:fjsm)",
                    {{"rq", m.today}, {"lx", kind}, {"je", db::money(signedAmount)}, {"jbr", m.handler},
                     {"fjsm", m.remark.trimmed()}});
    });
    return std::nullopt;
}

} // namespace

std::optional<Refusal<AssetBox>> IncreaseAssets(const AssetMovement& m)
{
    return post(m, QStringLiteral("资产增加"), m.amount);
}

std::optional<Refusal<AssetBox>> DecreaseAssets(const AssetMovement& m)
{
    // Typing 500 stores -500 and typing -500 stores +500, because only zero is refused.
    return post(m, QStringLiteral("资产减少"), -m.amount);
}

QString AssetOpeningRefusal()
{
    return conn().exists("select 1 from [固定资产] where [类型]<>:qc limit 1", {{"qc", OpeningKind}})
               ? QStringLiteral("固定资产已经存在资产增加或减少，不能再建期初帐！")
               : QString();
}

std::optional<AssetOpeningRow> ReadAssetOpening()
{
    db::Statement st(conn(), "select [金额],[附加说明] from [固定资产] where [类型]=:qc", {{"qc", OpeningKind}});
    if (!st.step()) return std::nullopt;
    const QVariant amount = st.value(0);
    // A null [金额] is read as 0, while a missing row gives an empty optional, so the two stay
    // apart.
    return AssetOpeningRow{amount.isNull() ? Money() : Money::fromDouble(amount.toDouble()), st.value(1).toString()};
}

std::optional<Refusal<AssetBox>> SetAssetOpening(QDate today, Money amount, const QString& remark)
{
    if (amount == Money()) return Refusal<AssetBox>{AssetBox::Amount, ZeroAmount};
    return db::inTransaction(conn(), [&]() -> std::optional<Refusal<AssetBox>> {
        if (const QString refusal = AssetOpeningRefusal(); !refusal.isEmpty())
            return Refusal<AssetBox>{AssetBox::Amount, refusal, true};
        const db::Params p{{"rq", today}, {"qc", OpeningKind}, {"je", db::money(amount)}, {"fjsm", remark.trimmed()}};
        // The count of updated rows decides: 0 means there is no opening row yet, so one is
        // inserted with an empty handler.
        if (conn().exec("update [固定资产] set [发生日期]=:rq,[金额]=:je,[附加说明]=:fjsm where [类型]=:qc", p) == 0)
            conn().exec("insert into [固定资产] ([发生日期],[类型],[金额],[经办人],[附加说明]) values(:rq,:qc,:je,'',:fjsm)",
                        p);
        return std::nullopt;
    });
}

} // namespace finance
