/*
 * Edits the points of one goods, sold or given as a gift, in a dialog whose Kind decides the
 * captions, the warehouse box and the saving function. loadNew or load fills it, record reads the
 * boxes back, and save hands the typed texts to SaveGiftGoods or SavePointsGoods, which may answer
 * with a refusal. AddMode and EditKey tell save whether to add or to change.
 */
#include "members/goodspointsform.h"

#include "basedata/goods.h"
#include "members/goodsfactsgroup.h"
#include "platform/ui/keyfilters.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TjfspszForm* jfspszForm = nullptr;
TdhspszForm* dhspszForm = nullptr;

namespace members {

namespace {

bool isGift(GoodsPointsKind kind)
{
    return kind == GoodsPointsKind::Gift;
}

} // namespace

GoodsPointsForm::GoodsPointsForm(GoodsPointsKind kind, QWidget* parent)
    : ui::EditDialog(isGift(kind) ? QStringLiteral("赠品设置") : QStringLiteral("特殊商品积分"), parent)
    , Kind(kind)
{
    setObjectName(isGift(kind) ? "dhspszForm" : "jfspszForm");
    GroupBox1 = new GoodsFactsGroup(this);
    body()->insertWidget(0, GroupBox1);
    auto* row = new QWidget(this);
    auto* points = new QHBoxLayout(row);
    points->setContentsMargins(0, 0, 0, 0);
    Edit1 = new QLineEdit(row);
    Edit1->setObjectName("Edit1");
    points->addWidget(
        new QLabel(isGift(kind) ? QStringLiteral("该商品赠送一件需") : QStringLiteral("该商品消费一件积"), row));
    points->addWidget(Edit1);
    points->addWidget(new QLabel(QStringLiteral("分"), row));
    points->addStretch();
    addRow(QString(), row);
    // Stays null for points goods: record tests the pointer, while fillWarehouses uses it directly
    // and so is called for gifts only.
    ComboBox1 = nullptr;
    if (isGift(kind)) {
        ComboBox1 = new QComboBox(this);
        ComboBox1->setObjectName("ComboBox1");
        addRow(QStringLiteral("出货仓库："), ComboBox1);
    }
    ui::DigitKeyFilter(Edit1);
    ui::DefaultOnEmptyExit(Edit1);
}

void GoodsPointsForm::showGoods(const GoodsFacts& goods)
{
    mGoods = goods;
    GroupBox1->showGoods(goods);
}

void GoodsPointsForm::fillWarehouses(const std::optional<QString>& warehouse)
{
    ComboBox1->clear();
    ComboBox1->addItems(basedata::ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称")));
    // Without a name the first warehouse is taken, or -1 (none) when the table is empty. A name
    // not in the table makes findText return -1 as well.
    if (!warehouse) ComboBox1->setCurrentIndex(ComboBox1->count() ? 0 : -1);
    else ComboBox1->setCurrentIndex(ComboBox1->findText(*warehouse, Qt::MatchFixedString));
}

void GoodsPointsForm::loadNew(const GoodsFacts& goods)
{
    if (isGift(Kind)) fillWarehouses(std::nullopt);
    showGoods(goods);
    Edit1->clear();
    AddMode = true;
}

void GoodsPointsForm::load(const GoodsPoints& stored)
{
    if (isGift(Kind)) fillWarehouses(stored.warehouse);
    showGoods(stored.goods);
    Edit1->setText(QString::number(stored.points));
    EditKey = stored.key;
    AddMode = false;
}

GoodsPointsInput GoodsPointsForm::record() const
{
    return {mGoods, Edit1->text(), ComboBox1 ? ComboBox1->currentText() : QString()};
}

bool GoodsPointsForm::save()
{
    const GoodsPointsInput typed = record();
    // EditKey may still hold the key of an earlier load when a goods is being added, so AddMode
    // decides and not the key.
    const auto key = AddMode ? std::nullopt : std::optional<qint64>(EditKey);
    const auto refusal = isGift(Kind) ? SaveGiftGoods(typed.goods, typed.points, typed.warehouse, key)
                                      : SavePointsGoods(typed.goods, typed.points, key);
    if (!refusal) return true;
    return refuse(refusal->message, Edit1);
}

} // namespace members
