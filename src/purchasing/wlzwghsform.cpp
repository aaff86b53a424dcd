/*
 * Drives the supplier accounts window with its four tabs: all documents, goods supplied, goods
 * returned and the account table. The grids show shared datasets, so a query sets the period,
 * reopens the dataset and then applies the supplier filter, while printing hands the same dataset
 * to a report form. The two goods tabs are built by one function and differ only in their datasets
 * and control names. Each opening goes through prepare(), which resets the boxes and leaves the
 * lists with columns but no rows. Payments, deletions and returns start from the current row of
 * the document list.
 */
#include "purchasing/wlzwghsform.h"

#include "app/vekoraldmform.h"
#include "basedata/xzghsform.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"
#include "platform/report/listreport.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/cgthform.h"
#include "purchasing/cgjhhzreportform.h"
#include "purchasing/cgjhmxreportform.h"
#include "purchasing/ghscwreportform.h"
#include "purchasing/ghsthreportforms.h"
#include "purchasing/wffkform.h"
#include "purchasing/wffkreportform.h"
#include "purchasing/wlzwghsgjcxform.h"
#include "purchasing/wlzwghsreportform.h"

#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

// Has to be set before OpenSupplierAccounts is called, which uses it without a test.
TwlzwghsForm* wlzwghsForm = nullptr;

namespace {

using purchasing::DocumentSelection;

// The key of a list opened with its columns and no rows.
const QString NoDay = QStringLiteral("2010-01-01");

// Puts the buttons at the left in the order given; the stretch at the end takes up the remaining
// width.
QWidget* toolbar(QWidget* page, std::initializer_list<QPushButton*> buttons)
{
    auto* bar = new QWidget(page);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : buttons) layout->addWidget(b);
    layout->addStretch(1);
    return bar;
}

db::Dataset* documents() { return purchasing::SupplierDocuments(); }

// Puts the chosen order and period into the shared document list. The statement is replaced first
// and its parameters set afterwards, and an earlier filter is switched off so that it cannot hide
// new rows.
void openDocuments(bool byKind, const QString& from, const QString& to)
{
    db::Dataset* list = documents();
    list->setSql(purchasing::SupplierDocumentsSql(byKind));
    list->setParam("time1", from);
    list->setParam("time2", to);
    list->setFiltered(false);
    list->open();
}

} // namespace

using namespace ui::kit;

