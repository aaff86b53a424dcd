#pragma once
// 查找 of the salesman sales statistics: a customer text (with the member
// picker beside it), a warehouse, a salesman and a kind. 确定 narrows the
// documents and all lines of the last 查询 by every choice that applies,
// replacing the filter 查询 set; the summary and its lines stay.

#include "platform/ui/findform.h"

#include <QPointer>

class QComboBox;
class TywyxsmxPage;

class TywyxscxForm : public ui::FindForm {
    Q_OBJECT
public:
    explicit TywyxscxForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;           // 客户名称
    QPushButton* SpeedButton9;  // the member picker
    QComboBox* ComboBox1;       // 仓库名称
    QComboBox* ComboBox2;       // 业务员
    QComboBox* ComboBox3;       // 单据类型

    // Prepares the dialog for the page (every warehouse and employee listed,
    // every choice on all, the customer empty) and shows it.
    int openFor(TywyxsmxPage* page);

public slots:
    void SpeedButton9Click();

protected:
    bool save() override;

private:
    QPointer<TywyxsmxPage> mPage;
};

extern TywyxscxForm* ywyxscxForm;
