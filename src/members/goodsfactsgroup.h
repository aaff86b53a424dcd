#pragma once
// The group "商品信息" of the points-goods and gift editors: the goods the
// row is about, shown read-only.

#include "members/cardsettings.h"

#include <QGroupBox>

class QLabel;

namespace members {

class GoodsFactsGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit GoodsFactsGroup(QWidget* parent = nullptr);

    void showGoods(const GoodsFacts& goods);
    // The texts shown, top to bottom (商品编号 … 备注).
    QStringList shownTexts() const;

private:
    QList<QLabel*> mValues;
};

} // namespace members
