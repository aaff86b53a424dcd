#pragma once
// Base of the documents with lines (receipts, returns, sales, losses...):
// a title and the coming number, the document's own boxes, the line
// buffer's grid, the amount due as the sum of the lines' amounts with the
// amount paid following it, and the flow of 删除, 保存 and 退出. A save runs
// the document's checks, its own questions and the confirmation, then its
// posting inside one transaction; a refusal or a failure leaves the window
// as it was, lines and all. Each document supplies its boxes, its checks,
// its posting and the shop's pieces the kit does not know: the number and
// the save-or-discard question.
//
// The flow is drawn on a DocumentPage: DocumentForm is a window holding one
// such page, and a window entering several documents holds one page each.
//
// Esc is the 退出 button, whatever that button does in the document: the
// lines are never dropped unasked. A document with no warehouse or no
// employee to choose cannot be saved; it says so once as it opens.

#include "platform/documentheader.h"
#include "platform/money.h"
#include "platform/ui/form.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace db {
class Dataset;
}

namespace ui {

class CurrencyEdit;
class DBGrid;

// What an entry page asks of the document it enters.
class EntryDocument {
public:
    virtual ~EntryDocument() = default;

    // The page's number label for its date box's date, through setNumber.
    virtual void ShowNumber() = 0;
    // The save-or-discard question: 1 save, 2 leave without saving, anything else stay.
    virtual int askSaveChoice(const QString& question) = 0;
    // The question 退出 asks when the buffer holds lines.
    virtual QString exitQuestion() const = 0;
    // Deletes the line at a row of the buffer and numbers the rest 1..n.
    virtual void removeLine(int row) = 0;
    // The checks in order; the first failure shows its message, focuses its box and returns false.
    virtual bool checkSave() = 0;
    // Questions between the checks and the confirmation (the payment difference); false stops silently.
    virtual bool settleBeforeConfirm() { return true; }
    // The question before the posting; an empty text asks nothing.
    virtual QString confirmText() const;
    // What 保存 says once the document is written; empty: it says nothing.
    virtual QString savedText() const { return QStringLiteral("数据保存成功！"); }
    // Writes the document; runs inside the save's transaction.
    virtual void post() = 0;
    // The page ready for the next document after a save.
    virtual void resetAfterSave() = 0;
    // After linesChanged has worked out the totals: what else the document shows of them.
    virtual void totalsChanged() {}
};

// One entry page of a document with lines: the title and the coming
// number, the document's own boxes, the line buffer's grid, the amount due
// as the sum of the lines' amounts with the amount paid following it, and
// the flow of 删除, 保存 and 退出. A save runs the document's checks, its
// own questions and the confirmation, then its posting inside one
// transaction; a refusal or a failure leaves the page as it was, lines and
// all. 退出 closes the page's window.
class DocumentPage : public QWidget {
    Q_OBJECT
public:
    // caption: the title label's text.
    DocumentPage(const QString& caption, EntryDocument* document, QWidget* parent = nullptr);

    QLabel* Label1;        // the title
    QLabel* Label2;        // "单号：" and the coming number
    QDateEdit* DateEdit1;  // the document date
    DBGrid* DBGrid1;       // the lines
    QPushButton* BitBtn3;  // 保存
    QPushButton* BitBtn4;  // 退出

    // The line buffer is open and holds a line.
    bool hasLines() const;
    // After every change of the lines: the totals are worked out again, the
    // amount due becomes the sum of the lines' amounts, each to whole cents,
    // and the amount paid the same; then totalsChanged().
    void linesChanged();
    // After lines were appended to the end: as linesChanged, but the amount
    // paid grows by the appended lines' sum, so that an amount the operator
    // lowered before keeps what was taken off.
    void linesAppended();
    // Titles centred and the column widths, after every opening of the buffer.
    void layOutLines();
    Money amountDue() const;
    Money amountPaid() const;
    Money linesAmount() const { return mLinesAmount; }
    double linesQuantity() const { return mLinesQuantity; }
    quint64 totalsRevision() const { return mTotalsRevision; }
    // The header as the boxes stand: the number shown, the date, the
    // required lists' choices and the amounts (no kind).
    DocumentHeader header() const;
    // The coming number as setNumber last showed it.
    const QString& number() const { return mNumber; }
    // The coming number (or the note that there is none) shown in Label2 and kept for header().
    void setNumber(const QString& number);

