/*
 * Builds the rows of a find dialog and turns what was entered into a filter. Each contains box and
 * each list is recorded with its column in mContains or mChoices, and clearCriteria() and
 * findFilter() walk these two lists, so a box added by plain addRow() takes no part. The date
 * range stays outside the filter: callers read it through fromDate() and toDate(), after
 * datesValid().
 */
#include "platform/ui/findform.h"

#include "platform/db/filter.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

FindForm::FindForm(const QString& caption, QWidget* parent)
    : EditDialog(caption, parent)
{
    setEnterMovesFocus(true);
}

QLineEdit* FindForm::addContains(const QString& label, const QString& objectName, const QString& column,
                                 QPushButton* button)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    if (button) {
        // A grid row takes one widget, so the box and its button share a holder. The box itself is
        // recorded and returned, since its text is the criterion.
        auto* holder = new QWidget(this);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(box, 1);
        row->addWidget(button);
        addRow(label, holder);
    } else {
        addRow(label, box);
    }
    mContains.append({box, column});
    return box;
}

void FindForm::addDateRange(const QString& label, const QString& fromName, const QString& toName)
{
    // There is one pair of date boxes per dialog, and both are set together; that is why other
    // methods test mFrom alone before using mTo.
    mFrom = kit::dateBox(this, fromName.toLatin1().constData());
    mTo = kit::dateBox(this, toName.toLatin1().constData());
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mFrom);
    row->addWidget(new QLabel(QStringLiteral("至"), holder));
    row->addWidget(mTo);
    row->addStretch(1);
    addRow(label, holder);
}

QComboBox* FindForm::addChoice(const QString& label, const QString& objectName, const QString& column)
{
    QComboBox* box = kit::pickList(this, objectName.toLatin1().constData(), 140);
    addRow(label, box);
    mChoices.append({box, column});
    return box;
}

void FindForm::fillChoice(QComboBox* box, const QString& allText, const QStringList& values)
{
    // allText must be item 0, because findFilter() takes index 0 as no restriction.
    kit::fillList(box, QStringList{allText} + values);
}

QDate FindForm::fromDate() const
{
    // Without a date row the result is an invalid QDate.
    return mFrom ? mFrom->date() : QDate();
}

QDate FindForm::toDate() const
{
    return mTo ? mTo->date() : QDate();
}

void FindForm::clearCriteria()
{
    for (const Contains& c : mContains) c.box->clear();
    // A list with no items yet gets -1, which findFilter() also ignores.
    for (const Choice& c : mChoices) c.box->setCurrentIndex(c.box->count() > 0 ? 0 : -1);
    if (mFrom) {
        const QDate today = QDate::currentDate();
        // On 31 January the range becomes 1 January to 31 January.
        mFrom->setDate(today.addDays(-30));
        mTo->setDate(today);
    }
}

void FindForm::setContainsColumn(QLineEdit* box, const QString& column)
{
    // Only the stored column changes, so the next findFilter() uses it; a box that was not added
    // by addContains() changes nothing.
    for (Contains& c : mContains)
        if (c.box == box) c.column = column;
}

db::Filter FindForm::findFilter() const
{
    db::Filter f(db::Filter::Join::And);
    for (const Contains& c : mContains) {
        const QString text = c.box->text().trimmed();
        // A box holding only spaces is empty after trimming and adds no condition.
        if (!text.isEmpty()) f.contains(c.column, text);
    }
    for (const Choice& c : mChoices)
        if (c.box->currentIndex() > 0) f.equals(c.column, c.box->currentText());
    return f;
}

bool FindForm::datesValid() const
{
    // A dialog without a date range has nothing to check and passes.
    return !mFrom || kit::queryDatesValid(mFrom, mTo);
}

} // namespace ui
