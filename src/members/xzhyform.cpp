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

db::Dataset* pickList()
{
    return vekoralDMForm->ADODS_xzhy;
}

} // namespace

TxzhyForm::TxzhyForm(QWidget* parent)
    : ui::PickForm(QStringLiteral("选择会员"), QStringLiteral("查找会员："), pickList(), parent)
{
    setObjectName("xzhyForm");
    DBGrid1->installEventFilter(this);
    BitBtn1 = button(this, "BitBtn1", "确定");
    BitBtn2 = button(this, "BitBtn2", "取消");
    setButtons({BitBtn1, BitBtn2});
    resize(538, 331);
    Edit1->installEventFilter(this);

    connect(Edit1, &QLineEdit::textChanged, this, &TxzhyForm::Edit1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TxzhyForm::BitBtn1Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TxzhyForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TxzhyForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter on the list takes the member; from the search box the list is next.
        if (enter && watched == DBGrid1) {
            BitBtn1Click();
            return true;
        }
        if ((enter || key == Qt::Key_Down) && watched == Edit1) {
            DBGrid1->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TxzhyForm::prepare(members::MemberPickerCaller caller)
{
    openList();
    layOutGrid(DBGrid1, {80, 80, 80, 80, 80, 80});
    CallerMode = caller;
    mChosen.reset();
}

void TxzhyForm::Edit1Change()
{
    ui::guarded([this] {
        searchList(pickList(), {QStringLiteral("会员卡号"), QStringLiteral("会员姓名")}, Edit1->text());
    });
}

void TxzhyForm::BitBtn1Click()
{
    db::Dataset* list = pickList();
    if (!list->isOpen() || list->isEmpty()) return;
    members::PickedMember m;
    m.name = list->field("会员姓名").asString();
    using members::MemberPickerCaller;
    if (CallerMode == MemberPickerCaller::WholesaleSale || CallerMode == MemberPickerCaller::CustomerReturn) {
        m.card = list->field("会员卡号").asString();
        m.discount = list->field("产品折扣").asFloat();
    }
    const bool known = CallerMode != MemberPickerCaller::None && int(CallerMode) <= 4;
    if (known) mChosen = m;
    accept();
    if (known) emit memberChosen(CallerMode, m);
}

namespace members {

std::optional<PickedMember> OpenMemberPicker(MemberPickerCaller caller)
{
    TxzhyForm* f = xzhyForm;
    if (!ui::guarded([&] { f->prepare(caller); })) return std::nullopt;
    f->showModal();
    return f->chosen();
}

} // namespace members
