#pragma once
// The goods purchase statistics: the purchase receipt and return lines of a
// range, optionally of the goods whose number or name holds a text; 查询
// narrows them further through the purchase filter, 打印 prints them and a
// line re-prints its document. The window only reads.

#include "platform/ui/form.h"

class QDate;
class QLineEdit;
class QPushButton;

namespace ui {
class DateEdit;
class DBGrid;
}

class TspcgtjForm : public ui::Form {
    Q_OBJECT
public:
    explicit TspcgtjForm(QWidget* parent = nullptr);

    QPushButton* SpeedButton1;   // 查询
    QPushButton* SpeedButton2;   // 查看单据
    QPushButton* SpeedButton3;   // 打印
    QPushButton* SpeedButton5;   // 退出
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QLineEdit* Edit1;            // 商品编号或名称
    QPushButton* BitBtn1;        // 统计
    ui::DBGrid* DBGrid1;

    // The opening on that day: the lines opened with no rows, the month to that day, no goods text.
    void prepare(const QDate& today);

public slots:
    void BitBtn1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

protected:
    void formClose() override;
};

extern TspcgtjForm* spcgtjForm;

namespace statistics {

// 商品采购统计 (N28), after the right check.
void OpenGoodsPurchaseStats();

} // namespace statistics
