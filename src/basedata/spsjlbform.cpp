/*
 * Shows the sale prices of a goods in a grid where one can be edited or chosen. ChooseSalePrice
 * copies the caller's list into Prices, shows the window and copies the list back afterwards.
 * Prices holds the data and mList only displays it; the row number links the two, so the grid must
 * keep the order of Prices.
 */
#include "basedata/spsjlbform.h"

#include "app/vekoraldmform.h"
#include "basedata/spsjxgform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TspsjlbForm* spsjlbForm = nullptr;

// The dataset takes its connection from the data module, which must therefore exist before this
// window is built. As a child of the form it is deleted with it.
TspsjlbForm::TspsjlbForm(QWidget* parent)
    : ui::Form(parent), mList(new db::Dataset(vekoralDMForm->mainADOC, "ADOQ_spsjlb", {}, this))
{
    setObjectName("spsjlbForm");
    setWindowTitle(QStringLiteral("商品售价列表"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    SpeedButton1 = ui::makeButton(this, "SpeedButton1", QStringLiteral("修改"));
    SpeedButton2 = ui::makeButton(this, "SpeedButton2", QStringLiteral("确定"));
    SpeedButton3 = ui::makeButton(this, "SpeedButton3", QStringLiteral("退出"));
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(mList);
    DBGrid1->installEventFilter(this);
    layout->addWidget(DBGrid1, 1);
    setFixedSize(290, 220);

    connect(SpeedButton1, &QPushButton::clicked, this, &TspsjlbForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TspsjlbForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TspsjlbForm::SpeedButton3Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TspsjlbForm::SpeedButton2Click);
}

bool TspsjlbForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a row is 确定, as a double click.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton2Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void TspsjlbForm::ShowPriceRows()
{
    // Refilling the list loses the cursor, so its row is kept and restored: after an edit in row 2
    // the cursor is back on row 2. The first display starts at row 0, and qMax turns a negative
    // row into 0.
    const int row = mList->isOpen() ? mList->recNo() : 0;
    basedata::OpenSalePriceList(mList, Prices);
    mList->moveTo(qMax(0, row));
    DBGrid1->setColumnWidths({0, 120, 120});
}

void TspsjlbForm::SpeedButton1Click()
{
    if (!mList->isOpen() || mList->isEmpty()) return;
    const int row = mList->recNo();
    // The dataset row is used directly as an index into Prices, so it is checked against both
    // ends.
    if (row < 0 || row >= Prices.size()) return;
    if (!basedata::EditSalePrice(Prices[row])) return;
    // The new price is already in Prices; this only rebuilds the display from it.
    ui::guarded([this] { ShowPriceRows(); });
}

void TspsjlbForm::SpeedButton2Click()
{
    if (!mList->isOpen() || mList->isEmpty()) return;
    // Read before the list is closed below, while there still is a current row.
    const int row = mList->recNo();
    // For another caller ChosenPrice stays empty, so 确定 merely closes the window.
    if (CallerMode == basedata::PriceListCaller::GoodsEditor && row >= 0 && row < Prices.size())
        ChosenPrice = Prices[row].price;
    mList->close();
    accept();
}

void TspsjlbForm::SpeedButton3Click()
{
    reject();
}

void TspsjlbForm::formClose()
{
    mList->close();
}

namespace basedata {

std::optional<Money> ChooseSalePrice(QList<SalePrice>& prices, PriceListCaller caller)
{
    TspsjlbForm* f = spsjlbForm;
    f->Prices = prices;
    f->CallerMode = caller;
    // Without the reset, leaving with 退出 would return the price chosen in an earlier opening.
    f->ChosenPrice.reset();
    f->ShowPriceRows();
    f->showModal();
    // Copied back whichever way the window was closed: 退出 drops the choice but not the prices
    // already edited.
    prices = f->Prices;
    return f->ChosenPrice;
}

} // namespace basedata
