#pragma once
// The supplier picker: every supplier with a live search over name,
// contact, telephone and address; 确定 or a double click hands the chosen
// name back to the window that opened it. Adding and changing suppliers
// from here wait for the supplier editor.

#include "platform/ui/form.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace ui {
class DBGrid;
}

class TxzghsForm : public ui::Form {
    Q_OBJECT
public:
    // The window a choice is for.
    enum class Caller {
        None = 0,
        PurchaseReceipt = 1,
        PurchaseReturn = 2,
        ReturnQuery = 3,
        AccountsFirst = 4,   // the supplier accounts' four boxes, 4 to 7
        AccountsSecond = 5,
        AccountsThird = 6,
        AccountsFourth = 7,
        SupplierHub = 9,
        SalesmanStatistics = 10,
    };

    explicit TxzghsForm(QWidget* parent = nullptr);

    Caller CallerMode = Caller::None;
    // The supplier 确定 took.
    QString Chosen;

    QLineEdit* Edit1;
    ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

public slots:
    void Edit1Change();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void formClose() override;
};

extern TxzghsForm* xzghsForm;

namespace basedata {
// Opens the picker for a caller; the chosen supplier's name, or nothing.
std::optional<QString> PickSupplier(TxzghsForm::Caller caller);
} // namespace basedata
