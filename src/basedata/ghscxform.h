#pragma once
// The supplier query: filters the supplier list on name, contact,
// telephone and address together.

#include "platform/ui/queryform.h"

class TghscxForm : public ui::QueryForm {
    Q_OBJECT
public:
    explicit TghscxForm(QWidget* parent = nullptr);
};

extern TghscxForm* ghscxForm;
