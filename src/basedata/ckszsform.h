#pragma once
// The warehouse editor: adds a warehouse or changes the one the list
// names (its name then stays as it is).

#include "basedata/warehouses.h"
#include "platform/ui/editdialog.h"

class TckszsForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TckszsForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;

    // true inserts; false changes the warehouse whose [编号] is EditKey.
    bool AddMode = false;
    int EditKey = 0;

protected:
    bool save() override;
};

extern TckszsForm* ckszsForm;

namespace basedata {
// The editor emptied, its name box editable, for a new warehouse.
int OpenWarehouseEditorForAdd();
// The editor on warehouse key with its fields; the name cannot be changed.
int OpenWarehouseEditorForChange(qint64 key, const WarehouseFields& fields);
} // namespace basedata
