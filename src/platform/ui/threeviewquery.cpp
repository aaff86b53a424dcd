/*
 * Queries saved documents over a date range and shows them on three pages: documents with the
 * lines of the current one, a goods summary with the lines of the current goods, and all lines.
 * prepare sets the starting state and opens the lists on the placeholder key and day; runQuery
 * then reloads them from the boxes. A lower grid follows its upper one by having its list reopened
 * with the key of the upper list's current row. The datasets come from outside in mLists, and
 * setLists can exchange them while the widgets stay.
 */
#include "platform/ui/threeviewquery.h"

#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace ui {

namespace {

// The key and the day that open a list with its columns and no rows.
const QString NoRows = QStringLiteral("XXXYYYZZZ");
const QString NoDay = QStringLiteral("2010-01-01");
const QString GoodsColumn = QStringLiteral("商品编号");

// The parameter has to be set before the reopen, or the list would load for the former key.
void reopenWith(db::Dataset* list, const QString& param, const QString& value)
{
    list->setParam(param, value);
    list->reopen();
}


// A caption bar over a grid: the fixed caption and the label that names what the grid shows.
QWidget* captionBar(QWidget* parent, const QString& caption, QLabel* label)
{
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(caption, bar));
    row->addWidget(label, 1);
    return bar;
}

