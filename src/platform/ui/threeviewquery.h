#pragma once
// The query page with three views of the documents of a date range: the
// documents with the lines of the current one, a summary per goods with the
// lines of the current goods, and all lines. The radio buttons switch the
// views without querying again; a click on a document or a goods shows its
// lines; 查看单据 and a double click re-print the current row's document,
// 打印 prints the selected view's list. The page sits in a window of its
// own or in a tab of a document window; a query is its lists, widths,
// captions and prints.

#include "platform/db/filter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QDate;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace db {
class Dataset;
}

namespace ui {

class DateEdit;
class DBGrid;

class ThreeViewQuery : public QWidget {
    Q_OBJECT
public:
    enum class View { Documents = 0, Summary = 1, Lines = 2 };

    // The lists with the parameters time1, time2 (all but the document's
    // lines), djh (the document's lines), khmc (the one-supplier summary) and
    // spbh (the goods' lines). No goods lines: the summary page is the summary alone.
    struct Lists {
        db::Dataset* documents;
        db::Dataset* documentLines;
        db::Dataset* summaryAll;
        db::Dataset* summaryOne;
        db::Dataset* goodsLines;
        db::Dataset* allLines;
        // The column that holds the document's number in the documents, goods lines and all lines.
        QString numberColumn = QStringLiteral("单据号");
        // The parameter of the one-party summary that names its party.
        QString summaryOneParam = QStringLiteral("khmc");
    };
    // Widths of the five grids from their first column on; 0 hides a column.
    struct Widths {
        QList<int> documents, documentLines, summary, goodsLines, allLines;
    };
    // The controls' names and the filter row's captions, as each window names them.
    struct Names {
        const char* dateCaption;
        const char* searchCaption;
        const char* from;
        const char* to;
        const char* search;
        const char* query;
        std::array<const char*, 3> radios;
        const char* pages;
        std::array<const char*, 5> grids;   // documents, their lines, summary, goods lines, all lines
        const char* documentCaption;
        const char* goodsCaption;
        // The party's column in the documents, the goods lines and all lines;
        // nullptr: a query of no party, whose caption is the number alone.
        const char* partyColumn = "供货商名称";
        // The documents' own number and party columns where their table names them
        // otherwise than the lines do; nullptr: the lists' number column and the party's.
        const char* documentNumberColumn = nullptr;
        const char* documentPartyColumn = nullptr;
        const char* goodsLinesTitle = "商品采购明细：";
        // false: a query of no search, without its box.
        bool searched = true;
        // false: 查询 takes the date boxes' text as it stands, unchecked.
        bool datesChecked = true;
        // The views' captions as tabs over the pages in place of the radio
        // buttons (which stay, hidden); none: the radio buttons.
        QStringList tabs = {};
    };

    ThreeViewQuery(const Names& names, const Lists& lists, const Widths& widths, QWidget* parent = nullptr);

    DateEdit* fromBox() const { return mFrom; }
    DateEdit* toBox() const { return mTo; }
    QLineEdit* searchBox() const { return mSearch; }
    QPushButton* queryButton() const { return mQuery; }
    QRadioButton* viewButton(View v) const { return mRadios[size_t(v)]; }
    QStackedWidget* pages() const { return mPages; }
    DBGrid* documentsGrid() const { return mGrids[0]; }
    DBGrid* documentLinesGrid() const { return mGrids[1]; }
    DBGrid* summaryGrid() const { return mGrids[2]; }
    DBGrid* goodsLinesGrid() const { return mGrids[3]; }
    DBGrid* allLinesGrid() const { return mGrids[4]; }
    QLabel* documentCaption() const { return mDocumentCaption; }
    QLabel* goodsCaption() const { return mGoodsCaption; }
    // The date range's caption before the boxes.
    QLabel* dateCaption() const { return mDateCaption; }
    const Lists& lists() const { return mLists; }
    // The summary the summary grid shows: all suppliers or the one searched.
    db::Dataset* shownSummary() const;
    // The row of tool buttons above the filter row, for the window's buttons.
    QHBoxLayout* toolbar() const { return mToolbar; }
    // The row of the date boxes and the query button, for a window's own boxes before the button.
    QHBoxLayout* filterRow() const { return mFilterRow; }
    // The views' tabs when the names give them; else nullptr.
    QTabBar* tabs() const { return mTabs; }

