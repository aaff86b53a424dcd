#pragma once
// The gift editor: a goods members can take for points, with the points a
// unit needs and the warehouse it leaves from.

#include "members/cardsettings.h"
#include "platform/ui/editdialog.h"

#include <optional>

class QComboBox;
class QLineEdit;

namespace members {
class GoodsFactsGroup;
}

class TdhspszForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TdhspszForm(QWidget* parent = nullptr);

    bool AddMode = false;
    qint64 EditKey = 0;
    members::GoodsFacts Goods;

    members::GoodsFactsGroup* GroupBox1;
    QLineEdit* Edit1;        // points per unit
    QComboBox* ComboBox1;    // 出货仓库

    void showGoods(const members::GoodsFacts& goods);
    // Refills the warehouse list in table order and selects `warehouse`
    // (none when it is no longer a warehouse), or the first without one.
    void fillWarehouses(const std::optional<QString>& warehouse = std::nullopt);

protected:
    bool save() override;
};

extern TdhspszForm* dhspszForm;
