#pragma once
// The goods hub: the category tree on the left, the goods list on the
// right; categories are kept here and goods found, added, changed,
// disabled, deleted and printed.

#include "platform/ui/form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class DBGrid;
class ListReopener;
}

class TspxxszForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspxxszForm(QWidget* parent = nullptr);

    // Depth-first position of the selected category node; -1 when none.
    int NodeIndex = -1;

    QLineEdit* Edit1;
    QTreeWidget* TreeView1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton6;
    QPushButton* SpeedButton7;
    QPushButton* SpeedButton8;
    QPushButton* SpeedButton5;
    QLineEdit* Edit2;
    QCheckBox* CheckBox1;
    ui::DBGrid* DBGrid1;

    ui::ListReopener* reopener() const { return mReopener; }

public slots:
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void DBGrid1DblClick();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton5Click();
    void Edit2Change();
    void CheckBox1Click();
    // A press on the tree; node is nullptr when it missed every node.
    void TreeView1MouseDown(QTreeWidgetItem* node);
    void Edit1KeyPress();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* selectedNode() const;

    ui::ListReopener* mReopener;
};

extern TspxxszForm* spxxszForm;

namespace basedata {
// The goods list's columns: widths and hidden columns, titles centred.
void ApplyGoodsGridLayout(ui::DBGrid* grid);
// Command 商品管理: the tree rebuilt, the searches emptied, the list of goods
// not disabled opened, then the hub shown.
void OpenGoodsHub();
} // namespace basedata
