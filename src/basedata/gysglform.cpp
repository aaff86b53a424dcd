/*
 * Builds and runs a tabbed window that shows one supplier at a time. A choice in the picker comes
 * back through a callback to showSupplier, and loadSubject then refills the grids, the figures,
 * the remark and the contract panel from the name that subject() gives. prepare empties all of
 * this before the window is shown. The contract panel rests on two shared values, AddMode and
 * mContractKey, which the grid clicks and the add, change and delete buttons set and the save
 * button reads. Handlers that open a query or write a record run inside ui::guarded.
 */
#include "basedata/gysglform.h"

#include "app/runcommand.h"
#include "app/vekoraldmform.h"
#include "basedata/datasets.h"
#include "basedata/goods.h"
#include "basedata/lxjlform.h"
#include "basedata/supplierhub.h"
#include "basedata/suppliers.h"
#include "basedata/xzghsform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Null until the window is created elsewhere. OpenSupplierHub dereferences it, so the window must
// exist before that command runs.
TgysglForm* gysglForm = nullptr;

namespace {

const QString ChooseSupplierFirst = QStringLiteral("请先选择供货商！");

} // namespace

using namespace ui::kit;

// Creates the widgets page by page, then wires them. vekoralDMForm must exist by now, because its
// tablesChanged signal is connected here.
TgysglForm::TgysglForm(QWidget* parent)
    : ui::HubForm(parent)
{
    setObjectName("gysglForm");
    setWindowTitle(QStringLiteral("供货商管理"));

    BitBtn2 = button(this, "BitBtn2", "查询");
    BitBtn1 = button(this, "BitBtn1", "供货商信息");
    BitBtn3 = button(this, "BitBtn3", "供货商帐务");
    BitBtn4 = button(this, "BitBtn4", "退出");
    QHBoxLayout* top = subjectRow(QStringLiteral("输入供货商名称或编号："), QStringLiteral("请点击查询按钮选择供货商"),
                                  {BitBtn2, BitBtn1, BitBtn3, BitBtn4});
    Edit1 = subjectBox();

    auto* info = new QGroupBox(QStringLiteral("供货商信息"), this);
    auto* facts = new QGridLayout(info);
    Label9 = valueLabel(info, "Label9", 100);
    Label10 = valueLabel(info, "Label10", 100);
    Label11 = valueLabel(info, "Label11", 100);
    Label12 = valueLabel(info, "Label12", 100);
    Label13 = valueLabel(info, "Label13", 100);
    Label14 = valueLabel(info, "Label14", 100);
    Label15 = valueLabel(info, "Label15", 100);
    const std::pair<const char*, QLabel*> shown[] = {
        {"供货商名称：", Label9}, {"联 系 人：", Label10}, {"联系电话：", Label11}, {"供货商地址：", Label12},
        {"我方应付：", Label13},  {"我方实付：", Label14}, {"未付金额：", Label15}};
    // Each caption and its value take two neighbouring grid columns. Items 0 to 2 fill row 0, item
    // 3 (the address) has row 1 to itself with a value five columns wide, and items 4 to 6 fill
    // row 2. For i = 5 this gives row 2 and column 1, so the caption sits in grid column 2 and the
    // value in 3.
    for (int i = 0; i < 7; ++i) {
        const int row = i < 3 ? 0 : i == 3 ? 1 : 2;
        const int column = i < 3 ? i : i == 3 ? 0 : i - 4;
        facts->addWidget(new QLabel(QString::fromUtf8(shown[i].first), info), row, column * 2);
        facts->addWidget(shown[i].second, row, column * 2 + 1, 1, i == 3 ? 5 : 1);
    }
    Label16 = new QLabel(QStringLiteral("<a href=\"accounts\">查看帐务情况</a>"), info);
    Label16->setObjectName("Label16");
    Label16->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The last pair of row 2 ends at grid column 5, so the link takes the next one.
    facts->addWidget(Label16, 2, 6);
    // Spare width goes to the value columns; captions and the link keep their natural size.
    for (int column : {1, 3, 5}) facts->setColumnStretch(column, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // 供货商供货情况
    auto* supplies = new QWidget(PageControl1);
    auto* suppliesLayout = new QHBoxLayout(supplies);
    DBGrid1 = addPanel(supplies, "DBGrid1", basedata::ADOQ_ghqk(), {QStringLiteral("单据汇总")}, QStringLiteral("单据号"));
    DBGrid2 = addPanel(supplies, "DBGrid2", basedata::ADOQ_cgxsmx(), {QStringLiteral("单据明细")});
    suppliesLayout->addWidget(panelBox(supplies, QStringLiteral("采购/退货/付款记录"), DBGrid1), 1);
    suppliesLayout->addWidget(panelBox(supplies, QStringLiteral("详细内容"), DBGrid2), 1);
    PageControl1->addTab(supplies, QStringLiteral("供货商供货情况"));

    // 备注/联系记录
    auto* notes = new QWidget(PageControl1);
    auto* notesLayout = new QHBoxLayout(notes);
    auto* remark = new QGroupBox(QStringLiteral("备注"), notes);
    auto* remarkLayout = new QVBoxLayout(remark);
    Memo1 = memo(remark, "Memo1");
    BitBtn5 = button(remark, "BitBtn5", "保存");
    remarkLayout->addWidget(Memo1, 1);
    remarkLayout->addLayout(ui::buttonRow({BitBtn5}));
    DBGrid3 = addPanel(notes, "DBGrid3", basedata::ADOQ_ghslxjl(), {QStringLiteral("供货商联系记录")});
    BitBtn6 = button(notes, "BitBtn6", "增加");
    BitBtn7 = button(notes, "BitBtn7", "修改");
    BitBtn8 = button(notes, "BitBtn8", "删除");
    notesLayout->addWidget(remark, 2);
    notesLayout->addWidget(panelBox(notes, QStringLiteral("联系记录"), DBGrid3, {BitBtn6, BitBtn7, BitBtn8}), 3);
    PageControl1->addTab(notes, QStringLiteral("备注/联系记录"));

    // 合同管理
    auto* contractsPage = new QWidget(PageControl1);
    auto* contractsLayout = new QHBoxLayout(contractsPage);
    DBGrid4 = addPanel(contractsPage, "DBGrid4", basedata::ADOQ_ghsht(), {QStringLiteral("供货商合同")});
    BitBtn9 = button(contractsPage, "BitBtn9", "增加");
    BitBtn10 = button(contractsPage, "BitBtn10", "修改");
    BitBtn11 = button(contractsPage, "BitBtn11", "删除");
    auto* panel = new QGroupBox(QStringLiteral("合同内容"), contractsPage);
    auto* panelLayout = new QGridLayout(panel);
    Memo2 = memo(panel, "Memo2");
    Edit2 = new QLineEdit(panel);
    Edit2->setObjectName("Edit2");
    Edit3 = new QLineEdit(panel);
    Edit3->setObjectName("Edit3");
    // Read-only because BitBtn12Click saves this text as the contract's supplier. loadSubject
    // fills it with the chosen name, and typing here would file the contract under another one.
    Edit3->setReadOnly(true);
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName("ComboBox1");
    BitBtn12 = button(panel, "BitBtn12", "保存");
    panelLayout->addWidget(Memo2, 0, 0, 1, 2);
    panelLayout->addWidget(new QLabel(QStringLiteral("合同名称："), panel), 1, 0);
    panelLayout->addWidget(Edit2, 1, 1);
    panelLayout->addWidget(new QLabel(QStringLiteral("供 货 商："), panel), 2, 0);
    panelLayout->addWidget(Edit3, 2, 1);
    panelLayout->addWidget(new QLabel(QStringLiteral("经 办 人："), panel), 3, 0);
    panelLayout->addWidget(ComboBox1, 3, 1);
    panelLayout->addLayout(ui::buttonRow({BitBtn12}), 4, 0, 1, 2);
    panelLayout->setRowStretch(0, 1);
    contractsLayout->addWidget(panelBox(contractsPage, QStringLiteral("合同记录"), DBGrid4, {BitBtn9, BitBtn10, BitBtn11}), 1);
    contractsLayout->addWidget(panel, 1);
    PageControl1->addTab(contractsPage, QStringLiteral("合同管理"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(info);
    layout->addWidget(PageControl1, 1);
    resize(1010, 620);

    // Wide enough for a whole document number and amount in this font.
    DBGrid1->setColumnWidths({100, 70, 75, 75, 60, 65});
    DBGrid2->setColumnWidths({80, 110, 40, 60, 50, 70});
    DBGrid3->setColumnWidths({0, 100, 250, 100});
    DBGrid4->setColumnWidths({0, 100, 190, 100});

    // The document number of the row chosen in DBGrid1 becomes the djh parameter of the lines
    // query, the same parameter that prepare and loadSubject set to NoRows to empty DBGrid2.
    pairDocumentsAndLines(DBGrid1, QStringLiteral("单据号"), basedata::ADOQ_cgxsmx(), "djh");
    // A refresh of the figures runs showFigures alone, which does not touch Memo1, so a remark
    // being typed is not lost to it.
    setFigureTables({QStringLiteral("单据汇总"), QStringLiteral("供货商")});
    connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, this, &TgysglForm::tablesChanged);
    // BitBtn2Click opens the picker with this same Caller value, which is how the chosen name
    // finds its way back to this window.
    TxzghsForm::setTarget(TxzghsForm::Caller::SupplierHub, this, [this](const QString& name) { showSupplier(name); });

    connect(BitBtn2, &QPushButton::clicked, this, &TgysglForm::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TgysglForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TgysglForm::BitBtn3Click);
    // The link shares the button's slot; the href text that linkActivated carries is dropped.
    connect(Label16, &QLabel::linkActivated, this, &TgysglForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn5, &QPushButton::clicked, this, &TgysglForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TgysglForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TgysglForm::BitBtn7Click);
    // The slot takes no cell position. It reads the dataset's current row, for the double click as
    // for the button.
    connect(DBGrid3, &ui::DBGrid::cellDoubleClicked, this, &TgysglForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TgysglForm::BitBtn8Click);
    connect(DBGrid4, &ui::DBGrid::cellClicked, this, &TgysglForm::DBGrid4Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TgysglForm::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TgysglForm::BitBtn10Click);
    connect(BitBtn11, &QPushButton::clicked, this, &TgysglForm::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TgysglForm::BitBtn12Click);
    // The keyboard moves through the contracts as clicks do.
    connect(basedata::ADOQ_ghsht(), &db::Dataset::currentChanged, this, [this] {
        // Without the focus test, a row change that does not come from the user moving in this
        // grid, such as the first() after a save, would also reload the panel and could overwrite
        // text being typed there.
        if (DBGrid4->hasFocus()) DBGrid4Click();
    });
}

// Handlers that write for a supplier call this first and stop when it returns false.
bool TgysglForm::requireSupplier()
{
    return requireSubject(ChooseSupplierFirst);
}

void TgysglForm::prepare()
{
    // The staff names are read again at each opening, so the list follows changes made to them in
    // between.
    ComboBox1->clear();
    ComboBox1->addItems(basedata::ListValues(QStringLiteral("员工信息"), QStringLiteral("员工姓名")));
    // Adding items to an empty combo box selects the first one, so the choice is taken back;
    // otherwise a new contract would start with a handler nobody picked.
    ComboBox1->setCurrentIndex(-1);
    // An empty name loads nothing.
    Edit1->clear();
    for (QLineEdit* e : {Edit2, Edit3}) e->clear();
    Memo1->clear();
    Memo2->clear();
    for (QLabel* l : {Label9, Label10, Label11, Label12, Label13, Label14, Label15}) l->clear();
    // Each query has its own parameter name (khmc, djh or ghs), and it must match the one
    // loadSubject uses for the same dataset.
    reopenWith(basedata::ADOQ_ghqk(), "khmc", NoRows);
    reopenWith(basedata::ADOQ_cgxsmx(), "djh", NoRows);
    reopenWith(basedata::ADOQ_ghslxjl(), "ghs", NoRows);
    reopenWith(basedata::ADOQ_ghsht(), "ghs", NoRows);
    AddMode = false;
    mContractKey = 0;
    PageControl1->setCurrentIndex(0);
    // The supplier accounts are reached once they are built.
    const bool accounts = app::hasOpener("N12");
    BitBtn3->setEnabled(accounts);
    Label16->setEnabled(accounts);
    // A link that leads nowhere is not drawn as one.
    Label16->setText(accounts ? QStringLiteral("<a href=\"accounts\">查看帐务情况</a>") : QStringLiteral("查看帐务情况"));
}

void TgysglForm::showSupplier(const QString& name)
{
    showSubject(name);
}

// Refills the whole window for the name in subject(). With an empty name it returns at once and
// leaves the panels as they are.
void TgysglForm::loadSubject()
{
    const QString name = subject();
    if (name.isEmpty()) return;
    ui::guarded([&] {
        reopenWith(basedata::ADOQ_ghqk(), "khmc", name);
        // No document is chosen yet for the new supplier, so the lines of the previous supplier's
        // document must go.
        reopenWith(basedata::ADOQ_cgxsmx(), "djh", NoRows);
        // The supplier's row read once, for its figures and its remark.
        const std::optional<basedata::Supplier> s = showFigures();
        Memo1->clear();
        // When the supplier is not found the remark stays empty, as the figures do.
        if (s) Memo1->setPlainText(s->hubRemark);
        reopenWith(basedata::ADOQ_ghslxjl(), "ghs", name);
        reopenWith(basedata::ADOQ_ghsht(), "ghs", name);
        // Set apart from the contract itself: clearContractPanel leaves Edit3 alone, so the name
        // stays through every later change of contract.
        Edit3->setText(name);
        // showCurrentContract reads the dataset's current row, so the cursor has to be placed
        // first.
        basedata::ADOQ_ghsht()->first();
        showCurrentContract();
    });
}

// The labels are cleared before anything is read, so an empty name or a supplier no longer listed
// leaves blanks instead of the previous supplier's figures. Both cases return nullopt.
std::optional<basedata::Supplier> TgysglForm::showFigures()
{
    for (QLabel* l : {Label9, Label10, Label11, Label12, Label13, Label14, Label15}) l->clear();
    const QString name = subject();
    if (name.isEmpty()) return std::nullopt;
    const basedata::SupplierDocumentSums sums = basedata::SumSupplierDocuments(name);
    std::optional<basedata::Supplier> s = basedata::FindSupplier(name);
    if (!s) return std::nullopt;
    Label9->setText(s->fields.name);
    Label10->setText(s->fields.contact);
    Label11->setText(s->fields.phone);
    Label12->setText(s->fields.address);
    Label13->setText(sums.due.yuanText());
    Label14->setText(sums.paid.yuanText());
    // The unpaid amount is the payable stored in the supplier's row, not the difference of the two
    // sums above it.
    Label15->setText(s->payable.yuanText());
    return s;
}

void TgysglForm::BitBtn2Click()
{
    ui::guarded([] { basedata::PickSupplier(TxzghsForm::Caller::SupplierHub); });
}

void TgysglForm::BitBtn1Click()
{
    app::runCommand("N40");
}

void TgysglForm::BitBtn3Click()
{
    app::runCommand("N12");
}

// A false result means no remark was stored. The typed text stays in Memo1 either way.
void TgysglForm::BitBtn5Click()
{
    if (!requireSupplier()) return;
    ui::guarded([this] {
        if (basedata::SaveSupplierRemark(subject(), Memo1->toPlainText()))
            ui::showWarning(QStringLiteral("信息保存成功！"));
        else
            ui::showError(QStringLiteral("该供货商已不存在，备注信息没有保存！"));
    });
}

void TgysglForm::BitBtn6Click()
{
    if (!requireSupplier()) return;
    ui::guarded([this] { basedata::OpenContactRecordForAdd(subject()); });
}

// Serves the button and the double click. With no current record it does nothing and gives no
// message; otherwise the record's key and present values are handed on for editing.
void TgysglForm::BitBtn7Click()
{
    db::Dataset* records = basedata::ADOQ_ghslxjl();
    if (!records->hasCurrentRow()) return;
    ui::guarded([&] {
        basedata::OpenContactRecordForChange(subject(), records->field("编号").asInteger(),
                                             {records->field("联系时间").asDate(), records->field("联系内容").asString(),
                                              records->field("经办人").asString()});
    });
}

void TgysglForm::BitBtn8Click()
{
    db::Dataset* records = basedata::ADOQ_ghslxjl();
    if (!records->hasCurrentRow()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该供货商联系记录？"))) return;
    // Nothing is reopened here, unlike in BitBtn11Click: the grid is left to follow the committed
    // change to the table its panel was set up with.
    ui::guarded([&] { basedata::DeleteContactRecord(records->field("编号").asInteger()); });
}

// Key 0 means that no contract is loaded. AddMode is left to the caller, since an emptied panel
// may be meant for adding or for loading a contract next.
void TgysglForm::clearContractPanel()
{
    Memo2->clear();
    Edit2->clear();
    ComboBox1->setCurrentIndex(-1);
    mContractKey = 0;
}

// Callers clear the panel first. If the contract is gone this returns without touching anything,
// so the panel stays empty with key 0 and not with a key whose text was never shown.
void TgysglForm::loadContract(qint64 key)
{
    const std::optional<basedata::Contract> c = basedata::ReadContract(key);
    if (!c) return;
    Memo2->setPlainText(c->content);
    Edit2->setText(c->name);
    // A handler no longer listed leaves the list without a choice.
    ComboBox1->setCurrentIndex(ComboBox1->findText(c->handler));
    mContractKey = key;
}

void TgysglForm::showCurrentContract()
{
    clearContractPanel();
    // With no contract in the list the panel is ready for a first one: what is typed into it is
    // added on saving. A current row switches this back below.
    AddMode = true;
    db::Dataset* contracts = basedata::ADOQ_ghsht();
    if (!contracts->hasCurrentRow()) return;
    AddMode = false;
    loadContract(contracts->field("编号").asInteger());
}

void TgysglForm::DBGrid4Click()
{
    ui::guarded([this] { showCurrentContract(); });
}

// The grid's cursor stays on its contract, so AddMode has to say that saving adds a new one.
void TgysglForm::BitBtn9Click()
{
    if (!requireSupplier()) return;
    clearContractPanel();
    AddMode = true;
    Memo2->setFocus();
}

// Reads the contract again from the database, so unsaved edits in the panel are replaced by what
// is stored.
void TgysglForm::BitBtn10Click()
{
    db::Dataset* contracts = basedata::ADOQ_ghsht();
    if (!contracts->hasCurrentRow()) return;
    ui::guarded([&] {
        clearContractPanel();
        loadContract(contracts->field("编号").asInteger());
        AddMode = false;
    });
    Memo2->setFocus();
}

void TgysglForm::BitBtn11Click()
{
    db::Dataset* contracts = basedata::ADOQ_ghsht();
    if (!contracts->hasCurrentRow()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该合同信息？"))) return;
    ui::guarded([&] {
        basedata::DeleteContract(contracts->field("编号").asInteger());
        // The contract that takes the deleted one's place is shown.
        reopener(basedata::ADOQ_ghsht())->reopenNow();
        showCurrentContract();
    });
}

void TgysglForm::BitBtn12Click()
{
    if (!requireSupplier()) return;
    basedata::Contract c;
    c.name = Edit2->text();
    c.handler = ComboBox1->currentText();
    c.supplier = Edit3->text();
    c.content = Memo2->toPlainText();
    ui::guarded([&] {
        // A change goes to the contract loaded into the panel, wherever the grid's cursor stands.
        const bool adding = AddMode || mContractKey == 0;
        // An empty text means the contract was saved. Today's date is passed for a new contract; a
        // change passes none.
        const QString refusal = adding ? basedata::AddContract(c, QDate::currentDate()) : basedata::ChangeContract(mContractKey, c);
        if (!refusal.isEmpty()) {
            ui::showError(refusal);
            // The refusal is recognised by its exact text, so the handler check must return
            // handlerMissingText() unaltered for the cursor to land in the handler list. Other
            // refusals lead to the contract name, selected for retyping.
            if (refusal == basedata::handlerMissingText()) ComboBox1->setFocus();
            else {
                Edit2->setFocus();
                Edit2->selectAll();
            }
            // Leaves the lambda with the panel, AddMode and mContractKey unchanged, so the user
            // can correct the entry and save again.
            return;
        }
        reopener(basedata::ADOQ_ghsht())->reopenNow();
        // After a save the panel shows the contract the query lists first, which need not be the
        // one just saved. Its key replaces the old one, so the next save goes to the contract on
        // display.
        basedata::ADOQ_ghsht()->first();
        showCurrentContract();
        ui::showWarning(QStringLiteral("合同保存成功！"));
    });
}

namespace basedata {

void OpenSupplierHub()
{
    gysglForm->prepareAndShow();
}

} // namespace basedata
