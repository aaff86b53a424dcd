/*
 * Lays out a document's entry page, keeps its totals in step with the line buffer, and drives
 * deleting, saving and leaving. DocumentForm is a thin window around one DocumentPage: it passes
 * itself in as the EntryDocument and shares the page's controls, while the page calls back for
 * numbering, checks, posting and reset. The buffer and the boxes are registered through the
 * setters before the operator works. The page does not watch the dataset, so a document that
 * changes lines itself must call linesChanged or linesAppended.
 */
#include "platform/ui/documentform.h"

#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

// The document pointer is stored but not called here: DocumentForm passes itself while still under
// construction, when its pure virtuals have no override in place yet.
DocumentPage::DocumentPage(const QString& caption, EntryDocument* document, QWidget* parent)
    : QWidget(parent), mDocument(document)
{
    auto* page = new QVBoxLayout(this);
    Label1 = new QLabel(caption, this);
    Label1->setObjectName("Label1");
    QFont big = Label1->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setStyleSheet("color: red; font-weight: bold;");
    auto* titleRow = new QHBoxLayout;
    titleRow->addStretch(1);
    titleRow->addWidget(Label1, 2);
    titleRow->addWidget(Label2, 1, Qt::AlignRight | Qt::AlignBottom);
    page->addLayout(titleRow);

    DateEdit1 = new QDateEdit(this);
    DateEdit1->setObjectName("DateEdit1");
    DateEdit1->setDisplayFormat("yyyy-MM-dd");
    DateEdit1->setCalendarPopup(true);
    mHeader = new QGridLayout;
    page->addLayout(mHeader);
    mLineButtons = new QHBoxLayout;
    page->addLayout(mLineButtons);
    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    page->addWidget(DBGrid1, 1);
    mFooter = new QGridLayout;
    page->addLayout(mFooter);
    BitBtn3 = makeButton(this, "BitBtn3", QStringLiteral("保存"));
    BitBtn4 = makeButton(this, "BitBtn4", QStringLiteral("退出"));
    mClosingButtons = buttonRow({BitBtn3, BitBtn4});
    page->addLayout(mClosingButtons);

    connect(DateEdit1, &QDateEdit::dateChanged, this, &DocumentPage::DateEdit1Change);
    connect(BitBtn3, &QPushButton::clicked, this, &DocumentPage::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &DocumentPage::BitBtn4Click);
}

DocumentForm::DocumentForm(const QString& caption, QWidget* parent)
    : Form(parent)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    mPage = new DocumentPage(caption, this, PageControl1);
    PageControl1->addTab(mPage, caption);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PageControl1);

    Label1 = mPage->Label1;
    Label2 = mPage->Label2;
    DateEdit1 = mPage->DateEdit1;
    DBGrid1 = mPage->DBGrid1;
    BitBtn3 = mPage->BitBtn3;
    BitBtn4 = mPage->BitBtn4;
    // The window's own slots take the controls, so that a document may
    // disconnect one and give its button another action.
    for (QObject* control : {static_cast<QObject*>(DateEdit1), static_cast<QObject*>(BitBtn3),
                             static_cast<QObject*>(BitBtn4)})
        disconnect(control, nullptr, mPage, nullptr);
    // These slots forward to the page's own, so if the page's connections were still there, one
    // click on 保存 would run the save twice.
    connect(DateEdit1, &QDateEdit::dateChanged, this, &DocumentForm::DateEdit1Change);
    connect(BitBtn3, &QPushButton::clicked, this, &DocumentForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &DocumentForm::BitBtn4Click);
}

// Columns are kept by name and looked up again at each refresh, so the buffer may still be closed
// here. The widths wait for layOutLines, and the totals stay as they were until linesChanged.
void DocumentPage::setLines(db::Dataset* lines, const QList<int>& widths, const QString& amountColumn,
                            const QString& quantityColumn)
{
    mLines = lines;
    mWidths = widths;
    mAmountColumn = amountColumn;
    mQuantityColumn = quantityColumn;
    DBGrid1->setDataset(lines);
}

void DocumentPage::layOutHeaderRow(const char* party, QLayout* partyBox, const char* warehouse, QWidget* warehouseBox,
                                   const char* date, QWidget* dateBox)
{
    QWidget* page = this;
    mHeader->addWidget(kit::caption(page, party), 0, 0);
    mHeader->addLayout(partyBox, 0, 1);
    mHeader->addWidget(kit::caption(page, warehouse), 0, 2);
    mHeader->addWidget(warehouseBox, 0, 3);
    mHeader->addWidget(kit::caption(page, date), 0, 4);
    mHeader->addWidget(dateBox, 0, 5);
    mHeader->setColumnStretch(1, 2);
    mHeader->setColumnStretch(3, 1);
}

