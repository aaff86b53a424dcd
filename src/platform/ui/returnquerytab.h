#pragma once
// The tab "退货查询" of a return window: the three-view query over the saved
// returns with 高级查询, 查看单据 and 退出 on its top row; 退出 closes the
// lists and asks the window that hosts the tab to close. A return query is
// its lists, captions, widths, find dialog and re-print.

#include "platform/ui/threeviewquery.h"

class QPushButton;

namespace ui {

class ReturnQueryTab : public ThreeViewQuery {
    Q_OBJECT
public:
    DateEdit* DateEdit2;
    DateEdit* DateEdit3;
    QLineEdit* Edit3;
    QPushButton* BitBtn5;        // 查询
    QRadioButton* RadioButton1;  // 单据表
    QRadioButton* RadioButton2;  // 汇总表
    QRadioButton* RadioButton3;  // 明细表
    QStackedWidget* PageControl2;
    DBGrid* DBGrid2;             // the returns
    DBGrid* DBGrid3;             // the lines of the current return
    DBGrid* DBGrid4;             // the goods summary
    DBGrid* DBGrid5;             // the lines of the current goods
    DBGrid* DBGrid6;             // all lines
    QLabel* Label18;
    QLabel* Label20;
    QPushButton* SpeedButton2;   // 高级查询
    QPushButton* SpeedButton3;   // 查看单据
    QPushButton* SpeedButton4;   // 退出

    // The control names every return tab gives its query: only the search
    // caption and the party's column differ.
    static Names tabNames(const char* searchCaption, const char* partyColumn);

signals:
    // 退出 closed the lists; the window that hosts the tab closes itself.
    void exitRequested();

public slots:
    void SpeedButton2Click();
    void SpeedButton4Click();

protected:
    ReturnQueryTab(const char* objectName, const Names& names, const Lists& lists, const Widths& widths,
                   QWidget* parent);
    // 高级查询: the window's find dialog over this tab.
    virtual void openFind() = 0;
    // A return query prints no lists.
    void printList(View, db::Dataset*) override {}
};

} // namespace ui
