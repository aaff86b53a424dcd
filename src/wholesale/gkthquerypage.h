#pragma once
// The tab "退货查询" of the customer return window: the saved customer
// returns (the till's too) of a range as documents, a goods summary and
// lines, every figure turned back to positive; 高级查询 narrows the returns
// through the find dialog, 查看单据 and a double click re-print a return as
// a return, 退出 closes the lists and asks the window to close.

#include "platform/ui/threeviewquery.h"

class QPushButton;

namespace wholesale {

class CustomerReturnQueryPage : public ui::ThreeViewQuery {
    Q_OBJECT
public:
    explicit CustomerReturnQueryPage(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit2;
    ui::DateEdit* DateEdit3;
    QLineEdit* Edit3;
    QPushButton* BitBtn5;        // 查询
    QRadioButton* RadioButton1;  // 单据表
    QRadioButton* RadioButton2;  // 汇总表
    QRadioButton* RadioButton3;  // 明细表
    QStackedWidget* PageControl2;
    ui::DBGrid* DBGrid2;         // the returns
    ui::DBGrid* DBGrid3;         // the lines of the current return
    ui::DBGrid* DBGrid4;         // the goods summary
    ui::DBGrid* DBGrid5;         // the lines of the current goods
    ui::DBGrid* DBGrid6;         // all lines
    QLabel* Label18;
    QLabel* Label20;
    QPushButton* SpeedButton2;   // 高级查询
    QPushButton* SpeedButton3;   // 查看单据
    QPushButton* SpeedButton4;   // 退出

signals:
    // 退出 closed the lists; the window that hosts the page closes itself.
    void exitRequested();

public slots:
    void SpeedButton2Click();
    void SpeedButton4Click();

protected:
    void printDocument(const QString& number) override;
    // The return query prints no lists.
    void printList(View, db::Dataset*) override {}
};

} // namespace wholesale
