#pragma once
// The warehouse list: adds, changes, finds, deletes (never "主仓库") and
// prints the warehouses of [仓库].

#include "basedata/listform.h"

class TckszForm : public basedata::ListForm {
    Q_OBJECT
public:
    explicit TckszForm(QWidget* parent = nullptr);

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void DBGrid1DblClick();
};

extern TckszForm* ckszForm;

namespace basedata {
// Command 仓库设置: opens the list and shows it.
void OpenWarehouseList();
} // namespace basedata
