#pragma once
// The supplier accounts: every supplier-side document of a range with the
// lines of the one selected, from which a document is re-printed, deleted,
// returned as a whole or its supplier paid; and the account table of the
// suppliers rebuilt over a range. Lists keep the rows of their last query.

#include "platform/ui/hubform.h"
#include "purchasing/supplieraccounts.h"

class QAction;
class QLabel;
class QMenu;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace ui {
class DateEdit;
}

class TwlzwghsForm : public ui::HubForm {
    Q_OBJECT
public:
    explicit TwlzwghsForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 供货商所有单据
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton7,
        *SpeedButton8, *SpeedButton9, *BitBtn1;
    ui::DateEdit *DateEdit1, *DateEdit2;
    QLineEdit* Edit1;
    QRadioButton *RadioButton5, *RadioButton6;
    ui::DBGrid* DBGrid1;
    QLabel* Label5;
    ui::DBGrid* DBGrid2;
    QMenu* PopupMenu1;
    QList<QAction*> PopupItems;   // 所有单据, 进货单, 退货单, 付款单, 欠款单据查询, 优惠单据查询
    // 供货商供货情况表 and 供货商退货情况表: each a summary and a flow of the range
    struct GoodsTab {
        ui::DateEdit *from, *to;
        QLineEdit* supplier;
        QPushButton *picker, *query, *exit, *find, *print;
        QRadioButton *summary, *flow;
        QStackedWidget* pages;
        ui::DBGrid *summaryGrid, *flowGrid;
    };
    GoodsTab Supply, Returned;   // DateEdit3/4, Edit2, SpeedButton14, BitBtn2, SpeedButton13, RadioButton1/2, PageControl3, DBGrid3/4; 5/6, Edit3, 19, BitBtn3, 18, 3/4, PageControl4, DBGrid5/6
    QLineEdit *Edit2, *Edit3;
    QPushButton *BitBtn2, *BitBtn3;
    // 供货商帐务
    QPushButton *SpeedButton20, *SpeedButton22, *SpeedButton24, *BitBtn4;
    ui::DateEdit *DateEdit7, *DateEdit8;
    QLineEdit* Edit4;
    ui::DBGrid* DBGrid7;

    void prepare() override;
    // The number and supplier of the document whose lines are shown.
    void currentDocumentShown() override;

public slots:
    void BitBtn1Click();
    void showDetails();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void selectDocuments(purchasing::DocumentSelection item);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void SpeedButton20Click();

private:
    GoodsTab goodsTab(int first, db::Dataset* summary, db::Dataset* flow, const QString& caption);
    void queryGoods(const GoodsTab& tab, db::Dataset* summary, db::Dataset* flow);
    void findGoods(const GoodsTab& tab, int mode);
    void printGoods(bool supply);
    bool hasDocument() const;
    QString currentText(const char* column) const;
};

extern TwlzwghsForm* wlzwghsForm;

namespace purchasing {

// Prepares the window afresh and shows it under the caption.
void OpenSupplierAccounts(const QString& caption);

} // namespace purchasing
