#pragma once
// The member password dialog: checks a card's password and, in its other
// two modes, reports the card lost or cancels the loss once it matched.

#include "platform/ui/editdialog.h"

class QLineEdit;

namespace members {
// What the dialog does once the password matches.
enum class PasswordMode { Verify = 1, ReportLoss = 2, CancelLoss = 3 };
}

class ThymmForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit ThymmForm(QWidget* parent = nullptr);

    members::PasswordMode PasswordMode = members::PasswordMode::Verify;
    // Set when the typed password matched; callers clear it before showing the dialog.
    bool PasswordOk = false;

    QLineEdit* Edit1;   // 会员卡号, filled by the caller
    QLineEdit* Edit2;   // 会员姓名, filled by the caller
    QLineEdit* Edit3;   // 会员密码

protected:
    bool save() override;
};

extern ThymmForm* hymmForm;

namespace members {

// Prepares and shows the dialog for the card; true when its password
// matched (and, in modes 2 and 3, the card's state was changed).
bool AskMemberPassword(const QString& card, const QString& name, PasswordMode mode = PasswordMode::Verify);

// The member hub's 会员卡挂失 and 取消挂失 on the current member of the
// member list, each after its checks.
void ReportCardLoss();
void CancelCardLoss();

} // namespace members
