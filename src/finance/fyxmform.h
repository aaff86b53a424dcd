#pragma once
// The item list of the entry windows ("类型"): the expense items or the
// income items, with 增加 from the two boxes above the grid and 删除.

#include "finance/incomeexpense.h"
#include "platform/ui/listform.h"

class QLineEdit;

class TfyxmForm : public ui::ListForm {
    Q_OBJECT
public:
    // listKind: 1 for the expense items, 2 for the income items.
    explicit TfyxmForm(int listKind, QWidget* parent = nullptr);

    int ListKind;
    QLineEdit* Edit1;   // 类型名称
    QLineEdit* Edit2;   // 附加说明

    // Whether the window was left by 退出 (not by its title bar).
    bool exited() const { return mExited; }
    // The list opened with both boxes empty.
    void prepare();

protected:
    void addRecord() override;
    void changeRecord() override {}
    QString deleteRecord() override;

private:
    finance::EntryKind kind() const;
    bool mExited = false;
};
