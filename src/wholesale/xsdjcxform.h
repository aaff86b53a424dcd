#pragma once
// 销售单据查询: the saved sales, the till's and the wholesale ones, of a
// range as documents, a goods summary and lines with their profit; 详细查找
// narrows the documents through the find dialog, 查看单据 and a double click
// re-print a sale, 打印 prints the selected view's list, 整单退货 starts the
// return of the current row's whole sale. Opened from the main window, or
// from the customer return window to pick the sale to return.

#include "platform/ui/documentqueryform.h"

class TxsdjcxForm : public ui::DocumentQueryForm {
    Q_OBJECT
public:
    explicit TxsdjcxForm(QWidget* parent = nullptr);

protected:
    void openFind() override;
};

extern TxsdjcxForm* xsdjcxForm;

namespace wholesale {
// Prepares the sales document query for a caller (1 the return window, 2
// the main window) and shows it modally; the caller checks any right first.
void OpenSalesDocumentQuery(int callerMode);
} // namespace wholesale
