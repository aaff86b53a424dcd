#pragma once
// The salesman diary dialog: one dated entry of what a salesman did. The
// hub's diary follows what it writes.

#include "platform/ui/editdialog.h"

#include <QDate>

class QPlainTextEdit;

namespace ui {
class DateEdit;
}

class TywyrzForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TywyrzForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;
    QPlainTextEdit* Memo1;

    // true inserts; false changes the entry whose [编号] is EditKey.
    bool AddMode = false;
    int EditKey = 0;
    QString EmployeeName;

protected:
    bool save() override;
};

extern TywyrzForm* ywyrzForm;

namespace basedata {
// A new entry for the salesman, dated today.
int OpenDiaryEntryForAdd(const QString& salesman);
// The entry with [编号] key, on its stored date.
int OpenDiaryEntryForChange(const QString& salesman, qint64 key, const QDate& date, const QString& content);
} // namespace basedata
