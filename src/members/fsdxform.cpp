/*
 * Runs the SMS window: a login page, a page for typed numbers and the message, and a member list
 * that supplies numbers. OpenSmsWindow calls prepare and then shows the window; formClose releases
 * the list and keeps the signature. Login state, account, password, balance and signature live in
 * mainForm, so they outlast the window. Gateway requests pass through ask, whose reply the callers
 * test in the order cancelled, answered, succeeded. The member list is the shared dataset
 * members::ADODS_dxhy, which the search and N1Click filter in place and BitBtn5Click reads.
 */
#include "members/fsdxform.h"

#include "app/mainform.h"
#include "app/settings.h"
#include "members/datasets.h"
#include "members/sms.h"
#include "members/zdjfhyform.h"
#include "platform/db/dataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/guard.h"
#include "platform/ui/listform.h"
#include "platform/ui/messages.h"
#include "platform/ui/waitbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

// OpenSmsWindow and ask work through this pointer, so the window must exist before either runs.
TfsdxForm* fsdxForm = nullptr;

using namespace ui::kit;

namespace {

// The state is kept as its display text: BitBtn2Click compares mainForm->SmsLoginState with
// LoggedIn, so any other text counts as not logged in, and showStatus prints the same string.
const QString LoggedIn = QStringLiteral("已登录");
const QString LoggedOut = QStringLiteral("未登录");

QLabel* hint(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet("color: red;");
    return l;
}

void focusBox(QWidget* box)
{
    box->setFocus(Qt::OtherFocusReason);
    // Only single-line boxes get their text selected, ready to be typed over; in Memo1 and Memo2
    // the cursor stays where it was.
    if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
}

// One request to the gateway, off the window's thread under a box with 取消.
// A cancelled request comes back marked so, and the caller changes nothing.
members::SmsReply ask(const QByteArray& body)
{
    // Read here, before the wait begins, so the worker uses a copy and does not reach into
    // mainForm.
    const QString url = mainForm->SmsGatewayUrl;
    members::SmsReply reply;
    const bool done = ui::runWithWaitBox(
        QStringLiteral("正在连接短信平台，请稍候……"),
        [&](const std::atomic<bool>& cancelled) {
            reply = members::AskSmsGateway(url, body, members::SmsGatewayWaitMs, &cancelled);
        },
        fsdxForm);
    if (!done) {
        // Whatever the worker wrote is thrown away, leaving a fresh reply with the cancelled mark
        // set.
        reply = members::SmsReply();
        reply.cancelled = true;
    }
    return reply;
}

} // namespace

