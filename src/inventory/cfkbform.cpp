/*
 * Runs the split and bundle window: two entry tabs built from one page class, and a query tab
 * whose combo box decides which kind's datasets are used. A query opens the document list,
 * showDocuments() binds it, and showCurrentLines() puts the current row's number in Label52 and
 * opens that document's lines. The advanced search instead narrows the list already open and
 * returns the number to show. OpenSplitBundle() is the entry point: it calls prepare() before each
 * showing, and formClose() closes the datasets and drops the filters.
 */
#include "inventory/cfkbform.h"

#include "app/checkright.h"
#include "app/commands.h"
#include "basedata/goods.h"
#include "inventory/cfkbcxform.h"
#include "inventory/cfkbreportform.h"
#include "inventory/datasets.h"
#include "inventory/splitbundlepage.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TcfkbForm* cfkbForm = nullptr;

namespace {

using basedata::DocumentKind;
using namespace ui::kit;

// The range that opens the document list empty.
const QString NoDate = QStringLiteral("2010-01-01");

const QList<int> DocumentWidths = {80, 70, 70, 70, 90, 60, 60, 70, 70, 70, 150};
const QList<int> LineWidths = {0, 80, 80, 100, 60, 60, 70, 60, 70, 60};

// These three helpers pair list, lines and number column by the same flag. Taking them from
// different kinds would read a column the list does not have.
db::Dataset* documents(bool bundle) { return bundle ? inventory::ADOQ_kbd() : inventory::ADOQ_cfd(); }
db::Dataset* documentLines(bool bundle) { return bundle ? inventory::ADOQ_kbdmxQ() : inventory::ADOQ_cfdmxQ(); }
QString numberColumn(bool bundle) { return bundle ? QStringLiteral("捆绑单号") : QStringLiteral("拆分单号"); }

} // namespace

TcfkbForm::TcfkbForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("cfkbForm");
    setWindowTitle(QStringLiteral("拆分/捆绑"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    SplitPage = new inventory::SplitBundlePage(DocumentKind::Split, PageControl1);
    BundlePage = new inventory::SplitBundlePage(DocumentKind::Bundle, PageControl1);
    PageControl1->addTab(SplitPage, QStringLiteral("拆分商品"));
    PageControl1->addTab(BundlePage, QStringLiteral("捆绑商品"));

    auto* query = new QWidget(PageControl1);
    query->setObjectName("QueryPage");
    ComboBox5 = pickList(query, "ComboBox5", 100);
    // FormCreate: the kinds, once.
    ComboBox5->addItems({QStringLiteral("商品拆分"), QStringLiteral("商品捆绑")});
    Label47 = caption(query, "拆分时间：");
    Label47->setObjectName("Label47");
    DateEdit3 = dateBox(query, "DateEdit3");
    DateEdit4 = dateBox(query, "DateEdit4");
    Edit7 = edit(query, "Edit7", 100);
    BitBtn7 = button(query, "BitBtn7", "查询");
    SpeedButton3 = button(query, "SpeedButton3", "高级查询");
    SpeedButton4 = button(query, "SpeedButton4", "查看单据");
    SpeedButton5 = button(query, "SpeedButton5", "退出");
    GroupBox3 = new QGroupBox(QStringLiteral("商品拆分单列表"), query);
    GroupBox3->setObjectName("GroupBox3");
    DBGrid3 = grid(GroupBox3, "DBGrid3", documents(false));
    Label52 = valueLabel(query, "Label52", 120);
    DBGrid4 = grid(query, "DBGrid4", documentLines(false));
    auto* framed = new QVBoxLayout(GroupBox3);
    framed->addWidget(DBGrid3);
    auto* q = new QVBoxLayout(query);
    q->addLayout(row({caption(query, "单据类型："), ComboBox5, Label47, DateEdit3, caption(query, "至"), DateEdit4,
                      caption(query, "商品编号："), Edit7, BitBtn7}));
    q->addLayout(row({SpeedButton3, SpeedButton4, SpeedButton5}));
    q->addWidget(GroupBox3, 3);
    q->addLayout(row({caption(query, "单据的详细信息："), Label52}));
    q->addWidget(DBGrid4, 2);
    PageControl1->addTab(query, QStringLiteral("拆分/捆绑查询"));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PageControl1);
    setFixedSize(760, 600);

    // Connected after the items were added, so that filling the combo box does not already run a
    // query.
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, &TcfkbForm::ComboBox5Change);
    connect(BitBtn7, &QPushButton::clicked, this, &TcfkbForm::BitBtn7Click);
    connect(DBGrid3, &ui::DBGrid::cellClicked, this, &TcfkbForm::DBGrid3CellClick);
    connect(DBGrid3, &ui::DBGrid::cellDoubleClicked, this, &TcfkbForm::SpeedButton4Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TcfkbForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TcfkbForm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &QWidget::close);
    // Connected after all tabs are in place, because adding the first tab to an empty tab widget
    // already changes the current one.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TcfkbForm::PageControl1Change);
}

