/*
 * Runs the modal business analysis window: a sheet of figures for a date range, and a table with a
 * bar chart by day and by month. The sheet is computed straight into labels, which mValues finds
 * by name, and its print copies the label texts. The day and month tabs instead rebuild a stored
 * analysis and then show it through showAnalysis, which reopens the view's dataset.
 * OpenBusinessAnalysis needs xsyyfxForm to be set already, and runs prepare before each showing to
 * empty those analyses and reset the controls.
 */
#include "statistics/xsyyfxform.h"

#include "platform/dates.h"
#include "platform/db/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "statistics/analysis.h"
#include "statistics/analysisreports.h"
#include "statistics/datasets.h"
#include "statistics/figureview.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TxsyyfxForm* xsyyfxForm = nullptr;

using namespace ui::kit;

namespace {

const QStringList Contents = {QStringLiteral("销售数量"), QStringLiteral("销售金额"), QStringLiteral("销售利润")};
const QList<int> AnalysisWidths = {100, 85, 85, 85, 85, 85, 85, 85};

// The range is the only check on the month query's numbers: a spin box pulls any value outside it
// to the nearer end, so a month is 1 to 12 whatever is typed, and BitBtn4Click passes the values
// on as they are.
QSpinBox* spinBox(QWidget* parent, const char* name, int low, int high)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(low, high);
    return s;
}

} // namespace