// Builds the three pages, the status bar and the connections; the list is opened later, by
// prepare. The order of the addTab calls fixes the page numbers used elsewhere: 0 for the members,
// 1 for typed numbers, 2 for the account.
TfsdxForm::TfsdxForm(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName("fsdxForm");
    setWindowTitle(QStringLiteral("发送短信"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // ---- 给会员发送短信 ----
    auto* membersPage = new QWidget;
    auto* page1 = new QVBoxLayout(membersPage);
    Edit4 = edit(membersPage, "Edit4", 140);
    BitBtn3 = button(membersPage, "BitBtn3", "查询");
    BitBtn4 = button(membersPage, "BitBtn4", "高级查询");
    BitBtn5 = button(membersPage, "BitBtn5", "发送短信");
    page1->addLayout(row({new QLabel(QStringLiteral("请输入会员卡号或姓名："), membersPage), Edit4, BitBtn3, BitBtn4,
                          BitBtn5}));
    DBGrid1 = grid(membersPage, "DBGrid1", members::ADODS_dxhy());
    page1->addWidget(DBGrid1, 1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    N1 = PopupMenu1->addAction(QStringLiteral("显示所有有手机号的会员"));
    N1->setObjectName("N1");
    N2 = PopupMenu1->addAction(QStringLiteral("显示指定积分的会员"));
    N2->setObjectName("N2");
    PageControl1->addTab(membersPage, QStringLiteral("给会员发送短信"));

    // ---- 自定义号码发送短信 ----
    auto* numbersPage = new QWidget;
    auto* page2 = new QVBoxLayout(numbersPage);
    auto* groups = new QHBoxLayout;
    auto* numbers = new QGroupBox(QStringLiteral("输入要发送的手机号码"), numbersPage);
    auto* numbersLayout = new QVBoxLayout(numbers);
    Memo1 = new QPlainTextEdit(numbers);
    Memo1->setObjectName("Memo1");
    Memo1->setTabChangesFocus(true);
    numbersLayout->addWidget(Memo1, 1);
    numbersLayout->addWidget(hint(QStringLiteral("提示：一个手机号一行，手机号前请不要加0，否则发送不成功。"), numbers));
    // A label emits linkActivated only for a link, so the text is an anchor; its target "check" is
    // not read, as Label2Click takes no argument.
    Label2 = new QLabel(QStringLiteral("<a href=\"check\">检查手机号</a>"), numbers);
    Label2->setObjectName("Label2");
    Label2->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Label2->setCursor(Qt::PointingHandCursor);
    numbersLayout->addWidget(Label2, 0, Qt::AlignRight);
    numbers->setFixedWidth(220);
    auto* content = new QGroupBox(QStringLiteral("发送内容"), numbersPage);
    auto* contentLayout = new QVBoxLayout(content);
    Memo2 = new QPlainTextEdit(content);
    Memo2->setObjectName("Memo2");
    Memo2->setTabChangesFocus(true);
    contentLayout->addWidget(Memo2, 1);
    Edit3 = edit(content, "Edit3", 140);
    BitBtn2 = button(content, "BitBtn2", "发送短信");
    contentLayout->addLayout(row({new QLabel(QStringLiteral("设置签名："), content), Edit3, BitBtn2}));
    groups->addWidget(numbers);
    groups->addWidget(content, 1);
    page2->addLayout(groups, 1);
    page2->addWidget(hint(QStringLiteral("1、短信内容必须以【签名】结尾，否则短信不能送达；每条短信最多70个字（签名和括号都算在内）。"),
                          numbersPage));
    page2->addWidget(hint(QStringLiteral("2、此平台仅用于发送通知、提醒、物流、验证码等信息，杜绝发送一切商业广告。"
                                         "以免您误发广告给您关停帐号，带来金额损失。"),
                          numbersPage));
    PageControl1->addTab(numbersPage, QStringLiteral("自定义号码发送短信"));

    // ---- 用户管理 ----
    auto* accountPage = new QWidget;
    auto* page3 = new QVBoxLayout(accountPage);
    auto* login = new QGroupBox(QStringLiteral("用户登录"), accountPage);
    auto* loginGrid = new QGridLayout(login);
    Edit1 = edit(login, "Edit1", 180);
    Edit2 = edit(login, "Edit2", 180);
    Edit2->setEchoMode(QLineEdit::Password);
    Label18 = new QLabel(login);
    Label18->setObjectName("Label18");
    Label18->setStyleSheet("color: blue;");
    BitBtn19 = button(login, "BitBtn19", "登录");
    BitBtn20 = button(login, "BitBtn20", "注销");
    loginGrid->addWidget(new QLabel(QStringLiteral("用户帐号："), login), 0, 0);
    loginGrid->addWidget(Edit1, 0, 1);
    loginGrid->addWidget(new QLabel(QStringLiteral("用户密码："), login), 1, 0);
    loginGrid->addWidget(Edit2, 1, 1);
    loginGrid->addWidget(Label18, 2, 0, 1, 2);
    loginGrid->addLayout(row({BitBtn19, BitBtn20}), 3, 1);
    login->setFixedWidth(340);
    page3->addWidget(login, 0, Qt::AlignHCenter | Qt::AlignTop);
    page3->addStretch();
    PageControl1->addTab(accountPage, QStringLiteral("用户管理"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // Widths of the four panels in pixels; showStatus fills panels 0 to 2 and leaves the last
    // blank.
    const int widths[4] = {130, 200, 130, 50};
    for (int i = 0; i < 4; ++i) {
        Panels[i] = new QLabel(StatusBar1);
        Panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        Panels[i]->setFixedWidth(widths[i]);
        Panels[i]->setStyleSheet("color: blue;");
        StatusBar1->addWidget(Panels[i]);
    }

    for (QLayout* page : {static_cast<QLayout*>(page1), static_cast<QLayout*>(page2), static_cast<QLayout*>(page3)})
        page->setContentsMargins(4, 4, 4, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(StatusBar1);
    resize(760, 480);

    connect(BitBtn19, &QPushButton::clicked, this, &TfsdxForm::BitBtn19Click);
    // Enter leads through the login: from the account to the password, and from there to the same
    // slot as 登录.
    connect(Edit2, &QLineEdit::returnPressed, this, &TfsdxForm::BitBtn19Click);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { focusBox(Edit2); });
    connect(BitBtn20, &QPushButton::clicked, this, &TfsdxForm::BitBtn20Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfsdxForm::BitBtn2Click);
    connect(Label2, &QLabel::linkActivated, this, &TfsdxForm::Label2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfsdxForm::BitBtn3Click);
    connect(Edit4, &QLineEdit::returnPressed, this, &TfsdxForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TfsdxForm::BitBtn4Click);
    connect(N1, &QAction::triggered, this, &TfsdxForm::N1Click);
    connect(N2, &QAction::triggered, this, &TfsdxForm::N2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TfsdxForm::BitBtn5Click);
}

// Has to be called after a change to these fields, since the labels hold copies; the login, the
// logout and the balance request after a send end with it.
void TfsdxForm::showStatus()
{
    Panels[0]->setText(QStringLiteral("  登录状态：") + mainForm->SmsLoginState);
    Panels[1]->setText(QStringLiteral("  用户帐号：") + mainForm->SmsAccount);
    Panels[2]->setText(QStringLiteral("  剩余条数：") + mainForm->SmsBalance + QStringLiteral("条"));
}

void TfsdxForm::prepare()
{
    Edit1->setText(mainForm->SmsAccount);
    Edit2->setText(mainForm->SmsPassword);
    Edit3->setText(mainForm->SmsSignature);
    Edit4->clear();
    Memo1->clear();
    // The message starts as the signature in its brackets: 某店 gives 【某店】. A change in Edit3
    // reaches this text only at the next opening, by way of formClose.
    Memo2->setPlainText(QStringLiteral("【") + mainForm->SmsSignature + QStringLiteral("】"));
    Label18->clear();
    showStatus();
    db::Dataset* list = members::ADODS_dxhy();
    // Drops any filter left on the shared list, then reopens it to read the members afresh.
    list->setFiltered(false);
    list->close();
    list->open();
    layOutGrid(DBGrid1, {70, 70, 70, 70, 100, 100, 70, 70, 70, 90, 90, 90, 90});
    PageControl1->setCurrentIndex(2);
    setFirstBox(Edit1);
}

// ---- the gateway account ----

void TfsdxForm::BitBtn19Click()
{
    // Logs in by asking for the account's balance: a successful reply proves account and password,
    // and its overage becomes the balance shown. Nothing in mainForm changes before that, so a
    // failed or cancelled attempt leaves an earlier login in force.
    const QString account = Edit1->text().trimmed();
    const QString password = Edit2->text().trimmed();
    if (account.isEmpty()) {
        ui::showError(QStringLiteral("用户账号不能为空！"));
        focusBox(Edit1);
        return;
    }
    if (password.isEmpty()) {
        ui::showError(QStringLiteral("用户密码不能为空！"));
        focusBox(Edit2);
        return;
    }
    const members::SmsReply reply = ask(members::SmsBalanceBody(account, password));
    if (reply.cancelled) return;
    if (!reply.answered) {
        ui::showError(reply.failure);
        return;
    }
    if (!reply.succeeded()) {
        Label18->setText(reply.message + QStringLiteral("！"));
        return;
    }
    Label18->setText(QStringLiteral("用户登录成功"));
    mainForm->SmsLoginState = LoggedIn;
    mainForm->SmsAccount = account;
    // The gateway password lives in memory only, for the sends of this run.
    mainForm->SmsPassword = password;
    mainForm->SmsBalance = reply.overage;
    showStatus();
}

// Logs out on this side only, with no request to the gateway. The password goes with the account,
// so the next login needs both typed again.
void TfsdxForm::BitBtn20Click()
{
    Label18->setText(QStringLiteral("用户已注销"));
    mainForm->SmsLoginState = LoggedOut;
    mainForm->SmsAccount.clear();
    mainForm->SmsPassword.clear();
    mainForm->SmsBalance = QStringLiteral("0");
    Edit1->clear();
    Edit2->clear();
    showStatus();
}

// ---- sending ----

void TfsdxForm::BitBtn2Click()
{
    // Login, numbers and message are checked in turn. A check that fails puts the focus in the box
    // to be filled, for the login after turning to page 2.
    if (mainForm->SmsLoginState != LoggedIn) {
        ui::showWarning(QStringLiteral("请先登录，然后再发送短信！"));
        PageControl1->setCurrentIndex(2);
        focusBox(Edit1);
        return;
    }
    if (Memo1->toPlainText().trimmed().isEmpty()) {
        ui::showWarning(QStringLiteral("手机号码不能为空！"));
        focusBox(Memo1);
        return;
    }
    if (Memo2->toPlainText().trimmed().isEmpty()) {
        ui::showWarning(QStringLiteral("短信内容不能为空！"));
        focusBox(Memo2);
        return;
    }
    // Passed to SmsSendBody, which reports through it whether the text could be encoded; if not,
    // no request is made and the message stays for correction.
    bool encodable = true;
    const QByteArray body = members::SmsSendBody(mainForm->SmsAccount, mainForm->SmsPassword, Memo1->toPlainText(),
                                                 Memo2->toPlainText(), &encodable);
    if (!encodable) {
        ui::showWarning(QStringLiteral("短信内容中有不能发送的字符，请修改后再发送！"));
        focusBox(Memo2);
        return;
    }
    const members::SmsReply sent = ask(body);
    if (sent.cancelled) return;
    if (!sent.answered) {
        ui::showError(sent.failure);
        return;
    }
    if (!sent.succeeded()) {
        ui::showWarning(sent.message + QStringLiteral("！"));
        return;
    }
    ui::showWarning(QStringLiteral("短信发送成功！"));
    // The message has gone by now; this second request only refreshes the balance. If it is
    // cancelled or fails, the panel keeps the number from before the send, and a refusal by the
    // gateway passes without a message.
    const members::SmsReply balance = ask(members::SmsBalanceBody(mainForm->SmsAccount, mainForm->SmsPassword));
    if (balance.cancelled) return;
    if (!balance.answered) {
        ui::showError(balance.failure);
        return;
    }
    if (!balance.succeeded()) return;
    mainForm->SmsBalance = balance.overage;
    showStatus();
}

void TfsdxForm::Label2Click()
{
    if (Memo1->toPlainText().trimmed().isEmpty()) {
        ui::showError(QStringLiteral("手机号码不能为空！"));
        focusBox(Memo1);
        return;
    }
    const QStringList lines = members::TextLines(Memo1->toPlainText());
    // Counts from 0 and is negative when no line fails. The number serves both as index into lines
    // and as block number in Memo1, so TextLines has to give one entry for every line, blank ones
    // included.
    const int bad = members::FirstBadMobileLine(lines);
    if (bad < 0) {
        ui::showWarning(QStringLiteral("检查完成，手机号码全部正确！"));
        return;
    }
    ui::showWarning(QStringLiteral("有不正确的手机号[") + lines[bad] + QStringLiteral("]，请修改后再发送短信！"));
    // The failing line itself, wherever else its text occurs.
    QTextCursor c(Memo1->document()->findBlockByNumber(bad));
    // The cursor starts at the beginning of the line; moving its end while the anchor stays
    // selects the line, ready to be typed over.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(c);
    Memo1->setFocus(Qt::OtherFocusReason);
}

// ---- the members ----

void TfsdxForm::BitBtn3Click()
{
    ui::guarded([this] {
        searchList(members::ADODS_dxhy(), {QStringLiteral("会员卡号"), QStringLiteral("会员姓名")}, Edit4->text());
    });
}

void TfsdxForm::BitBtn4Click()
{
    const QPoint mouse = QCursor::pos();
    // A press by keyboard can leave the pointer anywhere on the screen, so the menu then opens at
    // the button's lower left corner; a click opens it at the pointer.
    const bool byMouse = BitBtn4->rect().contains(BitBtn4->mapFromGlobal(mouse));
    PopupMenu1->popup(byMouse ? mouse : BitBtn4->mapToGlobal(QPoint(0, BitBtn4->height())));
}

void TfsdxForm::N1Click()
{
    ui::guarded([] {
        db::Dataset* list = members::ADODS_dxhy();
        // The filter in force is lifted first, so the choice starts from all members and not from
        // an earlier search.
        list->setFiltered(false);
        ui::applyFilter(list, db::Filter().notEmpty(QStringLiteral("联系电话")));
    });
}

void TfsdxForm::N2Click()
{
    zdjfhyForm->openFilter();
}

// Copies the telephone numbers of the list to Memo1 and turns to page 1, where sending is a
// separate step. Numbers are appended, so those already typed stay and a second press adds the
// same ones again.
void TfsdxForm::BitBtn5Click()
{
    db::Dataset* list = members::ADODS_dxhy();
    if (list->isOpen()) {
        const int phone = list->fieldIndex(QStringLiteral("联系电话"));
        for (int r = 0; r < list->recordCount(); ++r) {
            const QString number = list->value(r, phone).toString();
            if (!number.isEmpty()) Memo1->appendPlainText(number);
        }
    }
    PageControl1->setCurrentIndex(1);
}

// Leaves the shared list unfiltered and closed, then keeps the trimmed signature twice: in the
// settings under "sign", and in mainForm, where the next prepare reads it.
void TfsdxForm::formClose()
{
    db::Dataset* list = members::ADODS_dxhy();
    list->setFiltered(false);
    list->close();
    const QString signature = Edit3->text().trimmed();
    app::writeSetting(QStringLiteral("sign"), signature);
    mainForm->SmsSignature = signature;
}

namespace members {

void OpenSmsWindow()
{
    TfsdxForm* f = fsdxForm;
    // If prepare fails, guarded returns false and the window is not shown, so it does not appear
    // with a half-loaded list.
    if (!ui::guarded([f] { f->prepare(); })) return;
    f->showModal();
}

} // namespace members
