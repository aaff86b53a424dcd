#pragma once
// The edit dialog of one named sale price: its name and its price.

#include "basedata/goods.h"
#include "platform/ui/editdialog.h"

namespace ui {
class CurrencyEdit;
}

class TspsjxgForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TspsjxgForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    ui::CurrencyEdit* CurrencyEdit1;

protected:
    bool save() override;
};

extern TspsjxgForm* spsjxgForm;

namespace basedata {
// 修改 of the sale-price list: the dialog on one price; true when 确定 changed it.
bool EditSalePrice(SalePrice& price);
} // namespace basedata
