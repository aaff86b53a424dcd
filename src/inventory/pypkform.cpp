/*
 * Shows the goods a stocktaking left out in a modal window and prints them. ShowUncountedGoods
 * rebuilds the rows and then calls showList, which reopens the dataset. Grid and print share that
 * dataset, and closing the window closes it.
 */
#include "inventory/pypkform.h"

#include "inventory/datasets.h"
#include "inventory/pypkreportform.h"
#include "inventory/stocktaking.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TpypkForm* pypkForm = nullptr;

namespace {

const QList<int> Widths = {80, 140, 80, 100, 80, 80, 80};

} // namespace

TpypkForm::TpypkForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("pypkForm");
    setWindowTitle(QStringLiteral("盘盈盘亏"));
    auto* group = new QGroupBox(QStringLiteral("未盘商品列表"), this);
    DBGrid1 = ui::kit::grid(group, "DBGrid1", inventory::ADODS_wpsp());
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(DBGrid1);
    BitBtn1 = ui::kit::button(this, "BitBtn1", "打印");
    BitBtn2 = ui::kit::button(this, "BitBtn2", "返回");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2}));
    resize(720, 460);

    connect(BitBtn1, &QPushButton::clicked, this, &TpypkForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TpypkForm::BitBtn2Click);
}

void TpypkForm::showList()
{
    db::Dataset* rows = inventory::ADODS_wpsp();
    // Closed before it is opened, so that the rows of the latest build are read and not those of
    // an earlier showing.
    rows->close();
    rows->open();
    ui::kit::layOutGrid(DBGrid1, Widths);
    showModal();
}

void TpypkForm::BitBtn1Click()
{
    pypkreportForm->guardedPreview([] { pypkreportForm->fill(inventory::ADODS_wpsp()); });
}

void TpypkForm::BitBtn2Click()
{
    close();
}

void TpypkForm::formClose()
{
    inventory::ADODS_wpsp()->close();
}

namespace inventory {

void ShowUncountedGoods(const QString& number)
{
    bool built = false;
    {
        // The inner block ends the busy cursor before the modal window opens; otherwise it would
        // last as long as the window does.
        ui::BusyCursor busy;
        built = ui::guarded([&] { BuildUncountedGoods(number); });
    }
    // A build that throws leaves built false, and no list is shown. The showing has a guard of its
    // own, since reopening the dataset can fail too.
    if (built) ui::guarded([] { pypkForm->showList(); });
}

} // namespace inventory
