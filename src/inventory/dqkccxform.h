#pragma once
// The current-stock query: the stock of every goods over all warehouses or
// in one, narrowed by category, name, model and non-zero stock and
// printed; the goods movement statistics of a date range; and the goods list
// with its category tree. The movement list of one goods and the cost-price
// correction open from here.

#include "platform/ui/form.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;

namespace basedata {
class CategoryTreeView;
}

namespace ui {
class DateEdit;
class DBGrid;
}

namespace inventory {
struct StockFilter;
}

class TdqkccxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TdqkccxForm(QWidget* parent = nullptr);

    // The stock list's category: the chosen leaf's number, -1 for every category.
    qint32 CategoryId = -1;

    QTabWidget* PageControl1;

    // 库存变动情况
    QPushButton* SpeedButton2;    // 全部
    QPushButton* SpeedButton3;    // 查看明细
    QPushButton* SpeedButton4;    // 打印
    QPushButton* SpeedButton5;    // 进货参考
    QPushButton* SpeedButton6;    // 退货参考
    QPushButton* SpeedButton7;    // 拆分捆绑
    QPushButton* SpeedButton14;   // 修改均价
    QPushButton* SpeedButton9;    // 退出
    QComboBox* ComboBox1;         // 仓库名称, "所有仓库" first
    QLineEdit* Edit1;             // 商品类别, chosen in the pop-up
    QLineEdit* Edit2;             // 商品名称
    QLineEdit* Edit6;             // 规格
    QPushButton* BitBtn2;         // 查询
    QCheckBox* CheckBox1;         // 不显示库存为零的商品
    ui::DBGrid* DBGrid1;
    QFrame* Panel7;               // the category pop-up
    basedata::CategoryTreeView* TreeView2;
    QPushButton* BitBtn1;         // 确定 of the pop-up
    QPushButton* BitBtn5;         // 取消 of the pop-up

    // 商品变动情况
    QPushButton* SpeedButton10;   // 查看明细
    QPushButton* SpeedButton11;   // 打印
    QPushButton* SpeedButton13;   // 退出
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QLineEdit* Edit3;             // 商品编号或名称
    QPushButton* BitBtn4;         // 查询
    ui::DBGrid* DBGrid2;

    // 商品信息查询
    QLineEdit* Edit4;             // 类别名称
    basedata::CategoryTreeView* TreeView1;
    QLineEdit* Edit5;             // 商品信息查询
    QCheckBox* CheckBox2;         // 显示禁用商品
    ui::DBGrid* DBGrid3;

    // Every control reset and every list read for an opening under the
    // command's caption; nothing filtered yet.
    void prepare(const QString& caption);
    // The stock page's narrowing as its boxes stand.
    inventory::StockFilter stockFilter() const;
    // The movement list of the goods over the second page's dates.
    void ShowGoodsMovements(const QString& goods, const QString& name);

public slots:
    void FormCreate();
    void ComboBox1Change();
    void SpeedButton2Click();
    void Edit1Click();
    void BitBtn1Click();
    void TreeView2DblClick() { BitBtn1Click(); }
    void BitBtn5Click();
    void SpeedButton3Click();
    void DBGrid1DblClick() { SpeedButton3Click(); }
    void SpeedButton4Click();
    void SpeedButton14Click();
    // A press on the goods page's tree; node is nullptr when it missed every node.
    void TreeView1MouseDown(QTreeWidgetItem* node);
    void Edit4KeyPress();
    void Edit5Change();
    void CheckBox2Click();
    void PageControl1Change();
    void BitBtn4Click();
    void SpeedButton10Click();
    void DBGrid2DblClick() { SpeedButton10Click(); }
    void SpeedButton11Click();

protected:
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* stockPage();
    QWidget* statisticsPage();
    QWidget* goodsPage();
    void placePopup();
};

extern TdqkccxForm* dqkccxForm;

namespace inventory {
// Commands 当前库存查询 (purchase and sales menus, the till's 查看库存), 库存变动
// and 库存变动表, after their right checks: the window reset and shown under
// the command's caption on its first page.
void OpenStockQuery(const QString& caption);
} // namespace inventory
