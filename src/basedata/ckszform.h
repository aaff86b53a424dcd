#pragma once
// The warehouse list: adds, changes, finds, deletes (never "主仓库") and
// prints the warehouses of [仓库].

#include "platform/ui/listform.h"

class TckszForm : public ui::ListForm {
    Q_OBJECT
public:
    explicit TckszForm(QWidget* parent = nullptr);

protected:
    void addRecord() override;
    void changeRecord() override;
    QString deleteRefusal() const override;
    QString deleteRecord() override;
    void findRecords() override;
    void printList() override;
};

extern TckszForm* ckszForm;

namespace basedata {
// Command 仓库设置: opens the list and shows it.
void OpenWarehouseList();
} // namespace basedata
