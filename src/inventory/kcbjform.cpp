/*
 * Runs the stock alarm window: an upper grid of alarm rows and a lower grid with the movements of
 * the goods in the current row. The grids show the shared datasets ADODS_kcbj and ADODS_kcbdmx,
 * which prepare readies before the window appears and formClose closes without a filter. Choosing
 * a warehouse, querying by name and changing a minimum each go back to the first alarm row and
 * rebuild the movements, so the lower grid keeps to the upper one.
 */
#include "inventory/kcbjform.h"

#include "basedata/goods.h"
#include "basedata/goodsfacts.h"
#include "inventory/datasets.h"
#include "inventory/jthckform.h"
#include "inventory/kcbjreportform.h"
#include "inventory/kcbjxgspform.h"
#include "inventory/stockalarm.h"
#include "inventory/stockmovement.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TkcbjForm* kcbjForm = nullptr;

using namespace ui::kit;

namespace {

// Kept as constants because the widths are handed to layOutGrid again after a list is reopened or
// rebuilt, not just when the grid is created.
const QList<int> AlarmWidths = {100, 172, 80, 100, 80, 100, 100, 100};
const QList<int> MovementWidths = {70, 80, 80, 110, 70, 70, 70, 70, 70, 70, 70};

} // namespace

TkcbjForm::TkcbjForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("kcbjForm");
    setWindowTitle(QStringLiteral("库存报警查询"));
    SpeedButton1 = button(this, "SpeedButton1", "修改商品");
    SpeedButton2 = button(this, "SpeedButton2", "打印");
    SpeedButton3 = button(this, "SpeedButton3", "进货参考");
    SpeedButton4 = button(this, "SpeedButton4", "退货参考");
    SpeedButton6 = button(this, "SpeedButton6", "退出");
    ComboBox1 = pickList(this, "ComboBox1", 120);
    Edit1 = edit(this, "Edit1", 160);
    BitBtn2 = button(this, "BitBtn2", "查询");
    DBGrid1 = grid(this, "DBGrid1", inventory::ADODS_kcbj(), AlarmWidths);
    Label2 = valueLabel(this, "Label2", 200);
    Label2->setStyleSheet(QStringLiteral("color: red;"));
    DateEdit1 = dateBox(this, "DateEdit1");
    DateEdit2 = dateBox(this, "DateEdit2");
    BitBtn1 = button(this, "BitBtn1", "查询");
    DBGrid2 = grid(this, "DBGrid2", inventory::ADODS_kcbdmx(), MovementWidths);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6}));
    layout->addLayout(row({caption(this, "当前仓库："), ComboBox1, caption(this, "输入商品名称进行查询："), Edit1, BitBtn2}));
    layout->addWidget(DBGrid1, 3);
    layout->addLayout(row({caption(this, "进货销售明细："), Label2, caption(this, "查询日期："), DateEdit1,
                           caption(this, "至"), DateEdit2, BitBtn1}));
    layout->addWidget(DBGrid2, 2);
    setFixedSize(860, 600);

    connect(SpeedButton1, &QPushButton::clicked, this, &TkcbjForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TkcbjForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, [] { inventory::OpenBuyReference(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [] { inventory::OpenReturnReference(); });
    connect(SpeedButton6, &QPushButton::clicked, this, &QDialog::reject);
    // The activated signal comes from a user's choice and not from changes made in code, so
    // filling the box in prepare does not set off a narrowing.
    connect(ComboBox1, &QComboBox::activated, this, &TkcbjForm::ComboBox1Change);
    connect(BitBtn2, &QPushButton::clicked, this, &TkcbjForm::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TkcbjForm::BitBtn1Click);
    // A click rebuilds the movements; moving through the rows with the keys does not.
    connect(DBGrid1, &ui::DBGrid::cellClicked, this, &TkcbjForm::DBGrid1CellClick);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TkcbjForm::DBGrid1DblClick);
}

