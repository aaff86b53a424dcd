/*
 * Fixes the shared reference picker to its Return kind and names the form.
 */
#include "inventory/thckzjspform.h"

TthckzjspForm* thckzjspForm = nullptr;

TthckzjspForm::TthckzjspForm(QWidget* parent)
    : inventory::ReferencePickerForm(inventory::ReferenceKind::Return, parent)
{
    setObjectName("thckzjspForm");
}