// Shows the wait cursor for as long as a local object lives. The destructor restores it on every
// way out of the scope, exceptions included; Qt stacks override cursors, so each one set needs its
// own restore.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Builds and connects the widgets but opens no list; that is left to prepare. A null column name
// becomes an empty string, which the methods below read as "use the general column" or, for the
// party, "there is none".
ThreeViewQuery::ThreeViewQuery(const Names& names, const Lists& lists, const Widths& widths, QWidget* parent)
    : QWidget(parent), mLists(lists), mWidths(widths)
    , mPartyColumn(names.partyColumn ? QString::fromUtf8(names.partyColumn) : QString())
    , mDocumentNumber(names.documentNumberColumn ? QString::fromUtf8(names.documentNumberColumn) : QString())
    , mDocumentParty(names.documentPartyColumn ? QString::fromUtf8(names.documentPartyColumn) : QString())
    , mDatesChecked(names.datesChecked)
{
    auto* column = new QVBoxLayout(this);
    // The window's buttons at the left of the top row, the view's radio
    // buttons at its right: the filter row below keeps room for its boxes.
    auto* topRow = new QHBoxLayout;
    mToolbar = new QHBoxLayout;
    topRow->addLayout(mToolbar, 1);
    column->addLayout(topRow);

    mFrom = kit::dateBox(this, names.from);
    mTo = kit::dateBox(this, names.to);
    mSearch = kit::edit(this, names.search, 160);
    mQuery = kit::button(this, names.query, "查询");
    auto* group = new QButtonGroup(this);
    const char* viewCaptions[] = {"单据表", "汇总表", "明细表"};
    // One index serves as the caption, the button's id, the page and the value cast to View, so
    // all must keep the same order: 汇总表 is 1, the second page and View::Summary.
    for (int i = 0; i < 3; ++i) {
        mRadios[size_t(i)] = new QRadioButton(QString::fromUtf8(viewCaptions[i]), this);
        mRadios[size_t(i)]->setObjectName(QString::fromLatin1(names.radios[size_t(i)]));
        group->addButton(mRadios[size_t(i)], i);
        topRow->addWidget(mRadios[size_t(i)]);
    }
    auto* filterRow = mFilterRow = new QHBoxLayout;
    mDateCaption = new QLabel(QString::fromUtf8(names.dateCaption), this);
    filterRow->addWidget(mDateCaption);
    filterRow->addWidget(mFrom);
    filterRow->addWidget(new QLabel(QStringLiteral("至"), this));
    filterRow->addWidget(mTo);
    if (names.searched) {
        filterRow->addWidget(new QLabel(QString::fromUtf8(names.searchCaption), this));
        filterRow->addWidget(mSearch);
    } else {
        // The box is hidden rather than left out, because narrowing and prepare use it without a
        // check.
        mSearch->hide();
    }
    filterRow->addWidget(mQuery);
    filterRow->addStretch(1);
    column->addLayout(filterRow);

    // The views are pages without tabs: only the radio buttons, or the tabs a query names, switch them.
    if (!names.tabs.isEmpty()) {
        mTabs = new QTabBar(this);
        for (const QString& t : names.tabs) mTabs->addTab(t);
        for (QRadioButton* r : mRadios) r->hide();
        column->addWidget(mTabs);
        // Connected only after the tabs are added: the first tab added to an empty bar becomes
        // current and emits currentChanged, which would call setView before mPages is created.
        connect(mTabs, &QTabBar::currentChanged, this, [this](int i) { setView(View(i)); });
    }
    mPages = new QStackedWidget(this);
    mPages->setObjectName(QString::fromLatin1(names.pages));
    column->addWidget(mPages, 1);
    db::Dataset* gridLists[] = {lists.documents, lists.documentLines, lists.summaryAll, lists.goodsLines,
                                lists.allLines};
    for (int i = 0; i < 5; ++i) mGrids[size_t(i)] = kit::grid(this, names.grids[size_t(i)], gridLists[i]);
    mDocumentCaption = kit::valueLabel(this, names.documentCaption);
    mGoodsCaption = kit::valueLabel(this, names.goodsCaption);

    // Adds one page made of an upper grid and, below a movable divider, a caption bar with the
    // lower grid. The page's index is its place in the order of these calls.
    auto pairPage = [this](DBGrid* upper, const QString& caption, QLabel* label, DBGrid* lower) {
        auto* split = new QSplitter(Qt::Vertical, mPages);
        split->addWidget(upper);
        auto* bottom = new QWidget(split);
        auto* v = new QVBoxLayout(bottom);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(captionBar(bottom, caption, label));
        v->addWidget(lower, 1);
        split->addWidget(bottom);
        mPages->addWidget(split);
    };
    pairPage(mGrids[0], QStringLiteral("单据的详细信息："), mDocumentCaption, mGrids[1]);
    // Without a goods lines list the summary grid fills the page alone. The fourth grid and its
    // caption still exist, since prepare lays out every grid and clears both captions, but they
    // stand in no layout and are therefore hidden.
    if (lists.goodsLines) {
        pairPage(mGrids[2], QString::fromUtf8(names.goodsLinesTitle), mGoodsCaption, mGrids[3]);
    } else {
        mPages->addWidget(mGrids[2]);
        mGrids[3]->hide();
        mGoodsCaption->hide();
    }
    mPages->addWidget(mGrids[4]);

    // idClicked reports only clicks by the user; a view set from code is switched by setView.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { mPages->setCurrentIndex(id); });
    connect(mQuery, &QPushButton::clicked, this, &ThreeViewQuery::runQuery);
    connect(documentsGrid(), &DBGrid::cellClicked, this, &ThreeViewQuery::showDocumentLines);
    connect(summaryGrid(), &DBGrid::cellClicked, this, &ThreeViewQuery::showGoodsLines);
    bindLists();
    // These three grids hold rows that carry a document number. The dataset is asked for at the
    // double click, not when connecting, so the handler still fits after setLists has exchanged
    // the lists.
    for (DBGrid* g : {documentsGrid(), goodsLinesGrid(), allLinesGrid()}) {
        connect(g, &DBGrid::cellDoubleClicked, this, [this, g] {
            const QString number = numberOf(g->dataset());
            if (!number.isEmpty()) guarded([&] { printDocument(number); });
        });
    }
}

void ThreeViewQuery::bindLists()
{
    // The keyboard moves through the documents as clicks do.
    disconnect(mDocumentsMoved);
    // The connection is kept so that the next bindLists can cut it; otherwise moves in a replaced
    // list would go on refreshing the lines. Moves made while the grid lacks the focus are
    // ignored, so code that reloads the documents calls showDocumentLines itself.
    mDocumentsMoved = connect(mLists.documents, &db::Dataset::currentChanged, this, [this] {
        if (documentsGrid()->hasFocus()) showDocumentLines();
    });
}

