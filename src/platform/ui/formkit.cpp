/*
 * Makes the controls the windows are built from and holds the small list and grid routines they
 * share. The makers give each control its parent, which owns it, and most also set an object name
 * by which it can be found. The rest work on finished controls: searchList() narrows a dataset
 * through applyFilter(), layOutGrid() sets column widths and lets fitDatesAndPhones() widen some
 * of them, and queryDatesValid() checks a pair of date boxes before a query.
 */
#include "platform/ui/formkit.h"

#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a box could
    // then press one. Form handles Enter itself.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    // The layout has no parent; the caller must add it to another layout or set it on a widget.
    // The leading stretch pushes the buttons to the right and counts as item 0.
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

QLineEdit* addEditRow(QGridLayout* grid, int row, const QString& label, const QString& objectName, QWidget* parent,
                      bool password)
{
    grid->addWidget(new QLabel(label, parent), row, 0);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    if (password) edit->setEchoMode(QLineEdit::Password);
    grid->addWidget(edit, row, 1);
    return edit;
}

void applyFilter(db::Dataset* list, const db::Filter& filter)
{
    // An empty filter means all rows: filtering is switched off if it was on, and setFilter() is
    // not called.
    if (filter.isEmpty()) {
        if (list->isFiltered()) list->setFiltered(false);
        return;
    }
    // A filtered list passes over its rows when the filter is set; an unfiltered one when it is switched on.
    list->setFilter(filter);
    // Switched on only after the new filter is in place, so the rows are not first picked by an
    // earlier one.
    if (!list->isFiltered()) list->setFiltered(true);
}

namespace kit {


QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    // Captions are read as UTF-8 because they hold Chinese text; object names are plain Latin-1.
    return makeButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption));
}

QRadioButton* radio(QWidget* parent, const char* name, const char* caption)
{
    auto* r = new QRadioButton(QString::fromUtf8(caption), parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

QPushButton* pickerButton(QWidget* parent, const char* name)
{
    QPushButton* b = button(parent, name, "…");
    b->setFixedWidth(26);
    return b;
}

QLineEdit* edit(QWidget* parent, const char* name, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // A width of 0 leaves the size to the layout.
    if (width) e->setFixedWidth(width);
    return e;
}

DateEdit* dateBox(QWidget* parent, const char* name, int width)
{
    auto* d = new DateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    if (width) d->setFixedWidth(width);
    return d;
}

QLabel* caption(QWidget* parent, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QComboBox* pickList(QWidget* parent, const char* name, int minWidth)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    if (minWidth) c->setMinimumWidth(minWidth);
    return c;
}

void fillList(QComboBox* box, const QStringList& values)
{
    box->clear();
    box->addItems(values);
    // An empty list ends at -1, for which chosen() returns an empty string.
    box->setCurrentIndex(values.isEmpty() ? -1 : 0);
}

QString chosen(const QComboBox* box)
{
    // The trimmed text is returned, so it can differ from the item's own text where that has outer
    // spaces.
    return box->currentIndex() < 0 ? QString() : box->currentText().trimmed();
}

DBGrid* grid(QWidget* parent, const char* name, db::Dataset* dataset, const QList<int>& widths)
{
    auto* g = new DBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataset(dataset);
    // Empty widths leave the columns as the grid has them.
    if (!widths.isEmpty()) g->setColumnWidths(widths);
    return g;
}

QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    // Tab leaves the memo instead of typing a tab character into it.
    m->setTabChangesFocus(true);
    return m;
}

QLabel* valueLabel(QWidget* parent, const char* name, int minWidth)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    if (minWidth) l->setMinimumWidth(minWidth);
    // Lets the user select the shown value with the mouse and copy it.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets) r->addWidget(w);
    // The stretch at the end keeps the widgets together on the left, the reverse of buttonRow().
    r->addStretch();
    return r;
}

void layOutGrid(DBGrid* grid, const QList<int>& widths)
{
    grid->setColumnWidths(widths);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Must follow setColumnWidths(): the fit only widens, and widths set after it would undo it.
    fitDatesAndPhones(grid);
}

void fitDatesAndPhones(DBGrid* grid)
{
    db::Dataset* ds = grid->dataset();
    // The columns are read from the dataset, so without an open one there is nothing to fit.
    if (!ds || !ds->isOpen()) return;
    const QFontMetrics fm(grid->font());
    for (int c = 0; c < ds->fieldCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const QString name = ds->fieldName(c);
        QString sample;
        // Columns are recognised by words in their field names. The phone test comes first, so a
        // name that matches both kinds gets the phone width.
        if (name.contains(QStringLiteral("电话"))) {
            sample = QStringLiteral("13800138000");
        } else if (name.contains(QStringLiteral("日期")) || name.contains(QStringLiteral("时间"))) {
            // A date, or a date and time where the list holds those.
            const bool withTime = !ds->isEmpty() && db::displayText(ds->value(0, c)).size() > 10;
            // The first row decides for the whole column: a plain date has 10 characters and one
            // with a time has 19. An empty list gets the date width.
            sample = withTime ? QStringLiteral("2025-01-02 10:11:12") : QStringLiteral("2025-01-02");
        } else {
            continue;
        }
        const int needed = fm.horizontalAdvance(sample) + 12;
        // Only narrow columns change. If the sample measures 70 pixels, 82 are needed: a column of
        // 60 grows to 82 and one of 100 stays.
        if (grid->columnWidth(c) < needed) grid->setColumnWidth(c, needed);
    }
}

void searchList(db::Dataset* list, const QStringList& columns, const QString& typed)
{
    const QString text = typed.trimmed();
    // Blank input gives an empty filter, which applyFilter() turns into showing all rows again.
    applyFilter(list, text.isEmpty() ? db::Filter() : db::Filter::search(columns, text));
}

bool queryDatesValid(DateEdit* from, DateEdit* to)
{
    // Checked in the order from, to, stopping at the first invalid one, so the user gets one
    // message even when both are wrong.
    for (DateEdit* d : {from, to}) {
        if (d->date().isValid()) continue;
        showError(QStringLiteral("查询日期不是有效的日期！"));
        // The focus moves after the message, so that the user returns to the wrong box, and
        // selectAll() lets new typing replace its content.
        d->setFocus(Qt::OtherFocusReason);
        d->selectAll();
        return false;
    }
    return true;
}

} // namespace kit

} // namespace ui