    // See DocumentForm.
    void setLines(db::Dataset* lines, const QList<int>& widths, const QString& amountColumn = {},
                  const QString& quantityColumn = {});
    void setAmountBoxes(CurrencyEdit* due, CurrencyEdit* paid);
    QGridLayout* headerGrid() const { return mHeader; }
    QHBoxLayout* lineButtonRow() const { return mLineButtons; }
    QGridLayout* footerGrid() const { return mFooter; }
    QHBoxLayout* closingButtonRow() const { return mClosingButtons; }
    void layOutHeaderRow(const char* party, QLayout* partyBox, const char* warehouse, QWidget* warehouseBox,
                         const char* date, QWidget* dateBox);
    void layOutAmountsFooter(const char* due, QWidget* dueBox, const char* paid, QWidget* paidBox,
                             QWidget* handlerBox, QWidget* originalBox, QWidget* remarkBox);
    void setRequiredLists(QComboBox* warehouse, QComboBox* handler);
    // The note on the required lists that hold nothing; empty when none is empty.
    QString emptyListsNotice() const;

    // 删除 of the current line: asks "是否要删除该商品信息？", removes it and moves the amounts.
    void deleteCurrentLine();
    // Saves as 保存 does; fromExit: without the reset and the success message.
    bool save(bool fromExit);
    // Closes the line buffer, as the window closes.
    void closeLines();

public slots:
    void DateEdit1Change();
    void BitBtn3Click();
    void BitBtn4Click();

private:
    void refreshTotals(bool paidFollows);

