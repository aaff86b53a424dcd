/*
 * Lets the user search for a member and hands the chosen one to whoever opened the picker.
 * OpenMemberPicker() stores the caller in CallerMode and runs pick(); recordOf() then decides from
 * CallerMode which fields the caller gets, and handOn() signals the result. Typing in the search
 * box searches the list anew, and the keyboard leads from the box to the list and on to the
 * choice.
 */
#include "members/xzhyform.h"

#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TxzhyForm* xzhyForm = nullptr;

using namespace ui::kit;

namespace {

// The constructor already passes this to the base class, so vekoralDMForm must exist before the
// picker is created.
db::Dataset* pickList()
{
    return vekoralDMForm->ADODS_xzhy;
}

} // namespace

TxzhyForm::TxzhyForm(QWidget* parent)
    : ui::RecordPickForm<members::PickedMember>(QStringLiteral("选择会员"), QStringLiteral("查找会员："), pickList(),
                                                parent)
{
    setObjectName("xzhyForm");
    DBGrid1->installEventFilter(this);
    setButtons();
    BitBtn1 = chooseButton();
    BitBtn2 = cancelButton();
    resize(538, 331);
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, &TxzhyForm::Edit1Change);
}

// Returning true keeps a handled key from the widget itself; other events go on to the base form.
bool TxzhyForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter on the list takes the member; from the search box the list is next.
        if (enter && watched == DBGrid1) {
            chooseRow();
            return true;
        }
        if ((enter || key == Qt::Key_Down) && watched == Edit1) {
            DBGrid1->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TxzhyForm::listOpened()
{
    layOutGrid(DBGrid1, {80, 80, 80, 80, 80, 80});
}

void TxzhyForm::Edit1Change()
{
    ui::guarded([this] {
        searchList(pickList(), {QStringLiteral("会员卡号"), QStringLiteral("会员姓名")}, Edit1->text());
    });
}

std::optional<members::PickedMember> TxzhyForm::recordOf(const db::Dataset& row) const
{
    using members::MemberPickerCaller;
    // 4 is SalesmanFilter, the last caller. A caller added after it gets nothing until this bound
    // is raised.
    if (CallerMode == MemberPickerCaller::None || int(CallerMode) > 4) return std::nullopt;
    members::PickedMember m;
    m.name = row.field("会员姓名").asString();
    // The two callers that price goods also need the card and the multiplier; for the others card
    // stays empty and discount unset.
    if (CallerMode == MemberPickerCaller::WholesaleSale || CallerMode == MemberPickerCaller::CustomerReturn) {
        m.card = row.field("会员卡号").asString();
        m.discount = row.field("产品折扣").asFloat();
    }
    return m;
}

void TxzhyForm::handOn(const members::PickedMember& member)
{
    emit memberChosen(CallerMode, member);
}

namespace members {

std::optional<PickedMember> OpenMemberPicker(MemberPickerCaller caller)
{
    // Set before pick(), because recordOf() and handOn() read it while the picker runs.
    xzhyForm->CallerMode = caller;
    std::optional<PickedMember> chosen;
    // If pick() throws, nothing is assigned and the caller gets an empty result, the same as for
    // no choice.
    ui::guarded([&] { chosen = xzhyForm->pick(); });
    return chosen;
}

} // namespace members
