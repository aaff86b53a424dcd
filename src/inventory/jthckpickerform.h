#pragma once
// Base of the two reference pickers: the period's net sales and the stock
// of the goods on the work list, by the rule of the list the picker feeds
// (查询) or of every goods (全部), a category chosen on an overlaid tree,
// and the list's goods handed one at a time to the quantity dialog. The
// numbers are read before the list is touched, so a bad one leaves it as
// it was. A picker is then its list kind.

#include "inventory/references.h"
#include "platform/ui/form.h"

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace basedata {
class CategoryTreeView;
}
namespace ui {
class DateEdit;
class DBGrid;
}

namespace inventory {

class ReferencePickerForm : public ui::Form {
    Q_OBJECT
public:
    ReferencePickerForm(ReferenceKind kind, QWidget* parent = nullptr);

    ReferenceKind kind() const { return mKind; }
    // The chosen category's [商品类型].[编号]; 0 for all.
    qint32 CategoryId = 0;

    QGroupBox* GroupBox1;
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QLineEdit* Edit1;   // the category's name
    QLineEdit* Edit2;   // X
    QLineEdit* Edit3;   // Y
    QLabel* xCaption;
    QLabel* yCaption;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    ui::DBGrid* DBGrid1;
    QFrame* Panel7;
    basedata::CategoryTreeView* TreeView1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;

    // 查询添加 of the reference window: the defaults, an empty work list, shown modal.
    void pick();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void Edit1Click();
    void BitBtn4Click();
    void TreeView1DblClick();
    void BitBtn5Click();
    void BitBtn3Click();
    void DBGrid1DblClick();

protected:
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the work list again after `fill`, whatever became of it.
    void refill(const std::function<void()>& fill);
    void layOutList();

    ReferenceKind mKind;
};

} // namespace inventory
