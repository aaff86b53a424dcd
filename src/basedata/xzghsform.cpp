/*
 * Shows the supplier list for picking and passes the chosen name to the window that asked. Windows
 * register a fill function under a caller mode; PickSupplier sets the mode and runs the form, and
 * handOn keeps the name in Chosen and calls the function registered for that mode. The two buttons
 * open the supplier editor, whose saved name is handed over as well.
 */
#include "basedata/xzghsform.h"

#include "app/vekoraldmform.h"
#include "basedata/ghsszsform.h"
#include "basedata/suppliers.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"

#include <QHash>
#include <QPointer>
#include <QPushButton>

TxzghsForm* xzghsForm = nullptr;

namespace {

// The QPointer turns null when the owner is destroyed, so a closed window's entry stays in the
// table but no longer counts as a target.
struct RegisteredTarget {
    QPointer<QObject> owner;
    TxzghsForm::Target fill;
};

// One table for the whole program, keyed by the caller mode's number and built on first use.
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
    : ui::RecordPickForm<QString>(QStringLiteral("选择供货商"), QStringLiteral("查找供货商："), pickList(), parent)
{
    setObjectName("xzghsForm");
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("新增供货商"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("修改"));
    setButtons({BitBtn1, BitBtn2});
    BitBtn3 = chooseButton();
    BitBtn4 = cancelButton();
    // Enter in the search box takes the supplier found.
    enterChooses();
    resize(560, 380);
    // Any of the four columns holding the typed text, matched as typed.
    searchAsTyped({QStringLiteral("供货商名称"), QStringLiteral("联系人"), QStringLiteral("联系电话"),
                   QStringLiteral("联系地址")});

    mReopener = new ui::ListReopener(pickList(), {QStringLiteral("供货商")}, this);
    if (vekoralDMForm)
        connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, mReopener, &ui::ListReopener::tablesChanged);
    connect(BitBtn1, &QPushButton::clicked, this, &TxzghsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TxzghsForm::BitBtn2Click);
}

void TxzghsForm::setTarget(Caller mode, QObject* owner, Target fill)
{
    // Registering a mode again replaces its entry, so the last window to register gets the choice.
    targets().insert(int(mode), {owner, std::move(fill)});
}

bool TxzghsForm::hasTarget(Caller mode)
{
    auto it = targets().constFind(int(mode));
    return it != targets().constEnd() && it->owner && it->fill;
}

std::optional<QString> TxzghsForm::recordOf(const db::Dataset& row) const
{
    return row.field("供货商名称").asString();
}

void TxzghsForm::handOn(const QString& name)
{
    // Kept even when no live target is registered for the mode.
    Chosen = name;
    auto it = targets().constFind(int(CallerMode));
    if (it != targets().constEnd() && it->owner && it->fill) {
        // Calls a copy, since fill may itself call setTarget and so replace or move the entry `it`
        // points at.
        const Target fill = it->fill;
        ui::guarded([&] { fill(name); });
    }
}

void TxzghsForm::listOpened()
{
    DBGrid1->setColumnWidths(PickWidths);
    // Keeps a choice from an earlier opening from passing for a new one.
    Chosen.clear();
}

void TxzghsForm::BitBtn1Click()
{
    // A supplier saved in the editor is handed over as if chosen here.
    ui::guarded([this] {
        // The editor's mode is the picker's plus one, so PurchaseReturn goes from 2 to 3; None
        // stays None.
        basedata::OpenSupplierEditorForAdd(basedata::supplierEditorCallerFor(CallerMode),
                                           [this](const QString& name) { handOver(name); });
    });
}

void TxzghsForm::BitBtn2Click()
{
    if (!pickList()->hasCurrentRow()) return;
    ui::guarded([this] {
        // The picker lists only some columns: the editor gets the whole row as it is now.
        const std::optional<basedata::Supplier> s = basedata::ReadSupplier(pickList()->field("编号").asInteger());
        // The row may have been deleted since the list was read; then no editor opens.
        if (!s) return;
        basedata::OpenSupplierEditorForChange(basedata::supplierEditorCallerFor(CallerMode), *s,
                                              [this](const QString& name) { handOver(name); });
    });
}

namespace basedata {

std::optional<QString> PickSupplier(TxzghsForm::Caller caller)
{
    // Must be set before pick(), because handOn looks up the target by it.
    xzghsForm->CallerMode = caller;
    return xzghsForm->pick();
}

} // namespace basedata
