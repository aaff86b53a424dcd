#pragma once
// The stock alarm: every warehouse stock row below its goods' minimum,
// narrowed by warehouse and goods name, with the purchase and sales
// movements of the goods clicked, the change of a goods' minimum and the
// print of the list.

#include "platform/ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class DateEdit;
class DBGrid;
}

class TkcbjForm : public ui::Form {
    Q_OBJECT
public:
    explicit TkcbjForm(QWidget* parent = nullptr);

    QPushButton* SpeedButton1;   // 修改商品
    QPushButton* SpeedButton2;   // 打印
    QPushButton* SpeedButton3;   // 进货参考
    QPushButton* SpeedButton4;   // 退货参考
    QPushButton* SpeedButton6;   // 退出
    QComboBox* ComboBox1;        // 当前仓库, "所有仓库" first
    QLineEdit* Edit1;            // the goods name looked for
    QPushButton* BitBtn2;        // the upper 查询: warehouse and name
    ui::DBGrid* DBGrid1;         // the alarms
    QLabel* Label2;              // the goods whose movements are shown
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QPushButton* BitBtn1;        // the lower 查询: the movements again
    ui::DBGrid* DBGrid2;         // the movements

    // Made ready as each opening finds it: every warehouse, no name, the
    // current month, the alarms read unfiltered and no movements. False when
    // the database refused (and it was said).
    bool prepare();

public slots:
    // The movements of the alarm row that is current, over the two dates;
    // none, and no name, when the list is empty.
    void RebuildTradeMovements();
    void DBGrid1CellClick() { RebuildTradeMovements(); }
    void BitBtn1Click() { RebuildTradeMovements(); }
    void ComboBox1Change();
    void BitBtn2Click();
    void SpeedButton1Click();
    void DBGrid1DblClick() { SpeedButton1Click(); }
    void SpeedButton2Click();

protected:
    void formClose() override;

private:
    // The list narrowed by the filter, then the movements of its first row.
    void narrow(const QString& warehouse, const QString& name);
};

extern TkcbjForm* kcbjForm;

namespace inventory {

// 库存报警: the window made ready and shown.
void OpenStockAlarm();

} // namespace inventory
