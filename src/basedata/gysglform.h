#pragma once
// The supplier hub: one supplier's contact details and balance, every
// supplier-side document with its lines, a remark, the contact records and
// the contracts. The supplier comes from the supplier picker; the panels
// follow what committed changes write.

#include "basedata/suppliers.h"
#include "platform/ui/hubform.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

class TgysglForm : public ui::HubForm {
    Q_OBJECT
public:
    explicit TgysglForm(QWidget* parent = nullptr);

    // The contract panel: true, 保存 adds a contract; false, it changes the one loaded.
    bool AddMode = false;

    QLineEdit* Edit1;
    QPushButton* BitBtn2;   // 查询
    QPushButton* BitBtn1;   // 供货商信息
    QPushButton* BitBtn3;   // 供货商帐务
    QPushButton* BitBtn4;   // 退出
    QLabel* Label9;         // 供货商名称
    QLabel* Label10;        // 联系人
    QLabel* Label11;        // 联系电话
    QLabel* Label12;        // 供货商地址
    QLabel* Label13;        // 我方应付
    QLabel* Label14;        // 我方实付
    QLabel* Label15;        // 未付金额
    QLabel* Label16;        // 查看帐务情况
    QTabWidget* PageControl1;
    ui::DBGrid* DBGrid1;    // documents
    ui::DBGrid* DBGrid2;    // the clicked document's lines
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn5;
    ui::DBGrid* DBGrid3;    // contact records
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    ui::DBGrid* DBGrid4;    // contracts
    QPushButton* BitBtn9;
    QPushButton* BitBtn10;
    QPushButton* BitBtn11;
    QPlainTextEdit* Memo2;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QComboBox* ComboBox1;
    QPushButton* BitBtn12;

    // The contract the panel shows, 0 for none; 保存 changes this one.
    qint64 loadedContract() const { return mContractKey; }
    // Shows a supplier handed over by the picker, loaded afresh even when it is the one shown.
    void showSupplier(const QString& name);
    // Makes the hub ready for a supplier: lists, empty panels, jumps built so far.
    void prepare() override;

public slots:
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void DBGrid1Click() { showCurrentDocumentLines(); }
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void DBGrid4Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();

protected:
    void loadSubject() override;
    void refreshFigures() override { showFigures(); }

private:
    bool requireSupplier();
    // The supplier's figures written out; its row as read, if it is listed.
    std::optional<basedata::Supplier> showFigures();
    void clearContractPanel();
    void loadContract(qint64 key);
    void showCurrentContract();

    qint64 mContractKey = 0;
};

extern TgysglForm* gysglForm;

namespace basedata {
// Command 供货商管理: the hub emptied, then shown.
void OpenSupplierHub();
} // namespace basedata
