#pragma once
// 查询 of the purchase statistics: a supplier text (with the supplier picker
// beside it), a warehouse, a salesman and a kind of document. 确定 narrows
// the lists the last 统计 opened, in place, replacing 统计's own filter:
// from the salesman window its documents (with the current document shown
// afresh) and the lines, from the goods window the lines only.

#include "platform/ui/findform.h"

#include <QPointer>

class QComboBox;

namespace ui {
class ThreeViewQuery;
}

class TywycgcxForm : public ui::FindForm {
    Q_OBJECT
public:
    // Which lists 确定 narrows.
    enum class Caller { None = 0, SalesmanStatistics = 1, GoodsStatistics = 2 };

    explicit TywycgcxForm(QWidget* parent = nullptr);

    Caller CallerMode = Caller::None;

    QLineEdit* Edit1;           // 供货商
    QPushButton* SpeedButton9;  // the supplier picker
    QComboBox* ComboBox1;       // 仓库
    QComboBox* ComboBox2;       // 业务员
    QComboBox* ComboBox3;       // 单据

    // The boxes refilled (every warehouse and employee), every condition
    // cleared, then the dialog shown for the caller; `documents` is the
    // salesman window's query, whose documents it narrows with mode 1.
    int openFor(Caller mode, ui::ThreeViewQuery* documents = nullptr);

public slots:
    void SpeedButton9Click();

protected:
    bool save() override;

private:
    QPointer<ui::ThreeViewQuery> mDocuments;
};

extern TywycgcxForm* ywycgcxForm;
