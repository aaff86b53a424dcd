#pragma once
// The fixed assets: increases and decreases, each a dated signed row of
// [固定资产], and the one "期初资产" row, which may be written only while no
// increase or decrease exists. Each save is one transaction.

#include "finance/refusal.h"
#include "platform/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace finance {

// An increase or decrease: the amount as typed, dated `today`.
struct AssetMovement {
    QDate today;
    Money amount;
    QString handler;
    QString remark;
};
enum class AssetBox { Amount, Handler };

// Each writes its row (a decrease as − amount, unlimited by the total), or
// says why not and writes nothing.
std::optional<Refusal<AssetBox>> IncreaseAssets(const AssetMovement& m);
std::optional<Refusal<AssetBox>> DecreaseAssets(const AssetMovement& m);

// Why the opening value may not be set (a warning), or empty.
QString AssetOpeningRefusal();

struct AssetOpeningRow {
    Money amount;
    QString remark;
};
// The "期初资产" row, when there is one.
std::optional<AssetOpeningRow> ReadAssetOpening();

// Inserts the "期初资产" row, or updates it (dated today again), checked
// again inside its transaction.
std::optional<Refusal<AssetBox>> SetAssetOpening(QDate today, Money amount, const QString& remark);

} // namespace finance
