/*
 * Runs the finance window of four pages: income and expense, cash and bank, fixed assets, and
 * statements. The constructor builds the pages and binds each grid to a dataset; prepare() then
 * resets dates, choices, filters and lists for a fresh opening. The rows live in the datasets that
 * the finance functions return, which the handlers share, so a handler works by setting
 * parameters, reopening the list and reapplying the filter where needed. On three of the pages a
 * click in an upper grid loads the lower one. After a save in a dialog the lists or the asset
 * figures are read again.
 */
#include "finance/cwzhglform.h"

#include "app/vekoraldmform.h"
#include "basedata/goods.h"
#include "finance/dialogs.h"
#include "finance/financedatasets.h"
#include "finance/gdzcmxreportform.h"
#include "finance/payables.h"
#include "finance/statementreports.h"
#include "finance/statements.h"
#include "finance/xjyhhzreportform.h"
#include "finance/xjyhmxreportform.h"
#include "finance/ysyfhzreportform.h"
#include "finance/ysyfmxreportform.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

TcwzhglForm* cwzhglForm = nullptr;

namespace {

// First entry of both handler lists; its position 0 is what prepare() selects together with
// switching the filters off.
const QString AllEmployees = QStringLiteral("所有员工");
// The key of a list opened with its columns and no rows.
const QString NoDay = QStringLiteral("2010-01-01");

QWidget* toolbar(QWidget* page, std::initializer_list<QPushButton*> buttons)
{
    auto* bar = new QWidget(page);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : buttons) layout->addWidget(b);
    layout->addStretch(1);
    return bar;
}

// Both bounds are set before the reopen, because the query runs with the parameters it has at that
// moment. Other parameters, such as the account or item, must already be set by the caller.
void openRange(db::Dataset* list, const QString& from, const QString& to)
{
    list->setParam("time1", from);
    list->setParam("time2", to);
    list->reopen();
}

// The statements' rows: the font colour by the row's 科目名称, then the grid's own look.
class StatementRowLook : public ui::StandardGridLook {
public:
    using Tone = finance::RowTone (*)(const QString&);
    // The tone function is the only difference between the two statements, so one class serves
    // both grids.
    StatementRowLook(Tone tone, QObject* parent)
        : ui::StandardGridLook(parent), mTone(tone)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        // Column 0 of the same row decides, whichever cell is being painted, so the whole row gets
        // one colour.
        const QString label = index.siblingAtColumn(0).data(Qt::DisplayRole).toString();
        const finance::RowTone tone = mTone(label);
        const QColor colour = tone == finance::RowTone::Red    ? QColor(255, 0, 0)
                              : tone == finance::RowTone::Navy ? QColor(0, 0, 128)
                                                               : QColor(Qt::black);
        o.palette.setColor(QPalette::Text, colour);
        ui::StandardGridLook::paint(painter, o, index);
    }

private:
    Tone mTone;
};

} // namespace

using namespace ui::kit;

