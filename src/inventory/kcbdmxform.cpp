/*
 * Shows one goods' stock movements over a period above its stock by warehouse, and reprints the
 * document behind a movement. ShowStockMovements calls prepare, which loads both datasets and
 * keeps the goods code, and shows the window only if that succeeded. BitBtn1Click rebuilds the
 * movement list for the same goods with other dates or another warehouse, while the popup menu
 * filters the list by document kind. ReprintMovementDocument works from a document number alone
 * and passes it to the report of its kind. formClose closes both shared datasets.
 */
#include "inventory/kcbdmxform.h"

#include "basedata/goods.h"
#include "inventory/bsbyreportform.h"
#include "inventory/cfkbreportform.h"
#include "inventory/datasets.h"
#include "inventory/lltlreportform.h"
#include "inventory/stockmovement.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "purchasing/cgjhreportform.h"
#include "wholesale/spxsreportform.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TkcbdmxForm* kcbdmxForm = nullptr;

using inventory::MovementDocument;
using namespace ui::kit;

namespace {

// Widths apply by position, so they must follow the column order of the two datasets.
const QList<int> MovementWidths = {70, 80, 60, 90, 60, 60, 60, 60, 70, 60, 60};
const QList<int> StockWidths = {100, 172, 100, 100, 80, 100, 80};

} // namespace

TkcbdmxForm::TkcbdmxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("kcbdmxForm");
    SpeedButton1 = button(this, "SpeedButton1", "单据过滤");
    SpeedButton2 = button(this, "SpeedButton2", "查看单据");
    SpeedButton4 = button(this, "SpeedButton4", "退出");
    DateEdit1 = dateBox(this, "DateEdit1");
    DateEdit2 = dateBox(this, "DateEdit2");
    ComboBox1 = pickList(this, "ComboBox1", 120);
    BitBtn1 = button(this, "BitBtn1", "查询");
    DBGrid1 = grid(this, "DBGrid1", inventory::ADODS_kcbdmx(), MovementWidths);
    DBGrid2 = grid(this, "DBGrid2", inventory::ADOQ_ckkcmx(), StockWidths);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Each item keeps the documents of one kind; 所有单据 every row.
    const std::pair<QAction**, std::optional<MovementDocument>> items[] = {
        {&N1, std::nullopt},
        {&N2, MovementDocument::Receipt},
        {&N3, MovementDocument::PurchaseReturn},
        {&N4, MovementDocument::Sale},
        {&N5, MovementDocument::CustomerReturn},
        {&N6, MovementDocument::Transfer},
        {&N7, MovementDocument::Loss},
        {&N8, MovementDocument::Overflow},
        {&N9, MovementDocument::Split},
        {&N10, MovementDocument::Bundle}};
    // Runs parallel to items above: a new kind needs its entry at the same place in both arrays.
    const char* captions[] = {"所有单据",   "进货入库单", "退货出库单", "销售出库单", "销售退货单",
                              "库存调拨单", "商品报损单", "商品报溢单", "商品拆分单", "商品捆绑单"};
    // n is read for the caption before ++n names the action, so captions[0] belongs to N1 and
    // captions[9] to N10.
    int n = 0;
    for (const auto& [action, kind] : items) {
        *action = PopupMenu1->addAction(QString::fromUtf8(captions[n]));
        (*action)->setObjectName(QStringLiteral("N%1").arg(++n));
        // The kind is copied into the lambda, because items is gone once the constructor returns.
        // The explicit kind = kind is needed since C++17 does not let a structured binding be
        // captured by its plain name.
        connect(*action, &QAction::triggered, this, [kind = kind] { inventory::FilterStockMovements(kind); });
    }

    auto* stockCaption = new QLabel(QStringLiteral("  仓库库存明细："), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row({SpeedButton1, SpeedButton2, SpeedButton4}));
    layout->addLayout(row({caption(this, "查询日期："), DateEdit1, caption(this, "至"), DateEdit2,
                           caption(this, "所在仓库："), ComboBox1, BitBtn1}));
    layout->addWidget(DBGrid1, 3);
    layout->addWidget(stockCaption);
    layout->addWidget(DBGrid2, 1);
    setFixedSize(800, 560);

    connect(SpeedButton1, &QPushButton::clicked, this, &TkcbdmxForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TkcbdmxForm::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, &TkcbdmxForm::BitBtn1Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TkcbdmxForm::DBGrid1DblClick);
}

