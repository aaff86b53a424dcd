#pragma once
// Base of the line dialogs of the documents and their goods pickers: one
// goods' facts shown read-only, the line's price, quantity and discount (or
// remark) taken with the numeric boxes' key filters, the amount worked out
// by lineAmount, optionally the goods' history below. open fills it for a
// new line or a change and shows it; 确定 runs the check, makes the line
// and hands it to the subclass's takeLine before the dialog closes, so a
// refused or failed line keeps the dialog open. Each dialog adds its modes
// and where its line goes.

#include "platform/money.h"
#include "platform/ui/form.h"

#include <optional>

namespace db {
class Dataset;
}

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {

class CurrencyEdit;
class DBGrid;

class LineDialog : public Form {
    Q_OBJECT
public:
    // The boxes a dialog has; an empty caption leaves the box out.
    struct Boxes {
        QString price;                                 // "参考进价："
        QString quantity = QStringLiteral("数量：");
        QString discount;                              // "打折率：", the second box Edit2
        QString remark;                                // "备注：", the second box Edit2
        QString history;                               // the history page's tab
        db::Dataset* historyList = nullptr;            // its rows, keyed by the goods' number (:spbh)
        QString emptyQuantity = QStringLiteral("0");   // what an emptied quantity becomes
        // The quantity may be negative: the box takes "-" and reads it (readSignedNumber).
        bool signedQuantity = false;
    };
    // What the labels show of the goods.
    struct Goods {
        QString number, name, model, unit, maker, colour, stock, remark;
    };
    // The line's values: what an opener starts the boxes with, and what 确定 takes.
    struct Entry {
        Money price;
        double quantity = 1;
        double discount = 1;
        QString remark;
        Money amount;   // lineAmount of the three, set by 确定
    };

    LineDialog(const QString& caption, const Boxes& boxes, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label11;   // 商品编号
    QLabel* Label12;   // 商品名称
    QLabel* Label13;   // 规格型号
    QLabel* Label14;   // 单位
    QLabel* Label15;   // 生产厂商
    QLabel* Label16;   // 颜色
    QLabel* Label17;   // 当前库存
    QLabel* Label18;   // 备注
    CurrencyEdit* CurrencyEdit1 = nullptr;   // the price
    QLineEdit* Edit1;                        // the quantity
    QLineEdit* Edit2 = nullptr;              // the discount or the line's remark
    QLineEdit* amountBox = nullptr;          // the line amount as the boxes stand, read-only
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QTabWidget* PageControl1 = nullptr;
    DBGrid* DBGrid1 = nullptr;               // the history

    // true: the line is a new one; false: it changes a line already there.
    bool AddMode = false;

    // Fills the labels and boxes. withHistory: the tall layout with the
    // history page (397 high), otherwise the short one (252).
    void prepare(const Goods& goods, const Entry& start, bool withHistory);
    // The dialog on a goods, shown modal: a new line (add) starts from
    // start's price, discount and remark at quantity 1 in the tall layout
    // over the goods' history read afresh; a change shows start itself in
    // the short layout. True when 确定 took the line.
    bool open(const Goods& goods, Entry start, bool add);
    const Goods& goods() const { return mGoods; }
    // The line as 确定 took it.
    const Entry& entry() const { return mEntry; }

    // The quantity or discount text as a number: digits with at most one
    // point, nine whole digits at most; nothing for any other text.
    static std::optional<double> readNumber(const QString& text);
    // As readNumber, with an optional "-" before the figure.
    static std::optional<double> readSignedNumber(const QString& text);
    // Whether a line of these figures has an amount a money value holds with room to add.
    static bool amountInRange(double quantity, Money price, double discount);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    // Whether the boxes make a line; on false, reason is shown and box focused.
    virtual bool isComplete(QString& reason, QWidget*& box) const;
    // Where the accepted line goes (entry() holds it); an exception keeps the dialog open.
    virtual void takeLine() {}
    // Closes the history's dataset.
    void formClose() override;
    // The quantity's figure selected at each opening, so that typing replaces it.
    void showEvent(QShowEvent* event) override;

    // The quantity box's text as a number, signed when the dialog's quantity is.
    std::optional<double> readQuantity(const QString& text) const;

private:
    void showAmount();

    Boxes mBoxes;
    Goods mGoods;
    Entry mEntry;
};

} // namespace ui
