#pragma once
// 销售单据查询: the saved sales, the till's and the wholesale ones, of a
// range as documents, a goods summary and lines with their profit; 详细查找
// narrows the documents through the find dialog, 查看单据 and a double click
// re-print a sale, 打印 prints the selected view's list, 整单退货 starts the
// return of the current row's whole sale. Opened from the main window, or
// from the customer return window to pick the sale to return.

#include "platform/ui/form.h"
#include "platform/ui/threeviewquery.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace ui {
class DateEdit;
class DBGrid;
}

class TxsdjcxForm : public ui::Form {
    Q_OBJECT
public:
    // Who opened the query; the whole return ends differently for each.
    enum class Caller { None = 0, ReturnWindow = 1, MainWindow = 2 };

    explicit TxsdjcxForm(QWidget* parent = nullptr);

    Caller CallerMode = Caller::None;
    // The whole return of a sale (its number, the caller mode's number);
    // true when the sale was handed to the return window. Unset: 整单退货 does nothing.
    std::function<bool(const QString& number, int callerMode)> WholeReturn;

    QPushButton* SpeedButton1;   // 详细查找
    QPushButton* SpeedButton2;   // 查看单据
    QPushButton* SpeedButton3;   // 打印
    QPushButton* SpeedButton4;   // 整单退货
    QPushButton* SpeedButton6;   // 退出
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QLineEdit* Edit1;
    QPushButton* BitBtn2;        // 查询
    QRadioButton* RadioButton1;  // 单据表
    QRadioButton* RadioButton2;  // 汇总表
    QRadioButton* RadioButton3;  // 明细表
    QStackedWidget* PageControl1;
    ui::DBGrid* DBGrid1;         // the sales
    ui::DBGrid* DBGrid2;         // the lines of the current sale
    ui::DBGrid* DBGrid3;         // the goods summary
    ui::DBGrid* DBGrid4;         // the lines of the current goods
    ui::DBGrid* DBGrid5;         // all lines
    QLabel* Label4;
    QLabel* Label6;

    ui::ThreeViewQuery* query() const { return mQuery; }
    // The opening: the last 30 days, no search, the documents view, the lists opened with no rows.
    void prepare(Caller mode);

public slots:
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton6Click();

protected:
    void formClose() override;

private:
    ui::ThreeViewQuery* mQuery;
};

extern TxsdjcxForm* xsdjcxForm;

namespace wholesale {
// Prepares the sales document query for a caller (1 the return window, 2
// the main window) and shows it modally; the caller checks any right first.
void OpenSalesDocumentQuery(int callerMode);
} // namespace wholesale
