#include "platform/db/columnkind.h"

#include "platform/db/filter.h"
#include "platform/money.h"

#include <QStringList>

namespace db {

ColumnKind columnKindOf(const QString& name)
{
    // Costs and purchase prices: [成本价], [最近进价] and its alias [参考进价], [预设进价], [采购单价].
    if (name.endsWith(QStringLiteral("成本价")) || name.endsWith(QStringLiteral("进价")) ||
        name == QStringLiteral("采购单价"))
        return ColumnKind::Cost;
    // Amounts: [总金额], [应付金额], [销售总额], [累计余额] …
    if (name.contains(QStringLiteral("额"))) return ColumnKind::Money;
    // Quantities and stock: [数量], [库存数量], [当前库存], [库存数], [入库数], [销售合计] …
    if (name.contains(QStringLiteral("数量")) || name.contains(QStringLiteral("库存")) ||
        name.endsWith(QStringLiteral("数")) ||
        name == QStringLiteral("进货合计") || name == QStringLiteral("销售合计") || name == QStringLiteral("销售退货"))
        return ColumnKind::Quantity;
    // Prices and the other sums of money: [单价], [售价], [折后价], the ways of paying, [累计消费] …
    static const QStringList moneyWords = {QStringLiteral("现金"),   QStringLiteral("储值卡"), QStringLiteral("微信"),
                                           QStringLiteral("支付宝"), QStringLiteral("信用卡"), QStringLiteral("代金券"),
                                           QStringLiteral("累计消费"), QStringLiteral("销售成本"),
                                           QStringLiteral("销售利润")};
    if (name.endsWith(QStringLiteral("价")) || moneyWords.contains(name)) return ColumnKind::Money;
    return ColumnKind::Number;
}

bool isFigure(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

QString figureText(const QVariant& value, ColumnKind kind)
{
    if (kind == ColumnKind::Text || !isFigure(value)) return displayText(value);
    const double x = value.toDouble();
    switch (kind) {
    case ColumnKind::Money: return money::fixedText(x, 2);
    case ColumnKind::Cost: return money::fixedText(x, 3);
    case ColumnKind::Quantity: return money::plainText(x);
    default: return displayText(value);
    }
}

} // namespace db
