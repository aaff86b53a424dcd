#pragma once
// The warehouse query: filters the warehouse list on name, manager,
// telephone and address together.

#include "basedata/queryform.h"

class TckcxForm : public basedata::QueryForm {
    Q_OBJECT
public:
    explicit TckcxForm(QWidget* parent = nullptr);
};

extern TckcxForm* ckcxForm;
