#pragma once
// The returning-reference picker: the goods that sold fewer than X and
// whose stock is above Y, for [退货参考].

#include "inventory/jthckpickerform.h"

class TthckzjspForm : public inventory::ReferencePickerForm {
    Q_OBJECT
public:
    explicit TthckzjspForm(QWidget* parent = nullptr);
};

extern TthckzjspForm* thckzjspForm;
