#pragma once
// The printed reference list: the rows of one reference list with the
// quantity and the stock each row keeps from when it was added, under the
// list's title and the print time, with the count and the two sums.

#include "app/reportform.h"
#include "inventory/references.h"

class TjthckreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit TjthckreportForm(QObject* parent = nullptr);
};

extern TjthckreportForm* jthckreportForm;

namespace inventory {
// 打印 of a page: the list as its dataset shows it; the preview, or nullptr.
TWolaPreview* PrintReference(ReferenceKind kind);
} // namespace inventory
