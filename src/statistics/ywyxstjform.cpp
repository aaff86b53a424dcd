/*
 * Runs a statistics window with two tabs: one leaves querying and printing to SalesPage, the other
 * shows salesman performance as a table, a customer list and a bar chart. A query on the second
 * tab rebuilds the stored figures, reopens their dataset and opens the customer list for its
 * current row. The datasets come from shared accessor functions and are not owned by the window,
 * so formClose closes them and prepare has to open them again before the next showing. The print
 * menu works on the same datasets as the grids.
 */
#include "statistics/ywyxstjform.h"

#include "basedata/goods.h"
#include "platform/dates.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "statistics/datasets.h"
#include "statistics/salesmanstats.h"
#include "statistics/statchart.h"
#include "statistics/ywyxscxform.h"
#include "statistics/ywyxsmxpage.h"
#include "statistics/ywyyjreports.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

TywyxstjForm* ywyxstjForm = nullptr;

using namespace ui::kit;

namespace {

const QList<int> PerformanceWidths = {161, 110, 110, 110, 110, 110, 110};
const QList<int> CustomerWidths = {255, 190, 190, 190};
// Passed as the salesman's name where the customer list is to open empty.
const QString NoRows = QStringLiteral("XXXYYYZZZ");
const QString NoDay = QStringLiteral("2010-01-01");

// Reopens the customer list for one salesman and a range of days. The parameters are set before
// reopen so that the query runs with them. Errors are not caught here, so callers run it under
// ui::guarded.
void openCustomers(const QString& from, const QString& to, const QString& salesman)
{
    db::Dataset* list = statistics::ADOQ_ywyyjmx();
    list->setParam("time1", from);
    list->setParam("time2", to);
    list->setParam("jbr", salesman);
    list->reopen();
}

} // namespace

