#pragma once
// The number label of a document window: "单号：" and the coming number.

#include "basedata/numbering.h"

class QLabel;

namespace basedata {

void ShowDocumentNumber(QLabel* label, DocumentKind kind, const QDate& date);

} // namespace basedata
