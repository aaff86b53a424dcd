#pragma once
// The warehouse query: filters the warehouse list on name, manager,
// telephone and address together.

#include "platform/ui/queryform.h"

class TckcxForm : public ui::QueryForm {
    Q_OBJECT
public:
    explicit TckcxForm(QWidget* parent = nullptr);
};

extern TckcxForm* ckcxForm;
