/*
 * Builds the gift editor and passes what is entered to members::SaveGiftGoods. save() reads
 * AddMode, EditKey and the goods kept by showGoods, so these must be set, and the warehouses
 * filled, before the user confirms. A refusal keeps its message and goes back through refuse with
 * the points box.
 */
#include "members/dhspszform.h"

#include "basedata/goods.h"
#include "members/goodsfactsgroup.h"
#include "platform/ui/keyfilters.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TdhspszForm* dhspszForm = nullptr;

TdhspszForm::TdhspszForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("赠品设置"), parent)
{
    setObjectName("dhspszForm");
    GroupBox1 = new members::GoodsFactsGroup(this);
    body()->insertWidget(0, GroupBox1);
    auto* row = new QWidget(this);
    auto* points = new QHBoxLayout(row);
    points->setContentsMargins(0, 0, 0, 0);
    Edit1 = new QLineEdit(row);
    Edit1->setObjectName("Edit1");
    points->addWidget(new QLabel(QStringLiteral("该商品赠送一件需"), row));
    points->addWidget(Edit1);
    points->addWidget(new QLabel(QStringLiteral("分"), row));
    points->addStretch();
    addRow(QString(), row);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    addRow(QStringLiteral("出货仓库："), ComboBox1);
    ui::DigitKeyFilter(Edit1);
    ui::DefaultOnEmptyExit(Edit1);
}

void TdhspszForm::showGoods(const members::GoodsFacts& goods)
{
    Goods = goods;
    GroupBox1->showGoods(goods);
}

void TdhspszForm::fillWarehouses(const std::optional<QString>& warehouse)
{
    ComboBox1->clear();
    ComboBox1->addItems(basedata::ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称")));
    // Without a warehouse the first entry is taken, or -1 for an empty list. A name that is not
    // found also gives -1, so no other warehouse is selected in its place.
    if (!warehouse) ComboBox1->setCurrentIndex(ComboBox1->count() ? 0 : -1);
    else ComboBox1->setCurrentIndex(ComboBox1->findText(*warehouse, Qt::MatchFixedString));
}

bool TdhspszForm::save()
{
    // A missing key means a new gift; EditKey counts only when AddMode is false.
    const auto refusal = members::SaveGiftGoods(Goods, Edit1->text(), ComboBox1->currentText(),
                                                AddMode ? std::nullopt : std::optional<qint64>(EditKey));
    if (!refusal) return true;
    return refuse(refusal->message, Edit1);
}
