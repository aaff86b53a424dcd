/*
 * Lists the purchase document lines of a date range in a modal window and prints them or the
 * document behind one. One dataset, ADOQ_ywycgmx, is shared by the grid, the goods text filter and
 * both prints, so each button acts on the rows it holds at that moment. OpenGoodsPurchaseStats
 * needs spcgtjForm to be set already, and runs prepare before each showing to reset the range and
 * the boxes.
 */
#include "statistics/spcgtjform.h"

#include "basedata/categorytree.h"
#include "platform/dates.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "purchasing/cgjhreportform.h"
#include "purchasing/documentprint.h"
#include "statistics/datasets.h"
#include "statistics/purchasestats.h"
#include "statistics/ywycgcxform.h"
#include "statistics/ywycgreportforms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TspcgtjForm* spcgtjForm = nullptr;

using namespace ui::kit;

namespace {

const QList<int> LineWidths = {80, 70, 100, 80, 100, 70, 60, 60, 60, 70, 70, 60, 60};
// The opening shows the columns and no rows.
const QString NoDay = QStringLiteral("2010-01-01");

// Drops the old filter first, since a goods text from the previous query would otherwise go on
// narrowing the new range. The two parameters are set before the reopen, which runs the query with
// them.
void openLines(const QString& from, const QString& to)
{
    db::Dataset* lines = statistics::ADOQ_ywycgmx();
    lines->setFiltered(false);
    lines->setParam("time1", from);
    lines->setParam("time2", to);
    lines->reopen();
}

} // namespace

TspcgtjForm::TspcgtjForm(QWidget* parent) : ui::Form(parent)
{
    setObjectName("spcgtjForm");
    setWindowTitle(QStringLiteral("商品采购统计"));
    SpeedButton1 = button(this, "SpeedButton1", "查询");
    SpeedButton2 = button(this, "SpeedButton2", "查看单据");
    SpeedButton3 = button(this, "SpeedButton3", "打印");
    SpeedButton5 = button(this, "SpeedButton5", "退出");
    DateEdit1 = dateBox(this, "DateEdit1");
    DateEdit2 = dateBox(this, "DateEdit2");
    Edit1 = edit(this, "Edit1", 160);
    BitBtn1 = button(this, "BitBtn1", "统计");
    DBGrid1 = grid(this, "DBGrid1", statistics::ADOQ_ywycgmx());
    auto* v = new QVBoxLayout(this);
    v->addLayout(row({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5}));
    v->addLayout(row({caption(this, "采购日期："), DateEdit1, caption(this, "至"), DateEdit2,
                      caption(this, "商品编号或名称："), Edit1, BitBtn1}));
    v->addWidget(DBGrid1, 1);
    resize(900, 560);

    connect(BitBtn1, &QPushButton::clicked, this, &TspcgtjForm::BitBtn1Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TspcgtjForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TspcgtjForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TspcgtjForm::SpeedButton3Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TspcgtjForm::SpeedButton2Click);
}

void TspcgtjForm::prepare(const QDate& today)
{
    openLines(NoDay, NoDay);
    layOutGrid(DBGrid1, LineWidths);
    DateEdit1->setDate(dates::firstOfMonth(today));
    DateEdit2->setDate(today);
    Edit1->clear();
}

void TspcgtjForm::BitBtn1Click()
{
    ui::BusyCursor busy;
    ui::guarded([this] {
        openLines(DateEdit1->text(), DateEdit2->text());
        // The goods filter must follow openLines, which switches filtering off; set earlier, it
        // would be lost.
        basedata::GoodsLikeFilter(statistics::ADOQ_ywycgmx(), Edit1->text());
        layOutGrid(DBGrid1, LineWidths);
    });
}

void TspcgtjForm::SpeedButton1Click()
{
    ywycgcxForm->openFor(TywycgcxForm::Caller::GoodsStatistics);
}

void TspcgtjForm::SpeedButton2Click()
{
    db::Dataset* lines = statistics::ADOQ_ywycgmx();
    // A double click in the grid lands here too, and an empty list has no row to read 单号 from.
    if (!lines->hasCurrentRow()) return;
    const QString number = lines->field("单号").asString().trimmed();
    // A number that isn't a purchase document's is passed over without a message.
    if (statistics::isPurchaseDocument(number))
        ui::guarded([&] { purchasing::PrintPurchaseDocument(number, purchasing::PurchaseDocumentKindOf(number)); });
}

void TspcgtjForm::SpeedButton3Click()
{
    // The title is set before the preview is built, so that the print carries this window's
    // heading.
    ywycgmxreportForm->setLabel(QStringLiteral("QRLabel1"), QStringLiteral("商品采购统计"));
    ywycgmxreportForm->previewList(QStringLiteral("QRLabel17"), statistics::ADOQ_ywycgmx(),
                                  DateEdit1->text(), DateEdit2->text());
}

void TspcgtjForm::formClose()
{
    db::Dataset* lines = statistics::ADOQ_ywycgmx();
    // The filter and the open rows belong to the dataset, not to the window, so they would outlive
    // it if they were not dropped here.
    lines->setFiltered(false);
    lines->close();
}

namespace statistics {

void OpenGoodsPurchaseStats()
{
    TspcgtjForm* f = spcgtjForm;
    f->prepare(QDate::currentDate());
    f->showModal();
}

} // namespace statistics
