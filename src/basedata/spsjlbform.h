#pragma once
// The five named sale prices of a goods; a price is changed through its
// edit dialog, and 确定 hands the chosen one back to the goods editor.

#include "basedata/goods.h"
#include "platform/ui/form.h"

#include <optional>

class QPushButton;

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
}

namespace basedata {
// Who opened the sale-price list: the goods editor takes the price 确定 chooses.
enum class PriceListCaller { None = 0, GoodsEditor = 1 };
} // namespace basedata

class TspsjlbForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspsjlbForm(QWidget* parent = nullptr);

    basedata::PriceListCaller CallerMode = basedata::PriceListCaller::None;
    QList<basedata::SalePrice> Prices;     // the rows shown, changed in place
    std::optional<Money> ChosenPrice;      // what 确定 chose for the goods editor

    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    ui::DBGrid* DBGrid1;

    // Shows Prices in the list, [编号] hidden.
    void ShowPriceRows();
    db::Dataset* list() const { return mList; }

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

protected:
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::Dataset* mList;
};

extern TspsjlbForm* spsjlbForm;

namespace basedata {
// The sale-price list on prices, changed in place; returns the price 确定
// chose for a goods-editor caller, nullopt otherwise.
std::optional<Money> ChooseSalePrice(QList<SalePrice>& prices, PriceListCaller caller);
} // namespace basedata
