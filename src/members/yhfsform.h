#pragma once
// The discount scheme editor: a deposit bonus (the card is credited the
// amount paid times a multiplier) or spend turned into cash, added or
// changed from the card settings. A stored scheme keeps its code and name.

#include "members/cardsettings.h"
#include "platform/ui/editdialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class CurrencyEdit;
}

class TyhfsForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TyhfsForm(QWidget* parent = nullptr);

    bool AddMode = false;
    qint64 EditKey = 0;
    // The kind being edited; chooses the boxes shown and the values saved.
    members::SchemeKind SchemeKind = members::SchemeKind::Deposit;

    QLineEdit* Edit1;        // 会员卡编号
    QLineEdit* Edit2;        // 会员卡名称
    QComboBox* ComboBox1;    // "1:存款优惠", "2:消费金额转现金"
    QLineEdit* Edit3;        // deposit multiplier
    ui::CurrencyEdit* CurrencyEdit1;   // spend threshold
    ui::CurrencyEdit* CurrencyEdit2;   // cash per threshold

    // Selects the kind in the box and shows its inputs.
    void showKind(members::SchemeKind kind);

    // Empty boxes for a new deposit scheme; code and name open to typing.
    void loadNew();
    // The stored scheme, to be changed; its code and name stay as they are.
    void load(const members::Scheme& scheme);
    // The boxes as typed.
    members::SchemeInput record() const;

public slots:
    void ComboBox1Change();

protected:
    bool save() override;

private:
    QWidget* mDepositRow;
    QWidget* mCashRow;
    QLabel* mDepositLabel;
};

extern TyhfsForm* yhfsForm;
