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

class TxzygForm : public ui::RecordPickForm<basedata::PickedSalesman> {
    Q_OBJECT
public:
    explicit TxzygForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // 新增业务员
    QPushButton* BitBtn2;   // 修改
    QPushButton* BitBtn3;   // 确定
    QPushButton* BitBtn4;   // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    std::optional<basedata::PickedSalesman> recordOf(const db::Dataset& row) const override;

private:
    // After the employee editor saved: the list again, with its search, on that employee.
    void showSaved(const QString& name);

    ui::ListReopener* mReopener;
};

extern TxzygForm* xzygForm;

namespace basedata {
// Opens the picker; the employee chosen, or nothing.
std::optional<PickedSalesman> PickSalesman();
} // namespace basedata
