#pragma once
// The supplier list: adds (with an opening payable), changes, finds,
// deletes (never "普通供货商") and prints the suppliers of [供货商].

#include "platform/ui/listform.h"

class TghsszForm : public ui::ListForm {
    Q_OBJECT
public:
    explicit TghsszForm(QWidget* parent = nullptr);

protected:
    void addRecord() override;
    void changeRecord() override;
    QString deleteRefusal() const override;
    QString deleteRecord() override;
    void findRecords() override;
    void printList() override;
};

extern TghsszForm* ghsszForm;

namespace basedata {
// Command 供货商设置 (and the supplier hub's 供货商信息): opens the list and shows it.
void OpenSupplierList();
} // namespace basedata
