/*
 * Asks for the criteria of a document search: supplier name, date range, warehouse and operator.
 * openFor refills the choices, clears the old criteria and remembers which query asked; save then
 * hands the dates and the combined filter straight to that query. The form itself runs no search
 * and keeps only a pointer to the query, which must outlive the dialog.
 */
#include "purchasing/cgthgjcxform.h"

#include "app/operators.h"
#include "basedata/goods.h"
#include "basedata/xzghsform.h"
#include "platform/db/filter.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/threeviewquery.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TcgthgjcxForm* cgthgjcxForm = nullptr;

TcgthgjcxForm::TcgthgjcxForm(QWidget* parent)
    : ui::FindForm(QStringLiteral("查找"), parent)
{
    setObjectName("cgthgjcxForm");
    SpeedButton1 = ui::kit::button(this, "SpeedButton1", "…");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setFixedWidth(30);
    Edit1 = addContains(QStringLiteral("供 货 商："), "Edit1", QStringLiteral("供货商名称"), SpeedButton1);
    addDateRange(QStringLiteral("开单日期："), "DateEdit1", "DateEdit2");
    DateEdit1 = fromBox();
    DateEdit2 = toBox();
    ComboBox1 = addChoice(QStringLiteral("仓库名称："), "ComboBox1", QStringLiteral("仓库名称"));
    ComboBox2 = addChoice(QStringLiteral("操 作 员："), "ComboBox2", QStringLiteral("操作员"));
    connect(SpeedButton1, &QPushButton::clicked, this, &TcgthgjcxForm::SpeedButton1Click);
    // The supplier picker delivers its name through this target, which is why SpeedButton1Click
    // ignores the value PickSupplier returns.
    TxzghsForm::setTarget(TxzghsForm::Caller::ReturnQuery, this, [this](const QString& name) { Edit1->setText(name); });
}

int TcgthgjcxForm::openFor(ui::ThreeViewQuery* query, Caller mode)
{
    // When either list cannot be read the dialog is not shown, and the query and mode of the
    // previous call stay in place.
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

void TcgthgjcxForm::SpeedButton1Click()
{
    ui::guarded([] { basedata::PickSupplier(TxzghsForm::Caller::ReturnQuery); });
}

bool TcgthgjcxForm::save()
{
    // Without a query or a known mode there is nothing to search, and the dialog is accepted as it
    // is.
    if (!mQuery || (CallerMode != Caller::ReturnQuery && CallerMode != Caller::DocumentQuery)) return true;
    // Returning false on invalid dates keeps the search from running with them.
    if (!datesValid()) return false;
    mQuery->findDocuments(fromDate(), toDate(), findFilter());
    return true;
}
