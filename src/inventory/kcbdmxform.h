#pragma once
// The stock movement list of one goods: every document that moved its
// stock over a date range, filtered by warehouse or by document kind, the
// document behind a row re-printed on its own form, and under it the
// goods' stock in every warehouse.

#include "platform/ui/form.h"

#include <QString>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class TWolaPreview;

namespace ui {
class DateEdit;
class DBGrid;
}

class TkcbdmxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TkcbdmxForm(QWidget* parent = nullptr);

    QPushButton* SpeedButton1;   // 单据过滤
    QPushButton* SpeedButton2;   // 查看单据
    QPushButton* SpeedButton4;   // 退出
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QComboBox* ComboBox1;        // 所在仓库, "所有仓库" first
    QPushButton* BitBtn1;        // 查询
    ui::DBGrid* DBGrid1;         // the movements
    ui::DBGrid* DBGrid2;         // the goods' stock per warehouse
    QMenu* PopupMenu1;
    QAction* N1;                 // 所有单据
    QAction* N2;                 // 进货入库单 … N10 商品捆绑单
    QAction* N3;
    QAction* N4;
    QAction* N5;
    QAction* N6;
    QAction* N7;
    QAction* N8;
    QAction* N9;
    QAction* N10;

    // The goods whose movements are listed.
    QString GoodsCode;

    // Made ready for the goods over the two date texts: every warehouse, its
    // stock per warehouse and its movements read. False when the database
    // refused (and it was said).
    bool prepare(const QString& goods, const QString& name, const QString& d1, const QString& d2);

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void DBGrid1DblClick() { SpeedButton2Click(); }
    void BitBtn1Click();

protected:
    void formClose() override;
};

extern TkcbdmxForm* kcbdmxForm;

namespace inventory {

// The movement list of the goods from d1 to d2 (date texts), shown; nothing
// when its reading failed.
void ShowStockMovements(const QString& goods, const QString& name, const QString& d1, const QString& d2);

// The saved document of a movement's number on its own form, in the print
// preview; nothing for a number of no movement kind. Returns the preview,
// or nullptr when nothing was shown.
TWolaPreview* ReprintMovementDocument(const QString& number);

} // namespace inventory
