#pragma once
// The supplier payment voucher: the supplier and what the shop owes it, the
// amount, date, payment method, handler and remark; 确定 saves the payment
// and closes, 打印 prints what the voucher shows, saved or not.

#include "platform/ui/editdialog.h"
#include "purchasing/supplieraccounts.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class CurrencyEdit;
}

class TwffkForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TwffkForm(QWidget* parent = nullptr);

    QLabel* Label9;                  // the supplier
    QLabel* Label10;                 // its payable
    QLabel* Label11;                 // the coming number
    ui::CurrencyEdit* CurrencyEdit1; // the amount paid
    QDateEdit* DateEdit1;
    QComboBox* ComboBox1;            // payment method
    QPushButton* SpeedButton1;       // the list editor of the methods
    QComboBox* ComboBox2;            // handler
    QLineEdit* Edit1;                // remark
    QPushButton* PrintButton;        // 打印; 确定 and 退出 are the dialog's own

    // Every control filled afresh for a payment to that supplier.
    void prepare(const QString& supplier);
    // The payment as the voucher holds it.
    purchasing::SupplierPayment payment() const;

public slots:
    void PrintButtonClick();
    void SpeedButton1Click();
    void DateEdit1Change();

protected:
    bool save() override;
};

extern TwffkForm* wffkForm;

namespace purchasing {

// Prepares the voucher for the supplier and shows it modally.
void OpenSupplierPayment(const QString& supplier);

} // namespace purchasing
