#include "finance/cwzhglform.h"

#include "app/vekoraldmform.h"
#include "basedata/goods.h"
#include "finance/dialogs.h"
#include "finance/financedatasets.h"
#include "finance/gdzcmxreportform.h"
#include "finance/payables.h"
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

void openRange(db::Dataset* list, const QString& from, const QString& to)
{
    list->setParam("time1", from);
    list->setParam("time2", to);
    list->reopen();
}

} // namespace

using namespace ui::kit;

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
    for (QPushButton* b : {PageButton1, PageButton2, PageButton3, PageButton4}) {
        b->setMinimumHeight(48);
        left->addWidget(b);
    }
    left->addStretch(1);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName("PageControl1");

    // 费用及收入: its entries and summary come with the income and expense windows.
    auto* income = new QWidget(PageControl1);
    SpeedButton1 = button(income, "SpeedButton1", "增加费用");
    SpeedButton2 = button(income, "SpeedButton2", "增加收入");
    SpeedButton3 = button(income, "SpeedButton3", "打印");
    SpeedButton4 = button(income, "SpeedButton4", "退出");
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) b->setEnabled(false);
    ComboBox1 = pickList(income, "ComboBox1", 90);
    fillList(ComboBox1, {QStringLiteral("全部项目"), QStringLiteral("费用"), QStringLiteral("收入")});
    ComboBox2 = pickList(income, "ComboBox2", 100);
    DateEdit1 = dateBox(income, "DateEdit1");
    DateEdit2 = dateBox(income, "DateEdit2");
    auto* incomeLayout = new QVBoxLayout(income);
    incomeLayout->addWidget(toolbar(income, {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}));
    incomeLayout->addLayout(row({caption(income, "项目类型："), ComboBox1, caption(income, "业务员名称："), ComboBox2,
                                 caption(income, "查询日期："), DateEdit1, caption(income, "至"), DateEdit2}));
    incomeLayout->addStretch(1);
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

    // The two statements come with their own windows; until then their tabs stay closed.
    auto* operating = new QWidget(PageControl2);
    DateEdit9 = dateBox(operating, "DateEdit9");
    DateEdit10 = dateBox(operating, "DateEdit10");
    auto* operatingLayout = new QVBoxLayout(operating);
    operatingLayout->addLayout(row({caption(operating, "统计日期："), DateEdit9, caption(operating, "至"), DateEdit10}));
    operatingLayout->addStretch(1);
    PageControl2->addTab(operating, QStringLiteral("经营情况表"));
    auto* balance = new QWidget(PageControl2);
    Label20 = valueLabel(balance, "Label20", 100);
    auto* balanceLayout = new QVBoxLayout(balance);
    balanceLayout->addLayout(row({caption(balance, "统计日期："), Label20}));
    balanceLayout->addStretch(1);
    PageControl2->addTab(balance, QStringLiteral("资产负债表"));
    PageControl2->setTabEnabled(1, false);
    PageControl2->setTabEnabled(2, false);

    auto* statementsLayout = new QVBoxLayout(statements);
    statementsLayout->addWidget(toolbar(statements, {SpeedButton15, SpeedButton16}));
    statementsLayout->addWidget(PageControl2, 1);
    PageControl1->addWidget(statements);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(PageControl1, 1);
    setFixedSize(792, 566);

    DBGrid3->setColumnWidths({0, 202, 150, 250});
    DBGrid4->setColumnWidths({0, 70, 80, 0, 80, 70, 70, 100, 128});
    DBGrid5->setColumnWidths({0, 100, 90, 90, 90, 230});
    DBGrid6->setColumnWidths({180, 112, 150, 150});
    DBGrid7->setColumnWidths({70, 80, 80, 60, 60, 60, 60, 120, 0});

    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, this, &TcwzhglForm::tablesChanged);

    int page = 0;
    for (QPushButton* b : {PageButton1, PageButton2, PageButton3, PageButton4})
        connect(b, &QPushButton::clicked, this, [this, page = page++] { PageControl1->setCurrentIndex(page); });
    for (QPushButton* b : {SpeedButton4, SpeedButton9, SpeedButton14, SpeedButton16})
        connect(b, &QPushButton::clicked, this, &TcwzhglForm::SpeedButton4Click);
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

