#pragma once
// The member card settings: card levels and discount schemes, the points
// rules and reminder switches, the points goods and gift goods, and the
// gifts given in a date range. Each opening reloads everything.

#include "platform/ui/form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace db {
class Dataset;
}
namespace members {
class GoodsPointsForm;
}
namespace ui {
class CurrencyEdit;
class DateEdit;
class DBGrid;
}

class ThykszForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThykszForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 会员卡设置
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    ui::DBGrid* DBGrid1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    ui::DBGrid* DBGrid2;
    // 积分设置
    QCheckBox* CheckBox1;
    ui::CurrencyEdit* CurrencyEdit1;
    QCheckBox* CheckBox2;
    QLineEdit* Edit1;
    ui::CurrencyEdit* CurrencyEdit2;
    QComboBox* ComboBox1;
    QPushButton* BitBtn14;
    QCheckBox* CheckBox3;
    QLineEdit* Edit5;
    QCheckBox* CheckBox4;
    ui::CurrencyEdit* CurrencyEdit3;
    QCheckBox* CheckBox5;
    QPushButton* BitBtn15;
    QLineEdit* Edit2;
    QPushButton* BitBtn7;
    ui::DBGrid* DBGrid3;
    QPushButton* BitBtn8;
    QPushButton* BitBtn9;
    ui::DBGrid* DBGrid4;
    // 赠品设置
    QLineEdit* Edit3;
    QPushButton* BitBtn10;
    ui::DBGrid* DBGrid5;
    QPushButton* BitBtn11;
    QPushButton* BitBtn12;
    ui::DBGrid* DBGrid6;
    // 赠品查询
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QLineEdit* Edit4;
    QPushButton* BitBtn13;
    ui::DBGrid* DBGrid7;

    // Reads the settings into the boxes and opens every list.
    void loadAll();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void Edit2Change();
    void Edit3Change();

protected:
    void formClose() override;

private:
    void reopen(ui::DBGrid* grid);
    void reopenOnAdded(ui::DBGrid* grid);
    void reopenKeepingRow(ui::DBGrid* grid);
    void layOutGrid(ui::DBGrid* grid);
    // The goods of the row of `goods` added through its editor to `list`.
    void addGoodsPoints(db::Dataset* goods, members::GoodsPointsForm* editor, ui::DBGrid* list);
    // The points goods or gift of the row of `list` changed through its editor.
    void changeGoodsPoints(members::GoodsPointsForm* editor, ui::DBGrid* list, const char* pointsColumn,
                           const char* warehouseColumn);
};

extern ThykszForm* hykszForm;

namespace members {

// The page in front when the settings open: the till's 赠品设置 shows the gifts.
enum class CardSettingsPage { Cards = 0, Points = 1, Gifts = 2, GiftQuery = 3 };

// Command 会员卡设置 (also the member hub's and the till's): the right
// "会员卡设置", then the settings reloaded and shown.
void OpenCardSettings(CardSettingsPage page = CardSettingsPage::Cards);

} // namespace members
