/*
 * Moves money from the current card of the member list to another card picked in a search panel.
 * OpenCardTransfer checks the source card, resets the shared hykzzForm and shows it; the search
 * fills the target labels, and BitBtn2Click checks the request, asks for the password and makes
 * the transfer. Label11 and Label15 are more than display: the transfer takes its two card numbers
 * from them.
 */
#include "members/hykzzform.h"

#include "members/cardoperations.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/hymmform.h"
#include "members/memberlist.h"
#include "members/memberrecords.h"
#include "platform/ui/currencyedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/keyfilters.h"
#include "platform/ui/messages.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ThykzzForm* hykzzForm = nullptr;

namespace {

// Hands the four new value labels back through the caller's array, which must have room for them.
// The pairs stand two to a row: i = 3 puts its caption in row 1, column 2 and its value in column
// 3, and with firstNumber 11 names it Label14.
QGroupBox* cardGroup(const QString& caption, QLabel** labels, int firstNumber, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(group);
    const char* captions[] = {"会员卡号：", "会员姓名：", "卡内余额：", "累计消费："};
    for (int i = 0; i < 4; ++i) {
        labels[i] = new QLabel(group);
        labels[i]->setObjectName(QStringLiteral("Label%1").arg(firstNumber + i));
        labels[i]->setMinimumWidth(100);
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), group), i / 2, (i % 2) * 2);
        grid->addWidget(labels[i], i / 2, (i % 2) * 2 + 1);
    }
    return group;
}

} // namespace

