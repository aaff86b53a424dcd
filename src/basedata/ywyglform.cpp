/*
 * Gathers what is known of one salesman: documents with their lines, four totals, a remark and a
 * diary. A pick runs from BitBtn2Click through showSalesman, which sets the subject and the
 * personal labels; loadSubject then fills the panels by the subject's name. The writing actions
 * take the name from subject() too, so it must be set before they run. The form object is reused,
 * so prepare() empties it for each opening.
 */
#include "basedata/ywyglform.h"

#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "basedata/datasets.h"
#include "basedata/salesmen.h"
#include "basedata/ywyrzform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TywyglForm* ywyglForm = nullptr;

using namespace ui::kit;

TywyglForm::TywyglForm(QWidget* parent)
    : ui::HubForm(parent)
{
    setObjectName("ywyglForm");
    setWindowTitle(QStringLiteral("业务员管理"));

    BitBtn2 = button(this, "BitBtn2", "查询");
    BitBtn1 = button(this, "BitBtn1", "业务员信息");
    BitBtn3 = button(this, "BitBtn3", "业务员业绩");
    BitBtn4 = button(this, "BitBtn4", "退出");
    QHBoxLayout* top = subjectRow(QStringLiteral("输入业务员姓名："), QStringLiteral("请点击查询按钮选择业务员"),
                                  {BitBtn2, BitBtn1, BitBtn3, BitBtn4});
    Edit1 = subjectBox();

    auto* info = new QGroupBox(QStringLiteral("员工信息"), this);
    auto* facts = new QGridLayout(info);
    Label9 = valueLabel(info, "Label9", 120);
    Label10 = valueLabel(info, "Label10", 120);
    Label11 = valueLabel(info, "Label11", 120);
    Label12 = valueLabel(info, "Label12", 120);
    Label13 = valueLabel(info, "Label13", 120);
    Label14 = valueLabel(info, "Label14", 120);
    Label15 = valueLabel(info, "Label15", 120);
    Label16 = valueLabel(info, "Label16", 120);
    // The order here sets the place in the grid: the first four go in the upper row, the four
    // amounts in the lower.
    const std::pair<const char*, QLabel*> shown[] = {
        {"员工姓名：", Label9},  {"员工职务：", Label10}, {"联系电话：", Label11}, {"联系地址：", Label12},
        {"采购金额：", Label13}, {"实付金额：", Label14}, {"销售金额：", Label15}, {"实收金额：", Label16}};
    // Four pairs to a row, each a caption and its value. For i = 5 (实付金额) the row is 5 / 4 = 1,
    // the caption column (5 % 4) * 2 = 2 and the value column 3.
    for (int i = 0; i < 8; ++i) {
        facts->addWidget(new QLabel(QString::fromUtf8(shown[i].first), info), i / 4, (i % 4) * 2);
        facts->addWidget(shown[i].second, i / 4, (i % 4) * 2 + 1);
    }
    // The odd columns hold the values and take the spare width; the captions keep their own.
    for (int column : {1, 3, 5, 7}) facts->setColumnStretch(column, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    auto* records = new QWidget(PageControl1);
    auto* recordsLayout = new QHBoxLayout(records);
    DBGrid1 = addPanel(records, "DBGrid1", basedata::ADOQ_cgxsqk(), {QStringLiteral("单据汇总")}, QStringLiteral("单据号"));
    DBGrid2 = addPanel(records, "DBGrid2", basedata::ADOQ_cgxsmx(), {QStringLiteral("单据明细")});
    recordsLayout->addWidget(panelBox(records, QStringLiteral("采购/销售/付款情况"), DBGrid1), 11);
    recordsLayout->addWidget(panelBox(records, QStringLiteral("详细内容"), DBGrid2), 9);
    PageControl1->addTab(records, QStringLiteral("单据记录"));

    auto* notes = new QWidget(PageControl1);
    auto* notesLayout = new QHBoxLayout(notes);
    auto* remark = new QGroupBox(QStringLiteral("备注"), notes);
    auto* remarkLayout = new QVBoxLayout(remark);
    Memo1 = new QPlainTextEdit(remark);
    Memo1->setObjectName("Memo1");
    // Enter writes a new line; Tab leaves the memo.
    Memo1->setTabChangesFocus(true);
    BitBtn5 = button(remark, "BitBtn5", "保存");
    remarkLayout->addWidget(Memo1, 1);
    remarkLayout->addLayout(ui::buttonRow({BitBtn5}));
    // The table named here ties the panel to 员工日志, so the diary buttons need no reopening of their
    // own.
    DBGrid3 = addPanel(notes, "DBGrid3", basedata::ADOQ_ygrz(), {QStringLiteral("员工日志")});
    BitBtn6 = button(notes, "BitBtn6", "增加");
    BitBtn7 = button(notes, "BitBtn7", "修改");
    BitBtn8 = button(notes, "BitBtn8", "删除");
    notesLayout->addWidget(remark, 2);
    notesLayout->addWidget(panelBox(notes, QStringLiteral("日志"), DBGrid3, {BitBtn6, BitBtn7, BitBtn8}), 3);
    PageControl1->addTab(notes, QStringLiteral("备注/日志"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    N1 = PopupMenu1->addAction(QStringLiteral("采购业绩"));
    N1->setObjectName("N1");
    N2 = PopupMenu1->addAction(QStringLiteral("销售业绩"));
    N2->setObjectName("N2");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(info);
    layout->addWidget(PageControl1, 1);
    resize(1010, 600);

    // Wide enough for a whole document number and amount in this font.
    DBGrid1->setColumnWidths({100, 110, 70, 75, 75, 65});
    DBGrid2->setColumnWidths({80, 110, 40, 60, 50, 70});
    // The hidden first column takes no room; the diary handlers read 编号 from the dataset, not from
    // the grid.
    DBGrid3->setColumnWidths({0, 100, 290});

    // The number of the document clicked in DBGrid1 becomes the djh parameter of the lines query.
    pairDocumentsAndLines(DBGrid1, QStringLiteral("单据号"), basedata::ADOQ_cgxsmx(), "djh");
    setFigureTables({QStringLiteral("单据汇总")});
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, this, &TywyglForm::tablesChanged);

    connect(BitBtn2, &QPushButton::clicked, this, &TywyglForm::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TywyglForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TywyglForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    connect(N1, &QAction::triggered, this, &TywyglForm::N1Click);
    connect(N2, &QAction::triggered, this, &TywyglForm::N2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TywyglForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TywyglForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TywyglForm::BitBtn7Click);
    // A double click does the same as 修改: the handler goes by the diary's current row, not by the
    // cell.
    connect(DBGrid3, &ui::DBGrid::cellDoubleClicked, this, &TywyglForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TywyglForm::BitBtn8Click);
}

// Stands before the actions that write under the salesman's name: saving the remark and adding a
// diary entry.
bool TywyglForm::requireSalesman()
{
    return requireSubject(QStringLiteral("请先选择业务员！"));
}

void TywyglForm::prepare()
{
    // An empty name loads nothing.
    Edit1->clear();
    Memo1->clear();
    for (QLabel* l : {Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16}) l->clear();
    // All three queries are reopened on NoRows, so nothing of the salesman shown at an earlier
    // opening stays in the grids.
    reopenWith(basedata::ADOQ_cgxsqk(), "jbr", NoRows);
    reopenWith(basedata::ADOQ_cgxsmx(), "djh", NoRows);
    reopenWith(basedata::ADOQ_ygrz(), "ygxm", NoRows);
    PageControl1->setCurrentIndex(0);
    // The statistics are reached once they are built.
    N1->setEnabled(app::hasOpener("N29"));
    N2->setEnabled(app::hasOpener("N32"));
    // Must follow the two lines above, whose result it reads. With an opener for N32 alone, N1 is
    // grey while N2 and this button work.
    BitBtn3->setEnabled(N1->isEnabled() || N2->isEnabled());
}

void TywyglForm::showSalesman(const basedata::PickedSalesman& s)
{
    // Sets the name that subject() returns from here on. Labels 9 to 12 below come straight from
    // the picked row; the totals, remark and diary are read by name.
    showSubject(s.name);
    Label9->setText(s.name);
    Label10->setText(s.post);
    Label11->setText(s.phone);
    Label12->setText(s.address);
}

void TywyglForm::loadSubject()
{
    const QString name = subject();
    if (name.isEmpty()) return;
    ui::guarded([&] {
        reopenWith(basedata::ADOQ_cgxsqk(), "jbr", name);
        // No document of the new salesman is chosen yet, so the lines of the former one's document
        // must go.
        reopenWith(basedata::ADOQ_cgxsmx(), "djh", NoRows);
        refreshFigures();
        // Cleared first because SalesmanRemark may return nothing: the former salesman's remark
        // would otherwise stay in the box, and 保存 would write it to the new one.
        Memo1->clear();
        if (const std::optional<QString> remark = basedata::SalesmanRemark(name)) Memo1->setPlainText(*remark);
        reopenWith(basedata::ADOQ_ygrz(), "ygxm", name);
    });
}

// Fills only the four amounts and leaves the grids and the memo alone, so a remark being typed is
// not lost. With no salesman chosen the labels stay as they are.
void TywyglForm::refreshFigures()
{
    const QString name = subject();
    if (name.isEmpty()) return;
    const basedata::SalesmanSums sums = basedata::SumSalesmanDocuments(name);
    Label13->setText(sums.purchaseDue.yuanText());
    Label14->setText(sums.purchasePaid.yuanText());
    Label15->setText(sums.salesDue.yuanText());
    Label16->setText(sums.salesReceived.yuanText());
}

void TywyglForm::BitBtn2Click()
{
    ui::guarded([this] {
        // Leaving the picker without a choice keeps the salesman shown.
        if (const std::optional<basedata::PickedSalesman> s = basedata::PickSalesman()) showSalesman(*s);
    });
}

void TywyglForm::BitBtn1Click()
{
    app::runCommand("N43");
}

void TywyglForm::BitBtn3Click()
{
    // At the mouse when it pressed the button, under the button when a key did.
    const QPoint mouse = QCursor::pos();
    // Only the pointer's position is tested, so a key press while the pointer rests on the button
    // also counts as the mouse.
    const bool byMouse = BitBtn3->rect().contains(BitBtn3->mapFromGlobal(mouse));
    // popup() returns at once; the choice arrives later through N1Click or N2Click.
    PopupMenu1->popup(byMouse ? mouse : BitBtn3->mapToGlobal(BitBtn3->rect().bottomLeft()));
}

void TywyglForm::N1Click()
{
    app::runCommand("N29");
}

void TywyglForm::N2Click()
{
    app::runCommand("N32");
}

void TywyglForm::BitBtn5Click()
{
    if (!requireSalesman()) return;
    ui::guarded([this] {
        // False means that the employee is no longer there, for instance deleted from the list
        // while the hub showed them.
        if (basedata::SaveSalesmanRemark(subject(), Memo1->toPlainText()))
            ui::showWarning(QStringLiteral("信息保存成功！"));
        else
            ui::showError(QStringLiteral("该业务员已不存在，备注信息没有保存！"));
    });
}

void TywyglForm::BitBtn6Click()
{
    if (!requireSalesman()) return;
    ui::guarded([this] { basedata::OpenDiaryEntryForAdd(subject()); });
}

void TywyglForm::BitBtn7Click()
{
    db::Dataset* diary = basedata::ADOQ_ygrz();
    // This also covers the case of no salesman, since prepare() opens the diary without rows;
    // requireSalesman is not needed here.
    if (!diary->hasCurrentRow()) return;
    ui::guarded([&] {
        // The entry is changed by its 编号; the dialog uses the name only for new entries.
        basedata::OpenDiaryEntryForChange(subject(), diary->field("编号").asInteger(), diary->field("日期").asDate(),
                                          diary->field("内容").asString());
    });
}

void TywyglForm::BitBtn8Click()
{
    db::Dataset* diary = basedata::ADOQ_ygrz();
    if (!diary->hasCurrentRow()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该日志信息？"))) return;
    // The key is read after the question is answered, from the row that is current then.
    ui::guarded([&] { basedata::DeleteDiaryEntry(diary->field("编号").asInteger()); });
}

namespace basedata {

void OpenSalesmanHub()
{
    ywyglForm->prepareAndShow();
}

} // namespace basedata
