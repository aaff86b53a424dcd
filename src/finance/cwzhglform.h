#pragma once
// The finance hub: four pages switched by the buttons on its left (income
// and expense, cash and bank, fixed assets, the statements), the statements
// in tabs. The cash page lists the accounts and one account's lines, the
// assets page the rows of a range under the total and the opening value,
// the payables tab every supplier's payable and one party's documents. The
// lists follow what the dialogs commit; the asset figures are read again
// after each save.

#include "finance/assetfigures.h"
#include "finance/incomeexpense.h"
#include "platform/ui/hubform.h"

class QAction;
class QComboBox;
class QMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace ui {
class DateEdit;
}

class TcwzhglForm : public ui::HubForm {
    Q_OBJECT
public:
    explicit TcwzhglForm(QWidget* parent = nullptr);

    Money AssetTotal;
    Money AssetOpening;

    // The page buttons on the left.
    QPushButton* PageButton1;   // 费用及收入
    QPushButton* PageButton2;   // 现金银行
    QPushButton* PageButton3;   // 固定资产
    QPushButton* PageButton4;   // 财务报表
    QStackedWidget* PageControl1;

    // 费用及收入 (page 0)
    QPushButton* SpeedButton1;  // 增加费用
    QPushButton* SpeedButton2;  // 增加收入
    QPushButton* SpeedButton3;  // 打印
    QPushButton* SpeedButton4;  // 退出
    QComboBox* ComboBox1;       // 项目类型
    QComboBox* ComboBox2;       // 业务员名称
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QPushButton* BitBtn5;       // 查询
    ui::DBGrid* DBGrid1;        // the summary per item
    QLabel* Label1;             // "[item]明细"
    QPushButton* BitBtn6;       // 查询 of the entries
    ui::DBGrid* DBGrid2;        // the entries of one item
    QMenu* PopupMenu1;          // the page's prints
    QAction* N1;                // 费用及收入统计表
    QAction* N2;                // 费用及收入明细表

    // 现金银行 (page 1)
    QPushButton* SpeedButton5;  // 出款
    QPushButton* SpeedButton6;  // 进款
    QPushButton* SpeedButton7;  // 期初建帐
    QPushButton* SpeedButton8;  // 打印
    QPushButton* SpeedButton17; // 银行转帐
    QPushButton* SpeedButton9;  // 退出
    ui::DBGrid* DBGrid3;        // accounts
    QComboBox* ComboBox3;       // 经办人
    ui::DateEdit* DateEdit3;
    ui::DateEdit* DateEdit4;
    QPushButton* BitBtn7;       // 查询
    QPushButton* BitBtn8;       // 打印明细
    ui::DBGrid* DBGrid4;        // the account's lines

    // 固定资产 (page 2)
    QPushButton* SpeedButton10; // 资产增加
    QPushButton* SpeedButton11; // 资产减少
    QPushButton* SpeedButton12; // 期初建帐
    QPushButton* SpeedButton13; // 打印
    QPushButton* SpeedButton14; // 退出
    QLabel* Label7;             // the total and the opening value
    ui::DateEdit* DateEdit5;
    ui::DateEdit* DateEdit6;
    QPushButton* BitBtn9;       // 查询
    ui::DBGrid* DBGrid5;

    // 财务报表 (page 3)
    QPushButton* SpeedButton15; // 打印
    QPushButton* SpeedButton16; // 退出
    QTabWidget* PageControl2;
    QLineEdit* Edit1;           // the payables search
    QPushButton* BitBtn14;      // 查询
    ui::DBGrid* DBGrid6;        // payables
    ui::DateEdit* DateEdit7;
    ui::DateEdit* DateEdit8;
    QComboBox* ComboBox4;       // 单据过滤
    QPushButton* BitBtn10;      // 查询
    QPushButton* BitBtn11;      // 打印明细
    ui::DBGrid* DBGrid7;        // the party's documents
    ui::DateEdit* DateEdit9;    // 经营情况表
    ui::DateEdit* DateEdit10;
    QPushButton* BitBtn12;      // 查询
    ui::DBGrid* DBGrid8;        // the statement
    ui::DBGrid* DBGrid9;        // its detail
    QLabel* Label20;            // 资产负债表's date
    QPushButton* BitBtn13;      // 统计
    ui::DBGrid* DBGrid10;       // the balance sheet

    // Ranges, lists, figures and scratch tables as a new opening finds them.
    void prepare() override;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void N1Click();
    void N2Click();
    void BitBtn5Click();
    void DBGrid1CellClick();
    void ComboBox2Change();
    void BitBtn6Click() { ComboBox2Change(); }
    void BitBtn12Click();
    void DBGrid8CellClick();
    void BitBtn13Click();
    void SpeedButton4Click();   // the exit of every page
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton17Click();
    void DBGrid3CellClick();
    void BitBtn7Click() { DBGrid3CellClick(); }
    void ComboBox3Change();
    void BitBtn8Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void BitBtn9Click();
    void SpeedButton15Click();
    void BitBtn14Click();
    void DBGrid6CellClick();
    void BitBtn10Click() { DBGrid6CellClick(); }
    void ComboBox4Change();
    void BitBtn11Click();

protected:
    void refreshFigures() override;
    void formClose() override;

private:
    // The account of the current row; empty when the list shows none.
    QString currentAccount() const;
    // After a dialog saved: the figures read again (its lists follow its notices).
    void afterSave(bool saved);
    void loadAssets();
    // The entries of the current summary row over from..to, the handler filter kept.
    void showItemEntries(const QString& from, const QString& to);
    void openEntry(finance::EntryKind kind);
    // The detail grid on list, opened for the statement's range.
    void showDetail(db::Dataset* list, const QString& from, const QString& to);
};

extern TcwzhglForm* cwzhglForm;

namespace finance {
// Command 财务综合管理: the hub prepared, then shown.
void OpenFinanceHub();
} // namespace finance
