/*
 * Builds the shared reference picker for buying, adding only an object name.
 */
#include "inventory/jhckzjspform.h"

TjhckzjspForm* jhckzjspForm = nullptr;

TjhckzjspForm::TjhckzjspForm(QWidget* parent)
    : inventory::ReferencePickerForm(inventory::ReferenceKind::Buy, parent)
{
    setObjectName("jhckzjspForm");
}