void TcwzhglForm::prepare()
{
    // The cursor is given back before the hub is shown: the hub waits for its operator, not the other way round.
    ui::BusyCursor busy;
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    for (ui::DateEdit* from : {DateEdit1, DateEdit3, DateEdit5, DateEdit7, DateEdit9}) from->setDate(first);
    for (ui::DateEdit* to : {DateEdit2, DateEdit4, DateEdit6, DateEdit8, DateEdit10}) to->setDate(today);
    Label20->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    Edit1->clear();

    const QStringList handlers =
        QStringList{AllEmployees} + basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名"));
    fillList(ComboBox2, handlers);
    fillList(ComboBox3, handlers);
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) c->setCurrentIndex(0);

    // The scratch tables: the payables written afresh, the statements and the income summary emptied.
    finance::ADODS_ysyfhz()->close();
    finance::PrepareHubTables(app::conn());

    finance::ADODS_zhxx()->reopen();
    db::Dataset* lines = finance::ADOQ_xjyhmx();
    lines->setFiltered(false);
    lines->setParam("kmmc", NoRows);
    openRange(lines, NoDay, NoDay);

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

void TcwzhglForm::refreshFigures()
{
    const finance::AssetFigures f = finance::ReadAssetFigures(app::conn());
    AssetTotal = f.total;
    AssetOpening = f.opening;
    Label7->setText(finance::assetLabelText(f));
}

void TcwzhglForm::afterSave(bool saved)
{
    if (saved) ui::guarded([this] { refreshFigures(); });
}

void TcwzhglForm::SpeedButton4Click()
{
    reject();
}

QString TcwzhglForm::currentAccount() const
{
    db::Dataset* accounts = finance::ADODS_zhxx();
    return accounts->hasCurrentRow() ? accounts->field("科目名称").asString() : QString();
}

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

void TcwzhglForm::SpeedButton7Click()
{
    finance::OpenOpeningBalances();
    afterSave(true);
}

void TcwzhglForm::SpeedButton8Click()
{
    xjyhhzreportForm->printAccounts(finance::ADODS_zhxx());
}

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

void TcwzhglForm::SpeedButton13Click()
{
    gdzcmxreportForm->printAssets(finance::ADOQ_gdzc(), DateEdit5->text(), DateEdit6->text(), Label7->text());
}

void TcwzhglForm::SpeedButton15Click()
{
    // The statements' prints come with their tabs.
    if (PageControl2->currentIndex() == 0) ysyfhzreportForm->printPayables(finance::ADODS_ysyfhz());
}

void TcwzhglForm::BitBtn14Click()
{
    ui::guarded([this] {
        searchList(finance::ADODS_ysyfhz(), {QStringLiteral("往来单位")}, Edit1->text());
    });
    DBGrid6CellClick();
}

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

void TcwzhglForm::ComboBox4Change()
{
    ui::guarded([this] {
        ui::applyFilter(finance::ADOQ_ysyfmx(),
                        finance::documentFilter(finance::DocumentFilter(std::max(0, ComboBox4->currentIndex()))));
    });
}

void TcwzhglForm::BitBtn11Click()
{
    db::Dataset* payables = finance::ADODS_ysyfhz();
    if (!payables->hasCurrentRow()) return;
    ysyfmxreportForm->printDocuments(finance::ADOQ_ysyfmx(), payables->field("往来单位").asString(), DateEdit7->text(),
                                     DateEdit8->text());
}

namespace finance {

void OpenFinanceHub()
{
    cwzhglForm->prepareAndShow();
}

} // namespace finance
