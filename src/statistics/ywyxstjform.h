#pragma once
// The salesman sales statistics: the page of sales details (documents, a
// summary per goods and all lines of a range, by salesman) and the page of
// salesman performance ([业务员业绩], its customers and a bar chart of each
// salesman's net amount). The window reads documents; it writes only
// [业务员业绩].

#include "platform/ui/form.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TywyxsmxPage;

namespace ui {
class DateEdit;
class DBGrid;
}
namespace statistics {
class StatChart;
}

class TywyxstjForm : public ui::Form {
    Q_OBJECT
public:
    explicit TywyxstjForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 业务员销售明细
    TywyxsmxPage* SalesPage;
    QPushButton* SpeedButton1;   // 查找
    QPushButton* SpeedButton2;   // 查看单据
    QPushButton* SpeedButton3;   // 打印
    QPushButton* SpeedButton5;   // 退出
    // 业务业绩统计
    QPushButton* SpeedButton8;   // 打印
    QPushButton* SpeedButton10;  // 退出
    ui::DateEdit* DateEdit3;
    ui::DateEdit* DateEdit4;
    QComboBox* ComboBox2;        // 业务员名称
    QPushButton* BitBtn2;        // 查询
    QTabWidget* PageControl3;    // 表格显示, 图形显示
    ui::DBGrid* DBGrid6;
    QLabel* Label12;
    ui::DBGrid* DBGrid7;
    statistics::StatChart* DBChart1;
    QMenu* PopupMenu1;
    QAction* N1;                 // 业务员业绩统计
    QAction* N2;                 // 业务员业绩明细

    // The opening on that day: both pages reset, [业务员业绩] emptied, first pages.
    void prepare(const QDate& today);

public slots:
    void SpeedButton1Click();
    void BitBtn2Click();
    void DBGrid6CellClick();
    void SpeedButton8Click();
    void N1Click();
    void N2Click();

protected:
    void formClose() override;

private:
    QWidget* makePerformancePage();
    // The customers of the salesman on the current row, for the dates as the boxes stand.
    void showCustomers();
};

extern TywyxstjForm* ywyxstjForm;

namespace statistics {
// Command 业务员销售统计 (after its right check): the window prepared for today, shown.
void OpenSalesmanSalesStats();
} // namespace statistics
