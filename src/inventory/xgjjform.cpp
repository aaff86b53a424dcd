#include "inventory/xgjjform.h"

#include "platform/db/dataset.h"
#include "platform/money.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/formkit.h"
#include "platform/ui/keyfilters.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TxgjjForm* xgjjForm = nullptr;

namespace {

// A cost keeps three places, as the moving average leaves it.
constexpr int CostPlaces = 3;

QLabel* blueValue(QWidget* parent, const char* name)
{
    QLabel* l = ui::kit::valueLabel(parent, name, 200);
    l->setStyleSheet(QStringLiteral("color: blue;"));
    return l;
}

} // namespace

TxgjjForm::TxgjjForm(QWidget* parent)
    : ui::EditDialog(QStringLiteral("修改商品成本价"), parent)
{
    setObjectName("xgjjForm");
    Label7 = blueValue(this, "Label7");
    Label8 = blueValue(this, "Label8");
    Label9 = blueValue(this, "Label9");
    Label10 = blueValue(this, "Label10");
    Label11 = blueValue(this, "Label11");
    addRow(QStringLiteral("商品编号："), Label7);
    addRow(QStringLiteral("商品名称："), Label8);
    addRow(QStringLiteral("单    位："), Label9);
    addRow(QStringLiteral("规格型号："), Label10);
    addRow(QStringLiteral("成本均价："), Label11);
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    CurrencyEdit1->setDecimals(CostPlaces);
    CurrencyEdit1->setAlignment(Qt::AlignLeft);
    addRow(QStringLiteral("新成本价："), CurrencyEdit1);
    addNote(QStringLiteral("（注意：因为成本均价是由软件累计计算得到，在计算销售利润时会\n"
                           "用到。所以，商品成本均价不建议经常手动修改。）"),
            true);
    setFixedWidth(412);
    FormCreate();
}

void TxgjjForm::FormCreate()
{
    CallerMode = inventory::StockListCaller::None;
    WarehouseName.clear();
}

bool TxgjjForm::save()
{
    // The box refuses what it does not take as it is typed; a text put there otherwise is refused here.
    const QString typed = CurrencyEdit1->text().trimmed();
    const std::optional<Money> cost = typed.isEmpty() ? Money() : Money::parse(typed);
    if (!cost) return refuse(ui::CurrencyEdit::refusal(typed), CurrencyEdit1);
    // No check of its own: zero and below are written as typed.
    inventory::SetCostPrice(Label7->text(), *cost);
    inventory::RereadStockList(CallerMode, WarehouseName);
    return true;
}

void TxgjjForm::keyPressEvent(QKeyEvent* event)
{
    // Enter in the price box goes on to 确定 and saves nothing; Enter on 确定 saves.
    if (ui::isEnterKeyCode(event->key()) && focusWidget() == CurrencyEdit1) {
        BitBtn1->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    ui::EditDialog::keyPressEvent(event);
}

namespace inventory {

bool CorrectCostPrice(const db::Dataset& list, StockListCaller caller, const QString& warehouse)
{
    TxgjjForm* f = xgjjForm;
    const db::Field cost = list.field("成本均价");
    f->Label7->setText(list.field("商品编号").asString());
    f->Label8->setText(list.field("商品名称").asString());
    f->Label9->setText(list.field("单位").asString());
    f->Label10->setText(list.field("规格型号").asString());
    f->Label11->setText(money::fixedText(cost.asFloat(), 2));
    f->CurrencyEdit1->setValue(cost.asMoney());
    f->CallerMode = caller;
    // The all-warehouse list leaves the warehouse as it was.
    if (caller == StockListCaller::Warehouse) f->WarehouseName = warehouse;
    return f->showModal() == QDialog::Accepted;
}

} // namespace inventory
