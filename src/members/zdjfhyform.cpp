/*
 * Narrows the SMS window's member list to those whose points equal, exceed or fall below a number.
 * openFilter() clears the last condition and shows the dialog; save() turns the operator's
 * position and the typed number into a filter on the shared dataset.
 */
#include "members/zdjfhyform.h"

#include "members/datasets.h"
#include "platform/db/dataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TzdjfhyForm* zdjfhyForm = nullptr;

TzdjfhyForm::TzdjfhyForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("指定积分的会员信息"), parent)
{
    setObjectName("zdjfhyForm");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    // save() goes by position, so the order must stay: 1 is greater, 2 is less.
    ComboBox1->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<")});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setFixedWidth(90);
    rows()->addWidget(new QLabel(QStringLiteral("积分"), this), 0, 0);
    rows()->addWidget(ComboBox1, 0, 1);
    rows()->addWidget(Edit1, 0, 2);
    rows()->addWidget(new QLabel(QStringLiteral("的会员"), this), 0, 3);
    ui::DigitKeyFilter(Edit1);
    ui::DefaultOnEmptyExit(Edit1);
}

void TzdjfhyForm::openFilter()
{
    ComboBox1->setCurrentIndex(0);
    Edit1->clear();
    showModal();
}

bool TzdjfhyForm::save()
{
    // An empty box counts as 0, and the box is made to show it: "=" with nothing typed finds the
    // members with no points.
    if (Edit1->text().isEmpty()) Edit1->setText(QStringLiteral("0"));
    bool ok = false;
    const double points = Edit1->text().toDouble(&ok);
    if (!ok) return refuse(QStringLiteral("积分不是有效的整数！"), Edit1);
    using Compare = db::Filter::Compare;
    // Position 0 falls through to Equal, as would a list with no selection.
    const Compare op = ComboBox1->currentIndex() == 1   ? Compare::Greater
                       : ComboBox1->currentIndex() == 2 ? Compare::Less
                                                        : Compare::Equal;
    return ui::guarded([&] {
        db::Dataset* list = members::ADODS_dxhy();
        // The filter in force is switched off before the new condition is applied.
        list->setFiltered(false);
        // The points as a number: more than 100 takes 1000 and leaves 99.
        ui::applyFilter(list, db::Filter().compare(QStringLiteral("会员积分"), op, points));
    });
}