ThykzzForm::ThykzzForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("hykzzForm");
    setWindowTitle(QStringLiteral("会员卡转帐"));
    QLabel* source[4];
    QLabel* target[4];
    QGroupBox* sourceGroup = cardGroup(QStringLiteral("会员卡信息"), source, 11, this);
    Label11 = source[0];
    Label12 = source[1];
    Label13 = source[2];
    Label14 = source[3];

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    BitBtn1 = ui::makeButton(this, "BitBtn1", QStringLiteral("查询"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("转入会员卡号："), this));
    search->addWidget(Edit1, 1);
    search->addWidget(BitBtn1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(Panel1);
    DBGrid1 = new ui::DBGrid(Panel1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataset(members::ADODS_zrhy());
    DBGrid1->setMinimumHeight(140);
    BitBtn4 = ui::makeButton(Panel1, "BitBtn4", QStringLiteral("确定"));
    BitBtn5 = ui::makeButton(Panel1, "BitBtn5", QStringLiteral("取消"));
    panel->addWidget(DBGrid1);
    panel->addLayout(ui::buttonRow({BitBtn4, BitBtn5}));
    Panel1->hide();

    RadioButton1 = new QRadioButton(QStringLiteral("全部金额"), this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(QStringLiteral("指定金额"), this);
    RadioButton2->setObjectName("RadioButton2");
    CurrencyEdit1 = new ui::CurrencyEdit(this);
    CurrencyEdit1->setObjectName("CurrencyEdit1");
    auto* amount = new QHBoxLayout;
    amount->addWidget(new QLabel(QStringLiteral("转入金额："), this));
    amount->addWidget(RadioButton1);
    amount->addWidget(RadioButton2);
    amount->addWidget(CurrencyEdit1, 1);

    QGroupBox* targetGroup = cardGroup(QStringLiteral("转入卡信息"), target, 15, this);
    Label15 = target[0];
    Label16 = target[1];
    Label17 = target[2];
    Label18 = target[3];

    BitBtn2 = ui::makeButton(this, "BitBtn2", QStringLiteral("确定"));
    BitBtn3 = ui::makeButton(this, "BitBtn3", QStringLiteral("取消"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sourceGroup);
    layout->addLayout(search);
    layout->addWidget(Panel1);
    layout->addLayout(amount);
    layout->addWidget(targetGroup);
    layout->addLayout(ui::buttonRow({BitBtn2, BitBtn3}));
    // Holds the window at the layout's size hint, so it grows when Panel1 is shown and shrinks
    // when the panel is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(375);

    setEnterMovesFocus(true);
    setEnterButton(BitBtn2);
    // Enter in the search box searches, and in the list takes the card.
    Edit1->installEventFilter(this);
    DBGrid1->installEventFilter(this);

    connect(BitBtn1, &QPushButton::clicked, this, &ThykzzForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ThykzzForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ThykzzForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ThykzzForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &ThykzzForm::BitBtn5Click);
    connect(DBGrid1, &ui::DBGrid::cellDoubleClicked, this, &ThykzzForm::BitBtn4Click);
    connect(RadioButton1, &QRadioButton::toggled, this, &ThykzzForm::RadioButton2Click);
    connect(RadioButton2, &QRadioButton::toggled, this, &ThykzzForm::RadioButton2Click);
}

// Returning true ends the key event here. Without that, Esc would go on to the dialog and reject
// it.
bool ThykzzForm::eventFilter(QObject* watched, QEvent* event)
{
    // Esc in the search list closes the list, not the transfer.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        BitBtn5Click();
        return true;
    }
    if (ui::isEnterKey(event)) {
        if (watched == Edit1) {
            BitBtn1Click();
            return true;
        }
        if (watched == DBGrid1) {
            BitBtn4Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void ThykzzForm::RadioButton2Click()
{
    CurrencyEdit1->setEnabled(RadioButton2->isChecked());
}

// Reopens the dataset on each search so that its rows are read anew, with the old filter dropped
// first. The typed text may match anywhere in the card number; blank text sets no filter and lists
// all the rows.
void ThykzzForm::BitBtn1Click()
{
    ui::guarded([this] {
        db::Dataset* list = members::ADODS_zrhy();
        list->setFiltered(false);
        list->close();
        list->open();
        const QString typed = Edit1->text().trimmed();
        if (!typed.isEmpty()) {
            list->setFilter(db::Filter().contains(QStringLiteral("会员卡号"), typed));
            list->setFiltered(true);
        }
        DBGrid1->setColumnWidths({65, 65, 80, 90});
        DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        Panel1->show();
        DBGrid1->setFocus();
    });
}

// The shared way out of the search, for taking a card, cancelling and closing the form. It leaves
// the dataset both closed and unfiltered.
void ThykzzForm::closeSearch()
{
    db::Dataset* list = members::ADODS_zrhy();
    list->setFiltered(false);
    list->close();
    Panel1->hide();
}

// Takes the current row as the target card. Balance and spending come from a fresh member read,
// not from the row. The row's fields must be read before closeSearch closes the dataset; if the
// member read fails, the panel stays open.
void ThykzzForm::BitBtn4Click()
{
    db::Dataset* list = members::ADODS_zrhy();
    if (!list->isOpen() || list->isEmpty()) return;
    const QString card = list->field("会员卡号").asString();
    Label15->setText(card);
    Label16->setText(list->field("会员姓名").asString());
    std::optional<members::Member> m;
    if (!ui::guarded([&] { m = members::ReadMember(card); })) return;
    if (m) {
        Label17->setText(m->balance.yuanText());
        Label18->setText(m->spent.yuanText());
    }
    closeSearch();
    Edit1->clear();
    Edit1->setFocus();
}

void ThykzzForm::BitBtn5Click()
{
    closeSearch();
    Edit1->setFocus();
}

void ThykzzForm::BitBtn2Click()
{
    // Filled by position: source card, target card, source balance, whole-balance choice, typed
    // amount. Label15 is empty until a card is taken from the search, and CardBalance is what the
    // member list held when the form was opened.
    const members::TransferInput input{Label11->text(), Label15->text(), CardBalance, RadioButton1->isChecked(),
                                       CurrencyEdit1->value()};
    // Serves both the check before the password and a refusal from TransferBalance itself. The
    // focus goes where the user can mend the input: the amount, selected for retyping, or the
    // search button for the target.
    auto refuse = [this](const members::Refusal<members::TransferBox>& r) {
        if (r.warning) ui::showWarning(r.message);
        else ui::showError(r.message);
        if (r.box == members::TransferBox::Amount) {
            CurrencyEdit1->setFocus();
            CurrencyEdit1->selectAll();
        } else if (r.box == members::TransferBox::Target) {
            BitBtn1->setFocus();
        }
    };
    if (const auto r = members::TransferRefusal(input)) {
        refuse(*r);
        return;
    }
    // Asked only after the input has passed, so a refused request prompts for no password. A wrong
    // password leaves the form open with its entries kept.
    if (!members::AskMemberPassword(Label11->text(), Label12->text())) {
        ui::showWarning(QStringLiteral("会员密码不正确，无法正常转帐！"));
        return;
    }
    ui::guarded([&] {
        if (const auto r = members::TransferBalance(input)) {
            refuse(*r);
            return;
        }
        ui::showWarning(QStringLiteral("会员转帐成功！"));
        accept();
    });
}

void ThykzzForm::BitBtn3Click()
{
    reject();
}

void ThykzzForm::formClose()
{
    closeSearch();
}

namespace members {

// Needs a current card whose record can be read and whose state is CardUsable. The state comes
// from that fresh read, while the name and amounts come from the list row.
void OpenCardTransfer()
{
    db::Dataset* list = ADODS_hyxx();
    const QString card = currentListCard();
    if (card.isEmpty()) return;
    std::optional<Member> m;
    if (!ui::guarded([&] { m = ReadMember(card); }) || !m) return;
    if (m->state != CardUsable) {
        ui::showWarning(QStringLiteral("该会员卡状态为不可用，不能转帐！"));
        return;
    }
    ThykzzForm* f = hykzzForm;
    f->Label11->setText(card);
    f->Label12->setText(list->field("会员姓名").asString());
    f->Label13->setText(list->field("卡内余额").asMoney().yuanText());
    f->Label14->setText(list->field("累计消费").asMoney().yuanText());
    f->Edit1->clear();
    f->CurrencyEdit1->setValue(Money());
    f->RadioButton1->setChecked(true);
    // Set directly because checking a radio button that is already checked emits no toggled
    // signal, so RadioButton2Click may not run.
    f->CurrencyEdit1->setEnabled(false);
    // The form is reused: a target left in Label15 from an earlier opening would otherwise go into
    // the next transfer.
    for (QLabel* l : {f->Label15, f->Label16, f->Label17, f->Label18}) l->clear();
    f->CardBalance = list->field("卡内余额").asMoney();
    f->Panel1->hide();
    f->showModal();
}

} // namespace members
