/*
 * Makes the named controls of the member windows and tends their lists and date boxes. Controls
 * belong to the parent given, while a row's layout gets its owner only when the caller adds it to
 * another layout. Once a grid's dataset is open, layOutGrid sets the planned widths and then
 * widens what the font needs. searchList and queryDatesValid turn what was typed into a filter or
 * a refusal.
 */
#include "members/formparts.h"

#include "platform/db/dataset.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/listform.h"
#include "platform/ui/messages.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace members::kit {

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return ui::makeButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption));
}

QLineEdit* edit(QWidget* parent, const char* name, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Width 0, the default, leaves the size to the layout.
    if (width) e->setFixedWidth(width);
    return e;
}

ui::DateEdit* dateBox(QWidget* parent, const char* name)
{
    auto* d = new ui::DateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setFixedWidth(110);
    return d;
}

ui::DBGrid* grid(QWidget* parent, const char* name, db::Dataset* dataset)
{
    auto* g = new ui::DBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataset(dataset);
    return g;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets) r->addWidget(w);
    r->addStretch();
    return r;
}

void layOutGrid(ui::DBGrid* grid, const QList<int>& widths)
{
    grid->setColumnWidths(widths);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    fitDatesAndPhones(grid);
}

void fitDatesAndPhones(ui::DBGrid* grid)
{
    db::Dataset* ds = grid->dataset();
    // Field names and values come from the dataset, so a grid without an open one is left as it
    // is.
    if (!ds || !ds->isOpen()) return;
    const QFontMetrics fm(grid->font());
    for (int c = 0; c < ds->fieldCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const QString name = ds->fieldName(c);
        QString sample;
        if (name.contains(QStringLiteral("电话"))) {
            sample = QStringLiteral("13800138000");
        } else if (name.contains(QStringLiteral("日期")) || name.contains(QStringLiteral("时间"))) {
            // A date, or a date and time where the list holds those.
            const bool withTime = ds->recordCount() > 0 && db::displayText(ds->value(0, c)).size() > 10;
            // The first row decides for the whole column: "2025-01-02" has 10 characters, so a
            // longer text is taken to hold a time; an empty list gets the date-only sample.
            sample = withTime ? QStringLiteral("2025-01-02 10:11:12") : QStringLiteral("2025-01-02");
        } else {
            continue;
        }
        const int needed = fm.horizontalAdvance(sample) + 12;
        // Only widens: with 82 needed, a column of 70 becomes 82 and one of 100 stays.
        if (grid->columnWidth(c) < needed) grid->setColumnWidth(c, needed);
    }
}

void searchList(db::Dataset* list, const QStringList& columns, const QString& typed)
{
    const QString text = typed.trimmed();
    ui::applyFilter(list, text.isEmpty() ? db::Filter() : db::Filter::search(columns, text));
}

bool queryDatesValid(ui::DateEdit* from, ui::DateEdit* to)
{
    // Stops at the first wrong box, from before to, so at most one message appears. The order of
    // the two dates is not compared.
    for (ui::DateEdit* d : {from, to}) {
        if (d->date().isValid()) continue;
        ui::showError(QStringLiteral("查询日期不是有效的日期！"));
        d->setFocus(Qt::OtherFocusReason);
        d->selectAll();
        return false;
    }
    return true;
}

} // namespace members::kit
