#pragma once
// The employee editor: adds an employee or changes the one the list or the
// salesman picker names (its name then stays as it is).

#include "basedata/employees.h"
#include "platform/ui/editdialog.h"

namespace basedata {
// Who opened the employee editor; it works the same for both.
enum class EmployeeEditorCaller { None = 0, EmployeeList = 1, SalesmanPicker = 2 };
} // namespace basedata

class TygszsForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TygszsForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;

    // true inserts; false changes the employee whose [编号] is EditKey.
    bool AddMode = false;
    int EditKey = 0;
    basedata::EmployeeEditorCaller CallerMode = basedata::EmployeeEditorCaller::None;
    // The name the last save wrote, for the salesman picker to show.
    QString SavedName;

protected:
    bool save() override;
};

extern TygszsForm* ygszsForm;

namespace basedata {
// The editor emptied, its name box editable, for a new employee.
int OpenEmployeeEditorForAdd(EmployeeEditorCaller caller);
// The editor on employee key with its fields; the name cannot be changed.
int OpenEmployeeEditorForChange(EmployeeEditorCaller caller, qint64 key, const EmployeeFields& fields);
} // namespace basedata
