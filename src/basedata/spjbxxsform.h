#pragma once
// The entry dialog of the list editor: one new value for the list being
// edited.

#include "basedata/datasets.h"
#include "platform/ui/editdialog.h"

class QLabel;

class TspjbxxsForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TspjbxxsForm(QWidget* parent = nullptr);

    basedata::ListKind ListKind = basedata::ListKind::None;   // the list the value goes into

    QLabel* Label1;
    QLineEdit* Edit1;

protected:
    bool save() override;
};

extern TspjbxxsForm* spjbxxsForm;

namespace basedata {
// 增加 of the list editor: the dialog labelled for the kind, its box empty.
bool OpenListEntry(ListKind kind);
} // namespace basedata
