#pragma once
// One entry page of the split and bundle window, made once per kind: the
// warehouse, the date and the coming number, the head goods (the goods a
// split takes out, the goods a bundle makes) found through its search panel
// with its quantity, cost and total, the lines of the other goods from the
// picker, the handler and the remark, and the document flow of 删除, 保存 and
// 退出. 退出 asks only about this page's lines.

#include "basedata/numbering.h"
#include "inventory/splitbundle.h"
#include "inventory/stockdocuments.h"
#include "platform/ui/documentform.h"

class QComboBox;
class QFrame;
class QLineEdit;

namespace inventory {

class SplitBundlePage : public ui::DocumentPage, private ui::EntryDocument {
    Q_OBJECT
public:
    // kind: DocumentKind::Split or Bundle; the controls take that kind's names.
    SplitBundlePage(basedata::DocumentKind kind, QWidget* parent = nullptr);

    basedata::DocumentKind kind() const { return mKind; }
    const SplitBundleNames& names() const { return splitBundleNames(mKind); }

    QComboBox* Warehouse;      // ComboBox1 / ComboBox3
    QLabel* Number;            // Label3 / Label26: "单号：" and the coming number
    QLineEdit* Goods;          // Edit1 / Edit4, the head goods number, read-only
    QPushButton* GoodsButton;  // SpeedButton1 / SpeedButton2: the search panel
    QLineEdit* Quantity;       // Edit2 / Edit5
    QLabel* GoodsName;         // Label15 / Label38
    QLabel* Model;             // Label16 / Label39
    QLabel* Unit;              // Label17 / Label40
    QLabel* Colour;            // Label18 / Label41
    QLabel* Stock;             // Label19 / Label42, the head goods' stock in the warehouse
    QLabel* Cost;              // Label20 / Label43
    QLabel* Total;             // Label21 / Label44
    QPushButton* AddGoods;     // BitBtn1 / BitBtn2
    QPushButton* ChangeGoods;  // BitBtn9 / BitBtn8
    QPushButton* DeleteGoods;  // BitBtn10 / BitBtn12
    QPushButton* PrintButton;  // BitBtn11 / BitBtn13
    QComboBox* Handler;        // ComboBox2 / ComboBox4
    QLineEdit* Remark;         // Edit3 / Edit6
    QFrame* SearchPanel;       // Panel11 / Panel12
    QLineEdit* SearchBox;      // Edit8 / Edit9
    ui::DBGrid* SearchList;    // DBGrid5 / DBGrid6 on ADOQ_cksp
    QPushButton* SearchOk;     // BitBtn14 / BitBtn16
    QPushButton* SearchCancel; // BitBtn15 / BitBtn17

    // The page as an opening leaves it: the warehouses with the first chosen,
    // the employees with none chosen, today, quantity "1.00", no head goods,
    // no remark, the buffer emptied, the search panel hidden.
    void prepare(const QStringList& warehouses, const QStringList& handlers);
    // The document as the boxes and lines stand.
    SplitBundleDocument document() const;
    // The header as the page shows it, for the print of the document being entered.
    SplitBundleHeader shownHeader() const;
    // Hides the search panel and closes its list.
    void hideSearch();

public slots:
    void GoodsButtonClick();
    void SearchBoxChange();
    void SearchOkClick();
    void QuantityChange();
    void AddGoodsClick();
    void ChangeGoodsClick();
    void DeleteGoodsClick();
    void PrintClick();

private:
    void ShowNumber() override;
    int askSaveChoice(const QString& question) override;
    QString exitQuestion() const override;
    void removeLine(int row) override;
    bool checkSave() override;
    QString confirmText() const override;
    void post() override;
    void resetAfterSave() override;

    // The head labels emptied, the figures "0"; no head goods, quantity "1.00".
    void clearHead();
    void showTotal();

    basedata::DocumentKind mKind;
    basedata::LineBuffer mLines;
    Money mCost;
    SplitBundleDocument mSaving;
};

} // namespace inventory
