#pragma once
// The scan dialog of the extra barcodes: each scanned barcode is added to
// the list at once and the box is emptied for the next one.

#include "platform/ui/editdialog.h"

class TsptmxxForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TsptmxxForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;

public slots:
    void Edit1KeyPress();   // Enter in the box

protected:
    // 确定 adds the barcode and keeps the dialog open for the next one.
    bool save() override;

private:
    void addTyped();
};

extern TsptmxxForm* sptmxxForm;

namespace basedata {
// 添加 of the barcode window: the scan dialog with an empty box, open until 取消.
void ScanBarcodes();
} // namespace basedata
