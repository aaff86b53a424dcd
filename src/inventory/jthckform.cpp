/*
 * Shows the buying and the return reference lists on twin pages with the same five buttons. Each
 * page's slots only name their ReferenceKind; changeQuantity, deleteGoods and PrintReference do
 * the work for either kind, with ReferenceList and reopener choosing the matching dataset and
 * refresher. Quantities are edited in jthckxgspForm, which reports back through referenceWritten
 * so that the list is read again. The open method must run first, since it joins that signal and
 * opens both lists; formClose closes them.
 */
#include "inventory/jthckform.h"

#include "basedata/goodsfacts.h"
#include "inventory/datasets.h"
#include "inventory/jhckzjspform.h"
#include "inventory/jthckreportform.h"
#include "inventory/jthckxgspform.h"
#include "inventory/thckzjspform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"
#include "platform/ui/messages.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// OpenBuyReference and OpenReturnReference use it unchecked, so the window must exist before
// either is called.
TjthckForm* jthckForm = nullptr;

using inventory::ReferenceKind;

namespace {

// Column 0 is the row's key.
const QList<int> ListWidths = {0, 80, 120, 70, 80, 70, 120, 100, 100};

// Builds one page and hands the grid and the buttons back through the reference and the pointers,
// which is how the window's members get set. At most five buttons may be passed, one for each
// caption.
QWidget* page(QTabWidget* pages, const char* name, const char* tab, ui::DBGrid*& grid, const char* gridName,
              db::Dataset* list, std::initializer_list<QPushButton**> buttons, int firstButton)
{
    auto* p = new QWidget(pages);
    p->setObjectName(QString::fromLatin1(name));
    grid = ui::kit::grid(p, gridName, list);
    static const char* const captions[] = {"查询添加", "修改数量", "删除商品", "打印", "退出"};
    auto* row = new QHBoxLayout;
    int i = 0;
    for (QPushButton** b : buttons) {
        // Object names run on from firstButton while captions start at 0: with 6, the third button
        // is SpeedButton8 and reads 删除商品.
        const QByteArray buttonName = "SpeedButton" + QByteArray::number(firstButton + i);
        *b = ui::kit::button(p, buttonName.constData(), captions[i]);
        row->addWidget(*b);
        ++i;
    }
    row->addStretch();
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(grid, 1);
    layout->addLayout(row);
    pages->addTab(p, QString::fromUtf8(tab));
    return p;
}

} // namespace

TjthckForm::TjthckForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("jthckForm");
    setWindowTitle(QStringLiteral("进/退货参考（此功能为您整理打印出一份进退货的商品列表，以便您参考）"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // The order of these two calls fixes the tab indexes, 0 for buying and 1 for returns, which
    // open relies on.
    TabSheet1 = page(PageControl1, "TabSheet1", "进货参考", DBGrid1, "DBGrid1", inventory::ADODS_jhck(),
                     {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5}, 1);
    TabSheet2 = page(PageControl1, "TabSheet2", "退货参考", DBGrid2, "DBGrid2", inventory::ADODS_thck(),
                     {&SpeedButton6, &SpeedButton7, &SpeedButton8, &SpeedButton9, &SpeedButton10}, 6);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(800, 500);

    // The lists follow this window's writes at once, keeping their current row.
    mBuyReopener = new ui::ListReopener(inventory::ADODS_jhck(), {QStringLiteral("进货参考")}, this);
    mReturnReopener = new ui::ListReopener(inventory::ADODS_thck(), {QStringLiteral("退货参考")}, this);

    connect(SpeedButton1, &QPushButton::clicked, this, &TjthckForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TjthckForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TjthckForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TjthckForm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TjthckForm::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TjthckForm::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &TjthckForm::SpeedButton7Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &TjthckForm::SpeedButton8Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &TjthckForm::SpeedButton9Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &TjthckForm::SpeedButton10Click);
    // A double click on a row does the same as 修改数量 on that page.
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TjthckForm::SpeedButton2Click);
    connect(DBGrid2, &ui::DBGrid::cellDoubleClicked, this, &TjthckForm::SpeedButton7Click);
}

void TjthckForm::open(ReferenceKind first)
{
    // Made after this window at start-up: joined here, once.
    connect(jthckxgspForm, &TjthckxgspForm::referenceWritten, this, &TjthckForm::referenceWritten,
            Qt::UniqueConnection);
    // Both lists are read whichever page comes first, because the operator can switch between them
    // without another read. An error in either makes ready false.
    const bool ready = ui::guarded([this] {
        for (auto [list, grid] : {std::pair{inventory::ADODS_jhck(), DBGrid1}, std::pair{inventory::ADODS_thck(), DBGrid2}}) {
            list->close();
            list->open();
            ui::kit::layOutGrid(grid, ListWidths);
        }
    });
    if (!ready) {
        // The first list may already be open when the second fails. The window is not shown in
        // that case, so the closing is done here by hand.
        formClose();
        return;
    }
    PageControl1->setCurrentIndex(first == ReferenceKind::Buy ? 0 : 1);
    showModal();
}

