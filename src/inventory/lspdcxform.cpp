/*
 * Shows past stocktaking lines for a date range, narrowed by warehouse and goods name. The dates
 * are query parameters and need the data set reopened, while warehouse and name are filters laid
 * over the rows already loaded. The form, its grid and the printed report share one data set, so a
 * print follows the current filter, and closing the form clears that filter and closes the data
 * set. OpenStocktakingHistory starts it on the global form, which must exist by then.
 */
#include "inventory/lspdcxform.h"

#include "basedata/goods.h"
#include "inventory/datasets.h"
#include "inventory/lspdcxreportform.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TlspdcxForm* lspdcxForm = nullptr;

using namespace ui::kit;

namespace {

// The first entry of the warehouse box. It is recognised by its position, not its text, so it must
// stay at index 0.
const QString AllWarehouses = QStringLiteral("所有仓库");
// The columns of [盘点商品] in table order, [盘点] hidden.
const QList<int> Widths = {90, 70, 80, 123, 50, 80, 50, 70, 70, 70, 70, 0};

} // namespace

TlspdcxForm::TlspdcxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("lspdcxForm");
    setWindowTitle(QStringLiteral("历史盘点查询"));
    DateEdit1 = dateBox(this, "DateEdit1");
    DateEdit2 = dateBox(this, "DateEdit2");
    ComboBox1 = pickList(this, "ComboBox1", 110);
    Edit1 = edit(this, "Edit1", 120);
    BitBtn2 = button(this, "BitBtn2", "查询");
    SpeedButton1 = button(this, "SpeedButton1", "打印");
    SpeedButton3 = button(this, "SpeedButton3", "退出");
    DBGrid1 = grid(this, "DBGrid1", inventory::ADOQ_lspdcx());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row({SpeedButton1, SpeedButton3}));
    layout->addLayout(row({caption(this, "查询日期："), DateEdit1, caption(this, "至"), DateEdit2,
                           caption(this, "仓库名称："), ComboBox1, caption(this, "商品名称："), Edit1, BitBtn2}));
    layout->addWidget(DBGrid1, 1);
    resize(860, 520);

    connect(BitBtn2, &QPushButton::clicked, this, &TlspdcxForm::BitBtn2Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TlspdcxForm::ComboBox1Change);
    connect(SpeedButton1, &QPushButton::clicked, this, &TlspdcxForm::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TlspdcxForm::SpeedButton3Click);
}

QString TlspdcxForm::warehouse() const
{
    // Index 0 means all warehouses and -1 means no selection; both give an empty string, which
    // callers take as no condition.
    return ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
}

void TlspdcxForm::startNew()
{
    {
        // Refilling the box would otherwise fire ComboBox1Change. The block ends with this scope,
        // so the user's later choices take effect.
        const QSignalBlocker quiet(ComboBox1);
        fillList(ComboBox1, QStringList{AllWarehouses} + basedata::ListValues(QStringLiteral("仓库"), QStringLiteral("仓库名称")));
    }
    Edit1->clear();
    const QDate today = QDate::currentDate();
    // The range opens as the current month so far: on 17 March it runs from 1 to 17 March.
    DateEdit1->setDate(QDate(today.year(), today.month(), 1));
    DateEdit2->setDate(today);
    // The boxes have just been reset, so the rows must start without a condition as well.
    ui::applyFilter(inventory::ADOQ_lspdcx(), {});
    // Errors are not caught here: one raised while opening goes to the guard in
    // OpenStocktakingHistory, and the window is not shown.
    openLines();
    showModal();
}

void TlspdcxForm::openLines()
{
    db::Dataset* lines = inventory::ADOQ_lspdcx();
    // Closed first, because new dates take effect only when the query is opened again.
    lines->close();
    lines->setParam("time1", DateEdit1->date());
    lines->setParam("time2", DateEdit2->date());
    lines->open();
    // Laid out after each opening, so a fresh query does not lose the widths or the hidden column.
    layOutGrid(DBGrid1, Widths);
}

void TlspdcxForm::BitBtn2Click()
{
    // With invalid dates the rows and filter of the previous query stay as they are.
    if (!queryDatesValid(DateEdit1, DateEdit2)) return;
    ui::guarded([this] {
        db::Dataset* lines = inventory::ADOQ_lspdcx();
        // The old filter goes before the reopening, and the new one is built only once the new
        // rows are there.
        ui::applyFilter(lines, {});
        openLines();
        // Both conditions must hold when both are given. If the warehouse is open and the name
        // blank, the filter stays empty and the whole range is shown.
        db::Filter f(db::Filter::Join::And);
        if (!warehouse().isEmpty()) f.equals(QStringLiteral("仓库名称"), warehouse());
        const QString name = Edit1->text().trimmed();
        if (!name.isEmpty()) f.contains(QStringLiteral("商品名称"), name);
        ui::applyFilter(lines, f);
    });
}

void TlspdcxForm::ComboBox1Change()
{
    // The warehouse alone, at once: a name condition waits for the next 查询.
    db::Dataset* lines = inventory::ADOQ_lspdcx();
    // Without open rows there is nothing to filter; the next 查询 reads the box anyway.
    if (!lines->isOpen()) return;
    ui::guarded([&] {
        // This replaces the whole filter but does not reload, so the date range of the last query
        // stays in force.
        ui::applyFilter(lines, warehouse().isEmpty() ? db::Filter()
                                                     : db::Filter().equals(QStringLiteral("仓库名称"), warehouse()));
    });
}

void TlspdcxForm::SpeedButton1Click()
{
    lspdcxreportForm->guardedPreview([this] {
        // The heading texts come from the boxes as they stand at the click. ComboBox1's own text
        // is used instead of warehouse(), so that 所有仓库 is printed and not a blank.
        lspdcxreportForm->fill(QStringLiteral("查询日期：") + DateEdit1->text() + QStringLiteral(" 至 ") + DateEdit2->text(),
                               QStringLiteral("仓库名称：") + ComboBox1->currentText() + QStringLiteral("    "),
                               inventory::ADOQ_lspdcx());
    });
}

void TlspdcxForm::SpeedButton3Click()
{
    close();
}

void TlspdcxForm::formClose()
{
    db::Dataset* lines = inventory::ADOQ_lspdcx();
    // The data set outlives the window, so its filter is removed here and not left for the next
    // user of the rows.
    ui::applyFilter(lines, {});
    lines->close();
}

namespace inventory {

void OpenStocktakingHistory()
{
    // The guard covers filling the boxes, opening the query and the modal window itself.
    ui::guarded([] { lspdcxForm->startNew(); });
}

} // namespace inventory
