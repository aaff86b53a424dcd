#pragma once
// The tab "库存调拨情况" of the transfer window: the saved transfers of a
// range as transfers with their lines, a sum per goods with its transfers
// and all lines; 查看单据 and a double click print the row's transfer slip.

#include "platform/ui/threeviewquery.h"

class QPushButton;

namespace inventory {

class TransferQueryPage : public ui::ThreeViewQuery {
    Q_OBJECT
public:
    explicit TransferQueryPage(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit2;
    ui::DateEdit* DateEdit3;
    QPushButton* BitBtn2;        // 查询
    QRadioButton* RadioButton1;  // 单据表
    QRadioButton* RadioButton2;  // 汇总表
    QRadioButton* RadioButton3;  // 明细表
    ui::DBGrid* DBGrid2;         // the transfers
    ui::DBGrid* DBGrid3;         // the lines of the current one
    ui::DBGrid* DBGrid4;         // the sum per goods
    ui::DBGrid* DBGrid5;         // the transfers of the current goods
    ui::DBGrid* DBGrid6;         // all lines
    QLabel* Label9;
    QLabel* Label15;
    QPushButton* SpeedButton3;   // 查看单据
    QPushButton* SpeedButton4;   // 退出

signals:
    // 退出 closed the lists; the window closes itself.
    void exitRequested();

public slots:
    void SpeedButton4Click();

protected:
    void printDocument(const QString& number) override;
    // The transfer history prints no lists.
    void printList(View, db::Dataset*) override {}
};

} // namespace inventory
