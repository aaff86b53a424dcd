/*
 * Builds the supplier editor and runs it for both adding and changing. Each Open function loads
 * the one shared ghsszsForm, sets AddMode, CallerMode and HandOver, clears SavedName and shows the
 * dialog; save() then reads these to choose between AddSupplier and ChangeSupplier. Since the same
 * instance serves each opening, whatever an earlier one left behind has to be overwritten before
 * the dialog is shown.
 */
#include "basedata/ghsszsform.h"

#include "app/checkright.h"
#include "platform/ui/currencyedit.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

TghsszsForm* ghsszsForm = nullptr;

TghsszsForm::TghsszsForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("供货商设置"), parent)
{
    setObjectName("ghsszsForm");
    Edit1 = addEdit(QStringLiteral("供货商名称："), "Edit1");
    Edit2 = addEdit(QStringLiteral("联 系 人："), "Edit2");
    Edit3 = addEdit(QStringLiteral("联系电话："), "Edit3");
    Edit4 = addEdit(QStringLiteral("联系地址："), "Edit4");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    // Enter writes a new line in the memo; Tab leaves it.
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 4 + 10);
    addRow(QStringLiteral("备    注："), Memo1);
    Label6 = new QLabel(QStringLiteral("期初应付："), this);
    Label6->setObjectName("Label6");
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    // Read once, before either widget goes in: adding the label creates the row, so a second
    // rowCount() would put the box one row lower.
    const int row = rows()->rowCount();
    rows()->addWidget(Label6, row, 0);
    rows()->addWidget(CurrencyEdit1, row, 1);
    Label7 = addNote(QStringLiteral("(期初应付：新增时我方目前欠此供货商的货款金额)"), true);
    Label7->setObjectName("Label7");
    setBoxWidth(40);
}

void TghsszsForm::showOpeningPayable(bool on)
{
    // The casts give the braced list a single element type, which the three different pointer
    // types would not yield.
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(CurrencyEdit1), static_cast<QWidget*>(Label7)})
        w->setVisible(on);
    // The layout is recomputed at once so that sizeHint() already reflects the widgets just shown
    // or hidden; only the height changes.
    layout()->activate();
    resize(width(), sizeHint().height());
}

bool TghsszsForm::save()
{
    const basedata::SupplierFields fields{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(),
                                          Memo1->toPlainText()};
    const QString refusal = AddMode ? basedata::AddSupplier(fields, CurrencyEdit1->value(), app::currentOperator(), QDate::currentDate())
                                    : basedata::ChangeSupplier(EditKey, fields);
    if (!refusal.isEmpty()) return refuse(refusal, Edit1);
    // Reached only after the row was written; a refusal returns earlier and keeps the dialog open
    // with SavedName untouched.
    SavedName = fields.name.trimmed();
    // Opened from the picker: the supplier goes where the picker's choice would.
    if (basedata::supplierPickerModeOf(CallerMode) != basedata::SupplierPickerCaller::None && HandOver)
        HandOver(SavedName);
    return true;
}

namespace basedata {

std::optional<QString> OpenSupplierEditorForAdd(SupplierEditorCaller caller,
                                                std::function<void(const QString& name)> handOver)
{
    TghsszsForm* f = ghsszsForm;
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4}) e->clear();
    f->Memo1->clear();
    f->CurrencyEdit1->setValue(Money());
    f->showOpeningPayable(true);
    f->AddMode = true;
    f->Edit1->setReadOnly(false);
    f->CallerMode = caller;
    // Assigned even when empty, so a callback from an earlier picker cannot run for this opening.
    f->HandOver = std::move(handOver);
    f->SavedName.clear();
    if (f->showModal() != QDialog::Accepted) return std::nullopt;
    return f->SavedName;
}

std::optional<QString> OpenSupplierEditorForChange(SupplierEditorCaller caller, const Supplier& supplier,
                                                   std::function<void(const QString& name)> handOver)
{
    TghsszsForm* f = ghsszsForm;
    f->Edit1->setText(supplier.fields.name);
    f->Edit2->setText(supplier.fields.contact);
    f->Edit3->setText(supplier.fields.phone);
    f->Edit4->setText(supplier.fields.address);
    f->Memo1->setPlainText(supplier.fields.remark);
    // The box is hidden for a change and save() does not pass its value to ChangeSupplier.
    f->CurrencyEdit1->setValue(supplier.payable);
    f->showOpeningPayable(false);
    f->AddMode = false;
    f->EditKey = int(supplier.key);
    // Documents name the supplier: the name stays.
    f->Edit1->setReadOnly(true);
    f->CallerMode = caller;
    f->HandOver = std::move(handOver);
    f->SavedName.clear();
    if (f->showModal() != QDialog::Accepted) return std::nullopt;
    return f->SavedName;
}

} // namespace basedata
