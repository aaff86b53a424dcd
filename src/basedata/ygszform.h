#pragma once
// The employee list: adds, changes, finds, deletes and prints the
// employees of [员工信息], the handlers that documents name.

#include "basedata/listform.h"

class TygszForm : public basedata::ListForm {
    Q_OBJECT
public:
    explicit TygszForm(QWidget* parent = nullptr);

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void DBGrid1DblClick();
};

extern TygszForm* ygszForm;

namespace basedata {
// Command 员工设置 (and the salesman hub's 业务员信息): opens the list and shows it.
void OpenEmployeeList();
} // namespace basedata
