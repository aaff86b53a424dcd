/*
 * Looks the goods numbers up in [商品信息] in list order and returns at the first that fails, so an
 * empty list passes without a query.
 */
#include "basedata/linechecks.h"

#include "app/vekoraldmform.h"
#include "platform/db/connection.h"

namespace basedata {

QString CheckLinesGoods(const QList<DocumentLine>& lines)
{
    for (const DocumentLine& l : lines) {
        if (l.goodsNumber.trimmed().isEmpty()) return QStringLiteral("该行商品编号为空，请核查！");
        if (!app::conn().exists("select 1 from [商品信息] where [商品编号]=:spbh limit 1", {{"spbh", l.goodsNumber}}))
            return QStringLiteral("该行商品编号不正确，请核查！");
    }
    return {};
}

} // namespace basedata
