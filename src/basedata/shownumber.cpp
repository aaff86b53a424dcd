/*
 * Puts the number caption for a document kind and date on the caller's label.
 */
#include "basedata/shownumber.h"

#include <QLabel>

namespace basedata {

void ShowDocumentNumber(QLabel* label, DocumentKind kind, const QDate& date)
{
    label->setText(DocumentNumberCaption(kind, date));
}

} // namespace basedata