// False when a step failed, and the caller then leaves the window closed.
bool TkcbdmxForm::prepare(const QString& goods, const QString& name, const QString& d1, const QString& d2)
{
    ui::BusyCursor busy;
    return ui::guarded([&] {
        // 所有仓库 has to stay the first entry: BitBtn1Click recognises it by index 0, not by its
        // text.
        fillList(ComboBox1, QStringList{QStringLiteral("所有仓库")} + basedata::ListValues("仓库", "仓库名称"));
        DateEdit1->setText(d1);
        DateEdit2->setText(d2);
        db::Dataset* stock = inventory::ADOQ_ckkcmx();
        // The goods parameter is set between closing and opening, so the query runs for the new
        // goods and not for the previous one.
        stock->close();
        stock->setParam("spbh", goods);
        stock->open();
        // Kept for BitBtn1Click, which gets no goods of its own and would otherwise rebuild the
        // list for an earlier one.
        GoodsCode = goods;
        inventory::RebuildStockMovementList(goods, d1, d2);
        setWindowTitle(QStringLiteral("商品库存明细表（") + name + QStringLiteral("）"));
    });
}

void TkcbdmxForm::SpeedButton1Click()
{
    // At the mouse when it pressed the button, under the button when a key did.
    const QPoint mouse = QCursor::pos();
    // The pointer is mapped into the button's own coordinates, because rect() starts at 0, 0 while
    // QCursor::pos() is on the screen.
    const bool byMouse = SpeedButton1->rect().contains(SpeedButton1->mapFromGlobal(mouse));
    PopupMenu1->popup(byMouse ? mouse : SpeedButton1->mapToGlobal(SpeedButton1->rect().bottomLeft()));
}

void TkcbdmxForm::SpeedButton2Click()
{
    const db::Dataset* list = inventory::ADODS_kcbdmx();
    // An empty list, or a filter that leaves no row, has no document number to read.
    if (!list->hasCurrentRow()) return;
    inventory::ReprintMovementDocument(list->field("单据号").asString());
}

void TkcbdmxForm::BitBtn1Click()
{
    ui::BusyCursor busy;
    // The first entry is every warehouse; another narrows the list to its name.
    const QString warehouse = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
    // Only the movement list is rebuilt. The lower grid depends on the goods alone and goes on
    // showing all its warehouses. Index 0 passes an empty name, as does a box with nothing
    // selected (index -1).
    ui::guarded([&] { inventory::RebuildStockMovementList(GoodsCode, DateEdit1->text(), DateEdit2->text(), warehouse); });
}

void TkcbdmxForm::formClose()
{
    db::Dataset* list = inventory::ADODS_kcbdmx();
    // The dataset outlives the window, so a filter chosen from the popup is switched off here and
    // does not carry over to the next goods.
    list->setFiltered(false);
    list->close();
    inventory::ADOQ_ckkcmx()->close();
}

namespace inventory {

void ShowStockMovements(const QString& goods, const QString& name, const QString& d1, const QString& d2)
{
    if (kcbdmxForm->prepare(goods, name, d1, d2)) kcbdmxForm->showModal();
}

TWolaPreview* ReprintMovementDocument(const QString& number)
{
    // The kind is worked out from the number itself; a number that matches no kind prints nothing
    // and gives nullptr.
    const std::optional<MovementDocument> kind = MovementDocumentOf(number);
    if (!kind) return nullptr;
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added. The return after the switch covers a value outside the cases.
    switch (*kind) {
    case MovementDocument::Receipt:
        return purchasing::PrintPurchaseDocument(number, purchasing::PurchaseDocumentKind::Receipt);
    case MovementDocument::PurchaseReturn:
        return purchasing::PrintPurchaseDocument(number, purchasing::PurchaseDocumentKind::Return);
    case MovementDocument::Sale:
        return wholesale::PrintSalesDocument(number, wholesale::SalesDocumentKind::Sale);
    case MovementDocument::CustomerReturn:
        return wholesale::PrintSalesDocument(number, wholesale::SalesDocumentKind::Return);
    case MovementDocument::Transfer:
        return PrintTransferSlip(number);
    case MovementDocument::Loss:
        // Loss and overflow share one report, as do split and bundle below; the first argument
        // tells them apart.
        return PrintLossOverflowDocument(LossKind::Loss, number);
    case MovementDocument::Overflow:
        return PrintLossOverflowDocument(LossKind::Overflow, number);
    case MovementDocument::Split:
        return PrintSplitBundleDocument(basedata::DocumentKind::Split, number);
    case MovementDocument::Bundle:
        return PrintSplitBundleDocument(basedata::DocumentKind::Bundle, number);
    }
    return nullptr;
}

} // namespace inventory
