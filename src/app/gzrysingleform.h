#pragma once
// Adds an operator: name, password and its confirmation.

#include "platform/ui/editdialog.h"

class TgzrysingleForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TgzrysingleForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;

protected:
    bool save() override;
};

extern TgzrysingleForm* gzrysingleForm;

namespace app {
// 增加 of the rights window: the three boxes emptied; true when an operator was added.
bool OpenAddOperator();
} // namespace app
