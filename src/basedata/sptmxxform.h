#pragma once
// The scan dialog of the extra barcodes: each scanned barcode is added to
// the list at once and the box is emptied for the next one.

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

class TsptmxxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TsptmxxForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void Edit1KeyPress();   // Enter in the box
    void BitBtn1Click();

private:
    void addTyped();
};

extern TsptmxxForm* sptmxxForm;
