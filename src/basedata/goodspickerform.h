#pragma once
// Base of the goods pickers of the documents: goods lists on tabs (all
// goods or one warehouse's, goods by category beside the category tree,
// recent purchases), the literal search and the category filter replacing
// each other, and the picked list that the Part's line dialog fills. 确定
// appends the picked lines to the caller's buffer numbered on after its
// lines, all of them or none; 取消 with picked lines asks whether to keep
// them. A picker is then its lists, its picked buffer and its line dialog.
//
// It lives in base data, not in the window kit, because it is made of base
// data's pieces: the category tree, the goods' facts and the shop's
// save-or-discard question.

#include "basedata/goodsfacts.h"
#include "basedata/linebuffer.h"
#include "platform/ui/form.h"

#include <QList>
#include <QSet>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
}

namespace basedata {

class CategoryTreeView;

class GoodsPickerForm : public ui::Form {
    Q_OBJECT
public:
    // One tab's list.
    struct List {
        QString tab;                  // "商品清单"
        db::Dataset* all = nullptr;   // every goods: opened by pick()
        db::Dataset* held = nullptr;  // the goods held in WarehouseName (parameter shck)
        QList<int> widths;            // 0 hides a column
        QString priceColumn;          // the price the line starts with
        QString stockColumn;          // the stock shown; empty: the goods' own [库存数量]
        bool searched = true;         // the search box narrows it
        bool categories = false;      // the category tree stands beside it
    };
    struct Setup {
        QString caption;
        QList<List> lists;
        LineBuffer picked;
        QList<int> pickedWidths;
        QString hint;                 // above the search box
        QString newGoodsHint;         // before the link "添加新商品"; empty: no link
        bool warehouseSwitch = false; // "只显示所选仓库商品信息"
        bool refreshLink = true;      // with "刷新商品库" beside it, for pickers that add goods
    };

    GoodsPickerForm(const Setup& setup, QWidget* parent = nullptr);

    // The caller's warehouse, used while the warehouse box is ticked.
    QString WarehouseName;

    QGroupBox* GroupBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label5 = nullptr;   // 添加新商品
    QLabel* Label7 = nullptr;   // 刷新商品库
    QTabWidget* PageControl1;
    CategoryTreeView* TreeView1;
    // The lists' grids, DBGrid1 on; the picked list's grid follows them.
    QList<ui::DBGrid*> listGrids;
    ui::DBGrid* pickedGrid;
    QGroupBox* GroupBox2;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;

    // Prepares the picker for the caller's buffer and warehouse and shows it;
    // true when 确定 appended the picked lines to target.
    bool pick(LineBuffer& target, const QString& warehouse);
    // The dataset a list shows in the current mode.
    db::Dataset* listShown(int index) const;
    LineBuffer& picked() { return mSetup.picked; }
    // The caption the next pick() shows, for pickers whose caption follows the caller's kind.
    void setCaption(const QString& caption) { mSetup.caption = caption; }

public slots:
    void Edit1Change();
    void TreeView1MouseDown(QTreeWidgetItem* node);
    void CheckBox1Click();
    void Label7Click();
    void Label5Click();
    // 加入所选商品: the shown tab's current goods.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    // A double click on a list: its current goods.
    void addGoodsFrom(int list);

protected:
    // The Part's line dialog on a goods: a new picked line (add, starting
    // from the list's price and quantity 1) or the current picked line.
    // The dialog writes into the picked buffer.
    virtual void editLine(const GoodsFacts& goods, const QString& stock, const DocumentLine& start, bool add) = 0;
    // 添加新商品.
    virtual void newGoods() {}
    // A picked line as it goes into the caller's buffer; a refusal returns
    // its reason. Every line is completed before any is appended: one
    // refusal appends none, names the line and leaves the picker open.
    virtual QString completeLine(DocumentLine& line) { return {}; }
    void formClose() override;
    // The keyboard's way through: Enter or Down in the search goes into the
    // shown list, Enter on a list's goods is 加入所选商品.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc is 取消: picked lines are never dropped unasked.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool held() const;
    // Points the grids at the lists of the current mode and reads the shown one when due.
    void showLists();
    void loadShownList();
    void applySearch(int list);
    void layOutPicked();
    void closeLists();

    Setup mSetup;
    LineBuffer* mTarget = nullptr;
    QSet<db::Dataset*> mStale;   // lists to be read again when next shown
    bool mAppended = false;
};

// 删除 of a picker: asks "是否要删除该商品信息？" and deletes the current
// picked line, numbering the rest 1..n; nothing when the list is closed or empty.
void DeletePickedLine(LineBuffer& picked);

} // namespace basedata