TywyxstjForm::TywyxstjForm(QWidget* parent) : ui::Form(parent)
{
    setObjectName("ywyxstjForm");
    setWindowTitle(QStringLiteral("业务员销售统计"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // Has to come before the buttons, which take the page as parent and join its toolbar.
    SalesPage = new TywyxsmxPage(PageControl1);
    SpeedButton1 = button(SalesPage, "SpeedButton1", "查找");
    SpeedButton2 = button(SalesPage, "SpeedButton2", "查看单据");
    SpeedButton3 = button(SalesPage, "SpeedButton3", "打印");
    SpeedButton5 = button(SalesPage, "SpeedButton5", "退出");
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5}) SalesPage->toolbar()->addWidget(b);
    SalesPage->toolbar()->addStretch(1);
    PageControl1->addTab(SalesPage, QStringLiteral("业务员销售明细"));
    PageControl1->addTab(makePerformancePage(), QStringLiteral("业务业绩统计"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    setFixedSize(890, 586);

    connect(SpeedButton1, &QPushButton::clicked, this, &TywyxstjForm::SpeedButton1Click);
    // Viewing and printing go straight to the page's own slots; this window keeps no code for
    // them.
    connect(SpeedButton2, &QPushButton::clicked, SalesPage, &ui::ThreeViewQuery::printCurrentDocument);
    connect(SpeedButton3, &QPushButton::clicked, SalesPage, &ui::ThreeViewQuery::printViewList);
    connect(SpeedButton5, &QPushButton::clicked, this, &QWidget::close);
}

// Builds the second tab and wires it up. PageControl1 must exist already, as the page takes it for
// its parent.
QWidget* TywyxstjForm::makePerformancePage()
{
    auto* page = new QWidget(PageControl1);
    SpeedButton8 = button(page, "SpeedButton8", "打印");
    SpeedButton10 = button(page, "SpeedButton10", "退出");
    DateEdit3 = dateBox(page, "DateEdit3");
    DateEdit4 = dateBox(page, "DateEdit4");
    ComboBox2 = pickList(page, "ComboBox2", 120);
    BitBtn2 = button(page, "BitBtn2", "查询");
    PageControl3 = new QTabWidget(page);
    PageControl3->setObjectName("PageControl3");
    auto* split = new QSplitter(Qt::Vertical, PageControl3);
    DBGrid6 = grid(split, "DBGrid6", statistics::ADODS_ywyyj());
    auto* bottom = new QWidget(split);
    Label12 = valueLabel(bottom, "Label12");
    DBGrid7 = grid(bottom, "DBGrid7", statistics::ADOQ_ywyyjmx());
    auto* lower = new QVBoxLayout(bottom);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addLayout(row({caption(bottom, "业务员业绩明细："), Label12}));
    lower->addWidget(DBGrid7, 1);
    split->addWidget(DBGrid6);
    split->addWidget(bottom);
    PageControl3->addTab(split, QStringLiteral("表格显示"));
    DBChart1 = new statistics::StatChart(PageControl3, "DBChart1", QStringLiteral("员工销售额分析"), true);
    PageControl3->addTab(DBChart1, QStringLiteral("图形显示"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    N1 = PopupMenu1->addAction(QStringLiteral("业务员业绩统计"));
    N1->setObjectName("N1");
    N2 = PopupMenu1->addAction(QStringLiteral("业务员业绩明细"));
    N2->setObjectName("N2");

    auto* v = new QVBoxLayout(page);
    v->addLayout(row({SpeedButton8, SpeedButton10}));
    v->addLayout(row({caption(page, "查询日期："), DateEdit3, caption(page, "至"), DateEdit4, caption(page, "业务员名称："),
                      ComboBox2, BitBtn2}));
    v->addWidget(PageControl3, 1);

    connect(SpeedButton8, &QPushButton::clicked, this, &TywyxstjForm::SpeedButton8Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, &TywyxstjForm::BitBtn2Click);
    connect(DBGrid6, &ui::DBGrid::cellClicked, this, &TywyxstjForm::DBGrid6CellClick);
    // The keyboard moves through the salesmen as clicks do.
    connect(statistics::ADODS_ywyyj(), &db::Dataset::currentChanged, this, [this] {
        // Only a move made while the grid has the focus opens the customers from here. A query
        // started with the focus on its button moves the row too, but BitBtn2Click opens the
        // customers itself.
        if (DBGrid6->hasFocus()) DBGrid6CellClick();
    });
    connect(N1, &QAction::triggered, this, &TywyxstjForm::N1Click);
    connect(N2, &QAction::triggered, this, &TywyxstjForm::N2Click);
    return page;
}

// The employee list and the tables are guarded separately, so a failure in the first still lets
// the dates, the tables and the tabs be reset.
void TywyxstjForm::prepare(const QDate& today)
{
    SalesPage->prepareFor(today);
    ui::guarded([this] {
        ComboBox2->clear();
        // Goes in before the names are read, so index 0 exists even when that read fails.
        ComboBox2->addItem(QStringLiteral("所有业务员"));
        ComboBox2->addItems(basedata::ListValues("员工信息", "员工姓名"));
    });
    ComboBox2->setCurrentIndex(0);
    DateEdit3->setDate(dates::firstOfMonth(today));
    DateEdit4->setDate(today);
    Label12->clear();
    DBChart1->release();
    ui::guarded([this] {
        db::Dataset* table = statistics::ADODS_ywyyj();
        // Closed before the rows are cleared and reopened after, so the grid starts on the emptied
        // table and not on the figures of the last query.
        table->close();
        statistics::ClearSalesmanPerformance();
        table->reopen();
        layOutGrid(DBGrid6, PerformanceWidths);
        // The same day at both ends together with NoRows gives an open list without customers.
        openCustomers(NoDay, NoDay, NoRows);
        layOutGrid(DBGrid7, CustomerWidths);
    });
    PageControl1->setCurrentIndex(0);
    PageControl3->setCurrentIndex(0);
}

void TywyxstjForm::SpeedButton1Click()
{
    ywyxscxForm->openFor(SalesPage);
}

// Works in two guarded stages, first rebuilding the stored figures, then showing them. In the
// second stage an error skips what follows it, so a failed reopen draws no chart.
void TywyxstjForm::BitBtn2Click()
{
    ui::BusyCursor busy;
    const QString from = DateEdit3->text(), to = DateEdit4->text();
    // Index 0 is 所有业务员 and becomes an empty name, which asks for everyone; index 2 passes the name
    // of the second employee.
    const QString employee = ComboBox2->currentIndex() > 0 ? ComboBox2->currentText() : QString();
    db::Dataset* table = statistics::ADODS_ywyyj();
    // A failed rebuild keeps the last rows, and the grid and chart keep showing them.
    if (!ui::guarded([&] { statistics::RebuildSalesmanPerformance(from, to, employee); })) return;
    ui::guarded([&] {
        table->reopen();
        layOutGrid(DBGrid6, PerformanceWidths);
        // Puts the table on its first row, since showCustomers takes the salesman from the current
        // one.
        table->first();
        showCustomers();
        DBChart1->draw(statistics::ChartKind::Bar, table, QStringLiteral("业务员名称"), QStringLiteral("合计金额"));
    });
}

// Follows the current row of the performance table: its name goes into the label and into the
// customer query. Database errors pass through, so both callers guard it.
void TywyxstjForm::showCustomers()
{
    db::Dataset* table = statistics::ADODS_ywyyj();
    const QString name = table->hasCurrentRow() ? table->field(QStringLiteral("业务员名称")).asString() : QString();
    Label12->setText(name);
    // Without a current row the name is empty; NoRows then takes its place in the query while the
    // label stays blank.
    openCustomers(DateEdit3->text(), DateEdit4->text(), name.isEmpty() ? NoRows : name);
    layOutGrid(DBGrid7, CustomerWidths);
}

void TywyxstjForm::DBGrid6CellClick()
{
    ui::guarded([this] { showCustomers(); });
}

void TywyxstjForm::SpeedButton8Click()
{
    PopupMenu1->popup(QCursor::pos());
}

void TywyxstjForm::N1Click()
{
    db::Dataset* table = statistics::ADODS_ywyyj();
    ywyyjreportForm->previewList(QStringLiteral("QRLabel4"), table, DateEdit3->text(), DateEdit4->text());
}

// Prints the customers showCustomers last opened, under a title with the name from the current
// row: 甲 gives 业务员业绩明细（甲）. Without a row there is no name for the title and nothing is printed.
// The label is set first so that the preview shows it.
void TywyxstjForm::N2Click()
{
    db::Dataset* table = statistics::ADODS_ywyyj();
    if (!table->hasCurrentRow()) return;
    db::Dataset* customers = statistics::ADOQ_ywyyjmx();
    ywyyjmxreportForm->setLabel("QRLabel1", QStringLiteral("业务员业绩明细（") +
                                                table->field(QStringLiteral("业务员名称")).asString() + QStringLiteral("）"));
    ywyyjmxreportForm->previewList(QStringLiteral("QRLabel4"), customers, DateEdit3->text(), DateEdit4->text());
}

void TywyxstjForm::formClose()
{
    SalesPage->closeLists();
    db::Dataset* table = statistics::ADODS_ywyyj();
    // The dataset outlives this showing, so the filter is dropped here and not carried into the
    // next one.
    table->setFiltered(false);
    table->close();
    statistics::ADOQ_ywyyjmx()->close();
    DBChart1->release();
}

namespace statistics {

void OpenSalesmanSalesStats()
{
    // One window serves every call, so prepare has to clear what the last showing left. The
    // pointer starts as null and must be set before this runs.
    TywyxstjForm* f = ywyxstjForm;
    f->prepare(QDate::currentDate());
    f->showModal();
}

} // namespace statistics
