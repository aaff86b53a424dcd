/*
 * Serves one search dialog to two queries. openFor() refills the choice lists, clears the criteria
 * and stores the query and its caller before showing the dialog; save() then turns the boxes into
 * a date range and a filter and hands both to that query's findDocuments(). The stored caller
 * decides which column the customer text is matched against.
 */
#include "wholesale/gkthgjcxform.h"

#include "app/operators.h"
#include "basedata/goods.h"
#include "members/xzhyform.h"
#include "platform/db/filter.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/threeviewquery.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TgkthgjcxForm* gkthgjcxForm = nullptr;

TgkthgjcxForm::TgkthgjcxForm(QWidget* parent)
    : ui::FindForm(QStringLiteral("查找"), parent)
{
    setObjectName("gkthgjcxForm");
    SpeedButton1 = ui::kit::pickerButton(this, "SpeedButton1");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Edit1 = addContains(QStringLiteral("客户名称："), "Edit1", QStringLiteral("客户名称"), SpeedButton1);
    addDateRange(QStringLiteral("开单日期："), "DateEdit1", "DateEdit2");
    DateEdit1 = fromBox();
    DateEdit2 = toBox();
    ComboBox1 = addChoice(QStringLiteral("仓库名称："), "ComboBox1", QStringLiteral("仓库名称"));
    ComboBox2 = addChoice(QStringLiteral("操 作 员："), "ComboBox2", QStringLiteral("操作员"));
    connect(SpeedButton1, &QPushButton::clicked, this, &TgkthgjcxForm::SpeedButton1Click);
}

int TgkthgjcxForm::openFor(ui::ThreeViewQuery* query, Caller mode)
{
    // When the lists cannot be filled the dialog is not shown, and mQuery and CallerMode keep
    // their former values.
    if (!ui::guarded([this] {
            fillChoice(ComboBox1, QStringLiteral("所有仓库"), basedata::ListValues("仓库", "仓库名称"));
            fillChoice(ComboBox2, QStringLiteral("所有操作员"), app::operatorNames());
        }))
        return Rejected;
    clearCriteria();
    mQuery = query;
    CallerMode = mode;
    return showModal();
}

void TgkthgjcxForm::SpeedButton1Click()
{
    const std::optional<members::PickedMember> picked =
        members::OpenMemberPicker(members::MemberPickerCaller::ReturnFind);
    // Leaving the picker without a choice keeps the text already typed.
    if (picked) Edit1->setText(picked->name);
}

bool TgkthgjcxForm::save()
{
    // mQuery turns null by itself when its page is destroyed; save() then succeeds without
    // searching.
    if (!mQuery || CallerMode == Caller::None) return true;
    if (!datesValid()) return false;
    // The sales name their customer 会员名称, the returns 客户名称.
    setContainsColumn(Edit1, CallerMode == Caller::DocumentQuery ? QStringLiteral("会员名称") : QStringLiteral("客户名称"));
    // The filter is built after the column is set, so it names a column this query has.
    mQuery->findDocuments(fromDate(), toDate(), findFilter());
    return true;
}
