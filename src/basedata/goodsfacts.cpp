/*
 * Reads one goods' catalogue row through a query shared on the data module and hands it back as a
 * GoodsFacts value, so callers keep nothing tied to the dataset.
 */
#include "basedata/goodsfacts.h"

#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"

namespace basedata {

std::optional<GoodsFacts> FindGoods(const QString& number)
{
    // The query outlives each call, so it is closed before the new number is set.
    db::Dataset* q = vekoralDMForm->ADOQ_spbhxx;
    q->close();
    q->setParam("spbh", number);
    q->open();
    std::optional<GoodsFacts> out;
    if (q->recordCount() > 0) {
        GoodsFacts g;
        g.number = q->field("商品编号").asString();
        g.name = q->field("商品名称").asString();
        g.model = q->field("规格型号").asString();
        g.unit = q->field("单位").asString();
        g.maker = q->field("生产厂商").asString();
        g.colour = q->field("颜色").asString();
        g.remark = q->field("备注").asString();
        g.stock = q->field("库存数量").asFloat();
        out = g;
    }
    q->close();
    return out;
}

} // namespace basedata
