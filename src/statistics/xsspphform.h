#pragma once
// The sales ranking: the goods sold in a range ranked by net quantity, over
// all warehouses or in one, as a table or a bar or pie chart; and per goods
// and customer, as a table or a pie. The window only reads.

#include "platform/ui/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace db {
class Dataset;
}
namespace ui {
class DateEdit;
class DBGrid;
}

namespace statistics {
class FigureView;
class StatChart;
}

class TxsspphForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxsspphForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 商品销售基本排行
    QPushButton* SpeedButton1;   // 打印
    QPushButton* SpeedButton2;   // 进货参考
    QPushButton* SpeedButton3;   // 退货参考
    QPushButton* SpeedButton6;   // 退出
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QComboBox* ComboBox1;        // 仓库名称
    QLineEdit* Edit1;            // 商品名称
    QPushButton* BitBtn1;        // 查询
    statistics::FigureView* PageControl2;   // 表格显示, 图形显示
    ui::DBGrid* DBGrid1;
    QComboBox* ComboBox2;        // 显示内容
    QRadioButton* RadioButton1;  // 柱状显示
    QRadioButton* RadioButton2;  // 饼状显示
    statistics::StatChart* DBChart1;
    // 商品销售客户排行
    QPushButton* SpeedButton7;
    QPushButton* SpeedButton9;
    ui::DateEdit* DateEdit3;
    ui::DateEdit* DateEdit4;
    QLineEdit* Edit2;
    QPushButton* BitBtn2;
    statistics::FigureView* PageControl3;
    ui::DBGrid* DBGrid2;
    QComboBox* ComboBox3;
    statistics::StatChart* DBChart2;

    // DS_spxsph: the goods list the last 查询 (or the opening) opened.
    db::Dataset* DS_spxsph() const;

    // The opening on that day: the warehouses, the dates, the boxes, both lists open and empty, first pages.
    void prepare(const QDate& today);

public slots:
    void BitBtn1Click();
    void ComboBox2Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void SpeedButton1Click();
    void BitBtn2Click();
    void ComboBox3Change();
    void SpeedButton7Click();

protected:
    void formClose() override;

private:
    QWidget* makeGoodsPage();
    QWidget* makeCustomerPage();
    void redrawGoods();

    QString mQueriedWarehouse;   // of the one-warehouse list, as 查询 read the box
};

extern TxsspphForm* xsspphForm;

namespace statistics {
// Command 销售商品排行 (after its right check): the window prepared for today, shown.
void OpenSalesRanking();
} // namespace statistics
