#pragma once
// The stocktaking window: on its entry page the stock of one warehouse, the
// goods counted so far and their save as a pending count; on its query page
// the counts with their lines, where a pending one is continued or applied
// to the stock, and any is printed, deleted or looked at for the goods it
// left out. Its save asks nothing and says nothing.

#include "inventory/stocktaking.h"
#include "platform/ui/documentform.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace db {
class Dataset;
}

class TsppdForm : public ui::DocumentForm {
    Q_OBJECT
public:
    explicit TsppdForm(QWidget* parent = nullptr);

    // Page "库存盘点输入".
    QLabel* Label5;              // the number alone
    QComboBox* ComboBox1;        // 盘点仓库
    QLabel* Label11;             // 操作员
    QLineEdit* Edit1;            // 备注
    QLineEdit* Edit2;            // the search over the stock rows
    QPushButton* BitBtn10;       // 确定: count the stock row
    ui::DBGrid* DBGrid1;         // 库存商品; the base's line grid is DBGrid2 here
    ui::DBGrid* DBGrid2;         // 已盘点商品, the count buffer
    QPushButton* BitBtn1;        // 修改
    QPushButton* BitBtn2;        // 删除 of a counted goods
    // Page "已盘商品查询".
    QWidget* QueryPage;
    QRadioButton* RadioButton1;  // 所有盘点单
    QRadioButton* RadioButton2;  // 已应用盘点单
    QRadioButton* RadioButton3;  // 待应用盘点单
    QPushButton* BitBtn5;        // 修正库存
    QPushButton* BitBtn6;        // 继续盘点
    QPushButton* BitBtn7;        // 删除 of a document
    QPushButton* BitBtn8;        // 退出
    ui::DBGrid* DBGrid3;         // the documents
    QLabel* Label8;              // the number in the bar
    QLabel* Label9;              // the warehouse in the bar
    QPushButton* BitBtn9;        // 打印盘点单
    QPushButton* BitBtn11;       // 显示未盘商品
    QPushButton* BitBtn12;       // 历史盘点查询
    ui::DBGrid* DBGrid4;         // the lines of the document in the bar

    // true: the next save makes a new document; false: it replaces the lines
    // of the pending one 继续盘点 brought back.
    bool IsNewDocument = false;

    // The starting state of the command: no warehouse, today, an empty
    // count, every document listed with the newest in the bar.
    void startNew();
    // The save as the boxes and the buffer stand.
    inventory::StocktakingSave saving() const;

public slots:
    void ComboBox1Change();
    void Edit2Change();
    void BitBtn10Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void DBGrid3CellClick();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn11Click();
    void BitBtn12Click();

protected:
    void ShowNumber() override;
    int askSaveChoice(const QString& question) override;
    void removeLine(int row) override;
    bool checkSave() override;
    QString confirmText() const override { return {}; }
    void post() override;
    void resetAfterSave() override;
    void formClose() override;

private:
    // The entry page ready for a new count, the number for today.
    void resetEntry();
    // Warehouse and date locked while a count is under way.
    void setCountUnderWay(bool on);
    void openStock(const QString& warehouse);
    void reopenCount();
    // The document list read again, on the document `keep` when it is still listed.
    void reopenDocuments(const QString& keep = {});
    void filterDocuments(const QString& state);
    // The bar on the list's current document; empty when the list has none.
    void showBar();
    // The counted-quantity dialog on a goods; true when it wrote the count.
    bool countGoods(const QString& number, const QString& name, const QString& unit, const QString& model,
                    double book, double count, bool add);

    inventory::StocktakingSave mSaving;
};

extern TsppdForm* sppdForm;

namespace inventory {
// Command 库存盘点 (after its right check): the window in its starting state, shown.
void OpenStocktaking();
} // namespace inventory
