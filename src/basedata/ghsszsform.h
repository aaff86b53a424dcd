#pragma once
// The supplier editor: adds a supplier, with what the shop owes it from
// the start, or changes the contact details of one (its name stays).
// Opened from the supplier picker, it hands the saved name to the window
// the picker serves and closes the picker.

#include "basedata/suppliers.h"
#include "basedata/xzghsform.h"
#include "platform/ui/editdialog.h"

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace ui {
class CurrencyEdit;
}

namespace basedata {
// Who opened the supplier editor: the supplier list, or the picker opened
// for a window, whose picker mode is one less.
enum class SupplierEditorCaller {
    None = 0,
    SupplierList = 1,
    PurchaseReceipt = 2,
    PurchaseReturn = 3,
    ReturnQuery = 4,
    AccountsFirst = 5,
    AccountsSecond = 6,
    AccountsThird = 7,
    AccountsFourth = 8,
    SupplierHub = 10,
    SalesmanStatistics = 11,
};
SupplierEditorCaller supplierEditorCallerFor(TxzghsForm::Caller picker);
// The picker mode an editor caller came through; None for the list.
TxzghsForm::Caller supplierPickerModeOf(SupplierEditorCaller caller);
} // namespace basedata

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

    // The opening payable is asked for only when adding; the window fits what it shows.
    void showOpeningPayable(bool on);

protected:
    bool save() override;
};

extern TghsszsForm* ghsszsForm;

namespace basedata {
// The editor emptied, its name box editable and the opening payable 0, for
// a new supplier; the name saved, or nothing when cancelled.
std::optional<QString> OpenSupplierEditorForAdd(SupplierEditorCaller caller);
// The editor on a supplier; its name cannot be changed.
std::optional<QString> OpenSupplierEditorForChange(SupplierEditorCaller caller, const Supplier& supplier);
} // namespace basedata
