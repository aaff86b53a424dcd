/*
 * Runs the payment voucher from filling to saving or printing. OpenSupplierPayment has the one
 * shared form load its controls for a supplier and shows it only if that worked. From then on the
 * controls are the only state: payment() collects them afresh for both save() and printing.
 * Changing the date refreshes the number on display, which is a preview, since the real one is
 * drawn while the payment is posted.
 */
#include "purchasing/wffkform.h"

#include "app/checkright.h"
#include "basedata/datasets.h"
#include "basedata/goods.h"
#include "basedata/shownumber.h"
#include "basedata/spjbxxform.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "purchasing/wffkreportform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Has to point to a form before OpenSupplierPayment is called, which uses it without a test.
TwffkForm* wffkForm = nullptr;

namespace {
const QString PaymentMethods = QStringLiteral("付款方式");
}

// Only builds and connects the controls. Lists, supplier, amount and date are filled by prepare(),
// which has to run before each showing.
TwffkForm::TwffkForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("付款单（供货商）"), QStringLiteral("确定"), QStringLiteral("退出"), parent)
{
    setObjectName("wffkForm");
    Label9 = new QLabel(this);
    Label9->setObjectName("Label9");
    Label9->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    addRow(QStringLiteral("供货商名称："), Label9);
    Label10 = new QLabel(this);
    Label10->setObjectName("Label10");
    Label10->setStyleSheet(QStringLiteral("color: red;"));
    addRow(QStringLiteral("欠款金额："), Label10);
    Label11 = new QLabel(this);
    Label11->setObjectName("Label11");
    Label11->setStyleSheet(QStringLiteral("color: red;"));
    addRow(QString(), Label11);   // the number writes its own "单号："
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    CurrencyEdit1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addRow(QStringLiteral("付款金额："), CurrencyEdit1);
    DateEdit1 = new QDateEdit(this);
    DateEdit1->setObjectName("DateEdit1");
    DateEdit1->setDisplayFormat("yyyy-MM-dd");
    DateEdit1->setCalendarPopup(true);
    addRow(QStringLiteral("付款日期："), DateEdit1);
    // The list and its editor button share one widget so that they fit into a single form row.
    auto* method = new QWidget(this);
    auto* methodRow = new QHBoxLayout(method);
    methodRow->setContentsMargins(0, 0, 0, 0);
    ComboBox1 = ui::kit::pickList(method, "ComboBox1");
    SpeedButton1 = ui::makeButton(method, "SpeedButton1", QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("设置付款方式"));
    methodRow->addWidget(ComboBox1, 1);
    methodRow->addWidget(SpeedButton1);
    addRow(QStringLiteral("付款方式："), method);
    ComboBox2 = ui::kit::pickList(this, "ComboBox2");
    addRow(QStringLiteral("经 办 人："), ComboBox2);
    Edit1 = addEdit(QStringLiteral("附加说明："), "Edit1");
    setBoxWidth(16);

    PrintButton = ui::makeButton(this, "PrintButton", QStringLiteral("打印"));
    auto* printRow = new QHBoxLayout;
    printRow->addStretch(1);
    printRow->addWidget(PrintButton);
    body()->addLayout(printRow);

    connect(PrintButton, &QPushButton::clicked, this, &TwffkForm::PrintButtonClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TwffkForm::SpeedButton1Click);
    connect(DateEdit1, &QDateEdit::dateChanged, this, &TwffkForm::DateEdit1Change);
}

void TwffkForm::prepare(const QString& supplier)
{
    basedata::FillPickList(ComboBox1, PaymentMethods);
    // Preselects the first method; with an empty list nothing is selected.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    ui::kit::fillList(ComboBox2, basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    // No handler is preselected, so the user has to choose one before CheckSupplierPayment lets
    // the payment through.
    ComboBox2->setCurrentIndex(-1);
    const Money payable = purchasing::SupplierPayable(supplier);
    Edit1->clear();
    // Proposes paying the whole debt; the user may change the amount.
    CurrencyEdit1->setValue(payable);
    Label9->setText(supplier);
    Label10->setText(payable.yuanText());
    // Setting the date shows its number; a date unchanged would not.
    DateEdit1->blockSignals(true);
    DateEdit1->setDate(QDate::currentDate());
    DateEdit1->blockSignals(false);
    // With the signal blocked above, this call refreshes the number exactly once, whether or not
    // the date changed.
    DateEdit1Change();
}

// The supplier is read back from Label9, so that label has to hold the bare name with no caption
// or decoration.
purchasing::SupplierPayment TwffkForm::payment() const
{
    return {DateEdit1->date(), Label9->text(), ui::kit::chosen(ComboBox1), ComboBox2->currentText(),
            app::currentOperator(), Edit1->text(), CurrencyEdit1->value()};
}

void TwffkForm::DateEdit1Change()
{
    ui::guarded([&] { basedata::ShowDocumentNumber(Label11, basedata::DocumentKind::SupplierPayment, DateEdit1->date()); });
}

bool TwffkForm::save()
{
    const purchasing::SupplierPayment p = payment();
    if (const auto problem = purchasing::CheckSupplierPayment(p)) {
        // The two boxes are unrelated pointer types, so both are cast to QWidget* to give the
        // conditional a common type.
        QWidget* box = problem->box == purchasing::PaymentProblem::Box::Handler ? static_cast<QWidget*>(ComboBox2)
                                                                                : static_cast<QWidget*>(CurrencyEdit1);
        return refuse(problem->message, box);
    }
    // Asked only after the checks pass; declining returns false with nothing written.
    if (!ui::confirm(QStringLiteral("单据保存后不能再修改，是否确认保存！\n\n管理员可以在往来帐目中整单删除错误的单据！")))
        return false;
    // The returned number is not needed here. An exception leaves save() before it can report
    // success.
    purchasing::PostSupplierPayment(p);
    return true;
}

void TwffkForm::PrintButtonClick()
{
    // Prints without running the payment checks, so a voucher may be printed before a handler is
    // chosen.
    const purchasing::SupplierPayment p = payment();
    QString number;
    // Asks for the coming number again instead of reading Label11, whose text includes a caption.
    // If that fails, nothing is printed.
    if (!ui::guarded([&] { number = basedata::ComingDocumentNumber(basedata::DocumentKind::SupplierPayment, p.date); }))
        return;
    // The fields are filled by position, and PaymentVoucher orders them differently from
    // SupplierPayment. Four neighbouring strings would compile in any order.
    purchasing::PrintPaymentVoucher({p.date, number, p.supplier, p.amount, p.method, p.remark, p.handler, p.operatorName});
}

void TwffkForm::SpeedButton1Click()
{
    ui::guarded([&] {
        // An empty result leaves the list and the current choice alone.
        if (const auto picked = basedata::OpenListEditor(basedata::ListKind::PaymentMethod))
            basedata::RefillPickList(ComboBox1, basedata::ListKind::PaymentMethod, *picked);
    });
}

namespace purchasing {

void OpenSupplierPayment(const QString& supplier)
{
    // Stays false if prepare() fails, so a half-filled voucher is never shown.
    bool ready = false;
    ui::guarded([&] {
        wffkForm->prepare(supplier);
        ready = true;
    });
    if (ready) wffkForm->showModal();
}

} // namespace purchasing
