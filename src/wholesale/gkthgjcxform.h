#pragma once
// 查找 of the sales queries: a customer text (with the member picker
// beside it), a date range of its own, a warehouse and an operator. 确定
// reopens the documents of the query it was opened for for the dialog's
// dates, narrowed by every criterion that applies; the query's own date
// boxes stay.

#include "platform/ui/findform.h"

#include <QPointer>

class QComboBox;

namespace ui {
class DateEdit;
class ThreeViewQuery;
}

class TgkthgjcxForm : public ui::FindForm {
    Q_OBJECT
public:
    // The query the dialog serves.
    enum class Caller { None = 0, ReturnQuery = 1, DocumentQuery = 2 };

    explicit TgkthgjcxForm(QWidget* parent = nullptr);

    Caller CallerMode = Caller::None;

    QLineEdit* Edit1;          // 客户名称
    QPushButton* SpeedButton1; // the member picker
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QComboBox* ComboBox1;      // 仓库名称
    QComboBox* ComboBox2;      // 操作员

    // Prepares the dialog for a query (every warehouse and operator listed,
    // the criteria cleared, the last 30 days) and shows it.
    int openFor(ui::ThreeViewQuery* query, Caller mode);

public slots:
    void SpeedButton1Click();

protected:
    bool save() override;

private:
    QPointer<ui::ThreeViewQuery> mQuery;   // a hosted page may go before the dialog
};

extern TgkthgjcxForm* gkthgjcxForm;