    EntryDocument* mDocument;
    QGridLayout* mHeader;
    QHBoxLayout* mLineButtons;
    QGridLayout* mFooter;
    QHBoxLayout* mClosingButtons;
    db::Dataset* mLines = nullptr;
    QList<int> mWidths;
    QString mAmountColumn;
    QString mQuantityColumn;
    Money mLinesAmount;
    double mLinesQuantity = 0;
    quint64 mTotalsRevision = 0;
    CurrencyEdit* mDue = nullptr;
    CurrencyEdit* mPaid = nullptr;
    QComboBox* mWarehouses = nullptr;
    QComboBox* mHandlers = nullptr;
    QString mNumber;
};

// A whole window of one document: its entry page is the first tab of
// PageControl1, the document's own tabs may follow.
class DocumentForm : public Form, protected EntryDocument {
    Q_OBJECT
public:
    // caption: the window's, the entry tab's and the title label's text.
    explicit DocumentForm(const QString& caption, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QLabel* Label1;        // the title
    QLabel* Label2;        // "单号：" and the coming number
    QDateEdit* DateEdit1;  // the document date
    DBGrid* DBGrid1;       // the lines
    QPushButton* BitBtn3;  // 保存
    QPushButton* BitBtn4;  // 退出

    // The line buffer is open and holds a line.
    bool hasLines() const { return mPage->hasLines(); }
    // After every change of the lines: the totals are worked out again, the
    // amount due becomes the sum of the lines' amounts, each to whole cents,
    // and the amount paid the same; then totalsChanged().
    void linesChanged() { mPage->linesChanged(); }
    // After lines were appended to the end: as linesChanged, but the amount
    // paid grows by the appended lines' sum, so that an amount the operator
    // lowered before keeps what was taken off.
    void linesAppended() { mPage->linesAppended(); }
    // Titles centred and the column widths, after every opening of the buffer.
    void layOutLines() { mPage->layOutLines(); }
    Money amountDue() const { return mPage->amountDue(); }
    Money amountPaid() const { return mPage->amountPaid(); }
    // The totals of the lines as linesChanged last worked them out.
    Money linesAmount() const { return mPage->linesAmount(); }
    double linesQuantity() const { return mPage->linesQuantity(); }
    // Counts the times linesChanged or linesAppended worked the totals out.
    quint64 totalsRevision() const { return mPage->totalsRevision(); }
    // The header as the boxes stand: the title, the number shown, the date,
    // the required lists' choices and the amounts; a document adds its own boxes.
    virtual DocumentHeader header() const;

public slots:
    void DateEdit1Change() { mPage->DateEdit1Change(); }
    void BitBtn3Click() { mPage->BitBtn3Click(); }
    void BitBtn4Click() { mPage->BitBtn4Click(); }

protected:
    // The buffer's dataset with the grid's widths (0 hides a column), the
    // column holding each line's amount (none for documents without money)
    // and the one holding its quantity (none when no quantity total is shown).
    void setLines(db::Dataset* lines, const QList<int>& widths, const QString& amountColumn = {},
                  const QString& quantityColumn = {})
    {
        mPage->setLines(lines, widths, amountColumn, quantityColumn);
    }
    // The amount due (read-only) and amount paid boxes, laid out by the
    // document; a document that shows its due amount otherwise passes no due box.
    void setAmountBoxes(CurrencyEdit* due, CurrencyEdit* paid) { mPage->setAmountBoxes(due, paid); }
    // Where the document lays out its boxes: above the line buttons, the
    // row of line buttons, and below the grid.
    QWidget* entryPage() const { return mPage; }
    QGridLayout* headerGrid() const { return mPage->headerGrid(); }
    QHBoxLayout* lineButtonRow() const { return mPage->lineButtonRow(); }
    QGridLayout* footerGrid() const { return mPage->footerGrid(); }
    // The header row of a goods document: the party's caption and its box
    // (widened), the warehouse's and the date's.
    void layOutHeaderRow(const char* party, QLayout* partyBox, const char* warehouse, QWidget* warehouseBox,
                         const char* date, QWidget* dateBox)
    {
        mPage->layOutHeaderRow(party, partyBox, warehouse, warehouseBox, date, dateBox);
    }
    // The footer of a goods document: the amount due, the amount paid and
    // the handler on one row, the original number (when there is a box) and
    // the remark across below.
    void layOutAmountsFooter(const char* due, QWidget* dueBox, const char* paid, QWidget* paidBox,
                             QWidget* handlerBox, QWidget* originalBox, QWidget* remarkBox)
    {
        mPage->layOutAmountsFooter(due, dueBox, paid, paidBox, handlerBox, originalBox, remarkBox);
    }
    // The warehouse and 经办人 lists the document cannot be saved without;
    // an empty one is named at opening, with where to add one.
    void setRequiredLists(QComboBox* warehouse, QComboBox* handler) { mPage->setRequiredLists(warehouse, handler); }
    // The bottom row holding 保存 and 退出, for the document's own closing buttons before them.
    QHBoxLayout* closingButtonRow() const { return mPage->closingButtonRow(); }

    // 删除 of the current line: asks "是否要删除该商品信息？", removes it and moves the amounts.
    void deleteCurrentLine() { mPage->deleteCurrentLine(); }
    // Saves as 保存 does; fromExit: without the reset and the success message.
    bool save(bool fromExit) { return mPage->save(fromExit); }

    // Label2 for the date box's date, through setNumber.
    void ShowNumber() override = 0;
    // The coming number (or the note that there is none) shown in Label2 and kept for header().
    void setNumber(const QString& number) { mPage->setNumber(number); }
    int askSaveChoice(const QString& question) override = 0;
    QString exitQuestion() const override { return ExitQuestion; }
    QString savedText() const override { return SavedText; }
    void removeLine(int row) override = 0;
    bool checkSave() override = 0;
    void post() override = 0;
    void resetAfterSave() override = 0;

    // The question 退出 asks when the buffer holds lines.
    QString ExitQuestion = QStringLiteral("所选商品还未保存，是否保存？");
    // What 保存 says once the document is written; empty: it says nothing.
    QString SavedText = QStringLiteral("数据保存成功！");

    void formClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void noticeEmptyLists();

    DocumentPage* mPage;
    bool mNoticeDue = false;
};

} // namespace ui
