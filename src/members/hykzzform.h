#pragma once
// The card-to-card transfer: moves the whole balance of a card, or a given
// part of it, to another card, once the source card's password is right.

#include "platform/money.h"
#include "platform/ui/form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class CurrencyEdit;
class DBGrid;
}

class ThykzzForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThykzzForm(QWidget* parent = nullptr);

    // The source card's balance as the list showed it when the transfer was
    // opened: the whole amount moved, or the bound of a given amount.
    Money CardBalance;
    // The caller's member grid, laid out again after the transfer; may be nullptr.
    ui::DBGrid* MemberGrid = nullptr;

    QLabel* Label11;   // source card
    QLabel* Label12;   // source name
    QLabel* Label13;   // source balance
    QLabel* Label14;   // source spend
    QLineEdit* Edit1;  // 转入会员卡号 search
    QPushButton* BitBtn1;   // 查询
    QRadioButton* RadioButton1;   // 全部金额
    QRadioButton* RadioButton2;   // 指定金额
    ui::CurrencyEdit* CurrencyEdit1;
    QLabel* Label15;   // target card
    QLabel* Label16;   // target name
    QLabel* Label17;   // target balance
    QLabel* Label18;   // target spend
    QPushButton* BitBtn2;   // 确定
    QPushButton* BitBtn3;   // 取消
    QFrame* Panel1;         // the target search
    ui::DBGrid* DBGrid1;
    QPushButton* BitBtn4;   // 确定
    QPushButton* BitBtn5;   // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void RadioButton2Click();

protected:
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeSearch();
};

extern ThykzzForm* hykzzForm;

namespace members {
// The member hub's 会员卡转帐 from the current member of the member list, after its checks.
void OpenCardTransfer(ui::DBGrid* memberGrid = nullptr);
}