// Must pair the kinds with the same lists as ReferenceList, or a write would refresh the wrong
// page.
ui::ListReopener* TjthckForm::reopener(ReferenceKind kind) const
{
    return kind == ReferenceKind::Buy ? mBuyReopener : mReturnReopener;
}

void TjthckForm::SpeedButton1Click()
{
    jhckzjspForm->pick();
}

void TjthckForm::SpeedButton6Click()
{
    thckzjspForm->pick();
}

void TjthckForm::SpeedButton2Click()
{
    changeQuantity(ReferenceKind::Buy);
}

void TjthckForm::SpeedButton7Click()
{
    changeQuantity(ReferenceKind::Return);
}

void TjthckForm::SpeedButton3Click()
{
    deleteGoods(ReferenceKind::Buy);
}

void TjthckForm::SpeedButton8Click()
{
    deleteGoods(ReferenceKind::Return);
}

void TjthckForm::SpeedButton4Click()
{
    inventory::PrintReference(ReferenceKind::Buy);
}

void TjthckForm::SpeedButton9Click()
{
    inventory::PrintReference(ReferenceKind::Return);
}

// Both pages' 退出 buttons end the dialog the same way.
void TjthckForm::SpeedButton5Click()
{
    reject();
}

void TjthckForm::SpeedButton10Click()
{
    reject();
}

// Gathers the current row for the editing window and writes nothing itself. The list is refreshed
// later by referenceWritten, so no reopening is needed here.
void TjthckForm::changeQuantity(ReferenceKind kind)
{
    db::Dataset* list = inventory::ReferenceList(kind);
    if (!list->hasCurrentRow()) return;
    ui::guarded([&] {
        // A goods deleted since the row was added can still be printed and deleted, not changed.
        const std::optional<basedata::GoodsFacts> goods = basedata::FindGoods(list->field("商品编号").asString());
        if (!goods) return;
        // Every value comes from the reference row, including the stock figure it holds; the goods
        // record supplies only the remark.
        inventory::ReferenceRow row;
        row.goods = list->field("商品编号").asString();
        row.name = list->field("商品名称").asString();
        row.model = list->field("规格型号").asString();
        row.unit = list->field("单位").asString();
        row.stock = list->field("当前库存数量").asFloat();
        row.colour = list->field("颜色").asString();
        row.supplier = list->field("供货商").asString();
        // The quantity column has a different name in each list, so the name is looked up by kind.
        row.quantity = list->field(inventory::referenceNames(kind).quantity).asFloat();
        // 编号 is the row's key and tells the editing window which row to change.
        jthckxgspForm->changeQuantity(kind, list->field("编号").asInteger(), row, goods->remark);
    });
}

void TjthckForm::deleteGoods(ReferenceKind kind)
{
    db::Dataset* list = inventory::ReferenceList(kind);
    // Checked before the question, so an empty list asks nothing.
    if (!list->hasCurrentRow()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该商品信息？"))) return;
    // The other rows keep their numbers.
    ui::guarded([&] {
        inventory::DeleteReferenceRow(kind, list->field("编号").asInteger());
        // Reached only if the deletion did not throw. No referenceWritten signal is awaited for a
        // deletion, so the list is reopened directly.
        reopener(kind)->reopenNow();
    });
}

// Runs after jthckxgspForm has written a row, and chooses which row is current after the
// reopening. With A100 current, a new quantity for A100 keeps that row, while a write for B200
// asks the reopener to move to B200.
void TjthckForm::referenceWritten(ReferenceKind kind, const QString& goods)
{
    db::Dataset* list = inventory::ReferenceList(kind);
    ui::ListReopener* r = reopener(kind);
    // A changed row stays current; an added or accumulated goods becomes it.
    if (!list->hasCurrentRow() || list->field("商品编号").asString() != goods) r->showAfterReopen("商品编号", goods);
    // The wanted row must be set before this call, as it takes effect during the reopening.
    ui::guarded([r] { r->reopenNow(); });
}

// Also called by open after a failed read, so it may meet a list that was not opened.
void TjthckForm::formClose()
{
    inventory::ADODS_jhck()->close();
    inventory::ADODS_thck()->close();
}

namespace inventory {

// Also run by 进货参考 in the stock query, whose window stays open underneath until this one is
// closed.
void OpenBuyReference()
{
    jthckForm->open(ReferenceKind::Buy);
}

void OpenReturnReference()
{
    jthckForm->open(ReferenceKind::Return);
}

} // namespace inventory
