/*
 * Lists the pending bills of one member and lets the cashier take one up or delete it.
 * OpenPendingBills hands the member to the one shared window, runs it modally and reads the result
 * the window kept. The window is reused, so prepare() has to run before each showing: it clears
 * the last result and opens the list for the new card, and closing the window closes that list
 * again.
 */
#include "retail/hyqgform.h"

#include "members/datasets.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "retail/pendingbills.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

ThyqgForm* hyqgForm = nullptr;

namespace {

// Widths go by position, so they must follow the column order of ADOQ_hygzd.
const QList<int> BillWidths = {0, 130, 60, 80, 80};

} // namespace

ThyqgForm::ThyqgForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("hyqgForm");
    setWindowTitle(QStringLiteral("会员取挂"));
    auto* group = new QGroupBox(QStringLiteral("该会员挂单记录"), this);
    auto* inGroup = new QVBoxLayout(group);
    DBGrid1 = new ui::DBGrid(group);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(members::ADOQ_hygzd());
    DBGrid1->setColumnWidths(BillWidths);
    inGroup->addWidget(DBGrid1);
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("取单"));
    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("删除"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("退出"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(ui::buttonRow({BitBtn1, BitBtn2, BitBtn3}));
    DBGrid1->setToolTip(QStringLiteral("回车键或双击取单，Delete键删除"));
    resize(440, 300);

    // Lets eventFilter see Enter and Delete before the grid does.
    DBGrid1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &ThyqgForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ThyqgForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ThyqgForm::BitBtn3Click);
    // The slot gets no cell and works on the dataset's current record.
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &ThyqgForm::BitBtn1Click);
}

void ThyqgForm::prepare(const retail::SaleMember& member)
{
    mMember = member;
    // Without this, leaving the window would hand back the check-out of an earlier member.
    mCheckedOut.reset();
    db::Dataset* bills = members::ADOQ_hygzd();
    bills->close();
    bills->setParam("hykh", member.card);
    bills->open();
    DBGrid1->setColumnWidths(BillWidths);
    setFirstBox(DBGrid1);
}

bool ThyqgForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtn1Click();
            // Reporting the key as handled keeps the grid from acting on it as well.
            return true;
        }
        if (key == Qt::Key_Delete) {
            BitBtn2Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void ThyqgForm::BitBtn1Click()
{
    db::Dataset* bills = members::ADOQ_hygzd();
    if (!bills->isOpen() || bills->isEmpty()) return;
    const QString number = bills->field("挂单号").asString();
    // If this raises, the assignment is not reached and mCheckedOut stays empty, which the caller
    // reads as nothing checked out.
    ui::guarded([&] { mCheckedOut = retail::OpenPendingSale(mMember, number); });
    // Checked out or left parked, the bill list is done with.
    close();
}

void ThyqgForm::BitBtn2Click()
{
    db::Dataset* bills = members::ADOQ_hygzd();
    if (!bills->isOpen() || bills->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("是否要删除该挂单记录？"))) return;
    const QString number = bills->field("挂单号").asString();
    const int row = bills->recNo();
    ui::guarded([&] {
        retail::DeletePendingBill(number);
        bills->reopen();
        // Keeps the cursor near the deleted bill: a row of 4 with four bills left becomes min(4,
        // 3) = 3. An empty list is skipped, as the limit would be -1.
        if (!bills->isEmpty()) bills->moveTo(std::min(row, bills->recordCount() - 1));
    });
    // The click moved the focus to the button; the grid needs it back for its Enter and Delete
    // keys.
    DBGrid1->setFocus();
}

void ThyqgForm::BitBtn3Click()
{
    close();
}

void ThyqgForm::formClose()
{
    members::ADOQ_hygzd()->close();
}

namespace retail {

std::optional<CheckedOutSale> OpenPendingBills(const SaleMember& member)
{
    hyqgForm->prepare(member);
    hyqgForm->showModal();
    // The result outlives the closed window, because formClose closes only the dataset.
    return hyqgForm->checkedOut();
}

} // namespace retail
