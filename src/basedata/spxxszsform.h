#pragma once
// The goods editor: adds a goods, optionally with its opening stock in one
// warehouse, or changes the descriptive data of an existing goods; its
// sale prices and extra barcodes are edited beside it and saved with it.

#include "basedata/goods.h"
#include "platform/ui/editdialog.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace basedata {
class CategoryTreeView;
}

namespace ui {
class CurrencyEdit;
}

namespace basedata {

// Who opened the goods editor.
enum class GoodsEditorCaller { None = 0, Hub = 1, PurchasePicker = 2, PurchaseReceipt = 3 };
// Where the purchase line dialog puts the line of a goods just added.
enum class PurchaseLineCaller { PickedList = 1, ReceiptLines = 2 };

// What the purchase line dialog is given about a goods just added from a
// purchase window.
struct NewGoodsHandOff {
    QString number, name, model, unit, maker, colour, currentStock, remark;
    Money purchasePrice;
    PurchaseLineCaller lineCaller = PurchaseLineCaller::PickedList;
};

} // namespace basedata

class TspxxszsForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TspxxszsForm(QWidget* parent = nullptr);

    bool AddMode = false;   // true: 确定 inserts a new goods
    basedata::GoodsEditorCaller CallerMode = basedata::GoodsEditorCaller::None;
    int CategoryId = -1;    // [商品类型].[编号] of the goods' category; -1 none chosen yet
    QString SavedNumber;    // the goods 确定 wrote in this opening; empty when none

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

    QFrame* Panel1;
    basedata::CategoryTreeView* TreeView1;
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

signals:
    // A goods added for a purchase window (callers 2 and 3), for its purchase
    // line dialog; sent with the goods' purchase history open in ADOQ_jhspjl.
    // The editor closes when the receiver returns.
    void newGoodsForPurchase(const basedata::NewGoodsHandOff& goods);

protected:
    bool save() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    basedata::GoodsRecord record() const;
    QWidget* boxOf(basedata::GoodsBox box) const;
    void handOff();

    bool mOpeningStock = false;
};

extern TspxxszsForm* spxxszsForm;

namespace basedata {

// The editor for a new goods, with the suggested number; the hub offers
// opening stock, the purchase windows do not. Returns the number of the
// goods saved, nullopt when the editor was cancelled.
std::optional<QString> OpenGoodsEditorForAdd(bool openingStock, GoodsEditorCaller caller);
// The editor on the goods list's current goods; nullopt when the list is
// closed or empty, or the editor was cancelled.
std::optional<QString> OpenGoodsEditorForEdit();

} // namespace basedata
