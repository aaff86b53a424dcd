#pragma once
// The five named sale prices of a goods; a price is changed through its
// edit dialog, and 确定 hands the chosen one to the goods editor.

#include "basedata/goods.h"
#include "platform/ui/form.h"

class QPushButton;

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
}

class TspsjlbForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspsjlbForm(QWidget* parent = nullptr);

    int CallerMode = 0;                  // 1: opened by the goods editor
    QList<basedata::SalePrice> Prices;   // the rows shown, changed in place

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

private:
    db::Dataset* mList;
};

extern TspsjlbForm* spsjlbForm;