// Layout, list binding and signal wiring happen here once; no query range or key is set until
// prepare(). vekoralDMForm must exist already, since its tablesChanged signal is connected below.
TcwzhglForm::TcwzhglForm(QWidget* parent)
    : ui::HubForm(parent)
{
    setObjectName("cwzhglForm");
    setWindowTitle(QStringLiteral("财务报表管理"));

    PageButton1 = button(this, "PageButton1", "费用及收入");
    PageButton2 = button(this, "PageButton2", "现金银行");
    PageButton3 = button(this, "PageButton3", "固定资产");
    PageButton4 = button(this, "PageButton4", "财务报表");
    auto* left = new QVBoxLayout;
    // The button order must match the order in which the pages are added to PageControl1 below,
    // because the click handlers go by number.
    for (QPushButton* b : {PageButton1, PageButton2, PageButton3, PageButton4}) {
        b->setMinimumHeight(48);
        left->addWidget(b);
    }
    left->addStretch(1);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName("PageControl1");

    // 费用及收入
    auto* income = new QWidget(PageControl1);
    SpeedButton1 = button(income, "SpeedButton1", "增加费用");
    SpeedButton2 = button(income, "SpeedButton2", "增加收入");
    SpeedButton3 = button(income, "SpeedButton3", "打印");
    SpeedButton4 = button(income, "SpeedButton4", "退出");
    ComboBox1 = pickList(income, "ComboBox1", 90);
    // Position and text of the chosen entry both go to finance::SummaryTypeFilter, so a change to
    // this order or wording changes what the summary is filtered by.
    fillList(ComboBox1, {QStringLiteral("全部项目"), QStringLiteral("费用"), QStringLiteral("收入")});
    DateEdit1 = dateBox(income, "DateEdit1");
    DateEdit2 = dateBox(income, "DateEdit2");
    BitBtn5 = button(income, "BitBtn5", "查询");
    // Not attached to the toolbar button itself: SpeedButton3Click opens it at the mouse pointer,
    // and its two actions start the printing.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    N1 = PopupMenu1->addAction(QStringLiteral("费用及收入统计表"));
    N1->setObjectName("N1");
    N2 = PopupMenu1->addAction(QStringLiteral("费用及收入明细表"));
    N2->setObjectName("N2");
    auto* incomeSplit = new QSplitter(Qt::Vertical, income);
    DBGrid1 = addPanel(incomeSplit, "DBGrid1", finance::ADODS_fysrhz());
    auto* entriesPanel = new QWidget(incomeSplit);
    Label1 = valueLabel(entriesPanel, "Label1", 200);
    ComboBox2 = pickList(entriesPanel, "ComboBox2", 100);
    BitBtn6 = button(entriesPanel, "BitBtn6", "查询");
    DBGrid2 = addPanel(entriesPanel, "DBGrid2", finance::ADOQ_fysrmx());
    auto* entriesLayout = new QVBoxLayout(entriesPanel);
    entriesLayout->setContentsMargins(0, 0, 0, 0);
    entriesLayout->addLayout(row({Label1, caption(entriesPanel, "业务员名称："), ComboBox2, BitBtn6}));
    entriesLayout->addWidget(DBGrid2, 1);
    incomeSplit->addWidget(DBGrid1);
    incomeSplit->addWidget(entriesPanel);
    auto* incomeLayout = new QVBoxLayout(income);
    incomeLayout->addWidget(toolbar(income, {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}));
    incomeLayout->addLayout(row({caption(income, "查询日期："), DateEdit1, caption(income, "至"), DateEdit2,
                                 caption(income, "项目类型："), ComboBox1, BitBtn5}));
    incomeLayout->addWidget(incomeSplit, 1);
    PageControl1->addWidget(income);

    // 现金银行
    auto* cash = new QWidget(PageControl1);
    SpeedButton5 = button(cash, "SpeedButton5", "出款");
    SpeedButton6 = button(cash, "SpeedButton6", "进款");
    SpeedButton7 = button(cash, "SpeedButton7", "期初建帐");
    SpeedButton8 = button(cash, "SpeedButton8", "打印");
    SpeedButton17 = button(cash, "SpeedButton17", "银行转帐");
    SpeedButton9 = button(cash, "SpeedButton9", "退出");
    auto* cashSplit = new QSplitter(Qt::Vertical, cash);
    // The upper list holds the accounts; the row selected here is the one that paying,
    // transferring and the lines below refer to.
    DBGrid3 = addPanel(cashSplit, "DBGrid3", finance::ADODS_zhxx(), {QStringLiteral("帐户信息")});
    auto* linesPanel = new QWidget(cashSplit);
    ComboBox3 = pickList(linesPanel, "ComboBox3", 100);
    DateEdit3 = dateBox(linesPanel, "DateEdit3");
    DateEdit4 = dateBox(linesPanel, "DateEdit4");
    BitBtn7 = button(linesPanel, "BitBtn7", "查询");
    BitBtn8 = button(linesPanel, "BitBtn8", "打印明细");
    DBGrid4 = addPanel(linesPanel, "DBGrid4", finance::ADOQ_xjyhmx(), {QStringLiteral("现金银行明细")});
    auto* linesLayout = new QVBoxLayout(linesPanel);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    linesLayout->addLayout(row({caption(linesPanel, "经办人："), ComboBox3, caption(linesPanel, "查询日期："), DateEdit3,
                                caption(linesPanel, "至"), DateEdit4, BitBtn7, BitBtn8}));
    linesLayout->addWidget(DBGrid4, 1);
    cashSplit->addWidget(DBGrid3);
    cashSplit->addWidget(linesPanel);
    auto* cashLayout = new QVBoxLayout(cash);
    cashLayout->addWidget(
        toolbar(cash, {SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton17, SpeedButton9}));
    cashLayout->addWidget(cashSplit, 1);
    PageControl1->addWidget(cash);

    // 固定资产
    auto* assets = new QWidget(PageControl1);
    SpeedButton10 = button(assets, "SpeedButton10", "资产增加");
    SpeedButton11 = button(assets, "SpeedButton11", "资产减少");
    SpeedButton12 = button(assets, "SpeedButton12", "期初建帐");
    SpeedButton13 = button(assets, "SpeedButton13", "打印");
    SpeedButton14 = button(assets, "SpeedButton14", "退出");
    // Shows the total and opening value of all assets, independent of the dates chosen for the
    // grid under it.
    Label7 = valueLabel(assets, "Label7", 300);
    DateEdit5 = dateBox(assets, "DateEdit5");
    DateEdit6 = dateBox(assets, "DateEdit6");
    BitBtn9 = button(assets, "BitBtn9", "查询");
    DBGrid5 = addPanel(assets, "DBGrid5", finance::ADOQ_gdzc(), {QStringLiteral("固定资产")});
    auto* assetBox = new QGroupBox(QStringLiteral("固定资产明细"), assets);
    auto* assetBoxLayout = new QVBoxLayout(assetBox);
    assetBoxLayout->addLayout(row({caption(assetBox, "查询日期："), DateEdit5, caption(assetBox, "至"), DateEdit6, BitBtn9}));
    assetBoxLayout->addWidget(DBGrid5, 1);
    auto* assetsLayout = new QVBoxLayout(assets);
    assetsLayout->addWidget(toolbar(assets, {SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14}));
    assetsLayout->addWidget(Label7);
    assetsLayout->addWidget(assetBox, 1);
    PageControl1->addWidget(assets);

    // 财务报表
    auto* statements = new QWidget(PageControl1);
    SpeedButton15 = button(statements, "SpeedButton15", "打印");
    SpeedButton16 = button(statements, "SpeedButton16", "退出");
    // Tab order matters: SpeedButton15Click picks the report from the tab's index, 0 to 2.
    PageControl2 = new QTabWidget(statements);
    PageControl2->setObjectName("PageControl2");

    auto* payables = new QWidget(PageControl2);
    auto* payablesTitle = new QLabel(QStringLiteral("应收应付汇总表"), payables);
    payablesTitle->setAlignment(Qt::AlignHCenter);
    Edit1 = edit(payables, "Edit1", 200);
    BitBtn14 = button(payables, "BitBtn14", "查询");
    auto* payablesSplit = new QSplitter(Qt::Vertical, payables);
    DBGrid6 = addPanel(payablesSplit, "DBGrid6", finance::ADODS_ysyfhz());
    auto* documentsPanel = new QWidget(payablesSplit);
    DateEdit7 = dateBox(documentsPanel, "DateEdit7");
    DateEdit8 = dateBox(documentsPanel, "DateEdit8");
    ComboBox4 = pickList(documentsPanel, "ComboBox4", 100);
    // The positions are cast straight to finance::DocumentFilter in ComboBox4Change, so entries
    // may be added or moved only together with that enumeration.
    fillList(ComboBox4, {QStringLiteral("所有单据"), QStringLiteral("仅欠款单据"), QStringLiteral("不欠款单据")});
    BitBtn10 = button(documentsPanel, "BitBtn10", "查询");
    BitBtn11 = button(documentsPanel, "BitBtn11", "打印明细");
    DBGrid7 = addPanel(documentsPanel, "DBGrid7", finance::ADOQ_ysyfmx(), {QStringLiteral("单据汇总")},
                       QStringLiteral("单号"));
    auto* documentsLayout = new QVBoxLayout(documentsPanel);
    documentsLayout->setContentsMargins(0, 0, 0, 0);
    documentsLayout->addLayout(row({caption(documentsPanel, "查询日期："), DateEdit7, caption(documentsPanel, "至"),
                                    DateEdit8, caption(documentsPanel, "单据过滤："), ComboBox4, BitBtn10, BitBtn11}));
    documentsLayout->addWidget(DBGrid7, 1);
    payablesSplit->addWidget(DBGrid6);
    payablesSplit->addWidget(documentsPanel);
    auto* payablesLayout = new QVBoxLayout(payables);
    payablesLayout->addWidget(payablesTitle);
    payablesLayout->addLayout(row({caption(payables, "输入单位相关信息进行查找："), Edit1, BitBtn14}));
    payablesLayout->addWidget(payablesSplit, 1);
    PageControl2->addTab(payables, QStringLiteral("应收应付表"));

    auto* operating = new QWidget(PageControl2);
    auto* operatingTitle = new QLabel(QStringLiteral("经营情况汇总表"), operating);
    operatingTitle->setAlignment(Qt::AlignHCenter);
    DateEdit9 = dateBox(operating, "DateEdit9");
    DateEdit10 = dateBox(operating, "DateEdit10");
    BitBtn12 = button(operating, "BitBtn12", "查询");
    auto* operatingSplit = new QSplitter(Qt::Vertical, operating);
    DBGrid8 = addPanel(operatingSplit, "DBGrid8", finance::ADODS_jyqk());
    // In Qt a view does not take ownership of its delegate; making the grid the parent deletes the
    // delegate with it.
    DBGrid8->setItemDelegate(new StatementRowLook(finance::StatementRowTone, DBGrid8));
    auto* detailPanel = new QWidget(operatingSplit);
    auto* detailTitle = new QLabel(QStringLiteral("经营情况明细表"), detailPanel);
    detailTitle->setAlignment(Qt::AlignHCenter);
    // DBGrid9 starts on the list used for sales rows, but showDetail() later binds it to other
    // lists depending on the row clicked above.
    DBGrid9 = addPanel(detailPanel, "DBGrid9", finance::ADOQ_jyqkmx());
    auto* detailLayout = new QVBoxLayout(detailPanel);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->addWidget(detailTitle);
    detailLayout->addWidget(DBGrid9, 1);
    operatingSplit->addWidget(DBGrid8);
    operatingSplit->addWidget(detailPanel);
    auto* operatingLayout = new QVBoxLayout(operating);
    operatingLayout->addWidget(operatingTitle);
    operatingLayout->addLayout(
        row({caption(operating, "查询日期："), DateEdit9, caption(operating, "至"), DateEdit10, BitBtn12}));
    operatingLayout->addWidget(operatingSplit, 1);
    PageControl2->addTab(operating, QStringLiteral("经营情况表"));
    auto* balance = new QWidget(PageControl2);
    Label20 = valueLabel(balance, "Label20", 100);
    BitBtn13 = button(balance, "BitBtn13", "统计");
    DBGrid10 = addPanel(balance, "DBGrid10", finance::ADODS_zcfz());
    DBGrid10->setItemDelegate(new StatementRowLook(finance::BalanceSheetRowTone, DBGrid10));
    auto* balanceLayout = new QVBoxLayout(balance);
    balanceLayout->addLayout(row({caption(balance, "资产负债日："), Label20, BitBtn13}));
    balanceLayout->addWidget(DBGrid10, 1);
    PageControl2->addTab(balance, QStringLiteral("资产负债表"));

    auto* statementsLayout = new QVBoxLayout(statements);
    statementsLayout->addWidget(toolbar(statements, {SpeedButton15, SpeedButton16}));
    statementsLayout->addWidget(PageControl2, 1);
    PageControl1->addWidget(statements);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(PageControl1, 1);
    setFixedSize(792, 566);

    // Widths run in column order, and a column given 0 takes up no room on screen.
    DBGrid1->setColumnWidths({150, 100, 100, 252});
    DBGrid2->setColumnWidths({100, 100, 100, 100, 200});
    DBGrid3->setColumnWidths({0, 202, 150, 250});
    DBGrid4->setColumnWidths({0, 70, 80, 0, 80, 70, 70, 100, 128});
    DBGrid5->setColumnWidths({0, 100, 90, 90, 90, 230});
    DBGrid6->setColumnWidths({180, 112, 150, 150});
    DBGrid7->setColumnWidths({70, 80, 80, 60, 60, 60, 60, 120, 0});
    DBGrid8->setColumnWidths({252, 170, 170});
    // showDetail() sets the same widths again after each change of list, so both places must be
    // kept alike.
    DBGrid9->setColumnWidths({100, 100, 100, 100, 190});
    DBGrid10->setColumnWidths({296, 296});

    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, this, &TcwzhglForm::tablesChanged);

    int page = 0;
    // The capture takes the old value and then counts on, so each lambda keeps its own number:
    // PageButton1 gets 0, PageButton3 gets 2, PageButton4 gets 3.
    for (QPushButton* b : {PageButton1, PageButton2, PageButton3, PageButton4})
        connect(b, &QPushButton::clicked, this, [this, page = page++] { PageControl1->setCurrentIndex(page); });
    for (QPushButton* b : {SpeedButton4, SpeedButton9, SpeedButton14, SpeedButton16})
        connect(b, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton3Click);
    connect(N1, &QAction::triggered, this, &TcwzhglForm::N1Click);
    connect(N2, &QAction::triggered, this, &TcwzhglForm::N2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TcwzhglForm::BitBtn5Click);
    // activated fires for a choice by the user and not for setCurrentIndex, so the resets in
    // prepare() start no queries through these boxes.
    connect(ComboBox1, &QComboBox::activated, this, &TcwzhglForm::BitBtn5Click);
    connect(DBGrid1, &ui::DBGrid::cellClicked, this, &TcwzhglForm::DBGrid1CellClick);
    connect(ComboBox2, &QComboBox::activated, this, &TcwzhglForm::ComboBox2Change);
    connect(BitBtn6, &QPushButton::clicked, this, &TcwzhglForm::BitBtn6Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TcwzhglForm::BitBtn12Click);
    connect(DBGrid8, &ui::DBGrid::cellClicked, this, &TcwzhglForm::DBGrid8CellClick);
    connect(BitBtn13, &QPushButton::clicked, this, &TcwzhglForm::BitBtn13Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton7Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton8Click);
    connect(SpeedButton17, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton17Click);
    connect(DBGrid3, &ui::DBGrid::cellClicked, this, &TcwzhglForm::DBGrid3CellClick);
    connect(BitBtn7, &QPushButton::clicked, this, &TcwzhglForm::BitBtn7Click);
    connect(ComboBox3, &QComboBox::activated, this, &TcwzhglForm::ComboBox3Change);
    connect(BitBtn8, &QPushButton::clicked, this, &TcwzhglForm::BitBtn8Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton10Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton11Click);
    connect(SpeedButton12, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton12Click);
    connect(SpeedButton13, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton13Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TcwzhglForm::BitBtn9Click);
    connect(SpeedButton15, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton15Click);
    connect(BitBtn14, &QPushButton::clicked, this, &TcwzhglForm::BitBtn14Click);
    connect(DBGrid6, &ui::DBGrid::cellClicked, this, &TcwzhglForm::DBGrid6CellClick);
    connect(BitBtn10, &QPushButton::clicked, this, &TcwzhglForm::BitBtn10Click);
    connect(ComboBox4, &QComboBox::activated, this, &TcwzhglForm::ComboBox4Change);
    connect(BitBtn11, &QPushButton::clicked, this, &TcwzhglForm::BitBtn11Click);
}

