#pragma once
// The supplier editor: adds a supplier, with what the shop owes it from
// the start, or changes the contact details of one (its name stays).
// Opened from the supplier picker, it hands the saved name to the window
// the picker serves and closes the picker.

#include "basedata/suppliers.h"
#include "basedata/suppliercallers.h"
#include "platform/ui/editdialog.h"

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace ui {
class CurrencyEdit;
}

class TghsszsForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TghsszsForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QPlainTextEdit* Memo1;
    QLabel* Label6;
    ui::CurrencyEdit* CurrencyEdit1;
    QLabel* Label7;

    // true inserts; false changes the supplier whose [编号] is EditKey.
    bool AddMode = false;
    int EditKey = 0;
    basedata::SupplierEditorCaller CallerMode = basedata::SupplierEditorCaller::None;
    // The name the last save wrote.
    QString SavedName;
    // Opened from the picker: gives the saved name to the window the picker
    // serves and closes the picker, before the editor closes.
    std::function<void(const QString& name)> HandOver;

    // The opening payable is asked for only when adding; the window fits what it shows.
    void showOpeningPayable(bool on);

protected:
    bool save() override;
};

extern TghsszsForm* ghsszsForm;

namespace basedata {
// The editor emptied, its name box editable and the opening payable 0, for
// a new supplier; the name saved, or nothing when cancelled. handOver is
// the picker's, when the picker opened it.
std::optional<QString> OpenSupplierEditorForAdd(SupplierEditorCaller caller,
                                                std::function<void(const QString& name)> handOver = {});
// The editor on a supplier; its name cannot be changed.
std::optional<QString> OpenSupplierEditorForChange(SupplierEditorCaller caller, const Supplier& supplier,
                                                   std::function<void(const QString& name)> handOver = {});
} // namespace basedata
