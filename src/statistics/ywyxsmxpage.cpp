/*
 * Adapts the shared three-view query to the sales of one or all salesmen. It adds a salesman box
 * to the filter row, and the query asks it for the filters, the caption of the current document
 * and the prints through virtual methods. prepareFor must run before the page is used, as it fills
 * the box, opens the lists and sets the dates. Later the search dialog can replace the filters on
 * documents and lines through narrowTo, without touching the summary.
 */
#include "statistics/ywyxsmxpage.h"

#include "app/vekoraldmform.h"
#include "basedata/goods.h"
#include "platform/dates.h"
#include "platform/db/dataset.h"
#include "platform/report/format.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "purchasing/cgjhmxreportform.h"
#include "statistics/datasets.h"
#include "statistics/salesmanstats.h"
#include "statistics/ywyxsreports.h"
#include "wholesale/spxsreportform.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QHBoxLayout>
#include <QTabBar>

namespace {

const QList<int> DocumentWidths = {80, 70, 70, 70, 70, 70, 70, 70, 100, 148};
// [单据明细] as stored: 单据号 before 商品编号 is hidden.
const QList<int> DocumentLineWidths = {0, 100, 140, 100, 80, 80, 80, 80, 80, 80};
// The width lists go to the columns by position, so a column added to or moved in a query needs
// the same change here.
const QList<int> SummaryWidths = {80, 100, 50, 60, 70, 60, 60, 70, 50, 100, 117};
const QList<int> GoodsLineWidths = {90, 80, 80, 60, 60, 60, 80, 68, 80, 60, 100};
const QList<int> LineWidths = {90, 70, 70, 100, 50, 50, 60, 60, 100, 50, 70, 50, 70, 70};

ui::ThreeViewQuery::Names pageNames()
{
    // The grids follow the order documents, document lines, summary, goods lines, all lines.
    // Unlike a page without goods lines, this one also needs a title for the fourth grid.
    ui::ThreeViewQuery::Names n{"查询日期：", "", "DateEdit1", "DateEdit2", "SalesSearch", "BitBtn1",
                                {"RadioButton1", "RadioButton2", "RadioButton3"}, "PageControl2",
                                {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5"}, "Label5", "Label7"};
    n.partyColumn = "客户名称";
    n.goodsLinesTitle = "商品销售明细：";
    n.searched = false;
    n.tabs = {QStringLiteral("销售单据表"), QStringLiteral("销售商品汇总"), QStringLiteral("销售商品明细")};
    return n;
}

ui::ThreeViewQuery::Lists pageLists()
{
    // The lines of the current document come from the shared data module, so vekoralDMForm must
    // exist before a page is constructed.
    ui::ThreeViewQuery::Lists l{statistics::ADOQ_ywyxsdj(),  vekoralDMForm->ADOQ_djmxdjh,
                                statistics::ADOQ_ywyxshz(),  statistics::ADOQ_ywyxshzX(),
                                statistics::ADOQ_ywyxshzmx(), statistics::ADOQ_ywyxsmx()};
    l.summaryOneParam = QStringLiteral("jbr");
    return l;
}

} // namespace

TywyxsmxPage::TywyxsmxPage(QWidget* parent)
    : ui::ThreeViewQuery(pageNames(), pageLists(),
                         {DocumentWidths, DocumentLineWidths, SummaryWidths, GoodsLineWidths, LineWidths}, parent)
{
    ComboBox1 = ui::kit::pickList(this, "ComboBox1", 120);
    QHBoxLayout* filters = filterRow();
    // The index is taken once and used twice: the box goes in before the button, then the caption
    // before the box.
    const int at = filters->indexOf(queryButton());
    filters->insertWidget(at, ComboBox1);
    filters->insertWidget(at, ui::kit::caption(this, "业务员名称："));
}

void TywyxsmxPage::prepareFor(const QDate& today)
{
    // The item for all is added before the employees are read, so a failed read still leaves a
    // list whose index 0 is valid.
    ui::guarded([this] {
        ComboBox1->clear();
        ComboBox1->addItem(QStringLiteral("所有业务员"));
        ComboBox1->addItems(basedata::ListValues("员工信息", "员工姓名"));
    });
    ComboBox1->setCurrentIndex(0);
    // Guarded apart from the employee list, so that a failure in one doesn't keep the other from
    // running. The dates and the first tab are set after both, whether or not they succeeded.
    ui::guarded([this] { prepare(); });
    fromBox()->setDate(dates::firstOfMonth(today));
    toBox()->setDate(today);
    tabs()->setCurrentIndex(0);
}

bool TywyxsmxPage::salesmanChosen() const
{
    // True from index 1 on; the item for all at 0 and an empty box at -1 both count as no choice.
    return ComboBox1->currentIndex() > 0;
}

QString TywyxsmxPage::salesmanText() const
{
    return ComboBox1->currentText().trimmed();
}

ui::ThreeViewQuery::Narrowing TywyxsmxPage::narrowing() const
{
    Narrowing n;
    // Nothing is set for all salesmen, so no list is restricted by name.
    if (!salesmanChosen()) return n;
    // The summary and the goods lines take the name as the list shows it, the documents and lines trimmed.
    n.party = ComboBox1->currentText();
    // The column differs by list: documents and goods lines hold the salesman in 业务员, the full
    // line list in 经办人.
    n.documents.equals(QStringLiteral("业务员"), salesmanText());
    n.goodsLines.equals(QStringLiteral("业务员"), n.party);
    n.allLines.equals(QStringLiteral("经办人"), salesmanText());
    return n;
}

QString TywyxsmxPage::documentCaptionOf(const db::Dataset* docs) const
{
    // Without a current row there are no fields to read, and the caption is empty.
    if (!docs->hasCurrentRow()) return {};
    const QString gap = QStringLiteral("  ");
    return docs->field(QStringLiteral("单据号")).asString() + gap + docs->field(QStringLiteral("业务员")).asString() +
           gap + docs->field(QStringLiteral("客户名称")).asString();
}

void TywyxsmxPage::narrowTo(const statistics::SalesFilters& filters)
{
    // Only the two grids whose lists receive a filter are laid out again, and only after the
    // filters are in place. If narrowing fails, the layout step is skipped.
    ui::guarded([&] {
        narrowLists(filters.documents, filters.lines);
        layOut(documentsGrid());
        layOut(allLinesGrid());
    });
}

void TywyxsmxPage::printDocument(const QString& number)
{
    // The prefix selects the form, in upper or lower case: xs001 prints as a sale and XT001 as a
    // return. A number with another prefix prints nothing.
    if (number.startsWith(QStringLiteral("XS"), Qt::CaseInsensitive))
        wholesale::PrintSalesDocument(number, wholesale::SalesDocumentKind::Sale);
    else if (number.startsWith(QStringLiteral("XT"), Qt::CaseInsensitive))
        wholesale::PrintSalesDocument(number, wholesale::SalesDocumentKind::Return);
}

void TywyxsmxPage::printList(View view, db::Dataset* list)
{
    // The box text is used even when no salesman is chosen, so the title then reads
    // （所有业务员）销售明细单据表.
    const QString s = QStringLiteral("（") + salesmanText() + QStringLiteral("）");
    app::ReportForm* layout = nullptr;
    QString title, count;
    switch (view) {
    case View::Documents:
        layout = ywyxsdjreportForm;
        title = s + QStringLiteral("销售明细单据表");
        count = "QRLabel4";
        break;
    case View::Summary:
        // The summary the salesman list names now, which 查询 may not have opened for it.
        list = salesmanChosen() ? lists().summaryOne : lists().summaryAll;
        layout = ywyxshzreportForm;
        title = s + QStringLiteral("商品销售汇总表");
        count = "QRLabel4";
        break;
    case View::Lines:
        // The lines borrow the layout of a purchase report, so its number heading and date column
        // are set to the sales wording before each preview. Its count label is QRLabel13, where
        // the other two layouts use QRLabel4.
        layout = cgjhmxreportForm;
        title = s + QStringLiteral("商品销售明细表");
        count = "QRLabel13";
        cgjhmxreportForm->setLabel("QRLabel5", QStringLiteral("销售单号"));
        cgjhmxreportForm->setDateColumn(QStringLiteral("销售日期"));
        break;
    }
    // The title has to be written before the preview is opened, because the layout objects are
    // shared and keep the text of the last print.
    layout->setLabel("QRLabel1", title);
    layout->previewList(count, list, fromBox()->text(), toBox()->text());
}