// Builds the tabs and connects their buttons. Dates, supplier boxes and list contents are set
// later by prepare().
TwlzwghsForm::TwlzwghsForm(QWidget* parent)
    : ui::HubForm(parent)
{
    setObjectName("wlzwghsForm");
    setWindowTitle(QStringLiteral("往来帐务（供货商）"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // 供货商所有单据
    auto* all = new QWidget(PageControl1);
    SpeedButton1 = button(all, "SpeedButton1", "我方付款");
    SpeedButton2 = button(all, "SpeedButton2", "查看单据");
    SpeedButton3 = button(all, "SpeedButton3", "删除单据");
    SpeedButton4 = button(all, "SpeedButton4", "整单退货");
    SpeedButton5 = button(all, "SpeedButton5", "单据过滤");
    SpeedButton7 = button(all, "SpeedButton7", "打印");
    SpeedButton8 = button(all, "SpeedButton8", "退出");
    DateEdit1 = dateBox(all, "DateEdit1");
    DateEdit2 = dateBox(all, "DateEdit2");
    Edit1 = edit(all, "Edit1", 150);
    SpeedButton9 = pickerButton(all, "SpeedButton9");
    BitBtn1 = button(all, "BitBtn1", "查询");
    RadioButton5 = new QRadioButton(QStringLiteral("按日期排序"), all);
    RadioButton5->setObjectName("RadioButton5");
    RadioButton6 = new QRadioButton(QStringLiteral("按类型排序"), all);
    RadioButton6->setObjectName("RadioButton6");
    auto* split = new QSplitter(Qt::Vertical, all);
    DBGrid1 = addPanel(split, "DBGrid1", documents());
    auto* documentsBox = panelBox(split, QStringLiteral("往来帐务列表"), DBGrid1);
    auto* details = new QWidget(split);
    Label5 = valueLabel(details, "Label5", 300);
    Label5->setStyleSheet(QStringLiteral("color: red;"));
    DBGrid2 = addPanel(details, "DBGrid2", vekoralDMForm->ADOQ_djmxdjh);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->addLayout(row({caption(details, "单据的详细信息："), Label5}));
    detailsLayout->addWidget(DBGrid2, 1);
    split->addWidget(documentsBox);
    split->addWidget(details);
    auto* allLayout = new QVBoxLayout(all);
    allLayout->addWidget(toolbar(all, {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
                                       SpeedButton7, SpeedButton8}));
    allLayout->addLayout(row({caption(all, "往来时间："), DateEdit1, caption(all, "至"), DateEdit2,
                              caption(all, "供货商名称："), Edit1, SpeedButton9, BitBtn1, RadioButton5, RadioButton6}));
    allLayout->addWidget(split, 1);
    PageControl1->addTab(all, QStringLiteral("供货商所有单据"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // The texts have to stay in the order of DocumentSelection, because the index is cast to that
    // type below: entry 3, 付款单, becomes Payments.
    const char* items[] = {"所有单据", "进货单", "退货单", "付款单", "欠款单据查询", "优惠单据查询"};
    for (int i = 0; i < 6; ++i) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(items[i]));
        a->setObjectName(QStringLiteral("N%1").arg(i + 1));
        // The index is captured by value, so each entry keeps its own number after the loop has
        // moved on.
        connect(a, &QAction::triggered, this, [this, i] { selectDocuments(DocumentSelection(i)); });
        PopupItems << a;
    }

    // The first argument is the number of the tab's first date box and also decides which tab is
    // built: 3 means supply, anything else returns.
    Supply = goodsTab(3, purchasing::SupplySummary(), purchasing::SupplyLines(), QStringLiteral("供货商供货情况表"));
    Returned = goodsTab(5, purchasing::ReturnSummary(), purchasing::ReturnLines(), QStringLiteral("供货商退货情况表"));
    // These members are second names for controls that goodsTab created, so they can be assigned
    // only after both tabs exist.
    Edit2 = Supply.supplier;
    Edit3 = Returned.supplier;
    BitBtn2 = Supply.query;
    BitBtn3 = Returned.query;
    connect(BitBtn2, &QPushButton::clicked, this, &TwlzwghsForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TwlzwghsForm::BitBtn3Click);
    connect(Supply.picker, &QPushButton::clicked, this, [this] {
        // If the picker is cancelled, the box keeps its text.
        if (const auto name = basedata::PickSupplier(basedata::SupplierPickerCaller::AccountsSecond)) Edit2->setText(*name);
    });
    connect(Returned.picker, &QPushButton::clicked, this, [this] {
        if (const auto name = basedata::PickSupplier(basedata::SupplierPickerCaller::AccountsThird)) Edit3->setText(*name);
    });

    // 供货商帐务
    auto* accounts = new QWidget(PageControl1);
    SpeedButton20 = button(accounts, "SpeedButton20", "打印");
    SpeedButton22 = button(accounts, "SpeedButton22", "退出");
    DateEdit7 = dateBox(accounts, "DateEdit7");
    DateEdit8 = dateBox(accounts, "DateEdit8");
    Edit4 = edit(accounts, "Edit4", 150);
    SpeedButton24 = pickerButton(accounts, "SpeedButton24");
    BitBtn4 = button(accounts, "BitBtn4", "查询");
    DBGrid7 = addPanel(accounts, "DBGrid7", purchasing::SupplierAccountRows());
    auto* accountsLayout = new QVBoxLayout(accounts);
    accountsLayout->addWidget(toolbar(accounts, {SpeedButton20, SpeedButton22}));
    accountsLayout->addLayout(row({caption(accounts, "查询时间："), DateEdit7, caption(accounts, "至"), DateEdit8,
                                   caption(accounts, "供货商名称："), Edit4, SpeedButton24, BitBtn4}));
    accountsLayout->addWidget(DBGrid7, 1);
    PageControl1->addTab(accounts, QStringLiteral("供货商帐务"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    setFixedSize(892, 586);

    // One width for each of the twelve columns of SupplierDocumentsSql, in its order; the last,
    // 仓库名称, gets 0. Adding or moving a column there means changing this list as well.
    DBGrid1->setColumnWidths({110, 80, 110, 70, 70, 70, 70, 70, 60, 60, 100, 0});
    DBGrid2->setColumnWidths({0, 80, 150, 80, 50, 50, 70, 60, 70, 0});
    // Seven widths, matching the seven columns selected by SupplierAccountRows.
    DBGrid7->setColumnWidths({150, 100, 100, 100, 100, 100, 100});
    // A document's lines follow the click or the keyboard; its number and supplier show above them.
    pairDocumentsAndLines(DBGrid1, QStringLiteral("单号"), vekoralDMForm->ADOQ_djmxdjh, QStringLiteral("djh"));
    // A double click on a document does the same as the button 查看单据.
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TwlzwghsForm::SpeedButton2Click);

    connect(BitBtn1, &QPushButton::clicked, this, &TwlzwghsForm::BitBtn1Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TwlzwghsForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TwlzwghsForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TwlzwghsForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TwlzwghsForm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TwlzwghsForm::SpeedButton5Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &TwlzwghsForm::SpeedButton7Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TwlzwghsForm::BitBtn4Click);
    connect(SpeedButton20, &QPushButton::clicked, this, &TwlzwghsForm::SpeedButton20Click);
    // The exit buttons of the two goods tabs are connected in goodsTab.
    for (QPushButton* b : {SpeedButton8, SpeedButton22}) connect(b, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton9, &QPushButton::clicked, this, [this] {
        if (const auto name = basedata::PickSupplier(basedata::SupplierPickerCaller::AccountsFirst)) Edit1->setText(*name);
    });
    connect(SpeedButton24, &QPushButton::clicked, this, [this] {
        if (const auto name = basedata::PickSupplier(basedata::SupplierPickerCaller::AccountsFourth)) Edit4->setText(*name);
    });
}

TwlzwghsForm::GoodsTab TwlzwghsForm::goodsTab(int first, db::Dataset* summary, db::Dataset* flow, const QString& title)
{
    // The controls are numbered as the tab's place gives them: dates 3/4 or 5/6, and so on.
    const bool supply = first == 3;
    // Joins a base name and a number, so "DateEdit" and 3 give "DateEdit3". The byte array is a
    // temporary, and its constData() is valid only within the statement that calls it.
    auto name = [](const char* base, int n) { return QStringLiteral("%1%2").arg(QLatin1String(base)).arg(n).toLatin1(); };
    auto* page = new QWidget(PageControl1);
    GoodsTab t;
    t.from = dateBox(page, name("DateEdit", first).constData());
    t.to = dateBox(page, name("DateEdit", first + 1).constData());
    t.supplier = edit(page, supply ? "Edit2" : "Edit3", 150);
    t.picker = pickerButton(page, supply ? "SpeedButton14" : "SpeedButton19");
    t.query = button(page, supply ? "BitBtn2" : "BitBtn3", "查询");
    t.exit = button(page, supply ? "SpeedButton13" : "SpeedButton18", "退出");
    t.find = button(page, supply ? "SpeedButton10" : "SpeedButton15", "高级查询");
    t.print = button(page, supply ? "SpeedButton11" : "SpeedButton16", "打印");
    t.summary = new QRadioButton(QStringLiteral("汇总表"), page);
    t.summary->setObjectName(supply ? "RadioButton1" : "RadioButton3");
    t.flow = new QRadioButton(QStringLiteral("流水表"), page);
    t.flow->setObjectName(supply ? "RadioButton2" : "RadioButton4");
    t.pages = new QStackedWidget(page);
    t.pages->setObjectName(supply ? "PageControl3" : "PageControl4");
    t.summaryGrid = addPanel(t.pages, name("DBGrid", first).constData(), summary);
    t.flowGrid = addPanel(t.pages, name("DBGrid", first + 1).constData(), flow);
    // The summary has to be page 0 and the line list page 1, as the radio button's handler below
    // assumes.
    t.pages->addWidget(t.summaryGrid);
    t.pages->addWidget(t.flowGrid);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(toolbar(page, {t.find, t.print, t.exit}));
    layout->addLayout(row({caption(page, "查询时间："), t.from, caption(page, "至"), t.to, caption(page, "供货商名称："),
                           t.supplier, t.picker, t.query, t.summary, t.flow}));
    layout->addWidget(t.pages, 1);
    PageControl1->addTab(page, title);
    // The pointer is copied out because t is a local that is gone when the handler runs.
    QStackedWidget* pages = t.pages;
    // One connection is enough: radio buttons with the same parent exclude each other, so choosing
    // 流水表 switches 汇总表 off and shows page 1.
    connect(t.summary, &QRadioButton::toggled, this, [pages](bool on) { pages->setCurrentIndex(on ? 0 : 1); });
    connect(t.exit, &QPushButton::clicked, this, &QDialog::reject);
    // Supply or Returned is looked up at the click, when the constructor has already stored the
    // finished tab there. A reference to the local t would dangle.
    connect(t.find, &QPushButton::clicked, this, [this, supply] { findGoods(supply ? Supply : Returned, supply ? 1 : 2); });
    connect(t.print, &QPushButton::clicked, this, [this, supply] { printGoods(supply); });
    return t;
}

// Prints the list that the radio buttons show, choosing among four report forms by tab and by
// summary or lines.
void TwlzwghsForm::printGoods(bool supply)
{
    const GoodsTab& t = supply ? Supply : Returned;
    const bool summary = t.summary->isChecked();
    db::Dataset* list = supply ? (summary ? purchasing::SupplySummary() : purchasing::SupplyLines())
                               : (summary ? purchasing::ReturnSummary() : purchasing::ReturnLines());
    // Without an open list there is nothing to print, and the click is ignored.
    if (!list->isOpen()) return;
    app::ReportForm* f = nullptr;
    QString title, count;
    if (supply && summary) {
        f = cgjhhzreportForm;
        title = QStringLiteral("供货商供货汇总表");
        // The label that receives the record count differs between the layouts: QRLabel12 on the
        // summaries, QRLabel13 on the line lists.
        count = "QRLabel12";
    } else if (supply) {
        f = cgjhmxreportForm;
        title = QStringLiteral("供货商供货明细表");
        count = "QRLabel13";
        // Matches the heading and the date column to the fields of the supply lines, 单据号 and 开单日期.
        cgjhmxreportForm->setLabel("QRLabel5", QStringLiteral(" 单据号"));
        cgjhmxreportForm->setDateColumn(QStringLiteral("开单日期"));
    } else if (summary) {
        f = ghsthhzreportForm;
        title = QStringLiteral("供货商退货汇总表");
        count = "QRLabel12";
    } else {
        f = ghsthmxreportForm;
        title = QStringLiteral("供货商退货明细表");
        count = "QRLabel13";
        f->setLabel("QRLabel12", QStringLiteral("供货商名称"));
    }
    f->setLabel("QRLabel1", title);
    f->previewList(count, list, t.from->text(), t.to->text());
}

// Queries the summary and the lines together, so switching between them afterwards needs no new
// query.
void TwlzwghsForm::queryGoods(const GoodsTab& t, db::Dataset* summary, db::Dataset* flow)
{
    // There is no "every supplier" here: the boxes start empty.
    const QString typed = t.supplier->text().trimmed();
    ui::guarded([&] {
        // The supplier column is called 供货商 in the summary and 供货商名称 in the lines, so each list is
        // paired with its own name for the filter.
        for (auto [list, column] : {std::pair{summary, QStringLiteral("供货商")}, std::pair{flow, QStringLiteral("供货商名称")}}) {
            list->setParam("time1", t.from->text());
            list->setParam("time2", t.to->text());
            list->setFiltered(false);
            list->reopen();
            // The filter comes after reopening, so it works on the rows of the new period; an
            // empty box shows every supplier.
            ui::applyFilter(list, typed.isEmpty() ? db::Filter() : db::Filter().contains(column, typed));
        }
    });
}

// Opens the advanced search for one supplier, which therefore has to be given first. The mode is 1
// for the supply tab and 2 for the returns tab and is cast to the search form's Caller type.
void TwlzwghsForm::findGoods(const GoodsTab& t, int mode)
{
    const QString supplier = t.supplier->text().trimmed();
    if (supplier.isEmpty()) {
        ui::showWarning(QStringLiteral("请选择供货商名称！"));
        t.supplier->setFocus();
        return;
    }
    wlzwghsgjcxForm->openFor(TwlzwghsgjcxForm::Caller(mode), t.from->text() + QStringLiteral(" 至 ") + t.to->text(),
                             supplier);
}

void TwlzwghsForm::BitBtn2Click()
{
    queryGoods(Supply, purchasing::SupplySummary(), purchasing::SupplyLines());
}

void TwlzwghsForm::BitBtn3Click()
{
    queryGoods(Returned, purchasing::ReturnSummary(), purchasing::ReturnLines());
}

// Puts the window into its starting state, so nothing from an earlier opening stays visible.
void TwlzwghsForm::prepare()
{
    const QDate today = QDate::currentDate();
    // The period runs from the first of the current month to today: on 17 May, from 1 May to 17
    // May.
    const QDate first(today.year(), today.month(), 1);
    Edit1->setText(purchasing::AllSuppliers);
    Edit4->setText(purchasing::AllSuppliers);
    Edit2->clear();
    Edit3->clear();
    for (ui::DateEdit* from : {DateEdit1, Supply.from, Returned.from, DateEdit7}) from->setDate(first);
    for (ui::DateEdit* to : {DateEdit2, Supply.to, Returned.to, DateEdit8}) to->setDate(today);
    for (const GoodsTab* t : {&Supply, &Returned}) {
        t->summary->setChecked(true);
        // Set explicitly because a radio button that is already checked sends no toggled signal,
        // and the page might not follow.
        t->pages->setCurrentIndex(0);
    }
    for (db::Dataset* list :
         {purchasing::SupplySummary(), purchasing::SupplyLines(), purchasing::ReturnSummary(), purchasing::ReturnLines()}) {
        list->setParam("time1", NoDay);
        list->setParam("time2", NoDay);
        list->setFiltered(false);
        list->reopen();
    }
    RadioButton5->setChecked(true);
    Label5->clear();
    // Passes false to agree with RadioButton5, the order by date, which was checked just above.
    openDocuments(false, NoDay, NoDay);
    // The document list starts without rows, so the lines are asked for with an empty number.
    showLines(QString());
    db::Dataset* rows = purchasing::SupplierAccountRows();
    // The list is closed while its table is emptied and opened again afterwards, so the grid does
    // not go on showing deleted rows.
    rows->close();
    purchasing::ClearSupplierAccounts();
    rows->setFiltered(false);
    rows->open();
    PageControl1->setCurrentIndex(0);
}

// The button handlers that act on a document ask this first, since the field reads after it need a
// current row.
bool TwlzwghsForm::hasDocument() const
{
    return documents()->hasCurrentRow();
}

// Takes the column by its alias in SupplierDocumentsSql, such as 单号 or 类型, not by its name in the
// table.
QString TwlzwghsForm::currentText(const char* column) const
{
    return documents()->field(QString::fromUtf8(column)).asString();
}

void TwlzwghsForm::showDetails()
{
    showCurrentDocumentLines();
}

// Shows number and supplier separated by two spaces, or clears the label when the list has no
// current row.
void TwlzwghsForm::currentDocumentShown()
{
    Label5->setText(hasDocument() ? currentText("单号") + QStringLiteral("  ") + currentText("供货商名称") : QString());
}

void TwlzwghsForm::BitBtn1Click()
{
    ui::guarded([this] {
        // The order is read here because the two sorting buttons have no handler of their own; a
        // change takes effect with the next query.
        openDocuments(RadioButton6->isChecked(), DateEdit1->text(), DateEdit2->text());
        ui::applyFilter(documents(), purchasing::supplierDocumentFilter(Edit1->text()));
    });
    // Runs outside the guard, so the lines are brought into step with the list even after a failed
    // query.
    showDetails();
}

// Narrows the list that is already open; its period and order stay as last queried.
void TwlzwghsForm::selectDocuments(DocumentSelection item)
{
    if (!documents()->isOpen()) return;
    ui::guarded([&] { ui::applyFilter(documents(), purchasing::documentSelection(item)); });
    showDetails();
}

void TwlzwghsForm::SpeedButton5Click()
{
    // At the mouse when it pressed the button, under the button when a key did.
    const QPoint mouse = QCursor::pos();
    // The mouse position is in screen coordinates and has to be mapped into the button before it
    // is compared with the button's rectangle.
    const bool byMouse = SpeedButton5->rect().contains(SpeedButton5->mapFromGlobal(mouse));
    PopupMenu1->popup(byMouse ? mouse : SpeedButton5->mapToGlobal(SpeedButton5->rect().bottomLeft()));
}

void TwlzwghsForm::SpeedButton1Click()
{
    if (!hasDocument()) return;
    // The payment goes to the supplier of the current row, whatever kind of document that row is.
    purchasing::OpenSupplierPayment(currentText("供货商名称"));
}

// Receipts and returns are printed from their number alone. A payment or opening payable has no
// goods lines to print, so its voucher is put together from the fields of the current row.
void TwlzwghsForm::SpeedButton2Click()
{
    if (!hasDocument()) return;
    const QString number = currentText("单号");
    const QString note = currentText("类型");
    switch (purchasing::supplierDocumentKind(note)) {
    case purchasing::SupplierDocumentKind::Receipt:
        purchasing::PrintPurchaseDocument(number, purchasing::PurchaseDocumentKind::Receipt);
        return;
    case purchasing::SupplierDocumentKind::Return:
        purchasing::PrintPurchaseDocument(number, purchasing::PurchaseDocumentKind::Return);
        return;
    case purchasing::SupplierDocumentKind::Payment: break;
    }
    db::Dataset* list = documents();
    // An opening payable owes what it names; a payment pays it.
    const Money amount = list->field(note == QStringLiteral("期初应付") ? QStringLiteral("应付金额") : QStringLiteral("实付金额"))
                             .asMoney();
    // The note goes in as the payment method, because PostSupplierPayment stores the method in
    // 单据说明.
    purchasing::PrintPaymentVoucher({list->field(QStringLiteral("日期")).asDate(), number, currentText("供货商名称"), amount,
                                     note, currentText("备注"), currentText("经办人"), currentText("操作员")});
}

void TwlzwghsForm::SpeedButton3Click()
{
    if (!hasDocument()) return;
    // Number and position are taken before the deletion, as the row is gone after it.
    const QString number = currentText("单号");
    if (!ui::confirm(purchasing::DeletionQuestion(purchasing::supplierDocumentKind(currentText("类型"))))) return;
    db::Dataset* list = documents();
    const int at = list->recNo();
    ui::guarded([&] {
        // The result is not needed: if the document had already been deleted, reading the list
        // again removes its row just the same.
        purchasing::DeleteSupplierDocument(number);
        // The row goes; the others and the filter stay, the current one the row after it.
        const db::Filter filter = list->filter();
        // Filter and state are saved before reopening and put back afterwards.
        const bool filtered = list->isFiltered();
        list->reopen();
        if (filtered) ui::applyFilter(list, filter);
        // The old position now holds the following row. If the last of five rows, position 4, was
        // deleted, min(4, 3) moves to the new last row; an empty list is left alone.
        if (!list->isEmpty()) list->moveTo(std::min(at, list->recordCount() - 1));
    });
    showDetails();
}

void TwlzwghsForm::SpeedButton4Click()
{
    if (!hasDocument()) return;
    // Decided by the document's type, not by its number, although the message speaks of the
    // number's first letters.
    if (purchasing::supplierDocumentKind(currentText("类型")) != purchasing::SupplierDocumentKind::Receipt) {
        ui::showWarning(QStringLiteral("该单据不能退货，只有以“CJ”开头的单据才能退货！"));
        return;
    }
    purchasing::StartWholePurchaseReturn(currentText("单号"), 2);
}

void TwlzwghsForm::SpeedButton7Click()
{
    db::Dataset* list = documents();
    if (!list->isOpen()) return;
    const QString typed = Edit1->text().trimmed();
    // A blank box and the entry for all suppliers mean the same to the filter, so both print the
    // same heading.
    const QString who = typed.isEmpty() || typed == purchasing::AllSuppliers ? purchasing::AllSuppliers : typed;
    TwlzwghsreportForm* f = wlzwghsreportForm;
    f->guardedPreview([&] {
        f->setLabel("QRLabel1", QStringLiteral("（") + who + QStringLiteral("）往来帐务"));
        f->setLabel("QRLabel2", QStringLiteral("统计日期：") + DateEdit1->text() + QStringLiteral(" 至 ") + DateEdit2->text());
        f->setLabel("QRLabel3", report::printTimeText());
        f->setLabel("QRLabel14", report::recordCountText(list));
        // Points the shared layout at this list's aliases, which differ from the field names it
        // normally prints.
        f->pointAt(QStringLiteral("日期"), QStringLiteral("供货商名称"), QStringLiteral("单号"), QStringLiteral("类型"));
        f->setDataset(list);
    });
    // The layout's own fields again for the other lists that print on it.
    f->pointAt(QStringLiteral("开单日期"), QStringLiteral("供货商"), QStringLiteral("单据号"), QStringLiteral("单据类型"));
}

// Recalculates the account table for the period and shows the result; the table is not updated by
// the other tabs.
void TwlzwghsForm::BitBtn4Click()
{
    if (!queryDatesValid(DateEdit7, DateEdit8)) return;
    db::Dataset* rows = purchasing::SupplierAccountRows();
    ui::guarded([&] {
        // Closed before the rebuild and opened after it, so the grid reads the finished rows. If
        // the rebuild fails, the list stays closed and 打印 then does nothing.
        rows->close();
        purchasing::RebuildSupplierAccounts(DateEdit7->date(), DateEdit8->date(), Edit4->text());
        rows->setFiltered(false);
        rows->open();
    });
}

void TwlzwghsForm::SpeedButton20Click()
{
    db::Dataset* rows = purchasing::SupplierAccountRows();
    if (!rows->isOpen()) return;
    TghscwreportForm* f = ghscwreportForm;
    f->previewList(QStringLiteral("QRLabel13"), rows, DateEdit7->text(), DateEdit8->text());
}

namespace purchasing {

void OpenSupplierAccounts(const QString& caption)
{
    // Replaces the title set in the constructor with the caller's caption at each opening.
    wlzwghsForm->setWindowTitle(caption);
    wlzwghsForm->prepareAndShow();
}

} // namespace purchasing
