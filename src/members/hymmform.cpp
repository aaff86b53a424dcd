/*
 * One shared dialog instance confirms a card's password and, where asked, changes the card's
 * state. ReportCardLoss and CancelCardLoss check the member on the list's current row, then call
 * AskMemberPassword, which fills the dialog, sets its mode, clears PasswordOk and runs it modally.
 * save() checks the password, applies the mode and sets PasswordOk, which AskMemberPassword
 * returns. hymmForm must exist before any of these is called.
 */
#include "members/hymmform.h"

#include "members/cardoperations.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/memberlist.h"
#include "members/memberrecords.h"
#include "platform/ui/guard.h"

#include <QLineEdit>
#include <QPushButton>

ThymmForm* hymmForm = nullptr;

ThymmForm::ThymmForm(QWidget* parent)
    : ui::EditDialog(QString(), parent)
{
    setObjectName("hymmForm");
    Edit1 = addEdit(QStringLiteral("会员卡号："), "Edit1");
    Edit2 = addEdit(QStringLiteral("会员姓名："), "Edit2");
    Edit3 = addEdit(QStringLiteral("会员密码："), "Edit3", Echo::Password);
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    BitBtn1->setDefault(true);
    setBoxWidth(9);
}

bool ThymmForm::save()
{
    const QString card = Edit1->text().trimmed();
    switch (members::CheckMemberPassword(card, Edit3->text())) {
    case members::PasswordCheck::NoSuchCard:
        return false;
    case members::PasswordCheck::Wrong:
        Edit3->clear();
        return refuse(QStringLiteral("会员密码不正确！"), Edit3);
    case members::PasswordCheck::Ok:
        break;
    }
    // Verify matches neither branch: the card stays as it is and only PasswordOk is set.
    if (PasswordMode == members::PasswordMode::ReportLoss) {
        members::SetCardUsable(card, false);
        ui::showWarning(QStringLiteral("会员卡挂失成功！"));
    } else if (PasswordMode == members::PasswordMode::CancelLoss) {
        members::SetCardUsable(card, true);
        ui::showWarning(QStringLiteral("会员卡取消挂失成功！"));
    }
    // Set last: if SetCardUsable throws, this line is not reached and AskMemberPassword does not
    // report success.
    PasswordOk = true;
    return true;
}

namespace members {

bool AskMemberPassword(const QString& card, const QString& name, PasswordMode mode)
{
    ThymmForm* f = hymmForm;
    f->Edit1->setText(card);
    f->Edit2->setText(name);
    f->Edit3->clear();
    f->setWindowTitle(mode == PasswordMode::ReportLoss   ? QStringLiteral("会员卡挂失")
                      : mode == PasswordMode::CancelLoss ? QStringLiteral("取消挂失")
                                                         : QStringLiteral("验证密码"));
    f->PasswordMode = mode;
    // The instance is reused, so without this a cancelled dialog would return the result of the
    // showing before it.
    f->PasswordOk = false;
    f->showModal();
    return f->PasswordOk;
}

namespace {

// The member of the list's current row, read afresh; nothing when the list
// is closed or empty or the row is gone.
std::optional<Member> currentMember()
{
    std::optional<Member> m;
    const QString card = currentListCard();
    if (card.isEmpty()) return m;
    ui::guarded([&] { m = ReadMember(card); });
    return m;
}

} // namespace

void ReportCardLoss()
{
    const QString card = currentListCard();
    if (card.isEmpty()) return;
    // The walk-in card is turned away by its number alone, before its record is read.
    if (card == WalkInCard) {
        ui::showWarning(QStringLiteral("0000会员是公共帐号，不能挂失！"));
        return;
    }
    const std::optional<Member> m = currentMember();
    if (!m) return;
    // Any state other than CardUsable counts as already reported, not just one particular text.
    if (m->state != CardUsable) {
        ui::showWarning(QStringLiteral("该会员卡已挂失！"));
        return;
    }
    AskMemberPassword(m->card, m->name, PasswordMode::ReportLoss);
}

void CancelCardLoss()
{
    const std::optional<Member> m = currentMember();
    if (!m) return;
    if (m->state == CardUsable) {
        ui::showWarning(QStringLiteral("该会员卡未被挂失！"));
        return;
    }
    AskMemberPassword(m->card, m->name, PasswordMode::CancelLoss);
}

} // namespace members