void DocumentPage::layOutAmountsFooter(const char* due, QWidget* dueBox, const char* paid, QWidget* paidBox,
                                       QWidget* handlerBox, QWidget* originalBox, QWidget* remarkBox)
{
    QWidget* page = this;
    mFooter->addWidget(kit::caption(page, due), 0, 0);
    mFooter->addWidget(dueBox, 0, 1);
    mFooter->addWidget(kit::caption(page, paid), 0, 2);
    mFooter->addWidget(paidBox, 0, 3);
    mFooter->addWidget(kit::caption(page, "经办人："), 0, 4);
    mFooter->addWidget(handlerBox, 0, 5);
    if (originalBox) {
        mFooter->addWidget(kit::caption(page, "原始单号："), 1, 0);
        mFooter->addWidget(originalBox, 1, 1);
        mFooter->addWidget(kit::caption(page, "备    注："), 1, 2);
        // Spans columns 3 to 5; without an original number box the remark starts at column 1 and
        // spans five, so both layouts end under the handler box.
        mFooter->addWidget(remarkBox, 1, 3, 1, 3);
    } else {
        mFooter->addWidget(kit::caption(page, "备    注："), 1, 0);
        mFooter->addWidget(remarkBox, 1, 1, 1, 5);
    }
}

// Either box may be null: amountDue then falls back to the lines' sum, and amountPaid to a default
// Money. The due box is read-only because each refresh overwrites it.
void DocumentPage::setAmountBoxes(CurrencyEdit* due, CurrencyEdit* paid)
{
    mDue = due;
    mPaid = paid;
    if (mDue) mDue->setReadOnly(true);
}

bool DocumentPage::hasLines() const
{
    return mLines && mLines->isOpen() && mLines->recordCount() > 0;
}

void DocumentPage::layOutLines()
{
    if (mLines && mLines->isOpen()) DBGrid1->setColumnWidths(mWidths);
}

void DocumentPage::linesChanged()
{
    refreshTotals(true);
}

void DocumentPage::linesAppended()
{
    refreshTotals(false);
}

void DocumentPage::refreshTotals(bool paidFollows)
{
    // Raised before totalsChanged runs, and even when the sums come out the same, so a document
    // can tell that a refresh took place.
    ++mTotalsRevision;
    layOutLines();
    Money due;
    double quantity = 0;
    if (mLines && mLines->isOpen()) {
        const int amounts = mAmountColumn.isEmpty() ? -1 : mLines->fieldIndex(mAmountColumn);
        const int quantities = mQuantityColumn.isEmpty() ? -1 : mLines->fieldIndex(mQuantityColumn);
        for (int r = 0; r < mLines->recordCount(); ++r) {
            // Rounded line by line, so the total matches the amounts in whole cents: two lines of
            // 1.004 give 2.00, where rounding their sum of 2.008 would give 2.01.
            if (amounts >= 0) due += db::Field(mAmountColumn, mLines->value(r, amounts)).asMoney().roundedCents();
            if (quantities >= 0) quantity += db::Field(mQuantityColumn, mLines->value(r, quantities)).asFloat();
        }
    }
    // Must be taken before mLinesAmount is overwritten. With lines of 100 and the paid amount
    // lowered to 90, appending a line of 20 makes due 120 and appended 20, so paid becomes 110;
    // through linesChanged it would become 120.
    const Money appended = due - mLinesAmount;
    mLinesAmount = due;
    // Kept to the decimal value of the sum: 0.1 + 0.2 totals 0.3.
    mLinesQuantity = money::roundHalfEven(quantity, 6);
    if (mDue) mDue->setValue(due);
    if (mPaid) mPaid->setValue(paidFollows ? due : mPaid->value() + appended);
    // Comes last, so the document reads sums and boxes that are already up to date.
    mDocument->totalsChanged();
}

Money DocumentPage::amountDue() const { return mDue ? mDue->value() : mLinesAmount; }
Money DocumentPage::amountPaid() const { return mPaid ? mPaid->value() : Money(); }

DocumentHeader DocumentPage::header() const
{
    DocumentHeader h;
    h.number = mNumber;
    h.date = DateEdit1->date();
    if (mWarehouses) h.warehouse = kit::chosen(mWarehouses);
    if (mHandlers) h.handler = kit::chosen(mHandlers);
    h.due = amountDue();
    h.paid = amountPaid();
    return h;
}

