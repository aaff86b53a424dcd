#pragma once
// The salesman hub: for one employee, every document they handled with
// its lines, their purchase and sales totals, a remark and a diary. The
// salesman comes from the salesman picker; the panels follow what
// committed changes write.

#include "basedata/xzygform.h"
#include "platform/ui/hubform.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

class TywyglForm : public ui::HubForm {
    Q_OBJECT
public:
    explicit TywyglForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* BitBtn2;   // 查询
    QPushButton* BitBtn1;   // 业务员信息
    QPushButton* BitBtn3;   // 业务员业绩
    QPushButton* BitBtn4;   // 退出
    QLabel* Label9;         // 员工姓名
    QLabel* Label10;        // 员工职务
    QLabel* Label11;        // 联系电话
    QLabel* Label12;        // 联系地址
    QLabel* Label13;        // 采购金额
    QLabel* Label14;        // 实付金额
    QLabel* Label15;        // 销售金额
    QLabel* Label16;        // 实收金额
    QTabWidget* PageControl1;
    ui::DBGrid* DBGrid1;    // documents of both sides
    ui::DBGrid* DBGrid2;    // the clicked document's lines
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn5;
    ui::DBGrid* DBGrid3;    // diary
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    QMenu* PopupMenu1;
    QAction* N1;            // 采购业绩
    QAction* N2;            // 销售业绩

    // Shows the salesman the picker handed over, loaded afresh even when it is the one shown.
    void showSalesman(const basedata::PickedSalesman& salesman);
    // Makes the hub ready for a salesman: empty panels, jumps built so far.
    void prepare() override;

public slots:
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void N1Click();
    void N2Click();
    void DBGrid1Click() { showCurrentDocumentLines(); }
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();

protected:
    void loadSubject() override;
    // The purchase and sales totals.
    void refreshFigures() override;

private:
    bool requireSalesman();
};

extern TywyglForm* ywyglForm;

namespace basedata {
// Command 业务员管理: the hub emptied, then shown.
void OpenSalesmanHub();
} // namespace basedata
