#pragma once
// The salesman picker: every employee with a live search over name, post,
// telephone and address. 确定 or a double click hands the chosen employee
// to the salesman hub; employees can be added and changed on the way.

#include "platform/ui/pickform.h"

#include <optional>

class QPushButton;

namespace ui {
class ListReopener;
}

namespace basedata {
// The row the picker hands over.
struct PickedSalesman {
    QString name, post, phone, address;
};
} // namespace basedata

class TxzygForm : public ui::PickForm {
    Q_OBJECT
public:
    explicit TxzygForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    // The employee 确定 took.
    std::optional<basedata::PickedSalesman> Chosen;

public slots:
    void Edit1Change();
    void BitBtn1Click();   // 新增业务员
    void BitBtn2Click();   // 修改
    void BitBtn3Click();   // 确定
    void BitBtn4Click();   // 取消

private:
    bool hasCurrentRow() const;
    // After the employee editor saved: the list again, with its search, on that employee.
    void showSaved(const QString& name);

    ui::ListReopener* mReopener;
};

extern TxzygForm* xzygForm;

namespace basedata {
// Opens the picker; the employee chosen, or nothing.
std::optional<PickedSalesman> PickSalesman();
} // namespace basedata
