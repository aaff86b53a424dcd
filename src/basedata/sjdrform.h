#pragma once
// 数据导入 of document lines: the rows of a workbook appended to the line
// buffer of the purchase receipt, the wholesale sale or the transfer being
// entered. The window that opens it gets the new total back from the opener
// function.

#include "basedata/lineimport.h"
#include "platform/money.h"
#include "platform/ui/form.h"

#include <optional>

class QLineEdit;
class QPushButton;

class TsjdrForm : public ui::Form {
    Q_OBJECT
public:
    explicit TsjdrForm(QWidget* parent = nullptr);

    basedata::ImportKind ImportKind = basedata::ImportKind::Purchase;
    int NextLineNo = 0;      // [序号] of the next imported line
    Money ImportTotal;       // the document's total, with the imported amounts after 导入

    QLineEdit* Edit1;        // 导入文件
    QPushButton* BitBtn2;    // 选择文件
    QPushButton* BitBtn1;    // 导入
    QPushButton* BitBtn3;    // 取消

public slots:
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn3Click();
};

extern TsjdrForm* sjdrForm;

namespace basedata {

// The document windows' 数据导入: the window with the caption of the kind
// ("进货单导入", "销售单导入", "调拨单导入"), the file box emptied, lines
// numbered from nextLineNo and amounts added to total. Returns the new total
// for the opener's two total boxes when lines were imported for a purchase
// or a sale (also when the file held headings only); nothing when the
// operator cancelled, and always nothing for a transfer, which has no total.
// The kind's buffer dataset, when open, shows the new lines.
std::optional<Money> OpenLineImport(ImportKind kind, int nextLineNo, Money total);

} // namespace basedata