bool TkcbjForm::prepare()
{
    ui::BusyCursor busy;
    return ui::guarded([&] {
        fillList(ComboBox1, QStringList{QStringLiteral("所有仓库")} + basedata::ListValues("仓库", "仓库名称"));
        Edit1->clear();
        const QDate today = QDate::currentDate();
        // The range runs from the first of the month to today: opened on 17 May, it covers 1 May
        // to 17 May.
        DateEdit1->setDate(QDate(today.year(), today.month(), 1));
        DateEdit2->setDate(today);
        Label2->clear();
        db::Dataset* alarms = inventory::ADODS_kcbj();
        // Closed first so that open reads the rows afresh. The filter goes because the boxes above
        // were just reset to every warehouse and no name, and the list has to agree with them.
        alarms->close();
        alarms->setFiltered(false);
        alarms->open();
        layOutGrid(DBGrid1, AlarmWidths);
        // No goods yet: the movement table emptied and its list open on nothing.
        inventory::RebuildTradeMovements({}, {}, {});
        layOutGrid(DBGrid2, MovementWidths);
    });
}

// The name in Label2 is cleared first and set only once the movements have been rebuilt, so a
// failed read leaves no goods name above the grid. Without a current row the goods code stays
// empty, which gives the empty list that prepare also asks for. The inner call needs its
// namespace: unqualified, the name would find this method, which takes no arguments.
void TkcbjForm::RebuildTradeMovements()
{
    ui::BusyCursor busy;
    Label2->clear();
    const db::Dataset* alarms = inventory::ADODS_kcbj();
    const bool any = alarms->hasCurrentRow();
    const QString goods = any ? alarms->field("商品编号").asString() : QString();
    ui::guarded([&] {
        inventory::RebuildTradeMovements(goods, DateEdit1->text(), DateEdit2->text());
        if (any) Label2->setText(alarms->field("商品名称").asString());
    });
    layOutGrid(DBGrid2, MovementWidths);
}

// An empty warehouse or name means no restriction on that side. The filter is set before the move
// to the first row, because the rebuild takes its goods from whichever row is current.
void TkcbjForm::narrow(const QString& warehouse, const QString& name)
{
    db::Dataset* alarms = inventory::ADODS_kcbj();
    ui::applyFilter(alarms, inventory::StockAlarmFilter(warehouse, name));
    alarms->first();
    RebuildTradeMovements();
}

// Index 0 is the entry for every warehouse and reaches narrow as an empty string, as does an empty
// selection at -1; from index 1 on, the entry's own text is the filter.
void TkcbjForm::ComboBox1Change()
{
    // A warehouse chosen shows its rows of every name, whatever the name box holds.
    narrow(ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString(), {});
}

void TkcbjForm::BitBtn2Click()
{
    narrow(ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString(), Edit1->text());
}

void TkcbjForm::SpeedButton1Click()
{
    db::Dataset* alarms = inventory::ADODS_kcbj();
    if (!alarms->hasCurrentRow()) return;
    std::optional<basedata::GoodsFacts> goods;
    // Two different outcomes stop here: the lookup failed inside the guard, or it ran and found no
    // goods for the number.
    if (!ui::guarded([&] { goods = basedata::FindGoods(alarms->field("商品编号").asString()); }) || !goods) return;
    // The dialog stores the new minimum itself before it returns true, so all that is left here is
    // to reread the list. When it is cancelled, the list and its current row stay as they were.
    if (!kcbjxgspForm->open(*goods, alarms->field("当前库存").asString(), alarms->field("最低库存").asString()))
        return;
    // The list read again under its filter: a goods whose minimum rose above its stock enters it, others leave.
    ui::guarded([&] {
        alarms->close();
        alarms->open();
        layOutGrid(DBGrid1, AlarmWidths);
    });
    alarms->first();
    RebuildTradeMovements();
}

void TkcbjForm::SpeedButton2Click()
{
    inventory::PrintStockAlarms();
}

void TkcbjForm::formClose()
{
    // The datasets are shared and outlive the closing of the window, so a filter left on here
    // would still be set for the next use of them.
    for (db::Dataset* list : {inventory::ADODS_kcbj(), inventory::ADODS_kcbdmx()}) {
        list->setFiltered(false);
        list->close();
    }
}

namespace inventory {

void OpenStockAlarm()
{
    if (kcbjForm->prepare()) kcbjForm->showModal();
}

} // namespace inventory