// Closes the old lists first, because closeLists works on mLists and could not reach them once it
// is overwritten. The new lists are bound but not opened, and the pages stay as the constructor
// arranged them. The array follows the same grid order as there.
void ThreeViewQuery::setLists(const Lists& lists)
{
    closeLists();
    mLists = lists;
    db::Dataset* gridLists[] = {lists.documents, lists.documentLines, lists.summaryAll, lists.goodsLines,
                                lists.allLines};
    for (int i = 0; i < 5; ++i) mGrids[size_t(i)]->setDataset(gridLists[i]);
    bindLists();
}

QString ThreeViewQuery::documentCaptionOf(const db::Dataset* docs) const
{
    if (!docs->hasCurrentRow()) return {};
    const QString number = docs->field(documentNumberColumn()).asString();
    // Number and party of the current document, four spaces apart.
    const QString party = documentPartyColumn();
    if (party.isEmpty()) return number;
    return number + QStringLiteral("    ") + docs->field(party).asString();
}

// The documents list may name its number column differently from the lists of lines; without a
// name of its own it uses theirs.
QString ThreeViewQuery::documentNumberColumn() const
{
    return mDocumentNumber.isEmpty() ? mLists.numberColumn : mDocumentNumber;
}

QString ThreeViewQuery::documentPartyColumn() const
{
    return mDocumentParty.isEmpty() ? mPartyColumn : mDocumentParty;
}

// Turns the one search text into a condition for each list. Documents and all lines are searched
// by party or number, while the goods lines must equal the party: typing "AB" can find a document
// of party "ABC", but keeps only goods lines whose party is exactly "AB". An empty text leaves
// every filter without a condition.
ThreeViewQuery::Narrowing ThreeViewQuery::narrowing() const
{
    const QString typed = mSearch->text().trimmed();
    Narrowing n;
    n.party = typed;
    n.documents = searchFilter(documentPartyColumn(), documentNumberColumn(), typed);
    n.allLines = searchFilter(mPartyColumn, mLists.numberColumn, typed);
    if (!typed.isEmpty() && !mPartyColumn.isEmpty()) n.goodsLines.equals(mPartyColumn, typed);
    return n;
}

db::Filter ThreeViewQuery::searchFilter(const QString& party, const QString& number, const QString& typed)
{
    if (typed.isEmpty()) return db::Filter();
    // An empty party name is left out, so that no nameless column reaches the filter.
    return party.isEmpty() ? db::Filter::search({number}, typed) : db::Filter::search({party, number}, typed);
}

db::Dataset* ThreeViewQuery::shownSummary() const
{
    return summaryGrid()->dataset();
}

// Before the first setView no radio button is checked, and the documents view is assumed.
ThreeViewQuery::View ThreeViewQuery::view() const
{
    for (int i = 0; i < 3; ++i)
        if (mRadios[size_t(i)]->isChecked()) return View(i);
    return View::Documents;
}

// Checking the button in code does not emit idClicked, so the page is switched here as well. When
// a tab change led here, setting the same tab index again emits nothing, which ends the round.
void ThreeViewQuery::setView(View v)
{
    mRadios[size_t(v)]->setChecked(true);
    mPages->setCurrentIndex(int(v));
    if (mTabs) mTabs->setCurrentIndex(int(v));
}

db::Dataset* ThreeViewQuery::viewList() const
{
    switch (view()) {
    case View::Summary: return shownSummary();
    case View::Lines: return mLists.allLines;
    default: return mLists.documents;
    }
}

// The number column depends on which list is passed, compared by pointer. A null list is accepted
// because the goods lines are optional; an empty result, also from a number of blanks only, means
// there is no document.
QString ThreeViewQuery::numberOf(const db::Dataset* list) const
{
    if (!list || !list->hasCurrentRow()) return {};
    return list->field(list == mLists.documents ? documentNumberColumn() : mLists.numberColumn).asString().trimmed();
}

