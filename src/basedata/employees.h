#pragma once
// The employee rules: adding, changing and deleting [员工信息] rows, each
// checked first and written in one transaction.

#include <QString>

#include <optional>

namespace basedata {

struct EmployeeFields {
    QString name;
    QString post;
    QString phone;
    QString address;
    QString remark;
};

// Each returns the refusal to show the operator (the name was missing or
// taken), or an empty text when the row was written. Texts are stored
// trimmed. Database failures raise db::DbError.
QString AddEmployee(const EmployeeFields& fields);
// Changes the employee with [编号] key; [备注信息], the salesman remark, keeps its value.
QString ChangeEmployee(qint64 key, const EmployeeFields& fields);
// Documents that name the employee as handler stay.
void DeleteEmployee(qint64 key);
// The employee with [编号] key as the editor shows it, or nothing.
std::optional<EmployeeFields> ReadEmployee(qint64 key);

} // namespace basedata
