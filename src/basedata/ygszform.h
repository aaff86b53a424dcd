#pragma once
// The employee list: adds, changes, finds, deletes and prints the
// employees of [员工信息], the handlers that documents name.

#include "platform/ui/listform.h"

class TygszForm : public ui::ListForm {
    Q_OBJECT
public:
    explicit TygszForm(QWidget* parent = nullptr);

protected:
    void addRecord() override;
    void changeRecord() override;
    QString deleteRecord() override;
    void findRecords() override;
    void printList() override;
};

extern TygszForm* ygszForm;

namespace basedata {
// Command 员工设置 (and the salesman hub's 业务员信息): opens the list and shows it.
void OpenEmployeeList();
} // namespace basedata
