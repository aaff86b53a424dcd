/*
 * Runs the modal sales ranking window, with one tab for goods and one for goods by customer. A
 * query on either tab takes the same path: a ranking call for the range, a reopen of its dataset,
 * the goods text as a filter, the column widths, then the chart. The goods tab has two datasets,
 * one for all warehouses and one for a single warehouse, and the view PageControl2 holds the one
 * in use, which the redraw and the print ask it for. OpenSalesRanking needs xsspphForm to be set
 * already, and runs prepare before each showing.
 */
#include "statistics/xsspphform.h"

#include "basedata/categorytree.h"
#include "basedata/goods.h"
#include "inventory/jthckform.h"
#include "platform/dates.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "statistics/datasets.h"
#include "statistics/figureview.h"
#include "statistics/rankingreports.h"
#include "statistics/ranking.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

TxsspphForm* xsspphForm = nullptr;

using namespace ui::kit;

namespace {

const QStringList Values = {QStringLiteral("总销售额"), QStringLiteral("销售数量"), QStringLiteral("销售利润")};
const QList<int> GoodsWidths = {125, 195, 125, 125, 125, 125};
const QList<int> CustomerWidths = {120, 180, 160, 120, 120, 120};
const QStringList Tabs = {QStringLiteral("表格显示"), QStringLiteral("图形显示")};
// The opening shows both lists with their columns and no rows.
const QString NoDay = QStringLiteral("2010-01-01");

} // namespace

