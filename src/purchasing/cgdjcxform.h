#pragma once
// 采购单据查询: the saved purchase receipts of a range as documents, a goods
// summary and lines; 详细查找 narrows the documents through the find
// dialog, 查看单据 and a double click re-print a receipt, 打印 prints the
// selected view's list, 整单退货 starts the return of the current row's
// whole receipt. Opened from the main window, or from the return window to
// pick the receipt to return.

#include "platform/ui/documentqueryform.h"

class TcgdjcxForm : public ui::DocumentQueryForm {
    Q_OBJECT
public:
    explicit TcgdjcxForm(QWidget* parent = nullptr);

protected:
    void openFind() override;
};

extern TcgdjcxForm* cgdjcxForm;

namespace purchasing {
// Prepares the purchase document query for a caller (1 the return window,
// 2 the main window) and shows it modally; the caller checks any right first.
void OpenPurchaseDocumentQuery(int callerMode);
} // namespace purchasing
