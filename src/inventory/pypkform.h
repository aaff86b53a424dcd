#pragma once
// 盘盈盘亏: the stock rows of a stocktaking's warehouse that the count left
// out, with their print.

#include "platform/ui/form.h"

class QPushButton;

namespace ui {
class DBGrid;
}

class TpypkForm : public ui::Form {
    Q_OBJECT
public:
    explicit TpypkForm(QWidget* parent = nullptr);

    ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;   // 打印
    QPushButton* BitBtn2;   // 返回

    // [未盘商品] as the last build left it, shown modal.
    void showList();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void formClose() override;
};

extern TpypkForm* pypkForm;

namespace inventory {
// 显示未盘商品 of a document: [未盘商品] rebuilt for it and shown; a
// failure is shown instead and the window stays shut.
void ShowUncountedGoods(const QString& number);
} // namespace inventory
