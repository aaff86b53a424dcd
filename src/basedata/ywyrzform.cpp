/*
 * Edits one diary entry in a dialog object reused for adding and changing. The open functions set
 * AddMode, and EditKey for a change, then show() fills the boxes and runs the dialog; save()
 * writes by those fields.
 */
#include "basedata/ywyrzform.h"

#include "basedata/salesmen.h"
#include "platform/ui/dateedit.h"

#include <QPlainTextEdit>

TywyrzForm* ywyrzForm = nullptr;

TywyrzForm::TywyrzForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("业务员日志"), parent)
{
    setObjectName("ywyrzForm");
    DateEdit1 = new ui::DateEdit(this);
    DateEdit1->setObjectName("DateEdit1");
    addRow(QStringLiteral("日志日期："), DateEdit1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    // Enter writes a new line in the memo; Tab leaves it.
    Memo1->setTabChangesFocus(true);
    // Room for about six lines of text: a line spacing of 16 gives 16 * 6 + 10 = 106 pixels.
    Memo1->setMinimumSize(360, Memo1->fontMetrics().lineSpacing() * 6 + 10);
    addRow(QStringLiteral("日志内容："), Memo1);
}

bool TywyrzForm::save()
{
    // EmployeeName matters only for a new entry; a change goes by EditKey.
    const QString refusal = AddMode ? basedata::AddDiaryEntry(EmployeeName, DateEdit1->date(), Memo1->toPlainText())
                                    : basedata::ChangeDiaryEntry(EditKey, DateEdit1->date(), Memo1->toPlainText());
    if (refusal.isEmpty()) return true;
    // The refusal text itself selects the box: the date text leads to DateEdit1, any other to
    // Memo1.
    if (refusal == basedata::diaryDateInvalidText()) return refuse(refusal, DateEdit1);
    return refuse(refusal, Memo1);
}

namespace basedata {

namespace {

int show(const QString& salesman, const QDate& date, const QString& content)
{
    TywyrzForm* f = ywyrzForm;
    f->DateEdit1->setDate(date);
    f->Memo1->setPlainText(content);
    f->EmployeeName = salesman;
    return f->showModal();
}

} // namespace

int OpenDiaryEntryForAdd(const QString& salesman)
{
    ywyrzForm->AddMode = true;
    return show(salesman, QDate::currentDate(), QString());
}

int OpenDiaryEntryForChange(const QString& salesman, qint64 key, const QDate& date, const QString& content)
{
    ywyrzForm->AddMode = false;
    ywyrzForm->EditKey = int(key);
    return show(salesman, date, content);
}

} // namespace basedata
