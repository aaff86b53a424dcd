/*
 * Runs the editor for the points one unit of a goods earns. The caller hands the goods over
 * through showGoods(), which keeps a copy and displays it; save() then combines that copy with the
 * typed points, and a refusal is passed to refuse() with Edit1 as the box concerned.
 */
#include "members/jfspszform.h"

#include "members/goodsfactsgroup.h"
#include "platform/ui/keyfilters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TjfspszForm* jfspszForm = nullptr;

TjfspszForm::TjfspszForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("特殊商品积分"), parent)
{
    setObjectName("jfspszForm");
    GroupBox1 = new members::GoodsFactsGroup(this);
    body()->insertWidget(0, GroupBox1);
    auto* row = new QWidget(this);
    auto* points = new QHBoxLayout(row);
    points->setContentsMargins(0, 0, 0, 0);
    Edit1 = new QLineEdit(row);
    Edit1->setObjectName("Edit1");
    points->addWidget(new QLabel(QStringLiteral("该商品消费一件积"), row));
    points->addWidget(Edit1);
    points->addWidget(new QLabel(QStringLiteral("分"), row));
    points->addStretch();
    addRow(QString(), row);
    ui::DigitKeyFilter(Edit1);
    ui::DefaultOnEmptyExit(Edit1);
}

void TjfspszForm::showGoods(const members::GoodsFacts& goods)
{
    Goods = goods;
    GroupBox1->showGoods(goods);
}

bool TjfspszForm::save()
{
    // EditKey is passed only when changing; std::nullopt marks an addition.
    const auto refusal =
        members::SavePointsGoods(Goods, Edit1->text(), AddMode ? std::nullopt : std::optional<qint64>(EditKey));
    if (!refusal) return true;
    return refuse(refusal->message, Edit1);
}
