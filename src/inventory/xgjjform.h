#pragma once
// The hand correction of one goods' moving-average cost price, opened from
// the current-stock query's list: the new price written as typed, then the
// list it came from read again.

#include "inventory/stockquery.h"
#include "platform/ui/editdialog.h"

class QLabel;

namespace db {
class Dataset;
}

namespace ui {
class CurrencyEdit;
}

class TxgjjForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TxgjjForm(QWidget* parent = nullptr);

    // The list read again after a change; None at creation.
    inventory::StockListCaller CallerMode = inventory::StockListCaller::None;
    // The warehouse of a one-warehouse list.
    QString WarehouseName;

    QLabel* Label7;    // goods number: the goods the dialog changes
    QLabel* Label8;    // name
    QLabel* Label9;    // unit
    QLabel* Label10;   // model
    QLabel* Label11;   // the cost price now, "0.00"
    ui::CurrencyEdit* CurrencyEdit1;

public slots:
    void FormCreate();

protected:
    bool save() override;
    void keyPressEvent(QKeyEvent* event) override;
};

extern TxgjjForm* xgjjForm;

namespace inventory {
// 修改均价 on the list's current row: the dialog filled from it and shown;
// true when 确定 wrote the price and the caller's list was read again.
bool CorrectCostPrice(const db::Dataset& list, StockListCaller caller, const QString& warehouse);
} // namespace inventory
