/*
 * Builds a dialog of two shown-only labels and one name box, and filters a pair of lists from
 * them. openFor fills the labels and keeps the calling tab in CallerMode, then runs the dialog
 * modally. save reads both back, so the supplier label is also the filter's input.
 */
#include "purchasing/wlzwghsgjcxform.h"

#include "platform/db/dataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "purchasing/supplieraccounts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TwlzwghsgjcxForm* wlzwghsgjcxForm = nullptr;

namespace {
QLabel* redLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: red;"));
    return l;
}
} // namespace

TwlzwghsgjcxForm::TwlzwghsgjcxForm(QWidget* parent)
    : ui::FindForm(QStringLiteral("供货商高级查询"), parent)
{
    setObjectName("wlzwghsgjcxForm");
    addNote(QStringLiteral("以下是您选择的查询条件："));
    Label6 = redLabel(this, "Label6");
    addRow(QStringLiteral("查询时间："), Label6);
    Label7 = redLabel(this, "Label7");
    addRow(QStringLiteral("供货商名称："), Label7);
    Edit1 = addEdit(QStringLiteral("商品名称："), "Edit1");
    addNote(QStringLiteral("请在下面输入您要查询的商品名称："));
    BitBtn1->setText(QStringLiteral("查询"));
}

// The name box is cleared first, so a name typed for one tab does not carry over to the next call.
int TwlzwghsgjcxForm::openFor(Caller mode, const QString& range, const QString& supplier)
{
    Edit1->clear();
    Label6->setText(range);
    Label7->setText(supplier);
    CallerMode = mode;
    setWindowTitle(mode == Caller::Supply ? QStringLiteral("供货情况高级查询") : QStringLiteral("退货情况高级查询"));
    return showModal();
}

bool TwlzwghsgjcxForm::save()
{
    db::Dataset *summary = nullptr, *flow = nullptr;
    if (CallerMode == Caller::Supply) {
        summary = purchasing::SupplySummary();
        flow = purchasing::SupplyLines();
    } else if (CallerMode == Caller::Returns) {
        summary = purchasing::ReturnSummary();
        flow = purchasing::ReturnLines();
    } else {
        // With no tab set there is nothing to filter, and this still counts as success.
        return true;
    }
    // The supplier's column is 供货商 in the summary but 供货商名称 in the flow, hence two filters.
    ui::applyFilter(summary, purchasing::goodsFilter(QStringLiteral("供货商"), Label7->text(), Edit1->text()));
    ui::applyFilter(flow, purchasing::goodsFilter(QStringLiteral("供货商名称"), Label7->text(), Edit1->text()));
    return true;
}
