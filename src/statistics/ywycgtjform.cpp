/*
 * Shows the purchases of one or all salesmen by adapting the shared three-view query and putting a
 * window around it. The page class supplies what is particular here: names, datasets, widths, the
 * salesman box, the filters and the prints, which the query asks for through its virtual methods.
 * The window arranges the page, exposes its widgets under names of its own and forwards its
 * buttons to the query. Opening prepares the lists and the month's range before the window is
 * shown, and closing it closes the lists again.
 */
#include "statistics/ywycgtjform.h"

#include "basedata/goods.h"
#include "platform/dates.h"
#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/threeviewquery.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/documentprint.h"
#include "statistics/datasets.h"
#include "statistics/purchasestats.h"
#include "statistics/ywycgcxform.h"
#include "statistics/ywycgreportforms.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

TywycgtjForm* ywycgtjForm = nullptr;

namespace {

using View = ui::ThreeViewQuery::View;

ui::ThreeViewQuery::Names queryNames()
{
    // The grids are named in the order documents, document lines, summary, goods lines, all lines.
    // That is why DBGrid3, the grid of all lines, stands last and DBGrid4, the summary, third.
    ui::ThreeViewQuery::Names n = {"采购日期：", "", "DateEdit1", "DateEdit2", "Edit1", "BitBtn1",
                                   {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl1",
                                   {"DBGrid1", "DBGrid2", "DBGrid4", "DBGrid5", "DBGrid3"}, "Label5", "Label6"};
    n.partyColumn = "供货商";
    n.searched = false;
    n.datesChecked = false;
    n.tabs = {QStringLiteral("业务员采购单据表"), QStringLiteral("商品采购汇总表"), QStringLiteral("商品采购明细表")};
    return n;
}

ui::ThreeViewQuery::Lists purchaseLists()
{
    using namespace statistics;
    // The null pointer holds the place of the goods lines, which this window doesn't have; the
    // empty width list in QueryWidths matches it. 单号 names the column with the document number.
    ui::ThreeViewQuery::Lists l{ADOQ_ywycgdj(), ADOQ_djmxdjh(), ADOQ_ywycghz(), ADOQ_ywycghzX(), nullptr,
                                ADOQ_ywycgmx(), QStringLiteral("单号")};
    // The parameter of the one-salesman summary, which receives the name that narrowing puts into
    // party.
    l.summaryOneParam = QStringLiteral("jbr");
    return l;
}

// One list for each grid, in the same order as the grid names, and one width for each column by
// position. A width of 0 hides a column but keeps its place; removing the entry would shift the
// widths after it to the wrong columns.
const ui::ThreeViewQuery::Widths QueryWidths = {
    {70, 60, 60, 80, 60, 60, 70, 90, 60, 140},
    {0, 100, 143, 100, 80, 80, 80, 0, 80, 90},   // the number and the discount rate are not goods columns
    {90, 136, 70, 90, 70, 70, 90, 136},
    {},
    {80, 70, 100, 80, 100, 70, 60, 60, 60, 70, 70, 60, 60}};

// The window's three views: 统计 opens them for the range and the salesman,
// the documents filtered on [业务员], the lines on [经办人], the summary the
// one-salesman query, the dates as typed; the current document is told with its salesman.
class SalesmanPurchasePage : public ui::ThreeViewQuery {
public:
    explicit SalesmanPurchasePage(QWidget* parent)
        : ThreeViewQuery(queryNames(), purchaseLists(), QueryWidths, parent)
    {
        setObjectName("SalesmanPurchasePage");
        queryButton()->setText(QStringLiteral("统计"));
        salesman = ui::kit::pickList(this, "ComboBox1", 120);
        // Both inserts use this one index, so the second pushes the first to the right. With the
        // button at 3, the box goes to 3, then the caption takes 3 and the row reads caption, box,
        // button.
        const int at = filterRow()->indexOf(queryButton());
        filterRow()->insertWidget(at, salesman);
        filterRow()->insertWidget(at, ui::kit::caption(this, "业务员名称："));
    }

    QComboBox* salesman;

    // The salesman chosen, trimmed; empty on "所有业务员".
    QString chosenSalesman() const { return salesman->currentIndex() > 0 ? salesman->currentText().trimmed() : QString(); }

protected:
    // The summary takes the name as the list shows it, the filters trimmed;
    // there are no goods lines to narrow.
    Narrowing narrowing() const override
    {
        Narrowing n;
        const QString name = chosenSalesman();
        // Without a name the result has neither a party nor filters, which stands for all
        // salesmen.
        if (name.isEmpty()) return n;
        n.party = salesman->currentText();
        n.documents = statistics::salesmanFilter(QStringLiteral("业务员"), name);
        n.allLines = statistics::salesmanFilter(QStringLiteral("经办人"), name);
        return n;
    }

    QString documentCaptionOf(const db::Dataset* docs) const override
    {
        // An empty list has no row to read fields from, so the caption is cleared instead.
        if (!docs->hasCurrentRow()) return {};
        return statistics::purchaseDocumentCaption(docs->field("单号").asString(), docs->field("业务员").asString(),
                                                   docs->field("供货商").asString());
    }

    void printDocument(const QString& number) override
    {
        // The number alone decides: one that is not a purchase document prints nothing, and for
        // the others the kind is derived from the number too.
        if (statistics::isPurchaseDocument(number))
            purchasing::PrintPurchaseDocument(number, purchasing::PurchaseDocumentKindOf(number));
    }

    void printList(View view, db::Dataset* list) override
    {
        // The printed range is the text standing in the date boxes at the moment of printing.
        const QString from = fromBox()->text(), to = toBox()->text();
        // Each view has its own report form, and the count label must be the one its layout was
        // built with: QRLabel12 for documents and summary, QRLabel17 for the lines.
        switch (view) {
        case View::Documents:
            ywycgdjreportForm->previewList(QStringLiteral("QRLabel12"), list, from, to);
            break;
        case View::Summary:
            ywycghzreportForm->previewList(QStringLiteral("QRLabel12"), list, from, to);
            break;
        case View::Lines:
            // The goods purchase statistics print on the same layout under another title.
            ywycgmxreportForm->setLabel(QStringLiteral("QRLabel1"), QStringLiteral("业务员采购商品明细表"));
            ywycgmxreportForm->previewList(QStringLiteral("QRLabel17"), list, from, to);
            break;
        }
    }
};

} // namespace

TywycgtjForm::TywycgtjForm(QWidget* parent) : ui::Form(parent)
{
    setObjectName("ywycgtjForm");
    setWindowTitle(QStringLiteral("业务员采购统计"));
    auto* p = new SalesmanPurchasePage(this);
    // Kept as the base type, since the window needs just the general query operations from here
    // on. The page is a child of the window and is destroyed with it.
    mQuery = p;
    SpeedButton1 = ui::kit::button(p, "SpeedButton1", "查询");
    SpeedButton2 = ui::kit::button(p, "SpeedButton2", "查看单据");
    SpeedButton3 = ui::kit::button(p, "SpeedButton3", "打印");
    SpeedButton5 = ui::kit::button(p, "SpeedButton5", "退出");
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5}) p->toolbar()->addWidget(b);
    p->toolbar()->addStretch(1);
    // The members from here to Label5 point at widgets that the page has already made. They are
    // second names, not new widgets, and are valid as long as the page exists.
    DateEdit1 = p->fromBox();
    DateEdit2 = p->toBox();
    ComboBox1 = p->salesman;
    BitBtn1 = p->queryButton();
    PageControl1 = p->pages();
    pageTabs = p->tabs();
    DBGrid1 = p->documentsGrid();
    DBGrid2 = p->documentLinesGrid();
    DBGrid4 = p->summaryGrid();
    DBGrid3 = p->allLinesGrid();
    Label5 = p->documentCaption();
    Label5->setStyleSheet(QStringLiteral("color: red"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(p);
    resize(900, 600);

    connect(SpeedButton1, &QPushButton::clicked, this, &TywycgtjForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TywycgtjForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TywycgtjForm::SpeedButton3Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &QWidget::close);
}

db::Dataset* TywycgtjForm::DS_ywycghz() const
{
    // The query is asked because two datasets can be behind the summary page, one for all salesmen
    // and one for a single salesman.
    return mQuery->shownSummary();
}

void TywycgtjForm::prepare(const QDate& today)
{
    const QStringList employees = basedata::ListValues("员工信息", "员工姓名");
    // The item for all must come first, because chosenSalesman reads index 0 as no choice.
    ui::kit::fillList(ComboBox1, QStringList{QStringLiteral("所有业务员")} + employees);
    mQuery->prepare();
    // Set after the query's own preparation, so that these dates are the ones left in the boxes.
    // Opened on the 17th, the window shows the 1st to the 17th of that month.
    DateEdit1->setDate(dates::firstOfMonth(today));
    DateEdit2->setDate(today);
}

void TywycgtjForm::BitBtn1Click()
{
    mQuery->runQuery();
}

void TywycgtjForm::SpeedButton1Click()
{
    // Passing the query along with the mode is what lets the dialog narrow the documents as well
    // as the lines; without it only the lines would be filtered.
    ywycgcxForm->openFor(TywycgcxForm::Caller::SalesmanStatistics, mQuery);
}

void TywycgtjForm::SpeedButton2Click()
{
    mQuery->printCurrentDocument();
}

void TywycgtjForm::SpeedButton3Click()
{
    mQuery->printViewList();
}

void TywycgtjForm::formClose()
{
    // The results are not kept for the next opening, where prepare sets the lists up again.
    mQuery->closeLists();
}

namespace statistics {

void OpenSalesmanPurchaseStats()
{
    // The window is one shared object that must have been created before this call. It is prepared
    // first, so that the user doesn't see the choices and rows of the previous opening.
    TywycgtjForm* f = ywycgtjForm;
    f->prepare(QDate::currentDate());
    f->showModal();
}

} // namespace statistics
