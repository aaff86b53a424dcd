#pragma once
// 历史盘点查询: the lines of applied stocktakings dated in a range, kept to
// one warehouse and to goods whose name holds a text, with their print.

#include "platform/ui/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class DateEdit;
class DBGrid;
}

class TlspdcxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TlspdcxForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QComboBox* ComboBox1;       // 仓库名称, "所有仓库" first
    QLineEdit* Edit1;           // 商品名称
    QPushButton* BitBtn2;       // 查询
    QPushButton* SpeedButton1;  // 打印
    QPushButton* SpeedButton3;  // 退出
    ui::DBGrid* DBGrid1;

    // The month so far over every warehouse and goods, listed; the window shown.
    void startNew();

public slots:
    void BitBtn2Click();
    void ComboBox1Change();
    void SpeedButton1Click();
    void SpeedButton3Click();

protected:
    void formClose() override;

private:
    void openLines();
    // The chosen warehouse, empty for "所有仓库".
    QString warehouse() const;
};

extern TlspdcxForm* lspdcxForm;

namespace inventory {
// 历史盘点查询 of the stocktaking window.
void OpenStocktakingHistory();
} // namespace inventory