    View view() const;
    void setView(View v);
    // The list the view prints: the documents, the summary shown or all lines.
    db::Dataset* viewList() const;
    // The document of the current row of the view's list that holds numbers
    // (documents, goods lines, all lines); empty when that list is closed or empty.
    QString currentDocumentNumber() const;

    // The opening: the last 30 days, no search, the documents view, no
    // captions, the all-supplier summary shown, every list opened with no rows.
    void prepare();
    // The lists of documents, goods lines and all lines unfiltered, then every list closed.
    void closeLists();
    // Another set of lists for the same grids (a query of two kinds of
    // document): the old ones closed, the grids bound to the new ones.
    void setLists(const Lists& lists);
    // The documents of another range narrowed by a filter (the find dialog's):
    // the caption and lines follow, the other views and the date boxes stay.
    void findDocuments(const QDate& from, const QDate& to, const db::Filter& filter);
    // The documents and all lines of the last 查询 narrowed again (a filter
    // dialog's): the first document current, its caption and lines following;
    // the grids keep their widths.
    void narrowLists(const db::Filter& documents, const db::Filter& allLines);

public slots:
    // 查询: every view opened afresh for the range and the search text.
    virtual void runQuery();
    // 查看单据: the current row's document of the selected view, re-printed.
    void printCurrentDocument();
    // 打印: the selected view's list as it was last opened.
    void printViewList();
    void showDocumentLines();
    void showGoodsLines();

protected:
    // What narrows a query: the one-party summary's party (empty: the summary
    // of all) and the filters of the documents, the goods lines and all lines.
    struct Narrowing {
        QString party;
        db::Filter documents, goodsLines, allLines;
    };
    // The search box's text anywhere in the party or the number; a query of
    // another choice (a list of salesmen) says its own. Read as the boxes
    // stand: by 查询, and by a summary click for the goods lines.
    virtual Narrowing narrowing() const;
    // The caption over the current document's lines: its number and party.
    virtual QString documentCaptionOf(const db::Dataset* docs) const;

    // Re-prints a saved document; called with a number that is not empty.
    virtual void printDocument(const QString& number) = 0;
    // Prints the list the view shows, filter included; the range is the date boxes' text.
    virtual void printList(View view, db::Dataset* list) = 0;
    void layOut(DBGrid* grid);
    // The list reopened for the range (the parameters time1 and time2).
    static void openRange(db::Dataset* list, const QString& from, const QString& to);

private:
    // The document number of the list's current row; the documents' own column for the documents.
    QString numberOf(const db::Dataset* list) const;
    QString documentNumberColumn() const;
    QString documentPartyColumn() const;
    // The text anywhere in the party or the number, literally; no condition for no text.
    static db::Filter searchFilter(const QString& party, const QString& number, const QString& typed);
    void bindLists();
    // The range as the lists take it: the boxes' dates, or their text when the dates go unchecked.
    QString fromText() const;
    QString toText() const;
    // The goods lines of the summary's current goods, narrowed by the filter.
    void openGoodsLines(const QString& from, const QString& to, const db::Filter& filter);

    Lists mLists;
    Widths mWidths;
    DateEdit* mFrom;
    DateEdit* mTo;
    QLineEdit* mSearch;
    QPushButton* mQuery;
    std::array<QRadioButton*, 3> mRadios;
    QStackedWidget* mPages;
    std::array<DBGrid*, 5> mGrids;
    QLabel* mDocumentCaption;
    QLabel* mGoodsCaption;
    QLabel* mDateCaption;
    QString mPartyColumn;
    QString mDocumentNumber, mDocumentParty;
    QMetaObject::Connection mDocumentsMoved;
    QHBoxLayout* mToolbar;
    QHBoxLayout* mFilterRow;
    QTabBar* mTabs = nullptr;
    bool mDatesChecked;
};

} // namespace ui
