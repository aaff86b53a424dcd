#pragma once
// The minimum-stock dialog of the stock alarm: one goods with the stock of
// the alarm row and its minimum, and the new minimum that 确定 stores.

#include "basedata/goodsfacts.h"
#include "platform/ui/editdialog.h"

class QLabel;
class QLineEdit;

class TkcbjxgspForm : public ui::EditDialog {
    Q_OBJECT
public:
    explicit TkcbjxgspForm(QWidget* parent = nullptr);

    QLabel* Label11;   // 商品编号, the goods whose minimum 确定 changes
    QLabel* Label12;   // 商品名称
    QLabel* Label13;   // 规格型号
    QLabel* Label14;   // 单位
    QLabel* Label15;   // 当前库存 of the alarm row's warehouse
    QLabel* Label16;   // 颜色
    QLabel* Label17;   // 生产厂商
    QLabel* Label18;   // 备注
    QLabel* Label10;   // the minimum now
    QLineEdit* Edit1;  // the new minimum

    // The dialog on the goods, with the row's stock and the goods' minimum
    // as the list shows them, the new minimum prefilled with it. True when
    // 确定 stored a new minimum.
    bool open(const basedata::GoodsFacts& goods, const QString& stock, const QString& minimum);

protected:
    bool save() override;
};

extern TkcbjxgspForm* kcbjxgspForm;
