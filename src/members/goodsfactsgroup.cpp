/*
 * Lays out eight captions with their value labels and fills the values from a GoodsFacts. The
 * constructor, showGoods and shownTexts share one order, that of mValues, so captions and texts
 * must be changed together.
 */
#include "members/goodsfactsgroup.h"

#include "members/numbers.h"

#include <QGridLayout>
#include <QLabel>

namespace members {

GoodsFactsGroup::GoodsFactsGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("商品信息"), parent)
{
    auto* grid = new QGridLayout(this);
    const char* captions[] = {"商品编号：", "商品名称：", "规格型号：", "单    位：",
                              "生产厂商：", "颜    色：", "当前库存：", "备    注："};
    int i = 0;
    for (const char* caption : captions) {
        auto* value = new QLabel(this);
        value->setMinimumWidth(110);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Two pairs to a row: i = 5 gives row 2, with the caption in column 2 and the value in
        // column 3.
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), i / 2, (i % 2) * 2);
        grid->addWidget(value, i / 2, (i % 2) * 2 + 1);
        mValues << value;
        ++i;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

void GoodsFactsGroup::showGoods(const GoodsFacts& g)
{
    // One text for each caption, in the same order; the stock carries its unit, as in 12件.
    const QStringList texts = {g.code, g.name, g.model, g.unit, g.maker, g.colour, shortest(g.stock) + g.unit, g.remark};
    for (int i = 0; i < mValues.size(); ++i) mValues[i]->setText(texts[i]);
}

QStringList GoodsFactsGroup::shownTexts() const
{
    QStringList out;
    for (QLabel* l : mValues) out << l->text();
    return out;
}

} // namespace members