// The order matters: the dates come first because the queries read the date boxes, the scratch
// tables next because the lists show them, and the lists after that.
void TcwzhglForm::prepare()
{
    // The cursor is given back before the hub is shown: the hub waits for its operator, not the other way round.
    ui::BusyCursor busy;
    const QDate today = QDate::currentDate();
    // Ranges start at the first of the month: opened on 17 May, the boxes read 1 May to 17 May.
    const QDate first(today.year(), today.month(), 1);
    for (ui::DateEdit* from : {DateEdit1, DateEdit3, DateEdit5, DateEdit7, DateEdit9}) from->setDate(first);
    for (ui::DateEdit* to : {DateEdit2, DateEdit4, DateEdit6, DateEdit8, DateEdit10}) to->setDate(today);
    // Fixed at the moment of opening; the balance sheet is printed with this text.
    Label20->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    Edit1->clear();

    const QStringList handlers =
        QStringList{AllEmployees} + basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名"));
    fillList(ComboBox2, handlers);
    fillList(ComboBox3, handlers);
    // All four go back to their first entry, matching the filters switched off below and the
    // summary rebuilt without a type.
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) c->setCurrentIndex(0);

    // The scratch tables: the payables written afresh, the statements and the income summary emptied.
    finance::ADODS_ysyfhz()->close();
    // The payables list is closed before its table is rewritten and opened again further down, so
    // it reads the new rows.
    finance::PrepareHubTables(app::conn());

    // The summary of this month, the entries of its first item.
    finance::RebuildIncomeExpenseSummary(DateEdit1->text(), DateEdit2->text());
    finance::ADODS_fysrhz()->reopen();
    // Reopening does not clear a filter, so one left from the last visit has to be removed here.
    finance::ADOQ_fysrmx()->setFiltered(false);
    // Must follow the reopen of the summary, since it takes the item from the summary's current
    // row.
    showItemEntries(DateEdit1->text(), DateEdit2->text());
    finance::ADODS_jyqk()->reopen();
    openRange(finance::ADOQ_jyqkmx(), NoDay, NoDay);
    DBGrid9->setDataset(finance::ADOQ_jyqkmx());
    finance::ADODS_zcfz()->reopen();

    finance::ADODS_zhxx()->reopen();
    db::Dataset* lines = finance::ADOQ_xjyhmx();
    lines->setFiltered(false);
    // No account is chosen yet, so the key as well as the dates keep the list empty until a click
    // in DBGrid3.
    lines->setParam("kmmc", NoRows);
    openRange(lines, NoDay, NoDay);

    // Unlike the cash lines and the payables documents, this list opens with the month's rows,
    // because it depends on no selected row.
    openRange(finance::ADOQ_gdzc(), DateEdit5->text(), DateEdit6->text());
    refreshFigures();

    db::Dataset* payables = finance::ADODS_ysyfhz();
    payables->setFiltered(false);
    payables->open();
    db::Dataset* documents = finance::ADOQ_ysyfmx();
    documents->setFiltered(false);
    documents->setParam("khmc", NoRows);
    openRange(documents, NoDay, NoDay);

    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
}

