/*
 * Shows one dialog for both adding and changing a supplier's contact record. The two Open
 * functions set the mode, and the key for a change, on the shared lxjlForm; show then fills the
 * boxes and runs it modally. Saving reads the boxes back and writes through the supplier hub's
 * functions, whose refusal text decides where the user is sent.
 */
#include "basedata/lxjlform.h"

#include "basedata/goods.h"
#include "platform/ui/dateedit.h"

#include <QComboBox>
#include <QPlainTextEdit>

// Must point to a dialog before either Open function is called; both use it without a check.
TlxjlForm* lxjlForm = nullptr;

TlxjlForm::TlxjlForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("联系记录"), parent)
{
    setObjectName("lxjlForm");
    DateEdit1 = new ui::DateEdit(this);
    DateEdit1->setObjectName("DateEdit1");
    addRow(QStringLiteral("联系时间："), DateEdit1);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    addRow(QStringLiteral("经 办 人："), ComboBox1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    // Enter writes a new line in the memo; Tab leaves it.
    Memo1->setTabChangesFocus(true);
    Memo1->setMinimumSize(360, Memo1->fontMetrics().lineSpacing() * 6 + 10);
    addRow(QStringLiteral("联系内容："), Memo1);
}

bool TlxjlForm::save()
{
    const basedata::ContactRecord record{DateEdit1->date(), Memo1->toPlainText(), ComboBox1->currentText()};
    const QString refusal = AddMode ? basedata::AddContactRecord(SupplierName, record)
                                    : basedata::ChangeContactRecord(EditKey, record);
    // An empty text means the record was written. The refusals are told apart by comparing texts,
    // so the handler and date messages must come from the same functions the hub uses.
    if (refusal.isEmpty()) return true;
    if (refusal == basedata::handlerMissingText()) return refuse(refusal, ComboBox1);
    if (refusal == basedata::contactDateInvalidText()) return refuse(refusal, DateEdit1);
    return refuse(refusal, nullptr);
}

namespace basedata {

namespace {

int show(const QString& supplier, const ContactRecord& record)
{
    TlxjlForm* f = lxjlForm;
    f->ComboBox1->clear();
    f->ComboBox1->addItems(ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    // The names must be loaded before this; findText gives -1 for one not in the list, which
    // leaves the box unchosen.
    f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(record.handler));
    f->DateEdit1->setDate(record.date);
    f->Memo1->setPlainText(record.content);
    f->SupplierName = supplier;
    f->setWindowTitle(QStringLiteral("供应商联系记录"));
    return f->showModal();
}

} // namespace

int OpenContactRecordForAdd(const QString& supplier)
{
    lxjlForm->AddMode = true;
    return show(supplier, {QDate::currentDate(), QString(), QString()});
}

int OpenContactRecordForChange(const QString& supplier, qint64 key, const ContactRecord& record)
{
    lxjlForm->AddMode = false;
    lxjlForm->EditKey = int(key);
    return show(supplier, record);
}

} // namespace basedata
