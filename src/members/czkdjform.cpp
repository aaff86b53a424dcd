/*
 * Lets the user type one card level and hands the text to members::SaveLevel. The caller first
 * calls loadNew or load, which fill the boxes and set AddMode; save then reads the boxes through
 * record and uses AddMode to choose between insert and update. The checks lie in SaveLevel, and a
 * refusal is led back here to the box it names.
 */
#include "members/czkdjform.h"

#include "members/numbers.h"
#include "platform/ui/keyfilters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TczkdjForm* czkdjForm = nullptr;

TczkdjForm::TczkdjForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("储值卡等级设置"), parent)
{
    setObjectName("czkdjForm");
    Edit1 = addEdit(QStringLiteral("会员卡编号："), "Edit1");
    Edit2 = addEdit(QStringLiteral("会员卡级别："), "Edit2");
    // The rate box and its hint share one row, so they sit in a container widget that addRow
    // places as a single field. Parents own the children, so nothing here is deleted by hand.
    auto* rate = new QWidget(this);
    auto* rateRow = new QHBoxLayout(rate);
    rateRow->setContentsMargins(0, 0, 0, 0);
    Edit3 = new QLineEdit(rate);
    Edit3->setObjectName("Edit3");
    auto* hint = new QLabel(QStringLiteral("（0.8为八折）"), rate);
    hint->setStyleSheet(QStringLiteral("color: red;"));
    rateRow->addWidget(Edit3, 1);
    rateRow->addWidget(hint);
    addRow(QStringLiteral("产品折扣率："), rate);
    auto* band = new QWidget(this);
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(0, 0, 0, 0);
    Edit5 = new QLineEdit(band);
    Edit5->setObjectName("Edit5");
    Edit6 = new QLineEdit(band);
    Edit6->setObjectName("Edit6");
    bandRow->addWidget(Edit5, 1);
    bandRow->addWidget(new QLabel(QStringLiteral("至"), band));
    bandRow->addWidget(Edit6, 1);
    addRow(QStringLiteral("积分区间："), band);
    setBoxWidth(14);

    // The filters only help with typing. Leaving the rate box empty puts in 1, the same value
    // SaveLevel takes for a blank.
    ui::DecimalKeyFilter(Edit3);
    ui::DefaultOnEmptyExit(Edit3, QStringLiteral("1"));
    for (QLineEdit* e : {Edit5, Edit6}) {
        ui::DigitKeyFilter(e);
        ui::DefaultOnEmptyExit(e);
    }
}

// EditKey keeps its old value here; that does no harm because save ignores it while AddMode is
// true.
void TczkdjForm::loadNew()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit5, Edit6}) e->clear();
    AddMode = true;
}

void TczkdjForm::load(const members::Level& level)
{
    Edit1->setText(level.code);
    Edit2->setText(level.name);
    Edit3->setText(members::twoDecimals(level.multiplier));
    Edit5->setText(QString::number(level.lower));
    Edit6->setText(QString::number(level.upper));
    EditKey = level.key;
    AddMode = false;
}

// The order must follow the members of LevelInput, all of them strings, so a swap would compile
// unnoticed.
members::LevelInput TczkdjForm::record() const
{
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit5->text(), Edit6->text()};
}

bool TczkdjForm::save()
{
    const auto refusal = members::SaveLevel(record(), AddMode ? std::nullopt : std::optional<qint64>(EditKey));
    if (!refusal) return true;
    // Indexed by the LevelBox value, so this order must stay that of the enum: Lower is 3 and
    // leads to Edit5.
    QLineEdit* boxes[] = {Edit1, Edit2, Edit3, Edit5, Edit6};
    return refuse(refusal->message, boxes[int(refusal->box)], refusal->warning ? ui::Icon::Warning : ui::Icon::Error);
}