// Keeps the two figures in AssetTotal and AssetOpening and builds the label from the same reading,
// so the fields and the text agree. The dates on the assets page have no influence, as the total
// is over every row.
void TcwzhglForm::refreshFigures()
{
    const finance::AssetFigures f = finance::ReadAssetFigures(app::conn());
    AssetTotal = f.total;
    AssetOpening = f.opening;
    Label7->setText(finance::assetLabelText(f));
}

void TcwzhglForm::formClose()
{
    // The detail grid's other lists are no panel of their own: closed here with the rest.
    for (db::Dataset* d : {finance::ADOQ_fysrjysrmx(), finance::ADOQ_fysrjyfymx(), finance::ADOQ_fysrsrmx(),
                           finance::ADOQ_fysrfymx()})
        d->close();
    // The grid is taken off the lists closed above before the base class does its own closing.
    DBGrid9->setDataset(finance::ADOQ_jyqkmx());
    ui::HubForm::formClose();
}

// A cancelled dialog changes nothing and costs no query. Only the asset figures are read again
// here; the lists of the pages are not reopened by this method.
void TcwzhglForm::afterSave(bool saved)
{
    if (saved) ui::guarded([this] { refreshFigures(); });
}

void TcwzhglForm::SpeedButton4Click()
{
    reject();
}