DocumentHeader DocumentForm::header() const
{
    DocumentHeader h = mPage->header();
    // The kind is read back from the window title, so changing the title also changes the kind in
    // the header.
    h.kind = windowTitle();
    return h;
}

void DocumentPage::setNumber(const QString& number)
{
    mNumber = number;
    Label2->setText(QStringLiteral("单号：") + number);
}

void DocumentPage::DateEdit1Change()
{
    guarded([this] { mDocument->ShowNumber(); });
}

void DocumentPage::deleteCurrentLine()
{
    if (!hasLines()) return;
    if (!confirm(QStringLiteral("是否要删除该商品信息？"))) return;
    const int row = mLines->recNo();
    guarded([&] { mDocument->removeLine(row); });
    // Runs even if the removal failed, so the totals follow whatever the buffer now holds. The
    // paid amount is set back to the due amount, dropping any reduction the operator had entered.
    linesChanged();
}

QString EntryDocument::confirmText() const
{
    return QStringLiteral("单据保存后不能再修改，是否确认保存！\n\n管理员可以在往来帐目中整单删除错误的单据！");
}

// Returns true once the document is posted. The transaction is opened on the buffer's connection,
// so setLines must have been given a dataset first, and post has to write through that same
// connection to be rolled back with it.
bool DocumentPage::save(bool fromExit)
{
    if (!mDocument->checkSave()) return false;
    if (!mDocument->settleBeforeConfirm()) return false;
    const QString question = mDocument->confirmText();
    if (!question.isEmpty() && !confirm(question)) return false;
    // Nothing is half written: a failure rolls the whole posting back and
    // the window keeps its lines, so saving again cannot post twice.
    const bool posted = guarded([this] { db::inTransaction(*mLines->connection(), [this] { mDocument->post(); }); });
    if (!posted) return false;
    if (!fromExit) {
        // Guarded apart from the posting: a failing reset cannot undo the written document, and
        // save still returns true.
        guarded([this] { mDocument->resetAfterSave(); });
        const QString saved = mDocument->savedText();
        if (!saved.isEmpty()) showWarning(saved);
    }
    return true;
}

void DocumentPage::BitBtn3Click()
{
    save(false);
}

void DocumentPage::BitBtn4Click()
{
    if (!hasLines()) {
        window()->close();
        return;
    }
    switch (mDocument->askSaveChoice(mDocument->exitQuestion())) {
    case 1:
        // A refused check, a declined confirmation or a failed posting keeps the window open with
        // its lines.
        if (save(true)) window()->close();
        break;
    case 2:
        window()->close();
        break;
    default:
        break;
    }
}

void DocumentPage::closeLines()
{
    if (mLines) mLines->close();
}

void DocumentForm::formClose()
{
    mPage->closeLines();
}

void DocumentForm::keyPressEvent(QKeyEvent* event)
{
    // Through the button, so that a document's own 退出 is the one that runs.
    if (event->key() == Qt::Key_Escape && !event->modifiers()) {
        // click() emits the button's signal, so whichever slot is connected runs; a disabled
        // button ignores it. Esc with a modifier goes on to Form.
        BitBtn4->click();
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}

// The same two lists feed header() and the notice at opening; a null list is left out of both.
void DocumentPage::setRequiredLists(QComboBox* warehouse, QComboBox* handler)
{
    mWarehouses = warehouse;
    mHandlers = handler;
}

void DocumentForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Once the window stands, so that the notice shows over it.
    if (!event->spontaneous() && !mNoticeDue) {
        mNoticeDue = true;
        QTimer::singleShot(0, this, &DocumentForm::noticeEmptyLists);
    }
}

void DocumentForm::noticeEmptyLists()
{
    mNoticeDue = false;
    // The window may have been hidden or closed between queuing the timer and this call.
    if (!isVisible()) return;
    const QString notice = mPage->emptyListsNotice();
    if (!notice.isEmpty()) showWarning(notice);
}

QString DocumentPage::emptyListsNotice() const
{
    QStringList missing;
    if (mWarehouses && mWarehouses->count() == 0)
        missing << QStringLiteral("还没有仓库，单据不能保存，请先在“仓库设置”中添加仓库！");
    if (mHandlers && mHandlers->count() == 0)
        missing << QStringLiteral("还没有员工，经办人无从选择，单据不能保存，请先在“员工设置”中添加员工！");
    // With both lists empty the two messages stand on separate lines; with none missing the join
    // gives an empty text, which the caller takes as nothing to show.
    return missing.join('\n');
}

} // namespace ui
