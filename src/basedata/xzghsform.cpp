#include "basedata/xzghsform.h"

#include "app/vekoraldmform.h"
#include "basedata/ghsszsform.h"
#include "basedata/suppliers.h"
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listform.h"
#include "platform/ui/listreopener.h"

#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

TxzghsForm* xzghsForm = nullptr;

namespace {

struct RegisteredTarget {
    QPointer<QObject> owner;
    TxzghsForm::Target fill;
};

QHash<int, RegisteredTarget>& targets()
{
    static QHash<int, RegisteredTarget> table;
    return table;
}

db::Dataset* pickList()
{
    return vekoralDMForm->ADODS_xzghs;
}

const QList<int> PickWidths = {0, 120, 100, 100, 168};

} // namespace

TxzghsForm::TxzghsForm(QWidget* parent)
    : ui::PickForm(QStringLiteral("选择供货商"), QStringLiteral("查找供货商："), pickList(), parent)
{
    setObjectName("xzghsForm");
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("新增供货商"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("修改"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("确定"));
    BitBtn3->setDefault(true);
    BitBtn4 = ui::makeButton(this, "BitBtn4", QStringLiteral("取消"));
    setButtons({BitBtn1, BitBtn2, BitBtn3, BitBtn4});
    resize(560, 380);
    // Enter in the search box takes the supplier found.
    setEnterMovesFocus(true);
    setEnterButton(BitBtn3);

    mReopener = new ui::ListReopener(pickList(), {QStringLiteral("供货商")}, this);
    if (vekoralDMForm)
        connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, mReopener, &ui::ListReopener::tablesChanged);

    connect(Edit1, &QLineEdit::textChanged, this, &TxzghsForm::Edit1Change);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &TxzghsForm::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TxzghsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TxzghsForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TxzghsForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TxzghsForm::BitBtn4Click);
}

void TxzghsForm::setTarget(Caller mode, QObject* owner, Target fill)
{
    targets().insert(int(mode), {owner, std::move(fill)});
}

bool TxzghsForm::hasTarget(Caller mode)
{
    auto it = targets().constFind(int(mode));
    return it != targets().constEnd() && it->owner && it->fill;
}

void TxzghsForm::handOver(const QString& name)
{
    Chosen = name;
    auto it = targets().constFind(int(CallerMode));
    if (it != targets().constEnd() && it->owner && it->fill) {
        const Target fill = it->fill;
        ui::guarded([&] { fill(name); });
    }
    accept();
}

bool TxzghsForm::hasCurrentRow() const
{
    return pickList()->hasCurrentRow();
}

void TxzghsForm::Edit1Change()
{
    db::Dataset* list = pickList();
    if (!list->isOpen()) return;
    // Any of the four columns holding the typed text, matched as typed.
    ui::applyFilter(list, db::Filter::search({QStringLiteral("供货商名称"), QStringLiteral("联系人"),
                                              QStringLiteral("联系电话"), QStringLiteral("联系地址")},
                                             Edit1->text()));
}

void TxzghsForm::BitBtn1Click()
{
    // A supplier saved in the editor is handed over as if chosen here.
    ui::guarded([this] {
        basedata::OpenSupplierEditorForAdd(basedata::supplierEditorCallerFor(CallerMode),
                                           [this](const QString& name) { handOver(name); });
    });
}

void TxzghsForm::BitBtn2Click()
{
    if (!hasCurrentRow()) return;
    ui::guarded([this] {
        // The picker lists only some columns: the editor gets the whole row as it is now.
        const std::optional<basedata::Supplier> s = basedata::ReadSupplier(pickList()->field("编号").asInteger());
        if (!s) return;
        basedata::OpenSupplierEditorForChange(basedata::supplierEditorCallerFor(CallerMode), *s,
                                              [this](const QString& name) { handOver(name); });
    });
}

void TxzghsForm::BitBtn3Click()
{
    if (!hasCurrentRow()) return;
    handOver(pickList()->field("供货商名称").asString());
}

void TxzghsForm::BitBtn4Click()
{
    reject();
}

namespace basedata {

std::optional<QString> PickSupplier(TxzghsForm::Caller caller)
{
    TxzghsForm* f = xzghsForm;
    f->openList();
    f->DBGrid1->setColumnWidths(PickWidths);
    f->Chosen.clear();
    f->CallerMode = caller;
    if (f->showModal() != QDialog::Accepted) return std::nullopt;
    return f->Chosen;
}

} // namespace basedata