// Loads the entries of the summary's current item and titles them. With 房租 selected the title is
// [房租]明细; with the summary closed or empty the title is blank and NoRows is used as the key, so
// the old item's entries disappear.
void TcwzhglForm::showItemEntries(const QString& from, const QString& to)
{
    db::Dataset* summary = finance::ADODS_fysrhz();
    const bool any = summary->isOpen() && summary->hasCurrentRow();
    const QString item = any ? summary->field("项目名称").asString() : QString();
    Label1->setText(any ? "[" + item + QStringLiteral("]明细") : QString());
    db::Dataset* entries = finance::ADOQ_fysrmx();
    entries->setParam("xmmc", any ? item : NoRows);
    // The reopen keeps the handler filter in force.
    openRange(entries, from, to);
}

// The range is read once before the dialog opens and used for both the entry and the reload, so
// both refer to the same period. Cancelling leaves the lists untouched. The summary is only
// reopened here, not rebuilt, while BitBtn5Click rebuilds it first.
void TcwzhglForm::openEntry(finance::EntryKind kind)
{
    const QString from = DateEdit1->text(), to = DateEdit2->text();
    if (!finance::OpenIncomeExpenseEntry(kind, from, to)) return;
    ui::guarded([&] {
        ui::BusyCursor busy;
        finance::ADODS_fysrhz()->reopen();
        showItemEntries(from, to);
    });
}