TxsyyfxForm::TxsyyfxForm(QWidget* parent) : ui::Form(parent)
{
    setObjectName("xsyyfxForm");
    setWindowTitle(QStringLiteral("营业分析"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(makeSummaryPage(), QStringLiteral("综合分析"));
    PageControl1->addTab(makeDayPage(), QStringLiteral("按日分析"));
    PageControl1->addTab(makeMonthPage(), QStringLiteral("按月分析"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    resize(860, 640);
}

QWidget* TxsyyfxForm::makeSummaryPage()
{
    auto* page = new QWidget(PageControl1);
    SpeedButton1 = button(page, "SpeedButton1", "打印");
    SpeedButton2 = button(page, "SpeedButton2", "退出");
    DateEdit1 = dateBox(page, "DateEdit1");
    DateEdit2 = dateBox(page, "DateEdit2");
    BitBtn1 = button(page, "BitBtn1", "统计");
    BitBtn2 = button(page, "BitBtn2", "今日统计");
    auto* heading = new QLabel(QStringLiteral("营业分析"), page);
    QFont big = heading->font();
    big.setPointSize(16);
    big.setBold(true);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignHCenter);
    Label5 = ui::kit::valueLabel(page, "Label5");
    Label6 = ui::kit::valueLabel(page, "Label6");
    Label7 = ui::kit::valueLabel(page, "Label7");

    auto* v = new QVBoxLayout(page);
    v->addLayout(row({SpeedButton1, SpeedButton2}));
    v->addLayout(row({caption(page, "统计时间："), DateEdit1, caption(page, "至"), DateEdit2, BitBtn1, BitBtn2}));
    v->addWidget(heading);
    v->addLayout(row({Label5, Label6, Label7}));
    auto* sections = new QGridLayout;
    QGroupBox* box = nullptr;
    QGridLayout* grid = nullptr;
    int n = 0, boxes = 0;
    // A new box starts whenever the section differs from the current box's title, so the entries
    // of a section must stand together in the list; a section that came back later would get a
    // second box of the same title. Boxes go two to a row: the third, with boxes at 2, lands in
    // row 1, column 0.
    for (const statistics::SheetEntry& e : statistics::sheetEntries()) {
        if (!box || box->title() != QString::fromUtf8(e.section)) {
            box = new QGroupBox(QString::fromUtf8(e.section), page);
            grid = new QGridLayout(box);
            sections->addWidget(box, boxes / 2, boxes % 2);
            ++boxes;
            n = 0;
        }
        QLabel* value = ui::kit::valueLabel(box, e.label, 90);
        // The label name is the key under which showSummary later finds this widget, so names must
        // not repeat: a second insert would replace the first, whose label would then never be
        // filled.
        mValues.insert(QString::fromUtf8(e.label), value);
        // An entry takes two columns, caption and value, and two entries share a row. The fourth,
        // n = 3, goes to row 1 with its caption in column 2 and its value in column 3.
        grid->addWidget(caption(box, e.caption), n / 2, (n % 2) * 2);
        grid->addWidget(value, n / 2, (n % 2) * 2 + 1);
        ++n;
    }
    v->addLayout(sections);
    v->addStretch(1);

    connect(SpeedButton1, &QPushButton::clicked, this, &TxsyyfxForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, &TxsyyfxForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TxsyyfxForm::BitBtn2Click);
    return page;
}

QWidget* TxsyyfxForm::makeDayPage()
{
    auto* page = new QWidget(PageControl1);
    SpeedButton3 = button(page, "SpeedButton3", "打印");
    SpeedButton5 = button(page, "SpeedButton5", "退出");
    DateEdit3 = dateBox(page, "DateEdit3");
    DateEdit4 = dateBox(page, "DateEdit4");
    BitBtn3 = button(page, "BitBtn3", "统计");
    // These two switch between the view's table and chart, not between kinds of chart. As children
    // of the same page they exclude each other.
    RadioButton3 = radio(page, "RadioButton3", "表格显示");
    RadioButton4 = radio(page, "RadioButton4", "图表显示");
    // No tab captions are passed here, unlike on the sales ranking's views: the radio buttons do
    // the switching.
    PageControl2 = new statistics::FigureView(page, {"PageControl2", "DBGrid1", "ComboBox1", "DBChart1", "统计内容："},
                                              QStringLiteral("每日分析"), Contents, QStringLiteral("日期"));
    PageControl2->setTable(statistics::ADODS_yyfxar());
    DBGrid1 = PageControl2->grid();
    ComboBox1 = PageControl2->content();
    DBChart1 = PageControl2->chart();

    auto* v = new QVBoxLayout(page);
    v->addLayout(row({SpeedButton3, SpeedButton5}));
    v->addLayout(row({caption(page, "统计时间："), DateEdit3, caption(page, "至"), DateEdit4, BitBtn3, RadioButton3,
                      RadioButton4}));
    v->addWidget(PageControl2, 1);

    connect(SpeedButton3, &QPushButton::clicked, this, &TxsyyfxForm::SpeedButton3Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn3, &QPushButton::clicked, this, &TxsyyfxForm::BitBtn3Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TxsyyfxForm::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TxsyyfxForm::RadioButton4Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TxsyyfxForm::ComboBox1Change);
    return page;
}

QWidget* TxsyyfxForm::makeMonthPage()
{
    auto* page = new QWidget(PageControl1);
    SpeedButton6 = button(page, "SpeedButton6", "打印");
    SpeedButton8 = button(page, "SpeedButton8", "退出");
    // Year and month are separate boxes, first the start and then the end of the range; the query
    // and the print read them in that order.
    RxSpinEdit1 = spinBox(page, "RxSpinEdit1", 1900, 9999);
    RxSpinEdit2 = spinBox(page, "RxSpinEdit2", 1, 12);
    RxSpinEdit3 = spinBox(page, "RxSpinEdit3", 1900, 9999);
    RxSpinEdit4 = spinBox(page, "RxSpinEdit4", 1, 12);
    BitBtn4 = button(page, "BitBtn4", "统计");
    RadioButton5 = radio(page, "RadioButton5", "表格显示");
    RadioButton6 = radio(page, "RadioButton6", "图表显示");
    PageControl3 = new statistics::FigureView(page, {"PageControl3", "DBGrid2", "ComboBox2", "DBChart2", "统计内容："},
                                              QStringLiteral("每月分析"), Contents, QStringLiteral("统计月份"));
    PageControl3->setTable(statistics::ADODS_yyfxay());
    DBGrid2 = PageControl3->grid();
    ComboBox2 = PageControl3->content();
    DBChart2 = PageControl3->chart();

    auto* v = new QVBoxLayout(page);
    v->addLayout(row({SpeedButton6, SpeedButton8}));
    v->addLayout(row({caption(page, "统计月份："), RxSpinEdit1, caption(page, "年"), RxSpinEdit2, caption(page, "月 至"),
                      RxSpinEdit3, caption(page, "年"), RxSpinEdit4, caption(page, "月"), BitBtn4, RadioButton5,
                      RadioButton6}));
    v->addWidget(PageControl3, 1);

    connect(SpeedButton6, &QPushButton::clicked, this, &TxsyyfxForm::SpeedButton6Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn4, &QPushButton::clicked, this, &TxsyyfxForm::BitBtn4Click);
    connect(RadioButton5, &QRadioButton::clicked, this, &TxsyyfxForm::RadioButton5Click);
    connect(RadioButton6, &QRadioButton::clicked, this, &TxsyyfxForm::RadioButton6Click);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TxsyyfxForm::ComboBox2Change);
    return page;
}

void TxsyyfxForm::prepare(const QDateTime& now)
{
    ui::BusyCursor busy;
    const QDate today = now.date();
    // The weekday and the clock are written only here, so they tell when the window was opened and
    // stay the same through later queries.
    Label7->setText(statistics::weekdayText(today));
    Label6->setText(statistics::clockText(now));
    showSummary(today, today);
    ui::guarded([&] {
        // The tables are emptied before the views reopen them, so that both show their columns
        // without the rows of an earlier showing.
        statistics::ClearAnalysisTables();
        for (statistics::FigureView* view : {PageControl2, PageControl3}) {
            view->table()->reopen();
            view->layOut(AnalysisWidths);
        }
    });
    DateEdit1->setDate(dates::firstOfMonth(today));
    DateEdit3->setDate(dates::firstOfMonth(today));
    DateEdit2->setDate(today);
    DateEdit4->setDate(today);
    // The signals are not blocked here: a box that stood on another choice redraws its chart at
    // this point. That is why this comes after the tables have been emptied and reopened.
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    // setChecked does not emit clicked, so the pages are turned to the chart by the two calls
    // below.
    RadioButton4->setChecked(true);
    RadioButton6->setChecked(true);
    PageControl2->showChart();
    PageControl3->showChart();
    RxSpinEdit1->setValue(today.year());
    RxSpinEdit3->setValue(today.year());
    // The month range starts as January to the current month of this year: opened in May it reads
    // 1 to 5.
    RxSpinEdit2->setValue(1);
    RxSpinEdit4->setValue(today.month());
    PageControl1->setCurrentIndex(0);
}

void TxsyyfxForm::showSummary(const QDate& from, const QDate& to)
{
    Label5->setText(statistics::periodText(dates::dbDate(from), dates::dbDate(to)));
    ui::guarded([&] {
        // Every text is computed before the first label is touched, so a calculation that raises
        // does not leave new figures among old ones.
        const QHash<QString, QString> texts = statistics::BusinessSheetTexts(statistics::ComputeBusinessFigures(from, to));
        // The texts are matched to the labels by name. A text without a label is skipped, as
        // mValues gives null for an unknown key, and a label without a text keeps what it shows.
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            if (QLabel* l = mValues.value(it.key())) l->setText(it.value());
    });
}

void TxsyyfxForm::BitBtn1Click()
{
    // A refused range stops here, before the period line or any figure has changed.
    if (!queryDatesValid(DateEdit1, DateEdit2)) return;
    ui::BusyCursor busy;
    showSummary(DateEdit1->date(), DateEdit2->date());
}

void TxsyyfxForm::BitBtn2Click()
{
    ui::BusyCursor busy;
    // Read anew, not taken from the opening, so a window left open past midnight counts the new
    // day. The date boxes stay as they are; Label5 tells which period the figures belong to.
    const QDate today = QDate::currentDate();
    showSummary(today, today);
}

void TxsyyfxForm::SpeedButton1Click()
{
    // The print copies what the page shows, whichever command filled it.
    QHash<QString, QString> texts;
    // The keys are the label names the sheet was built with. The three heading labels are not in
    // mValues and are added by hand below.
    for (auto it = mValues.cbegin(); it != mValues.cend(); ++it) texts.insert(it.key(), it.value()->text());
    texts.insert("Label5", Label5->text());
    texts.insert("Label6", Label6->text());
    texts.insert("Label7", Label7->text());
    yyfxreportForm->printSheet(texts);
}

void TxsyyfxForm::showAnalysis(statistics::FigureView* view)
{
    ui::guarded([&] {
        // The reopen brings in the rows the rebuild has just written; the widths and the chart
        // come after it because they work on the opened list.
        view->table()->reopen();
        view->layOut(AnalysisWidths);
        view->redraw(statistics::ChartKind::Bar);
    });
}

void TxsyyfxForm::BitBtn3Click()
{
    if (!queryDatesValid(DateEdit3, DateEdit4)) return;
    ui::BusyCursor busy;
    // A failed rebuild keeps the rows it had, which are shown again.
    ui::guarded([&] { statistics::RebuildDailyAnalysis(DateEdit3->date(), DateEdit4->date()); });
    showAnalysis(PageControl2);
}

void TxsyyfxForm::BitBtn4Click()
{
    ui::BusyCursor busy;
    // The rebuild has a guard of its own, apart from the one in showAnalysis, so that a failure
    // here still goes on to show the table as it stands.
    ui::guarded([&] {
        statistics::RebuildMonthlyAnalysis(RxSpinEdit1->value(), RxSpinEdit2->value(), RxSpinEdit3->value(),
                                           RxSpinEdit4->value());
    });
    showAnalysis(PageControl3);
}

void TxsyyfxForm::RadioButton3Click()
{
    PageControl2->showGrid();
}

void TxsyyfxForm::RadioButton4Click()
{
    PageControl2->showChart();
}

void TxsyyfxForm::RadioButton5Click()
{
    PageControl3->showGrid();
}

void TxsyyfxForm::RadioButton6Click()
{
    PageControl3->showChart();
}

// Also reached when prepare sets the box back to its first choice, not just when the user picks
// one.
void TxsyyfxForm::ComboBox1Change()
{
    PageControl2->redraw(statistics::ChartKind::Bar);
}

void TxsyyfxForm::ComboBox2Change()
{
    PageControl3->redraw(statistics::ChartKind::Bar);
}

void TxsyyfxForm::SpeedButton3Click()
{
    // The report is made inside the function handed to print, so the table and the date texts are
    // read when print calls it.
    PageControl2->print([this] {
        return yyfxarreportForm->printTable(
            PageControl2->table(), QStringLiteral("查询日期：") + DateEdit3->text() + QStringLiteral("至") + DateEdit4->text());
    });
}

void TxsyyfxForm::SpeedButton6Click()
{
    PageControl3->print([this] {
        // Turns a spin box's number into text for the range line: 2024, 1, 2024 and 5 give
        // 查询日期：2024年1月至2024年5月.
        const auto n = [](QSpinBox* s) { return QString::number(s->value()); };
        return yyfxayreportForm->printTable(PageControl3->table(),
                                            QStringLiteral("查询日期：") + n(RxSpinEdit1) + "年" + n(RxSpinEdit2) +
                                                "月至" + n(RxSpinEdit3) + "年" + n(RxSpinEdit4) + "月");
    });
}

void TxsyyfxForm::formClose()
{
    // Only the two views have something to let go. The summary lives in labels, which the next
    // prepare writes again.
    PageControl2->release();
    PageControl3->release();
}

namespace statistics {

void OpenBusinessAnalysis()
{
    TxsyyfxForm* f = xsyyfxForm;
    // Date and time are taken in one reading, so the weekday, the clock and the day of the first
    // summary cannot fall on two sides of midnight.
    f->prepare(QDateTime::currentDateTime());
    f->showModal();
}

} // namespace statistics