QString ThreeViewQuery::currentDocumentNumber() const
{
    switch (view()) {
    // Summary rows are goods, not documents, so the number comes from the current goods line.
    case View::Summary: return numberOf(mLists.goodsLines);
    case View::Lines: return numberOf(mLists.allLines);
    default: return numberOf(mLists.documents);
    }
}

// With checked dates the value is always written like 2024-03-05, whatever format the box
// displays; otherwise the box's text is passed on as it stands.
QString ThreeViewQuery::fromText() const
{
    return mDatesChecked ? mFrom->date().toString(QStringLiteral("yyyy-MM-dd")) : mFrom->text();
}

QString ThreeViewQuery::toText() const
{
    return mDatesChecked ? mTo->date().toString(QStringLiteral("yyyy-MM-dd")) : mTo->text();
}

void ThreeViewQuery::openRange(db::Dataset* list, const QString& from, const QString& to)
{
    list->setParam("time1", from);
    list->setParam("time2", to);
    list->reopen();
}

// Widths are chosen by the grid and not by its list, so both summary lists share one set. A grid
// that matches none of the tests gets the documents' widths.
void ThreeViewQuery::layOut(DBGrid* grid)
{
    const QList<int>* w = &mWidths.documents;
    if (grid == documentLinesGrid()) w = &mWidths.documentLines;
    else if (grid == summaryGrid()) w = &mWidths.summary;
    else if (grid == goodsLinesGrid()) w = &mWidths.goodsLines;
    else if (grid == allLinesGrid()) w = &mWidths.allLines;
    kit::layOutGrid(grid, *w);
}

// Resets the query for a new showing: on 31 January the range becomes 1 to 31 January. The search
// text, captions and filters of the last use are dropped before the lists are opened again.
void ThreeViewQuery::prepare()
{
    const QDate today = QDate::currentDate();
    mFrom->setDate(today.addDays(-30));
    mTo->setDate(today);
    mSearch->clear();
    setView(View::Documents);
    mDocumentCaption->clear();
    mGoodsCaption->clear();
    // The last query may have left the one-party summary in the grid; shownSummary must again name
    // the list opened below.
    summaryGrid()->setDataset(mLists.summaryAll);
    for (db::Dataset* l : {mLists.documents, mLists.goodsLines, mLists.allLines})
        if (l) l->setFiltered(false);
    for (db::Dataset* l : {mLists.documents, mLists.summaryAll, mLists.allLines}) openRange(l, NoDay, NoDay);
    if (mLists.goodsLines) {
        mLists.goodsLines->setParam("spbh", NoRows);
        openRange(mLists.goodsLines, NoDay, NoDay);
    }
    reopenWith(mLists.documentLines, "djh", NoRows);
    for (DBGrid* g : mGrids) layOut(g);
}

// Filters are switched off as well as the lists closed, so that a later opening does not start
// narrowed. Lists that a query does not have are skipped.
void ThreeViewQuery::closeLists()
{
    for (db::Dataset* l : {mLists.documents, mLists.goodsLines, mLists.allLines})
        if (l) l->setFiltered(false);
    for (db::Dataset* l : {mLists.documents, mLists.documentLines, mLists.summaryAll, mLists.summaryOne,
                           mLists.goodsLines, mLists.allLines})
        if (l) l->close();
}

