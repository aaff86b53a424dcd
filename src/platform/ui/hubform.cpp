/*
 * Connects a subject box, grid panels and a documents grid with its lines to the datasets behind
 * them. A change of the box's text runs the virtual loadSubject, and each list given to addPanel
 * lands in mPanels, which tablesChanged and formClose walk later. subjectRow must run before
 * showSubject, and pairDocumentsAndLines before showLines or showCurrentDocumentLines, because
 * these use the stored pointers unchecked. prepare, the lines of a document and the figures run
 * inside guarded, so a failure there ends in an error box.
 */
#include "platform/ui/hubform.h"

#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"
#include "platform/ui/messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ui {

// Works as long as no record carries this key; showLines puts it in place of an empty number.
const QString HubForm::NoRows = QStringLiteral("XXXYYYZZZ");

HubForm::HubForm(QWidget* parent)
    : Form(parent)
{
}

void HubForm::reopenWith(db::Dataset* list, const QString& param, const QString& value)
{
    list->setParam(param, value);
    list->reopen();
}

void HubForm::prepareAndShow()
{
    // On false the error has already been shown, so the hub just stays closed.
    if (!guarded([this] { prepare(); })) return;
    showModal();
}

QHBoxLayout* HubForm::subjectRow(const QString& caption, const QString& hint,
                                 std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, this));
    mSubjectBox = new QLineEdit(this);
    mSubjectBox->setObjectName("Edit1");
    mSubjectBox->setReadOnly(true);
    mSubjectBox->setPlaceholderText(hint);
    mSubjectBox->setToolTip(hint);
    row->addWidget(mSubjectBox, 1);
    // The buttons follow the box in the tab order, wherever they were made.
    QWidget* before = mSubjectBox;
    // Each button is chained to the one before it: for A and B, Tab goes box, A, B.
    for (QPushButton* b : buttons) {
        row->addWidget(b);
        setTabOrder(before, b);
        before = b;
    }
    // With no buttons there is no first element to read; the null makes showEvent leave the focus
    // alone.
    mPicker = buttons.size() > 0 ? *buttons.begin() : nullptr;
    connect(mSubjectBox, &QLineEdit::textChanged, this, [this] { loadSubject(); });
    return row;
}

QString HubForm::subject() const
{
    return mSubjectBox ? mSubjectBox->text().trimmed() : QString();
}

bool HubForm::requireSubject(const QString& warning)
{
    if (!subject().isEmpty()) return true;
    showWarning(warning);
    if (mSubjectBox) mSubjectBox->setFocus();
    return false;
}

void HubForm::showSubject(const QString& name)
{
    // setText with an unchanged text emits no textChanged, so the same name has to be loaded by a
    // direct call.
    if (mSubjectBox->text() == name) loadSubject();
    else mSubjectBox->setText(name);
}

DBGrid* HubForm::addPanel(QWidget* parent, const char* name, db::Dataset* list, const QSet<QString>& tables,
                          const QString& keyColumn)
{
    DBGrid* g = kit::grid(parent, name, list);
    // A panel with a null reopener is skipped by tablesChanged but still closed by formClose.
    mPanels.append({list, tables.isEmpty() ? nullptr : new ListReopener(list, tables, this, keyColumn)});
    return g;
}

ListReopener* HubForm::reopener(const db::Dataset* list) const
{
    // The result is null both for a list that was never added and for one added without tables, so
    // callers must test it.
    for (const Panel& p : mPanels)
        if (p.list == list) return p.reopener;
    return nullptr;
}

QGroupBox* HubForm::panelBox(QWidget* page, const QString& title, DBGrid* grid,
                             std::initializer_list<QPushButton*> buttons)
{
    auto* box = new QGroupBox(title, page);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(grid, 1);
    if (buttons.size() > 0) layout->addLayout(buttonRow(buttons));
    return box;
}

void HubForm::pairDocumentsAndLines(DBGrid* documents, const QString& numberColumn, db::Dataset* lines,
                                    const QString& param)
{
    mDocuments = documents;
    mNumberColumn = numberColumn;
    mLines = lines;
    mLinesParam = param;
    connect(documents, &DBGrid::cellClicked, this, &HubForm::showCurrentDocumentLines);
    // The keyboard moves through the documents as clicks do.
    connect(documents->dataset(), &db::Dataset::currentChanged, this, [this] {
        // Row changes that arrive while another control has the focus are passed over.
        if (mDocuments->hasFocus()) showCurrentDocumentLines();
    });
}

void HubForm::showLines(const QString& number)
{
    reopenWith(mLines, mLinesParam, number.isEmpty() ? NoRows : number);
}

void HubForm::showCurrentDocumentLines()
{
    db::Dataset* docs = mDocuments->dataset();
    // Without a current row the number is empty, which empties the lines. currentDocumentShown
    // runs even when the reopening failed.
    guarded([&] { showLines(docs->hasCurrentRow() ? docs->field(mNumberColumn).asString() : QString()); });
    currentDocumentShown();
}

void HubForm::tablesChanged(const QSet<QString>& tables)
{
    if (!isVisible()) return;
    for (const Panel& p : mPanels)
        if (p.reopener) p.reopener->tablesChanged(tables);
    // Of three notices in a burst, the first queues a refresh and the other two return here; the
    // panels above still hear all three.
    if (mFiguresPending || !tables.intersects(mFigureTables)) return;
    // Once the writer is done, and once for many notices.
    mFiguresPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before the refresh, so a notice that comes during it can queue another one.
            mFiguresPending = false;
            guarded([this] { refreshFigures(); });
        },
        Qt::QueuedConnection);
}

void HubForm::formClose()
{
    for (const Panel& p : mPanels) {
        // The dataset outlives this opening, so its filter is switched off and not left for the
        // next user of the list.
        if (p.list->isFiltered()) p.list->setFiltered(false);
        p.list->close();
    }
}

void HubForm::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, such as a restore after minimising, and must
    // not move the user's focus.
    Form::showEvent(event);
    // The one thing to do first is to choose the subject.
    if (mPicker && !event->spontaneous()) mPicker->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
