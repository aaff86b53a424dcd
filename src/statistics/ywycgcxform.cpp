/*
 * Collects a supplier text, a warehouse, a salesman and a kind of document, and turns them into
 * filters on lists that are already open. openFor refills and resets the boxes, stores who called
 * and which query to narrow, then runs the dialog; save reads the boxes back and applies the
 * filters by that stored caller. A picked supplier comes in through a callback registered in the
 * constructor, not as a result of the call that opens the picker.
 */
#include "statistics/ywycgcxform.h"

#include "basedata/goods.h"
#include "basedata/xzghsform.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/threeviewquery.h"
#include "statistics/datasets.h"
#include "statistics/purchasestats.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TywycgcxForm* ywycgcxForm = nullptr;

namespace {

// The chosen value of a list whose first item means all; empty on that item.
QString chosenOrAll(const QComboBox* box)
{
    // Index 0 is the item for all and -1 means nothing is selected; both give an empty string, so
    // a label such as 所有仓库 is not taken for a warehouse name.
    return box->currentIndex() > 0 ? ui::kit::chosen(box) : QString();
}

} // namespace

TywycgcxForm::TywycgcxForm(QWidget* parent)
    : ui::FindForm(QStringLiteral("查询"), parent)
{
    setObjectName("ywycgcxForm");
    SpeedButton9 = ui::kit::pickerButton(this, "SpeedButton9");
    Edit1 = addContains(QStringLiteral("供货商："), "Edit1", QStringLiteral("供货商"), SpeedButton9);
    ComboBox1 = addChoice(QStringLiteral("仓  库："), "ComboBox1", QStringLiteral("仓库"));
    ComboBox2 = addChoice(QStringLiteral("业务员："), "ComboBox2", QStringLiteral("业务员"));
    ComboBox3 = addChoice(QStringLiteral("单  据："), "ComboBox3", QStringLiteral("业务类型"));
    // The items must stay in the order of PurchaseKind, because save casts the index to it: 退货单 at
    // index 2 becomes PurchaseKind(2).
    ui::kit::fillList(ComboBox3, {QStringLiteral("所有单据"), QStringLiteral("进货单"), QStringLiteral("退货单"),
                                  QStringLiteral("付款单")});
    connect(SpeedButton9, &QPushButton::clicked, this, &TywycgcxForm::SpeedButton9Click);
    // SpeedButton9Click opens the picker under this same key, whichever window called the dialog,
    // so the two must be changed together.
    TxzghsForm::setTarget(TxzghsForm::Caller::SalesmanStatistics, this,
                          [this](const QString& name) { Edit1->setText(name); });
}

int TywycgcxForm::openFor(Caller mode, ui::ThreeViewQuery* documents)
{
    // If either list can't be read, the dialog is not shown and the stored caller and query stay
    // as they were.
    if (!ui::guarded([this] {
            fillChoice(ComboBox1, QStringLiteral("所有仓库"), basedata::ListValues("仓库", "仓库名称"));
            fillChoice(ComboBox2, QStringLiteral("所有业务员"), basedata::ListValues("员工信息", "员工姓名"));
        }))
        return Rejected;
    Edit1->clear();
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
    CallerMode = mode;
    // Held in a QPointer, which turns null when the query is destroyed; save tests it before
    // narrowing the documents.
    mDocuments = documents;
    return showModal();
}

void TywycgcxForm::SpeedButton9Click()
{
    ui::guarded([] { basedata::PickSupplier(TxzghsForm::Caller::SalesmanStatistics); });
}

bool TywycgcxForm::save()
{
    const statistics::PurchaseCriteria c{Edit1->text(), chosenOrAll(ComboBox1), chosenOrAll(ComboBox2),
                                         statistics::PurchaseKind(ComboBox3->currentIndex())};
    const db::Filter lines = statistics::purchaseFilter(c, statistics::PurchaseList::Lines);
    // The salesman statistics' page holds ADOQ_ywycgdj and ADOQ_ywycgmx; the goods statistics show the lines alone.
    if (CallerMode == Caller::SalesmanStatistics && mDocuments)
        mDocuments->narrowLists(statistics::purchaseFilter(c, statistics::PurchaseList::Documents), lines);
    else
        ui::applyFilter(statistics::ADOQ_ywycgmx(), lines);
    return true;
}