TxsspphForm::TxsspphForm(QWidget* parent) : ui::Form(parent)
{
    setObjectName("xsspphForm");
    setWindowTitle(QStringLiteral("商品销售排行"));
    // The tab widget must exist before the page builders run, as both make their page a child of
    // it.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(makeGoodsPage(), QStringLiteral("商品销售基本排行"));
    PageControl1->addTab(makeCustomerPage(), QStringLiteral("商品销售客户排行"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    resize(900, 620);
}

QWidget* TxsspphForm::makeGoodsPage()
{
    auto* page = new QWidget(PageControl1);
    SpeedButton1 = button(page, "SpeedButton1", "打印");
    SpeedButton2 = button(page, "SpeedButton2", "进货参考");
    SpeedButton3 = button(page, "SpeedButton3", "退货参考");
    SpeedButton6 = button(page, "SpeedButton6", "退出");
    DateEdit1 = dateBox(page, "DateEdit1");
    DateEdit2 = dateBox(page, "DateEdit2");
    ComboBox1 = pickList(page, "ComboBox1", 120);
    Edit1 = edit(page, "Edit1", 140);
    BitBtn1 = button(page, "BitBtn1", "查询");
    PageControl2 = new statistics::FigureView(page,
                                              {"PageControl2", "DBGrid1", "ComboBox2", "DBChart1", "显示内容：", Tabs},
                                              QStringLiteral("商品销售基本排行"), Values, QStringLiteral("商品名称"), true);
    PageControl2->setTable(statistics::ADOQ_spxsph());
    // The grid, the content box and the chart are the view's own; the members only point at them,
    // so they can be read only once the view has been made.
    DBGrid1 = PageControl2->grid();
    ComboBox2 = PageControl2->content();
    DBChart1 = PageControl2->chart();
    // Qt makes radio buttons exclusive among the children of one parent, so both are given the
    // content box's parent, which also puts them beside it.
    RadioButton1 = radio(ComboBox2->parentWidget(), "RadioButton1", "柱状显示");
    RadioButton2 = radio(ComboBox2->parentWidget(), "RadioButton2", "饼状显示");
    QHBoxLayout* controls = PageControl2->chartControls();
    // Inserting at count - 1 puts a button before the row's last item. In a row of 4 the first
    // goes to index 3 and, with 5 items now, the second to index 4, so they keep their order.
    controls->insertWidget(controls->count() - 1, RadioButton1);
    controls->insertWidget(controls->count() - 1, RadioButton2);

    auto* v = new QVBoxLayout(page);
    v->addLayout(row({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton6}));
    v->addLayout(row({caption(page, "查询日期："), DateEdit1, caption(page, "至"), DateEdit2, caption(page, "仓库名称："),
                      ComboBox1, caption(page, "商品名称："), Edit1, BitBtn1}));
    v->addWidget(PageControl2, 1);

    connect(SpeedButton1, &QPushButton::clicked, this, &TxsspphForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, [] { inventory::OpenBuyReference(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [] { inventory::OpenReturnReference(); });
    connect(SpeedButton6, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, &TxsspphForm::BitBtn1Click);
    // currentIndexChanged also fires when code sets the index, which is why prepare blocks it.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TxsspphForm::ComboBox2Change);
    // clicked comes from the user alone: setChecked in prepare does not set off a redraw.
    connect(RadioButton1, &QRadioButton::clicked, this, &TxsspphForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TxsspphForm::RadioButton2Click);
    return page;
}

// Built like the goods page but without radio buttons, since this list is drawn only as a pie.
QWidget* TxsspphForm::makeCustomerPage()
{
    auto* page = new QWidget(PageControl1);
    SpeedButton7 = button(page, "SpeedButton7", "打印");
    SpeedButton9 = button(page, "SpeedButton9", "退出");
    DateEdit3 = dateBox(page, "DateEdit3");
    DateEdit4 = dateBox(page, "DateEdit4");
    Edit2 = edit(page, "Edit2", 140);
    BitBtn2 = button(page, "BitBtn2", "查询");
    PageControl3 = new statistics::FigureView(page,
                                              {"PageControl3", "DBGrid2", "ComboBox3", "DBChart2", "显示内容：", Tabs},
                                              QStringLiteral("商品销售客户排行"), Values, QStringLiteral("客户名称"), true);
    PageControl3->setTable(statistics::ADOQ_khxsph());
    DBGrid2 = PageControl3->grid();
    ComboBox3 = PageControl3->content();
    DBChart2 = PageControl3->chart();

    auto* v = new QVBoxLayout(page);
    v->addLayout(row({SpeedButton7, SpeedButton9}));
    v->addLayout(row({caption(page, "查询日期："), DateEdit3, caption(page, "至"), DateEdit4, caption(page, "商品名称："),
                      Edit2, BitBtn2}));
    v->addWidget(PageControl3, 1);

    connect(SpeedButton7, &QPushButton::clicked, this, &TxsspphForm::SpeedButton7Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, &TxsspphForm::BitBtn2Click);
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, &TxsspphForm::ComboBox3Change);
    return page;
}

db::Dataset* TxsspphForm::DS_spxsph() const
{
    // The view is asked each time, so the answer changes with the setTable of a query and no
    // second pointer has to be kept in step.
    return PageControl2->table();
}

void TxsspphForm::prepare(const QDate& today)
{
    ui::guarded([&] {
        ComboBox1->clear();
        // 所有仓库 must stay at index 0, as BitBtn1Click takes a higher index for a real warehouse. It
        // is added before the database is read, so it is there even when that read fails.
        ComboBox1->addItem(QStringLiteral("所有仓库"));
        ComboBox1->addItems(basedata::ListValues("仓库", "仓库名称"));
    });
    DateEdit1->setDate(dates::firstOfMonth(today));
    DateEdit3->setDate(dates::firstOfMonth(today));
    DateEdit2->setDate(today);
    DateEdit4->setDate(today);
    {
        // Setting the boxes back would call their change slots and redraw charts from lists that
        // have not been reopened yet.
        const QSignalBlocker quiet2(ComboBox2), quiet3(ComboBox3);
        ComboBox1->setCurrentIndex(0);
        ComboBox2->setCurrentIndex(0);
        ComboBox3->setCurrentIndex(0);
    }
    Edit1->clear();
    Edit2->clear();
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
    ui::guarded([&] {
        statistics::RankGoods(NoDay, NoDay);
        // The last showing may have ended on the one-warehouse list, so the view is turned back to
        // the list for all warehouses before DS_spxsph is used.
        PageControl2->setTable(statistics::ADOQ_spxsph());
        DS_spxsph()->reopen();
        PageControl2->layOut(GoodsWidths);
        statistics::RankCustomers(NoDay, NoDay);
        statistics::ADOQ_khxsph()->reopen();
        PageControl3->layOut(CustomerWidths);
    });
    PageControl1->setCurrentIndex(0);
    PageControl2->showGrid();
    PageControl3->showGrid();
}

void TxsspphForm::BitBtn1Click()
{
    ui::BusyCursor busy;
    // An empty name stands for all warehouses, both in the ranking call and in the choice of
    // dataset below.
    const QString warehouse = ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString();
    ui::guarded([&] {
        statistics::RankGoods(DateEdit1->text(), DateEdit2->text(), warehouse);
        // Stored only once the ranking has succeeded: when RankGoods raises, the rest of the block
        // is skipped, and the name and the view's dataset still belong to the list queried before.
        mQueriedWarehouse = warehouse.trimmed();
        PageControl2->setTable(warehouse.isEmpty() ? statistics::ADOQ_spxsph() : statistics::ADOQ_spxsphX());
        DS_spxsph()->reopen();
        // The filter needs the dataset chosen and reopened just above. Before setTable, DS_spxsph
        // would still give the list of the previous query.
        basedata::GoodsLikeFilter(DS_spxsph(), Edit1->text());
        PageControl2->layOut(GoodsWidths);
    });
    // Outside the guard, so the chart is drawn after a failed query as well, from the list the
    // view still holds.
    redrawGoods();
}

void TxsspphForm::redrawGoods()
{
    // The list the last 查询 opened, whatever the warehouse box says since.
    PageControl2->redraw(RadioButton1->isChecked() ? statistics::ChartKind::Bar : statistics::ChartKind::Pie);
}

void TxsspphForm::ComboBox2Change()
{
    redrawGoods();
}

void TxsspphForm::RadioButton1Click()
{
    redrawGoods();
}

void TxsspphForm::RadioButton2Click()
{
    redrawGoods();
}

void TxsspphForm::SpeedButton1Click()
{
    PageControl2->print([this] {
        // The warehouse the list was queried for, not what the box says since.
        const bool one = DS_spxsph() == statistics::ADOQ_spxsphX();
        // The dataset held by the view tells the two cases apart. mQueriedWarehouse is empty after
        // a query over all warehouses, so 所有仓库 is passed in its place.
        return xsspphreportForm->printRanking(DS_spxsph(), DateEdit1->text(), DateEdit2->text(),
                                              one ? mQueriedWarehouse : QStringLiteral("所有仓库"));
    });
}

void TxsspphForm::BitBtn2Click()
{
    ui::BusyCursor busy;
    ui::guarded([&] {
        statistics::RankCustomers(DateEdit3->text(), DateEdit4->text());
        db::Dataset* list = statistics::ADOQ_khxsph();
        list->reopen();
        // The text is a goods name here too: it narrows the customer ranking by what was bought,
        // not by who bought it.
        basedata::GoodsLikeFilter(list, Edit2->text());
        PageControl3->layOut(CustomerWidths);
    });
    // The customer page has one dataset for every query, so no setTable comes before this, and its
    // chart is a pie each time.
    PageControl3->redraw(statistics::ChartKind::Pie);
}

void TxsspphForm::ComboBox3Change()
{
    PageControl3->redraw(statistics::ChartKind::Pie);
}

void TxsspphForm::SpeedButton7Click()
{
    PageControl3->print([this] {
        return xskhphreportForm->printRanking(statistics::ADOQ_khxsph(), DateEdit3->text(), DateEdit4->text());
    });
}

void TxsspphForm::formClose()
{
    PageControl2->release();
    // The view knows only its current dataset, while an earlier query may have left the other one
    // open, so both are unfiltered and closed by name.
    for (db::Dataset* list : {statistics::ADOQ_spxsph(), statistics::ADOQ_spxsphX()}) {
        list->setFiltered(false);
        list->close();
    }
    PageControl3->release();
}

namespace statistics {

void OpenSalesRanking()
{
    TxsspphForm* f = xsspphForm;
    f->prepare(QDate::currentDate());
    f->showModal();
}

} // namespace statistics
