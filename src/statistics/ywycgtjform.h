#pragma once
// The salesman purchase statistics: the purchase receipts and returns of a
// range, of all salesmen or of one, as the documents with the lines of the
// current one, a summary per goods and supplier net of returns, and all
// lines; each view prints on a layout of its own, a document re-prints as
// its purchase document. The lists keep their result until the next 统计 or
// 查询. The window only reads.

#include "platform/ui/form.h"

class QComboBox;
class QDate;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace db {
class Dataset;
}
namespace ui {
class DateEdit;
class DBGrid;
class ThreeViewQuery;
}

class TywycgtjForm : public ui::Form {
    Q_OBJECT
public:
    explicit TywycgtjForm(QWidget* parent = nullptr);

    QPushButton* SpeedButton1;   // 查询
    QPushButton* SpeedButton2;   // 查看单据
    QPushButton* SpeedButton3;   // 打印
    QPushButton* SpeedButton5;   // 退出
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QComboBox* ComboBox1;        // 业务员名称
    QPushButton* BitBtn1;        // 统计
    QStackedWidget* PageControl1;   // the pages 业务员采购单据表, 商品采购汇总表, 商品采购明细表
    QTabBar* pageTabs;              // their tabs
    ui::DBGrid* DBGrid1;         // the documents
    ui::DBGrid* DBGrid2;         // the lines of the current document
    ui::DBGrid* DBGrid4;         // the summary
    ui::DBGrid* DBGrid3;         // all lines
    QLabel* Label5;              // the current document

    ui::ThreeViewQuery* query() const { return mQuery; }
    // DS_ywycghz: the summary the summary page shows, of all salesmen or of the one of the last 统计.
    db::Dataset* DS_ywycghz() const;

    // The opening on that day: every employee listed after "所有业务员", the
    // month to that day, every list opened with no rows, the first page.
    void prepare(const QDate& today);

public slots:
    void BitBtn1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

protected:
    void formClose() override;

private:
    ui::ThreeViewQuery* mQuery;
};

extern TywycgtjForm* ywycgtjForm;

namespace statistics {

// 业务员采购统计 (N29), also 采购业绩 of the salesman hub, after the right check.
void OpenSalesmanPurchaseStats();

} // namespace statistics
