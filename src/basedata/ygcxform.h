#pragma once
// The employee query: filters the employee list on name, post, telephone
// and address together.

#include "platform/ui/queryform.h"

class TygcxForm : public ui::QueryForm {
    Q_OBJECT
public:
    explicit TygcxForm(QWidget* parent = nullptr);
};

extern TygcxForm* ygcxForm;
