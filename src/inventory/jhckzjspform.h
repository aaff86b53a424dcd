#pragma once
// The buying-reference picker: the goods that sold more than X or whose
// stock is below Y, for [进货参考].

#include "inventory/jthckpickerform.h"

class TjhckzjspForm : public inventory::ReferencePickerForm {
    Q_OBJECT
public:
    explicit TjhckzjspForm(QWidget* parent = nullptr);
};

extern TjhckzjspForm* jhckzjspForm;