void ThreeViewQuery::runQuery()
{
    if (mDatesChecked && !kit::queryDatesValid(mFrom, mTo)) return;
    BusyCursor busy;
    guarded([this] {
        // The dates and the search text are read once, so every list in this run gets the same
        // range and text.
        const QString from = fromText(), to = toText();
        const Narrowing n = narrowing();
        openRange(mLists.documents, from, to);
        applyFilter(mLists.documents, n.documents);
        layOut(documentsGrid());
        // Called after the filter, so that the lines belong to the document that is current among
        // the remaining rows.
        showDocumentLines();

        // An empty search text uses the summary of all parties; with "ABC" typed, the one-party
        // list gets "ABC" as its parameter and takes over the grid. Both must happen before
        // openRange loads it.
        db::Dataset* summary = n.party.isEmpty() ? mLists.summaryAll : mLists.summaryOne;
        if (!n.party.isEmpty()) summary->setParam(mLists.summaryOneParam, n.party);
        if (summaryGrid()->dataset() != summary) summaryGrid()->setDataset(summary);
        openRange(summary, from, to);
        layOut(summaryGrid());
        // Needs the summary already open, since it takes the goods from the summary's current row.
        openGoodsLines(from, to, n.goodsLines);

        openRange(mLists.allLines, from, to);
        applyFilter(mLists.allLines, n.allLines);
        layOut(allLinesGrid());
    });
}

void ThreeViewQuery::openGoodsLines(const QString& from, const QString& to, const db::Filter& filter)
{
    if (!mLists.goodsLines) return;
    db::Dataset* summary = shownSummary();
    const bool any = summary->hasCurrentRow();
    mGoodsCaption->setText(any ? summary->field(QStringLiteral("商品名称")).asString() : QString());
    // An empty filter is not applied below, so the narrowing of an earlier call has to be removed
    // here.
    mLists.goodsLines->setFiltered(false);
    // Without a current goods row the placeholder key is used, so the lines of the previous goods
    // do not stay on the screen.
    mLists.goodsLines->setParam("spbh", any ? summary->field(GoodsColumn).asString() : NoRows);
    openRange(mLists.goodsLines, from, to);
    if (!filter.isEmpty()) applyFilter(mLists.goodsLines, filter);
    layOut(goodsLinesGrid());
}

// Refreshes the caption and the lines from the current document; clicks, keyboard moves and
// reloads all end here. Without a document the caption is emptied and the placeholder key used.
void ThreeViewQuery::showDocumentLines()
{
    guarded([this] {
        mDocumentCaption->setText(documentCaptionOf(mLists.documents));
        const QString number = numberOf(mLists.documents);
        reopenWith(mLists.documentLines, "djh", number.isEmpty() ? NoRows : number);
        layOut(documentLinesGrid());
    });
}

void ThreeViewQuery::showGoodsLines()
{
    guarded([this] {
        // Kept to the party only while the summary is the one-party list.
        openGoodsLines(fromText(), toText(),
                       shownSummary() == mLists.summaryOne ? narrowing().goodsLines : db::Filter());
    });
}

// Reloads only the documents and the lines of the current one. The summary, the goods lines and
// all lines keep their rows, and the date boxes are left unchanged.
void ThreeViewQuery::findDocuments(const QDate& from, const QDate& to, const db::Filter& filter)
{
    guarded([&] {
        openRange(mLists.documents, from.toString(QStringLiteral("yyyy-MM-dd")),
                  to.toString(QStringLiteral("yyyy-MM-dd")));
        applyFilter(mLists.documents, filter);
        layOut(documentsGrid());
        showDocumentLines();
    });
}

// Filters the rows already loaded without reading the lists again; the summary and the goods lines
// are not touched.
void ThreeViewQuery::narrowLists(const db::Filter& documents, const db::Filter& allLines)
{
    applyFilter(mLists.documents, documents);
    // An empty filter on an unfiltered list moves nothing: back to the first document.
    mLists.documents->first();
    // Follows the move to the first row, because the lines are taken from the current document.
    showDocumentLines();
    applyFilter(mLists.allLines, allLines);
}

void ThreeViewQuery::printCurrentDocument()
{
    const QString number = currentDocumentNumber();
    if (!number.isEmpty()) guarded([&] { printDocument(number); });
}

void ThreeViewQuery::printViewList()
{
    // In the summary view this is the list the grid shows at the moment, of all parties or of one.
    db::Dataset* list = viewList();
    guarded([&] { printList(view(), list); });
}

} // namespace ui
