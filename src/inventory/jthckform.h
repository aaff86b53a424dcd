#pragma once
// The reference window: the buying and the returning reference list, each
// on its own page with the same five buttons (查询添加 through the list's
// picker, 修改数量, 删除商品, 打印, 退出). Both lists are read afresh at each
// opening and closed with the window.

#include "inventory/references.h"
#include "platform/ui/form.h"

class QPushButton;
class QTabWidget;
class QWidget;

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
class ListReopener;
}

class TjthckForm : public ui::Form {
    Q_OBJECT
public:
    explicit TjthckForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    ui::DBGrid* DBGrid1;   // [进货参考]
    ui::DBGrid* DBGrid2;   // [退货参考]
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton4;
    QPushButton* SpeedButton5;
    QPushButton* SpeedButton6;
    QPushButton* SpeedButton7;
    QPushButton* SpeedButton8;
    QPushButton* SpeedButton9;
    QPushButton* SpeedButton10;

    // Both lists opened and laid out, the window shown modal on the page of `first`.
    void open(inventory::ReferenceKind first);

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    // The quantity dialog wrote a list: it is read again on the goods' row.
    void referenceWritten(inventory::ReferenceKind kind, const QString& goods);

protected:
    void formClose() override;

private:
    void changeQuantity(inventory::ReferenceKind kind);
    void deleteGoods(inventory::ReferenceKind kind);
    ui::ListReopener* reopener(inventory::ReferenceKind kind) const;

    ui::ListReopener* mBuyReopener;
    ui::ListReopener* mReturnReopener;
};

extern TjthckForm* jthckForm;

namespace inventory {
// 进货参考 and 退货参考 of the stock query, the stock alarm and the sales
// ranking: the reference window on its buying or its returning page.
void OpenBuyReference();
void OpenReturnReference();
} // namespace inventory
