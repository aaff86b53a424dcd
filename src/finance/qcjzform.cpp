/*
 * Connects the generic list window to the account rules. The list's current row supplies the key,
 * name, opening amount and remark, which go to the account editor or to the delete functions; the
 * decision whether an account may be changed or deleted is left to ChangeRefusal and
 * DeleteRefusal.
 */
#include "finance/qcjzform.h"

#include "app/vekoraldmform.h"
#include "finance/cashbank.h"
#include "finance/dialogs.h"
#include "finance/xjyhszform.h"
#include "platform/db/dataset.h"
#include "platform/ui/guard.h"
#include "platform/ui/listreopener.h"
#include "platform/ui/messages.h"

TqcjzForm* qcjzForm = nullptr;

TqcjzForm::TqcjzForm(QWidget* parent)
    : ui::ListForm({QStringLiteral("现金银行期初建帐"),
                    finance::ADODS_xjyhqc(),
                    {0, 120, 100, 160},
                    {QStringLiteral("帐户信息")},
                    QStringLiteral("是否要删除该银行帐户？"),
                    {{ui::ListButton::Add, QStringLiteral("增加银行")},
                     {ui::ListButton::Change, {}},
                     {ui::ListButton::Delete, {}},
                     {ui::ListButton::Exit, {}}}},
                   parent)
{
    setObjectName("qcjzForm");
    // The connection is made only if the data module already exists, so a window constructed
    // earlier would not hear of table changes.
    if (vekoralDMForm)
        connect(vekoralDMForm, &TvekoralDMForm::tablesChanged, reopener(), &ui::ListReopener::tablesChanged);
}

void TqcjzForm::addRecord()
{
    finance::OpenAccountEditorForAdd();
}

void TqcjzForm::changeRecord()
{
    const db::Dataset* ds = list();
    const QString name = ds->field("现金及银行").asString();
    // Asked before the editor opens, so that the operator does not type a change that would then
    // be refused.
    if (const QString refusal = finance::ChangeRefusal(name); !refusal.isEmpty()) {
        ui::showWarning(refusal);
        return;
    }
    finance::OpenAccountEditorForChange(ds->field("编号").asInteger(), name, ds->field("期初金额").asMoney(),
                                        ds->field("备注").asString());
}

QString TqcjzForm::deleteRefusal() const
{
    return finance::DeleteRefusal(list()->field("现金及银行").asString());
}

QString TqcjzForm::deleteRecord()
{
    return finance::DeleteAccount(list()->field("编号").asInteger());
}

namespace finance {

void OpenOpeningBalances()
{
    // The window is shown only if its list opened.
    if (!ui::guarded([] { qcjzForm->openList(); })) return;
    qcjzForm->showModal();
}

} // namespace finance
