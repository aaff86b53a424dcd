#pragma once
// The contact-record dialog of the supplier hub: when, who and what was
// said with a supplier. The hub's list of records follows what it writes.

#include "basedata/supplierhub.h"
#include "platform/ui/editdialog.h"

class QComboBox;
class QPlainTextEdit;

namespace ui {
class DateEdit;
}

class TlxjlForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TlxjlForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;
    QComboBox* ComboBox1;
    QPlainTextEdit* Memo1;

    // true inserts; false changes the record whose [编号] is EditKey.
    bool AddMode = false;
    int EditKey = 0;
    QString SupplierName;

protected:
    bool save() override;
};

extern TlxjlForm* lxjlForm;

namespace basedata {
// A new record for the supplier, dated today, no handler chosen.
int OpenContactRecordForAdd(const QString& supplier);
// The record with [编号] key; a handler no longer listed is left unchosen.
int OpenContactRecordForChange(const QString& supplier, qint64 key, const ContactRecord& record);
} // namespace basedata
