/*
 * Reads one saved header by its number and hands its columns back as display text, or nothing when
 * the query finds no row. Each statement's column order is tied to the field order of the struct
 * it fills, so the two must change together.
 */
#include "inventory/stockdocuments.h"

#include "app/vekoraldmform.h"
#include "platform/db/filter.h"
#include "platform/db/connection.h"

namespace inventory {

std::optional<TransferSlipHeader> ReadTransferSlipHeader(const QString& number)
{
    db::Statement st(app::conn(),
                     QStringLiteral("select [调拨单号],[调出仓库],[调入仓库],[经办人],[调拨日期],[操作员],[备注] "
                                    "from [调拨单] where [调拨单号]=:dh"),
                     {{"dh", number}});
    if (!st.step()) return std::nullopt;
    auto text = [&st](int column) { return db::displayText(st.value(column)); };
    return TransferSlipHeader{text(0), text(1), text(2), text(3), text(4), text(5), text(6)};
}

std::optional<SplitBundleHeader> ReadSplitBundleHeader(basedata::DocumentKind kind, const QString& number)
{
    // Any kind but Split is read as a bundle, so callers should pass only these two.
    const bool split = kind == basedata::DocumentKind::Split;
    const QString table = split ? QStringLiteral("拆分单") : QStringLiteral("捆绑单");
    // Completes the column names: with 拆分, h.[%2单号] becomes h.[拆分单号] and h.[%2日期] becomes
    // h.[拆分日期].
    const QString prefix = split ? QStringLiteral("拆分") : QStringLiteral("捆绑");
    // The inner join leaves out a header whose goods is gone from the catalogue.
    db::Statement st(app::conn(),
                     QStringLiteral("select h.[%2单号],h.[仓库名称],h.[经办人],h.[%2日期],h.[商品编号],h.[商品名称],"
                                    "g.[单位],g.[规格型号],g.[颜色],h.[成本价],h.[数量],h.[总金额],h.[备注],h.[操作员] "
                                    "from [%1] h join [商品信息] g on g.[商品编号]=h.[商品编号] where h.[%2单号]=:dh")
                         .arg(table, prefix),
                     {{"dh", number}});
    if (!st.step()) return std::nullopt;
    auto text = [&st](int column) { return db::displayText(st.value(column)); };
    // Columns 6 to 8 (unit, model, colour) are the catalogue's current values, so an old document
    // shows later changes to the goods.
    return SplitBundleHeader{text(0), text(1),  text(2),  text(3),  text(4),  text(5),  text(6),
                             text(7), text(8),  text(9),  text(10), text(11), text(12), text(13)};
}

} // namespace inventory
