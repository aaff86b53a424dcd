#include "basedata/spjbxxform.h"

#include "basedata/datasets.h"
#include "basedata/goods.h"
#include "basedata/spjbxxsform.h"
#include "basedata/spxxszsform.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TspjbxxForm* spjbxxForm = nullptr;

namespace {

QHash<int, std::function<QComboBox*()>>& targets()
{
    static QHash<int, std::function<QComboBox*()>> list;
    return list;
}

} // namespace

TspjbxxForm::TspjbxxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("spjbxxForm");
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    SpeedButton1 = ui::makeButton(this, "SpeedButton1", QStringLiteral("增加"));
    SpeedButton2 = ui::makeButton(this, "SpeedButton2", QStringLiteral("删除"));
    SpeedButton3 = ui::makeButton(this, "SpeedButton3", QStringLiteral("确定"));
    SpeedButton4 = ui::makeButton(this, "SpeedButton4", QStringLiteral("退出"));
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) buttons->addWidget(b);
    layout->addLayout(buttons);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    layout->addWidget(DBGrid1, 1);
    setFixedSize(280, 320);

    connect(SpeedButton1, &QPushButton::clicked, this, &TspjbxxForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TspjbxxForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TspjbxxForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TspjbxxForm::SpeedButton4Click);
    connect(DBGrid1, &ui::DBGrid::cellClicked, this, &TspjbxxForm::DBGrid1CellClick);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TspjbxxForm::SpeedButton3Click);
}

void TspjbxxForm::SpeedButton1Click()
{
    static const char* const labels[] = {"", "规格型号：", "单    位：", "颜    色：", "付款方式："};
    if (ListKind < 1 || ListKind > 4) return;
    spjbxxsForm->Label1->setText(QString::fromUtf8(labels[ListKind]));
    spjbxxsForm->setWindowTitle(basedata::ListTable(ListKind));
    spjbxxsForm->Edit1->clear();
    spjbxxsForm->ListKind = ListKind;
    spjbxxsForm->showModal();
}

void TspjbxxForm::SpeedButton2Click()
{
    db::Dataset* list = basedata::ListDataset(ListKind);
    if (!list || !list->isOpen() || list->isEmpty()) return;
    ui::guarded([list] { list->deleteCurrent(); });
}

void TspjbxxForm::DBGrid1CellClick(int row)
{
    PickedValue.clear();
    db::Dataset* list = basedata::ListDataset(ListKind);
    if (list && list->isOpen() && !list->isEmpty()) PickedValue = db::displayText(list->value(row, 1));
}

void TspjbxxForm::SpeedButton3Click()
{
    const bool done = ui::guarded([this] {
        if (db::Dataset* list = basedata::ListDataset(ListKind)) {
            if (list->state() != db::Dataset::State::Browse) list->post();
            list->close();
        }
        basedata::RefillListTarget(ListKind, PickedValue);
    });
    if (done) accept();
}

void TspjbxxForm::SpeedButton4Click()
{
    const bool done = ui::guarded([this] {
        if (db::Dataset* list = basedata::ListDataset(ListKind)) list->close();
        basedata::RefillListTarget(ListKind, QString());
    });
    if (done) reject();
}

void TspjbxxForm::formClose()
{
    if (db::Dataset* list = basedata::ListDataset(ListKind)) list->close();
}

namespace basedata {

QString ListTable(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("规格型号");
    case 2: return QStringLiteral("单位");
    case 3: return QStringLiteral("颜色");
    case 4: return QStringLiteral("付款方式");
    default: return {};
    }
}

db::Dataset* ListDataset(int kind)
{
    switch (kind) {
    case 1: return ADODS_ggxh();
    case 2: return ADODS_dw();
    case 3: return ADODS_ys();
    case 4: return ADODS_fkfs();
    default: return nullptr;
    }
}

void SetListEditorTarget(int kind, std::function<QComboBox*()> box)
{
    targets()[kind] = std::move(box);
}

QComboBox* ListEditorTarget(int kind)
{
    if (auto it = targets().constFind(kind); it != targets().constEnd() && it.value()) return it.value()();
    if (!spxxszsForm) return nullptr;
    switch (kind) {
    case 1: return spxxszsForm->ComboBox2;
    case 2: return spxxszsForm->ComboBox3;
    case 3: return spxxszsForm->ComboBox4;
    default: return nullptr;
    }
}

void RefillListTarget(int kind, const QString& picked)
{
    QComboBox* box = ListEditorTarget(kind);
    if (!box) return;
    FillPickList(box, ListTable(kind));
    const int at = picked.isEmpty() ? -1 : box->findText(picked, Qt::MatchExactly);
    if (at >= 0) box->setCurrentIndex(at);
}

void OpenListEditor(int kind)
{
    db::Dataset* list = ListDataset(kind);
    if (!list) return;
    TspjbxxForm* f = spjbxxForm;
    f->DBGrid1->setDataset(list);
    list->close();
    list->open();
    f->DBGrid1->setColumnWidths({0, 216});
    f->ListKind = kind;
    // What was clicked in an earlier opening, maybe of another list, is not this opening's choice.
    f->PickedValue.clear();
    f->setWindowTitle(ListTable(kind));
    f->showModal();
}

} // namespace basedata
