#pragma once
// The goods editor: adds a goods, optionally with its opening stock in one
// warehouse, or changes the descriptive data of an existing goods; its
// sale prices and extra barcodes are edited beside it and saved with it.

#include "basedata/goods.h"
#include "platform/ui/form.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ui {
class CurrencyEdit;
}

class TspxxszsForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspxxszsForm(QWidget* parent = nullptr);

    bool AddMode = false;   // true: 确定 inserts a new goods
    int CallerMode = 0;     // 1 the goods hub, 2 the purchase goods picker, 3 the purchase receipt
    int CategoryId = -1;    // [商品类型].[编号] of the goods' category; -1 none chosen yet

    // Sale prices and extra barcodes edited in this opening; written by 确定.
    std::optional<QList<basedata::SalePrice>> PriceDraft;
    std::optional<QStringList> BarcodeDraft;

    QLineEdit* Edit1;
    QPushButton* SpeedButton5;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QComboBox* ComboBox2;
    QPushButton* SpeedButton1;
    QComboBox* ComboBox3;
    QPushButton* SpeedButton2;
    QComboBox* ComboBox4;
    QPushButton* SpeedButton3;
    QLineEdit* Edit4;
    ui::CurrencyEdit* CurrencyEdit1;
    ui::CurrencyEdit* CurrencyEdit2;
    QPushButton* SpeedButton4;
    ui::CurrencyEdit* CurrencyEdit4;
    QLineEdit* Edit8;
    QPushButton* SpeedButton6;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QCheckBox* CheckBox1;
    QGroupBox* GroupBox2;
    QLineEdit* Edit7;
    ui::CurrencyEdit* CurrencyEdit3;
    QComboBox* ComboBox5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    QFrame* Panel1;
    QTreeWidget* TreeView1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    // Shows or hides "期初设定" with its group and sets the window's height.
    void showOpeningStock(bool on);

public slots:
    void CheckBox1Click();
    void SpeedButton5Click();
    void BitBtn3Click();
    void TreeView1DblClick();
    void BitBtn4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    basedata::GoodsRecord record() const;
    QWidget* boxOf(basedata::GoodsBox box) const;
    void handOff();

    bool mOpeningStock = false;
};

extern TspxxszsForm* spxxszsForm;

namespace basedata {

// What the purchase line dialog is given about a goods just added from a
// purchase window (callers 2 and 3).
struct NewGoodsHandOff {
    QString number, name, model, unit, maker, colour, currentStock, remark;
    Money purchasePrice;
    int lineCallerMode = 0;   // 1 the picker's picked list, 2 the receipt's lines
};
// The purchase windows register how their line dialog takes a new goods;
// it runs with the goods' purchase history open in ADOQ_jhspjl.
void SetPurchaseHandOff(std::function<void(const NewGoodsHandOff&)> handOff);

// The editor for a new goods, with the suggested number; caller 1 (the hub)
// offers opening stock, callers 2 and 3 (the purchase windows) do not.
void OpenGoodsEditorForAdd(bool openingStock, int caller);
// The editor on the goods list's current goods; nothing when the list is closed or empty.
void OpenGoodsEditorForEdit();
// Refills a pick list from its table, in table order.
void FillPickList(QComboBox* box, const QString& table);

} // namespace basedata
