/*
 * Runs the entry windows for expenses and incomes from one dialog class, whose kind picks the
 * captions, the item table and the posting rule. OpenIncomeExpenseEntry takes the window of the
 * kind, has prepare reset the boxes and keep the hub's range, and shows it modally. From there
 * entry() gathers the boxes into one value, used alike by the voucher print and by save. Saving
 * posts first and then rebuilds the summary for the kept range.
 */
#include "finance/incomeexpensedialog.h"

#include "app/checkright.h"
#include "basedata/goods.h"
#include "finance/cashbank.h"
#include "finance/dialogs.h"
#include "finance/fysrreportform.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Both stay null until the windows are constructed; OpenIncomeExpenseEntry uses them without a
// test, so construction has to come first.
TfyszForm* fyszForm = nullptr;
TsrszForm* srszForm = nullptr;

namespace finance {

IncomeExpenseDialog::IncomeExpenseDialog(EntryKind kind, QWidget* parent)
    : ui::EditDialog(kind == EntryKind::Expense ? QStringLiteral("增加费用") : QStringLiteral("增加收入"),
                     QStringLiteral("保存"), QStringLiteral("退出"), parent)
    , mKind(kind)
{
    const bool expense = kind == EntryKind::Expense;
    auto* itemRow = new QWidget(this);
    auto* itemLayout = new QHBoxLayout(itemRow);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    ComboBox1 = ui::kit::pickList(itemRow, "ComboBox1");
    SpeedButton1 = new QToolButton(itemRow);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(QStringLiteral("…"));
    // The stretch of 1 gives the spare width to the list, and the button keeps its own size.
    itemLayout->addWidget(ComboBox1, 1);
    itemLayout->addWidget(SpeedButton1);
    addRow(QStringLiteral("名称："), itemRow);
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    addRow(expense ? QStringLiteral("费用金额：") : QStringLiteral("收入金额："), CurrencyEdit1);
    ComboBox2 = ui::kit::pickList(this, "ComboBox2");
    addRow(QStringLiteral("经办人："), ComboBox2);
    ComboBox3 = ui::kit::pickList(this, "ComboBox3");
    addRow(expense ? QStringLiteral("付款帐户：") : QStringLiteral("收款帐户："), ComboBox3);
    Edit1 = addEdit(QStringLiteral("备注："), "Edit1");
    DateEdit1 = new ui::DateEdit(this);
    DateEdit1->setObjectName("DateEdit1");
    addRow(QStringLiteral("日期："), DateEdit1);
    BitBtn3 = addButton("BitBtn3", QStringLiteral("打印"));
    setBoxWidth(16);
    connect(BitBtn3, &QPushButton::clicked, this, &IncomeExpenseDialog::BitBtn3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &IncomeExpenseDialog::SpeedButton1Click);
}

// Has to run before each showing: the window object is reused, and save needs the range stored
// here.
void IncomeExpenseDialog::prepare(const QString& from, const QString& to)
{
    refillItems();
    ui::kit::fillList(ComboBox2, basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    ui::kit::fillList(ComboBox3, AccountNames());
    CurrencyEdit1->setValue(Money());
    Edit1->clear();
    DateEdit1->setDate(QDate::currentDate());
    RangeFrom = from;
    RangeTo = to;
}

void IncomeExpenseDialog::refillItems()
{
    ui::kit::fillList(ComboBox1, basedata::ListValues(ItemTable(mKind), QStringLiteral("类型名称")));
}

// The fields follow the declaration order of IncomeExpenseEntry; four of them are QStrings, so a
// swapped pair would still compile. The operator comes from the program, not from a box.
IncomeExpenseEntry IncomeExpenseDialog::entry() const
{
    return {DateEdit1->date(), ui::kit::chosen(ComboBox1), CurrencyEdit1->value(), ui::kit::chosen(ComboBox2),
            ui::kit::chosen(ComboBox3), Edit1->text(), app::currentOperator()};
}

void IncomeExpenseDialog::BitBtn3Click()
{
    // Prints what the boxes hold now, without the checks of PostEntry and without writing the
    // entry.
    fysrreportForm->printVoucher(mKind, entry());
}

void IncomeExpenseDialog::SpeedButton1Click()
{
    // Refilling puts the choice back on the first item, so it is done only when OpenItemList
    // returns true; otherwise the chosen item stays.
    if (OpenItemList(mKind)) refillItems();
}

bool IncomeExpenseDialog::save()
{
    // A refusal means nothing was written. Its box is turned into the widget to return to: the
    // amount box for Amount, the account list for Account.
    if (const auto r = PostEntry(mKind, entry())) {
        QWidget* box = r->box == EntryBox::Amount ? static_cast<QWidget*>(CurrencyEdit1) : static_cast<QWidget*>(ComboBox3);
        return refuse(r->message, box, r->warning ? ui::Icon::Warning : ui::Icon::Error);
    }
    ui::BusyCursor busy;
    // No type is passed, so the summary covers expenses and incomes alike, whichever window saved.
    // An entry dated outside the range is posted but adds nothing to these sums.
    RebuildIncomeExpenseSummary(RangeFrom, RangeTo);
    return true;
}

bool OpenIncomeExpenseEntry(EntryKind kind, const QString& from, const QString& to)
{
    IncomeExpenseDialog* d = kind == EntryKind::Expense ? static_cast<IncomeExpenseDialog*>(fyszForm)
                                                        : static_cast<IncomeExpenseDialog*>(srszForm);
    d->prepare(from, to);
    return d->showModal() == QDialog::Accepted;
}

} // namespace finance

TfyszForm::TfyszForm(QWidget* parent)
    : finance::IncomeExpenseDialog(finance::EntryKind::Expense, parent)
{
    setObjectName("fyszForm");
}

TsrszForm::TsrszForm(QWidget* parent)
    : finance::IncomeExpenseDialog(finance::EntryKind::Income, parent)
{
    setObjectName("srszForm");
}
