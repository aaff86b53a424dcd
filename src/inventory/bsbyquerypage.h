#pragma once
// The tab "报损/报溢查询" of the loss and overflow window: the saved
// documents of one kind in a range as documents, a sum per goods and all
// lines; a change of kind relabels the range and queries at once; 查看单据
// and a double click print the row's whole document.

#include "inventory/lossoverflow.h"
#include "platform/ui/threeviewquery.h"

class QComboBox;
class QPushButton;

namespace inventory {

class LossQueryPage : public ui::ThreeViewQuery {
    Q_OBJECT
public:
    explicit LossQueryPage(QWidget* parent = nullptr);

    QComboBox* ComboBox4;        // 单据类型
    QLabel* Label10;             // the range's caption
    ui::DateEdit* DateEdit2;
    ui::DateEdit* DateEdit3;
    QPushButton* BitBtn2;        // 查询
    QRadioButton* RadioButton1;  // 单据表
    QRadioButton* RadioButton2;  // 汇总表
    QRadioButton* RadioButton3;  // 明细表
    ui::DBGrid* DBGrid2;         // the documents
    ui::DBGrid* DBGrid3;         // the lines of the current one
    ui::DBGrid* DBGrid4;         // the sum per goods
    ui::DBGrid* DBGrid5;         // the lines of the current goods
    ui::DBGrid* DBGrid6;         // all lines
    QLabel* Label9;
    QLabel* Label15;
    QPushButton* SpeedButton3;   // 查看单据
    QPushButton* SpeedButton4;   // 退出

    LossKind kind() const;
    // The opening: the loss lists empty, the last 30 days, 单据表.
    void prepareLoss();

signals:
    // 退出 closed the lists; the window closes itself.
    void exitRequested();

public slots:
    void ComboBox4Change();
    void SpeedButton4Click();

protected:
    void printDocument(const QString& number) override;
    // The loss query prints no lists.
    void printList(View, db::Dataset*) override {}

private:
    void showKind(LossKind kind);
};

} // namespace inventory