void TcwzhglForm::SpeedButton1Click()
{
    openEntry(finance::EntryKind::Expense);
}

void TcwzhglForm::SpeedButton2Click()
{
    openEntry(finance::EntryKind::Income);
}

void TcwzhglForm::SpeedButton3Click()
{
    // popup() returns at once; the printing is started later by N1Click or N2Click.
    PopupMenu1->popup(QCursor::pos());
}

void TcwzhglForm::N1Click()
{
    fysrhzreportForm->printSummary(finance::ADODS_fysrhz(), DateEdit1->text(), DateEdit2->text());
}

void TcwzhglForm::N2Click()
{
    db::Dataset* summary = finance::ADODS_fysrhz();
    // The item name goes into the report call, so without a current row there is nothing to print.
    if (!summary->isOpen() || !summary->hasCurrentRow()) return;
    fysrmxreportForm->printEntries(finance::ADOQ_fysrmx(), summary->field("项目名称").asString(), DateEdit1->text(),
                                   DateEdit2->text());
}

// Serves the query button and the choice of a type alike. The summary table must be rebuilt before
// it is reopened, and the entries come last because they follow the row that is current
// afterwards.
void TcwzhglForm::BitBtn5Click()
{
    ui::guarded([this] {
        ui::BusyCursor busy;
        finance::RebuildIncomeExpenseSummary(DateEdit1->text(), DateEdit2->text(),
                                             finance::SummaryTypeFilter(ComboBox1->currentIndex(), ComboBox1->currentText()));
        finance::ADODS_fysrhz()->reopen();
        showItemEntries(DateEdit1->text(), DateEdit2->text());
    });
}

void TcwzhglForm::DBGrid1CellClick()
{
    ui::guarded([this] { showItemEntries(DateEdit1->text(), DateEdit2->text()); });
}

