#pragma once
// The points filter of the SMS window: the members whose points are equal
// to, above or below a number.

#include "platform/ui/editdialog.h"

class QComboBox;

class TzdjfhyForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TzdjfhyForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;   // "=", ">", "<"
    QLineEdit* Edit1;       // the points, digits only

    // The operator "=" and the number emptied, then shown.
    void openFilter();

protected:
    // Filters the SMS window's members on their points.
    bool save() override;
};

extern TzdjfhyForm* zdjfhyForm;
