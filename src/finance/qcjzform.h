#pragma once
// The opening-balance list of the cash page: every account with its
// balance, where accounts are opened, changed and deleted while no money
// has moved on them but their opening amount.

#include "platform/ui/listform.h"

class TqcjzForm : public ui::ListForm {
    Q_OBJECT
public:
    explicit TqcjzForm(QWidget* parent = nullptr);

protected:
    void addRecord() override;
    void changeRecord() override;
    QString deleteRefusal() const override;
    QString deleteRecord() override;
};

extern TqcjzForm* qcjzForm;