// Filters the entries already loaded and leaves the item and dates alone, so no new query
// parameters are needed.
void TcwzhglForm::ComboBox2Change()
{
    ui::guarded([this] {
        ui::applyFilter(finance::ADOQ_fysrmx(), finance::handlerFilter(ComboBox2->currentIndex(), ComboBox2->currentText()));
    });
}

// Opens the list first and binds it after, so the grid receives rows of the requested range. Item
// lists need their xmmc parameter set before this call.
void TcwzhglForm::showDetail(db::Dataset* list, const QString& from, const QString& to)
{
    openRange(list, from, to);
    DBGrid9->setDataset(list);
    DBGrid9->setColumnWidths({100, 100, 100, 100, 190});
}

void TcwzhglForm::BitBtn12Click()
{
    ui::guarded([this] {
        ui::BusyCursor busy;
        finance::BuildOperatingStatement(DateEdit9->text(), DateEdit10->text());
        finance::ADODS_jyqk()->reopen();
        // The detail belonged to a row of the former statement, so it is emptied until a row is
        // clicked.
        showDetail(finance::ADOQ_jyqkmx(), NoDay, NoDay);
    });
}

// Clicking a statement row picks the detail list that explains it. finance::DetailForRow decides
// from the row's label, and for single items also returns the item name.
void TcwzhglForm::DBGrid8CellClick()
{
    db::Dataset* statement = finance::ADODS_jyqk();
    if (!statement->isOpen() || !statement->hasCurrentRow()) return;
    ui::guarded([&] {
        using finance::StatementDetail;
        const finance::DetailChoice c = finance::DetailForRow(statement->field("科目名称").asString());
        const QString from = DateEdit9->text(), to = DateEdit10->text();
        switch (c.detail) {
        // None and Unchanged differ: None shows an empty list, Unchanged leaves whatever detail is
        // on screen.
        case StatementDetail::None: showDetail(finance::ADOQ_jyqkmx(), NoDay, NoDay); break;
        case StatementDetail::Sales: showDetail(finance::ADOQ_jyqkmx(), from, to); break;
        case StatementDetail::OtherIncome: showDetail(finance::ADOQ_fysrjysrmx(), from, to); break;
        case StatementDetail::OtherExpense: showDetail(finance::ADOQ_fysrjyfymx(), from, to); break;
        case StatementDetail::IncomeItem:
            // Set before showDetail(), whose reopen runs the query with it.
            finance::ADOQ_fysrsrmx()->setParam("xmmc", c.item);
            showDetail(finance::ADOQ_fysrsrmx(), from, to);
            break;
        case StatementDetail::ExpenseItem:
            finance::ADOQ_fysrfymx()->setParam("xmmc", c.item);
            showDetail(finance::ADOQ_fysrfymx(), from, to);
            break;
        case StatementDetail::Unchanged: break;
        }
    });
}

// The balance sheet takes no date range, unlike the operating statement; its table is rebuilt
// first and then read again.
void TcwzhglForm::BitBtn13Click()
{
    ui::guarded([this] {
        ui::BusyCursor busy;
        finance::BuildBalanceSheet();
        finance::ADODS_zcfz()->reopen();
    });
}

// Empty when no account row is current. The callers here test for a row first, so a missing row
// does not reach a dialog or query as an empty name.
QString TcwzhglForm::currentAccount() const
{
    db::Dataset* accounts = finance::ADODS_zhxx();
    return accounts->hasCurrentRow() ? accounts->field("科目名称").asString() : QString();
}

// The selected account is handed on as the dialog's preselection, so without one the button does
// nothing. A saved pay-out refreshes the figures through afterSave().
void TcwzhglForm::SpeedButton5Click()
{
    if (!finance::ADODS_zhxx()->hasCurrentRow()) return;
    afterSave(finance::OpenPayOut(currentAccount()));
}

void TcwzhglForm::SpeedButton6Click()
{
    if (!finance::ADODS_zhxx()->hasCurrentRow()) return;
    afterSave(finance::OpenPayIn(currentAccount()));
}

void TcwzhglForm::SpeedButton17Click()
{
    if (!finance::ADODS_zhxx()->hasCurrentRow()) return;
    afterSave(finance::OpenTransfer(currentAccount()));
}

// No result is taken from this dialog, so the figures are read again after every visit.
void TcwzhglForm::SpeedButton7Click()
{
    finance::OpenOpeningBalances();
    afterSave(true);
}

void TcwzhglForm::SpeedButton8Click()
{
    xjyhhzreportForm->printAccounts(finance::ADODS_zhxx());
}

