#pragma once
// The points-goods editor and the gift editor, one dialog made twice: a
// goods with the points a unit earns when sold, or the points a unit needs
// when members take it as a gift and the warehouse it leaves from. Added
// from the goods lists of the card settings or changed from their lists.

#include "members/cardsettings.h"
#include "platform/ui/editdialog.h"

#include <optional>

class QComboBox;
class QLineEdit;

namespace members {

class GoodsFactsGroup;

enum class GoodsPointsKind { PointsGoods, Gift };

class GoodsPointsForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit GoodsPointsForm(GoodsPointsKind kind, QWidget* parent = nullptr);

    const GoodsPointsKind Kind;
    bool AddMode = false;
    qint64 EditKey = 0;

    GoodsFactsGroup* GroupBox1;
    QLineEdit* Edit1;        // points per unit
    QComboBox* ComboBox1;    // 出货仓库; the gift editor's only, null in the points-goods editor

    // The goods to be added, its points blank; a gift leaves from the first warehouse.
    void loadNew(const GoodsFacts& goods);
    // The stored points goods or gift, to be changed; a gift whose warehouse
    // is gone shows none chosen.
    void load(const GoodsPoints& stored);
    // The goods shown and the boxes as typed.
    GoodsPointsInput record() const;

protected:
    bool save() override;

private:
    void showGoods(const GoodsFacts& goods);
    // The warehouses in table order, `warehouse` chosen, or the first without one.
    void fillWarehouses(const std::optional<QString>& warehouse);

    GoodsFacts mGoods;
};

} // namespace members

// The two editors under the names the card settings and the window list know them by.
using TjfspszForm = members::GoodsPointsForm;
using TdhspszForm = members::GoodsPointsForm;
extern TjfspszForm* jfspszForm;   // points goods
extern TdhspszForm* dhspszForm;   // gifts
