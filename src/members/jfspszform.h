#pragma once
// The points-goods editor: a goods that earns a fixed number of points per
// unit sold, added from the goods list or changed from the points goods.

#include "members/cardsettings.h"
#include "platform/ui/editdialog.h"

class QLineEdit;

namespace members {
class GoodsFactsGroup;
}

class TjfspszForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TjfspszForm(QWidget* parent = nullptr);

    bool AddMode = false;
    qint64 EditKey = 0;
    // The goods shown; adding copies its code, name, unit, model and colour.
    members::GoodsFacts Goods;

    members::GoodsFactsGroup* GroupBox1;
    QLineEdit* Edit1;   // points per unit

    void showGoods(const members::GoodsFacts& goods);

protected:
    bool save() override;
};

extern TjfspszForm* jfspszForm;
