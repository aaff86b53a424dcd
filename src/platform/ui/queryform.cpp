/*
 * Collects up to four texts and applies them to the list as one filter when the dialog is saved.
 */
#include "platform/ui/queryform.h"

#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/formkit.h"

#include <QLineEdit>

namespace ui {

QueryForm::QueryForm(const QString& caption, const QStringList& captions, const QStringList& columns,
                     db::Dataset* list, QWidget* parent)
    : EditDialog(caption, parent), mColumns(columns), mList(list)
{
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    // QStringList::value gives an empty string past the end, so fewer than four captions are
    // allowed.
    for (int i = 0; i < 4; ++i) *edits[i] = addEdit(captions.value(i), QStringLiteral("Edit%1").arg(i + 1));
    setBoxWidth(16);
}

int QueryForm::openQuery()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
    return showModal();
}

db::Filter QueryForm::queryFilter(const QStringList& columns, const QStringList& typed)
{
    db::Filter f(db::Filter::Join::And);
    // Stops at the shorter list: with two columns, the texts of the third and fourth boxes are
    // ignored.
    for (int i = 0; i < columns.size() && i < typed.size(); ++i) {
        const QString text = typed[i].trimmed();
        if (!text.isEmpty()) f.contains(columns[i], text);
    }
    return f;
}

bool QueryForm::save()
{
    applyFilter(mList, queryFilter(mColumns, {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}));
    return true;
}

} // namespace ui
