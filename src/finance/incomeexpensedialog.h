#pragma once
// What 增加费用 and 增加收入 share: item, amount, handler, account, remark
// and date, filled afresh at each opening; 打印 shows the voucher of what
// the window holds, 保存 posts the entry and rebuilds the hub's summary for
// the range the hub gave it.

#include "finance/incomeexpense.h"
#include "platform/ui/editdialog.h"

class QComboBox;
class QToolButton;

namespace ui {
class CurrencyEdit;
class DateEdit;
}

namespace finance {

class IncomeExpenseDialog : public ui::EditDialog {
    Q_OBJECT
public:
    IncomeExpenseDialog(EntryKind kind, QWidget* parent = nullptr);

    QString RangeFrom;
    QString RangeTo;

    QComboBox* ComboBox1;            // item
    QToolButton* SpeedButton1;       // the item list
    ui::CurrencyEdit* CurrencyEdit1; // amount
    QComboBox* ComboBox2;            // handler
    QComboBox* ComboBox3;            // account
    QLineEdit* Edit1;                // remark
    ui::DateEdit* DateEdit1;
    QPushButton* BitBtn3;            // 打印

    // Every item, employee and account with the first of each chosen; today, 0.
    void prepare(const QString& from, const QString& to);
    // The item list refilled from its table, its first item chosen.
    void refillItems();
    IncomeExpenseEntry entry() const;
    EntryKind kind() const { return mKind; }

public slots:
    void BitBtn3Click();
    void SpeedButton1Click();

protected:
    bool save() override;

private:
    EntryKind mKind;
};

} // namespace finance

class TfyszForm : public finance::IncomeExpenseDialog {
    Q_OBJECT
public:
    explicit TfyszForm(QWidget* parent = nullptr);
};

class TsrszForm : public finance::IncomeExpenseDialog {
    Q_OBJECT
public:
    explicit TsrszForm(QWidget* parent = nullptr);
};

extern TfyszForm* fyszForm;
extern TsrszForm* srszForm;