bool TcfkbForm::bundleKind() const
{
    // Only index 1 is a bundle; 0 and -1 (nothing selected) count as a split.
    return ComboBox5->currentIndex() == 1;
}

// Resets both entry pages and the query tab to splits. With withQuery the split list is also
// opened, empty; without it the query datasets are not opened here.
void TcfkbForm::prepare(bool withQuery)
{
    // Both name lists are read once and shared by the two pages.
    const QStringList warehouses = basedata::ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称"));
    const QStringList handlers = basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名"));
    SplitPage->prepare(warehouses, handlers);
    BundlePage->prepare(warehouses, handlers);
    Edit7->clear();
    {
        // Set from here: no 查询 runs.
        const QSignalBlocker quiet(ComboBox5);
        ComboBox5->setCurrentIndex(0);
    }
    const QDate today = QDate::currentDate();
    // The default range runs from the first of the month to today: on 17 May it is 1 May to 17
    // May.
    DateEdit3->setDate(QDate(today.year(), today.month(), 1));
    DateEdit4->setDate(today);
    // The blocked signal skipped ComboBox5Change(), so caption, title and datasets are put back to
    // splits by hand.
    Label47->setText(QStringLiteral("拆分时间："));
    GroupBox3->setTitle(QStringLiteral("商品拆分单列表"));
    Label52->clear();
    DBGrid3->setDataset(documents(false));
    DBGrid4->setDataset(documentLines(false));
    if (withQuery) {
        db::Dataset* list = documents(false);
        list->close();
        list->setFiltered(false);
        list->setParams({{"time1", NoDate}, {"time2", NoDate}});
        list->open();
        layOutGrid(DBGrid3, DocumentWidths);
        // showLines() takes the kind from the combo box, which is already back on splits here. The
        // empty number stands for no document.
        showLines({});
    }
    {
        // Returning to the first tab is part of the reset, so PageControl1Change() is kept from
        // running.
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
}

void TcfkbForm::showLines(const QString& number)
{
    db::Dataset* lines =
        inventory::OpenSplitBundleLines(bundleKind() ? DocumentKind::Bundle : DocumentKind::Split, number);
    // The dataset is bound before the widths are applied, since the grid may still show the other
    // kind's lines.
    DBGrid4->setDataset(lines);
    layOutGrid(DBGrid4, LineWidths);
}

// Expects the list of the current kind to be open and placed on the row to show; it only binds the
// grid and follows that row.
void TcfkbForm::showDocuments()
{
    const bool bundle = bundleKind();
    db::Dataset* list = documents(bundle);
    DBGrid3->setDataset(list);
    layOutGrid(DBGrid3, DocumentWidths);
    showCurrentLines();
}

void TcfkbForm::showCurrentLines()
{
    const bool bundle = bundleKind();
    db::Dataset* list = documents(bundle);
    // Without a current row, label and lines are both emptied, so nothing of an earlier document
    // stays beside an empty list.
    if (list->hasCurrentRow()) {
        Label52->setText(list->field(numberColumn(bundle)).asString());
        showLines(Label52->text());
    } else {
        Label52->clear();
        showLines({});
    }
}

void TcfkbForm::ComboBox5Change()
{
    const bool bundle = bundleKind();
    Label47->setText(bundle ? QStringLiteral("捆绑时间：") : QStringLiteral("拆分时间："));
    GroupBox3->setTitle(bundle ? QStringLiteral("商品捆绑单列表") : QStringLiteral("商品拆分单列表"));
    // The new kind is queried at once with the dates and goods text still in the boxes.
    BitBtn7Click();
}

void TcfkbForm::BitBtn7Click()
{
    if (!queryDatesValid(DateEdit3, DateEdit4)) return;
    const ui::BusyCursor busy;
    // Cleared before the guarded part, so a failing query does not leave the old number standing.
    Label52->clear();
    ui::guarded([this] {
        const bool bundle = bundleKind();
        db::Dataset* list = documents(bundle);
        // The list is closed, freed of any filter left by a goods or advanced search, given the
        // new range and only then opened; the goods text narrows the fresh result afterwards.
        list->close();
        list->setFiltered(false);
        list->setParams({{"time1", DateEdit3->text()}, {"time2", DateEdit4->text()}});
        list->open();
        // The head goods only, matched literally.
        searchList(list, {QStringLiteral("商品编号"), QStringLiteral("商品名称")}, Edit7->text());
        // The search may change which rows remain, so the list goes to the first one before its
        // lines are shown.
        list->first();
        showDocuments();
    });
}

void TcfkbForm::DBGrid3CellClick()
{
    // A click opens another document's lines, which can fail, hence the guard.
    ui::guarded([this] { showCurrentLines(); });
}

void TcfkbForm::SpeedButton3Click()
{
    const std::optional<QString> shown =
        inventory::FindSplitBundleDocuments(bundleKind() ? DocumentKind::Bundle : DocumentKind::Split);
    // Nothing came back, so the label and the line grid keep what they show.
    if (!shown) return;
    Label52->setText(*shown);
    // The search has already opened these lines; binding them is enough, and showLines() would
    // only run the same query again.
    DBGrid4->setDataset(documentLines(bundleKind()));
    layOutGrid(DBGrid4, LineWidths);
}

void TcfkbForm::SpeedButton4Click()
{
    const bool bundle = bundleKind();
    db::Dataset* list = documents(bundle);
    // Double clicks on the grid arrive here too, possibly before a first query or after one that
    // found nothing.
    if (!list->isOpen() || list->isEmpty()) return;
    // The number comes from the list's current row and not from Label52, so the document printed
    // is the selected one.
    const QString number = list->field(numberColumn(bundle)).asString();
    inventory::PrintSplitBundleDocument(bundle ? DocumentKind::Bundle : DocumentKind::Split, number);
}

void TcfkbForm::PageControl1Change()
{
    SplitPage->hideSearch();
    BundlePage->hideSearch();
}

void TcfkbForm::formClose()
{
    // Both kinds are closed whatever the combo box shows, because the user may have queried each
    // of them. Dropping the filter as well keeps it from reaching the next opening.
    for (const bool bundle : {false, true}) {
        documents(bundle)->setFiltered(false);
        documents(bundle)->close();
        documentLines(bundle)->close();
    }
    SplitPage->hideSearch();
    BundlePage->hideSearch();
    SplitPage->closeLines();
    BundlePage->closeLines();
}

namespace inventory {

void OpenSplitBundle(SplitBundleOpening from)
{
    // Only the way in from the stock query checks the right here, using the right and refusal text
    // of command N22; without the right the window is neither prepared nor shown.
    if (from == SplitBundleOpening::StockQuery) {
        const app::Command* command = app::findCommand(QStringLiteral("N22"));
        if (!app::CheckRight(command->right, command->refusal)) return;
    }
    TcfkbForm* f = cfkbForm;
    // Only an opening by the command starts with the empty split list; from elsewhere the query
    // tab waits for its first 查询.
    f->prepare(from == SplitBundleOpening::Command);
    f->showModal();
}

} // namespace inventory
