/*
 * Turns a customer text, a warehouse, a salesman and a kind of document into filters for a sales
 * statistics page. openFor fills and clears the boxes, remembers the page and runs the dialog;
 * save gathers the choices into one structure and passes the filters made from it to that page.
 */
#include "statistics/ywyxscxform.h"

#include "basedata/goods.h"
#include "members/xzhyform.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "statistics/salesmanstats.h"
#include "statistics/ywyxsmxpage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TywyxscxForm* ywyxscxForm = nullptr;

TywyxscxForm::TywyxscxForm(QWidget* parent) : ui::FindForm(QStringLiteral("查询"), parent)
{
    setObjectName("ywyxscxForm");
    SpeedButton9 = ui::kit::pickerButton(this, "SpeedButton9");
    Edit1 = addContains(QStringLiteral("客户名称："), "Edit1", QStringLiteral("客户名称"), SpeedButton9);
    ComboBox1 = addChoice(QStringLiteral("仓库名称："), "ComboBox1", QStringLiteral("仓库名称"));
    ComboBox2 = addChoice(QStringLiteral("业 务 员："), "ComboBox2", QStringLiteral("业务员"));
    ComboBox3 = addChoice(QStringLiteral("单据类型："), "ComboBox3", QStringLiteral("单据说明"));
    // The order must follow SalesKind, because save casts the index to it.
    ui::kit::fillList(ComboBox3, {QStringLiteral("所有单据"), QStringLiteral("销售单"), QStringLiteral("退货单")});
    connect(SpeedButton9, &QPushButton::clicked, this, &TywyxscxForm::SpeedButton9Click);
}

int TywyxscxForm::openFor(TywyxsmxPage* page)
{
    // A failed read ends the call with Rejected, before the criteria are cleared or the page is
    // replaced.
    if (!ui::guarded([this] {
            fillChoice(ComboBox1, QStringLiteral("所有仓库"), basedata::ListValues("仓库", "仓库名称"));
            fillChoice(ComboBox2, QStringLiteral("所有业务员"), basedata::ListValues("员工信息", "员工姓名"));
        }))
        return Rejected;
    clearCriteria();
    mPage = page;
    return showModal();
}

void TywyxscxForm::SpeedButton9Click()
{
    ui::guarded([this] {
        // The picker may come back without a member, and then the text typed so far stays.
        if (const auto member = members::OpenMemberPicker(members::MemberPickerCaller::SalesmanFilter))
            Edit1->setText(member->name);
    });
}

bool TywyxscxForm::save()
{
    // The page is held in a QPointer and may be gone by now; with nothing to narrow, the dialog
    // still reports success.
    if (!mPage) return true;
    statistics::SalesChoice c;
    c.customer = Edit1->text();
    // On the first item the field keeps its default, so the words 所有仓库 are not searched for as a
    // name.
    if (ComboBox1->currentIndex() > 0) c.warehouse = ComboBox1->currentText();
    if (ComboBox2->currentIndex() > 0) c.salesman = ComboBox2->currentText();
    // An empty selection has index -1, which is raised to 0, the entry for 所有单据.
    c.kind = statistics::SalesKind(qMax(0, ComboBox3->currentIndex()));
    mPage->narrowTo(statistics::SalesFilter(c));
    return true;
}