// A new account keeps the handler chosen in ComboBox3: the lines are opened for the account and
// the dates, then the filter is applied again.
void TcwzhglForm::DBGrid3CellClick()
{
    if (!finance::ADODS_zhxx()->hasCurrentRow()) return;
    ui::guarded([this] {
        db::Dataset* lines = finance::ADOQ_xjyhmx();
        lines->setParam("kmmc", currentAccount());
        openRange(lines, DateEdit3->text(), DateEdit4->text());
        ComboBox3Change();
    });
}

void TcwzhglForm::ComboBox3Change()
{
    ui::guarded([this] {
        ui::applyFilter(finance::ADOQ_xjyhmx(), finance::handlerFilter(ComboBox3->currentIndex(), ComboBox3->currentText()));
    });
}

void TcwzhglForm::BitBtn8Click()
{
    if (!finance::ADODS_zhxx()->hasCurrentRow()) return;
    xjyhmxreportForm->printLines(finance::ADOQ_xjyhmx(), currentAccount(), DateEdit3->text(), DateEdit4->text());
}

void TcwzhglForm::loadAssets()
{
    ui::guarded([this] { openRange(finance::ADOQ_gdzc(), DateEdit5->text(), DateEdit6->text()); });
}

void TcwzhglForm::BitBtn9Click()
{
    loadAssets();
}

void TcwzhglForm::SpeedButton10Click()
{
    afterSave(finance::OpenAssetIncrease());
}

void TcwzhglForm::SpeedButton11Click()
{
    afterSave(finance::OpenAssetDecrease());
}

void TcwzhglForm::SpeedButton12Click()
{
    afterSave(finance::OpenAssetOpening());
}

// Rows and text cover different spans: the rows come from the dated query, while Label7 carries
// the figures over all assets as last read by refreshFigures().
void TcwzhglForm::SpeedButton13Click()
{
    gdzcmxreportForm->printAssets(finance::ADOQ_gdzc(), DateEdit5->text(), DateEdit6->text(), Label7->text());
}

// Indexes follow the order of the addTab calls: 0 payables, 1 operating statement, 2 balance
// sheet. The lists are handed over as last opened; nothing here rebuilds them.
void TcwzhglForm::SpeedButton15Click()
{
    switch (PageControl2->currentIndex()) {
    case 0: ysyfhzreportForm->printPayables(finance::ADODS_ysyfhz()); break;
    case 1: jyqkreportForm->printStatement(finance::ADODS_jyqk(), DateEdit9->text(), DateEdit10->text()); break;
    case 2: zcfzreportForm->printSheet(finance::ADODS_zcfz(), Label20->text()); break;
    default: break;
    }
}

void TcwzhglForm::BitBtn14Click()
{
    ui::guarded([this] {
        searchList(finance::ADODS_ysyfhz(), {QStringLiteral("往来单位")}, Edit1->text());
    });
    // The search can change the current row, so the documents are loaded anew for the one it
    // leaves, or emptied when it finds none.
    DBGrid6CellClick();
}

// Loads the documents of the selected partner in the chosen period. With no row current, NoRows as
// the key empties the list, and ComboBox4's filter is put back on afterwards.
void TcwzhglForm::DBGrid6CellClick()
{
    ui::guarded([this] {
        db::Dataset* payables = finance::ADODS_ysyfhz();
        db::Dataset* documents = finance::ADOQ_ysyfmx();
        documents->setParam("khmc", payables->hasCurrentRow() ? payables->field("往来单位").asString() : NoRows);
        openRange(documents, DateEdit7->text(), DateEdit8->text());
        ComboBox4Change();
    });
}

// currentIndex() is -1 when nothing is chosen, and max raises it to 0, the first entry. Index 2 is
// passed on as the filter with value 2.
void TcwzhglForm::ComboBox4Change()
{
    ui::guarded([this] {
        ui::applyFilter(finance::ADOQ_ysyfmx(),
                        finance::documentFilter(finance::DocumentFilter(std::max(0, ComboBox4->currentIndex()))));
    });
}

// Does nothing without a selected partner, whose name the report takes as an argument.
void TcwzhglForm::BitBtn11Click()
{
    db::Dataset* payables = finance::ADODS_ysyfhz();
    if (!payables->hasCurrentRow()) return;
    ysyfmxreportForm->printDocuments(finance::ADOQ_ysyfmx(), payables->field("往来单位").asString(), DateEdit7->text(),
                                     DateEdit8->text());
}

namespace finance {

// cwzhglForm starts as null, so the form must be created before the first call.
void OpenFinanceHub()
{
    cwzhglForm->prepareAndShow();
}

} // namespace finance
