#pragma once
// The employee query: filters the employee list on name, post, telephone
// and address together.

#include "basedata/queryform.h"

class TygcxForm : public basedata::QueryForm {
    Q_OBJECT
public:
    explicit TygcxForm(QWidget* parent = nullptr);
};

extern TygcxForm* ygcxForm;
