#pragma once
// A document query in a window of its own: the three-view query page with
// 详细查找, 查看单据, 打印, 整单退货 and 退出 on its top row. Opened from the
// main window, or from a return window to pick the document to return; the
// whole return itself is handed in, so that the query and the return window
// need not know each other. A query window is its page and its find dialog.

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

class DocumentQueryForm : public Form {
    Q_OBJECT
public:
    // Who opened the query; the whole return ends differently for each.
    enum class Caller { None = 0, ReturnWindow = 1, MainWindow = 2 };

    Caller CallerMode = Caller::None;
    // The whole return of a document (its number, the caller mode's number);
    // true when it was handed to the return window. Unset: 整单退货 does nothing.
    std::function<bool(const QString& number, int callerMode)> WholeReturn;

    QPushButton* SpeedButton1;   // 详细查找
    QPushButton* SpeedButton2;   // 查看单据
    QPushButton* SpeedButton3;   // 打印
    QPushButton* SpeedButton4;   // 整单退货
    QPushButton* SpeedButton6;   // 退出
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QLineEdit* Edit1;
    QPushButton* BitBtn2;        // 查询
    QRadioButton* RadioButton1;  // 单据表
    QRadioButton* RadioButton2;  // 汇总表
    QRadioButton* RadioButton3;  // 明细表
    QStackedWidget* PageControl1;
    DBGrid* DBGrid1;             // the documents
    DBGrid* DBGrid2;             // the lines of the current document
    DBGrid* DBGrid3;             // the goods summary
    DBGrid* DBGrid4;             // the lines of the current goods
    DBGrid* DBGrid5;             // all lines
    QLabel* Label4;
    QLabel* Label6;

    ThreeViewQuery* query() const { return mQuery; }
    // The document of the selected view's current row, as 查看单据 takes it; empty when none.
    QString currentDocumentNumber() const { return mQuery->currentDocumentNumber(); }
    // The opening: the last 30 days, no search, the documents view, the lists opened with no rows.
    void prepare(Caller mode);
    // Prepared for the caller, then shown modally; a failure while preparing is shown instead.
    void prepareAndShow(Caller mode);

public slots:
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton6Click();

protected:
    DocumentQueryForm(const char* objectName, const QString& caption, QWidget* parent);
    // The window's page, made by the window with this as its parent; once, in its constructor.
    void setQuery(ThreeViewQuery* page);
    // 详细查找: the window's find dialog over its page.
    virtual void openFind() = 0;
    void formClose() override;

private:
    ThreeViewQuery* mQuery = nullptr;
};

} // namespace ui
