#pragma once
// The tab "退货查询" of the purchase return window: the saved returns of a
// range as documents, a goods summary and lines, every figure turned back
// to positive; 高级查询 narrows the returns through the find dialog,
// 查看单据 and a double click re-print a return, 退出 closes the lists and
// asks the window to close.

#include "platform/ui/returnquerytab.h"

namespace purchasing {

class ReturnQueryPage : public ui::ReturnQueryTab {
    Q_OBJECT
public:
    explicit ReturnQueryPage(QWidget* parent = nullptr);

protected:
    void openFind() override;
    void printDocument(const QString& number) override;
};

} // namespace purchasing
