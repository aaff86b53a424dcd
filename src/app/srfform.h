#pragma once
// The input-method dialog: chooses the input method that the listed text
// controls switch to; the choice is written to the settings and applied at
// the next start.

#include "platform/ui/editdialog.h"

class QComboBox;

class TsrfForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TsrfForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;

protected:
    bool save() override;
};

extern TsrfForm* srfForm;

namespace app {
// Sets the input-method name of every control of the fixed list, on the
// windows that exist, to name (also when it is empty).
void ApplyInputMethod(const QString& name);
// The fixed list as (window class, control) pairs.
const QList<QPair<QString, QString>>& inputMethodControls();
} // namespace app
