/*
 * Exercises the SMS feature at two levels against a local fake gateway: first the plain functions
 * that build a request body, post it and sort out the answer, then the SMS window itself. Replies
 * are queued on the gateway before the call that takes them, and the recorded requests are
 * examined afterwards. In the window tests hook.onModal registers what to do in a dialog before
 * the command that opens it, so the checks inside those lambdas run during app::runCommand.
 * Account, password, login state, balance and signature are held by mainForm and so outlast one
 * opening of the window.
 */
#include "app/mainform.h"
#include "app/runcommand.h"
#include "app/settings.h"
#include "fakegateway.h"
#include "members/datasets.h"
#include "members/fsdxform.h"
#include "members/sms.h"
#include "members/zdjfhyform.h"
#include "platform/db/dataset.h"
#include "platform/ui/waitbox.h"
#include "windowsfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSslError>
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <zlib.h>

namespace {

QByteArray gzip(const QByteArray& data)
{
    z_stream zs{};
    // Adding 16 to MAX_WBITS makes zlib write a gzip header and trailer instead of its own
    // wrapper, which is what "Content-Encoding: gzip" announces.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size for this stream, so one deflate call with Z_FINISH
    // can complete without a loop. The array is then cut to the bytes really written.
    QByteArray out(int(deflateBound(&zs, uLong(data.size()))) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

// The head of a recorded request and its body.
struct Request {
    // Split at LF alone, so every line but the last still ends in CR; trim before comparing.
    QList<QByteArray> lines;
    QByteArray body;
};

// Cuts at the blank line, which must be present. For "A\r\nB\r\n\r\nxy" end is 4, the lines are
// "A\r" and "B", and the body starts 4 bytes later with "xy".
Request split(const QByteArray& raw)
{
    const qsizetype end = raw.indexOf("\r\n\r\n");
    return {raw.left(end).split('\n'), raw.mid(end + 4)};
}

// The text becomes GBK bytes first and is escaped afterwards, so a Chinese character gives two %XX
// groups rather than the three of UTF-8.
QByteArray gbkPercent(const QString& text)
{
    return QByteArray(QStringEncoder("GBK").encode(text)).toPercentEncoding();
}

} // namespace

TEST(SmsGateway, TheRequestCarriesItsHeadersAndAnEncodedFormLine)
{
    FakeGateway gateway;
    gateway.reply(FakeGateway::xml("操作成功", "98"));
    // Account, password and text each hold "&" or "=", which would split the form line if sent
    // raw. The two numbers are parted by a bare LF that has to arrive as CR LF.
    const members::SmsReply r = members::AskSmsGateway(
        gateway.url(), members::SmsSendBody("shop&1", "p=w&d", "13800138000\n13900139000", "满100送20&减=5【宝宝乐】"));
    ASSERT_TRUE(r.succeeded()) << r.failure.toStdString();
    EXPECT_EQ(r.overage, "98");

    // value(0) gives an empty array if nothing was recorded, so a missing request fails the
    // comparisons instead of ending the program.
    const Request req = split(gateway.requests().value(0));
    QList<QByteArray> head;
    for (const QByteArray& l : req.lines) head << l.trimmed();
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(gateway.port());
    // The head is compared as one ordered list, so an added, missing or moved header fails the
    // test. The expected Content-Length is taken from the body that arrived.
    EXPECT_EQ(head, QList<QByteArray>({"POST /smsgbk.aspx HTTP/1.0", host,
                                       "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
                                       "Accept-Charset: gb2312,utf-8;q=0.7,*;q=0.7", "Accept-Encoding: gzip",
                                       "User-Agent: Mozilla/5.0 (Windows; U; Windows NT 5.1; zh-CN; rv:1.9.0.1) "
                                       "Gecko/2008070208 Firefox/3.0.1",
                                       "Connection: keep-alive", "Content-Type: application/x-www-form-urlencoded",
                                       "Content-Length: " + QByteArray::number(req.body.size())}));
    // "&" and "=" stay inside their values; GBK bytes go percent-encoded; the line ends "&" CR LF.
    EXPECT_EQ(req.body, "action=send&userid=%22%22&account=shop%261&password=p%3Dw%26d&mobile=13800138000%0D%0A"
                        "13900139000&content=" + gbkPercent("满100送20&减=5【宝宝乐】") + "&\r\n");
    EXPECT_TRUE(members::SmsBalanceBody("a", "b").startsWith("action=overage&userid=%22%22&account=a&password=b&"));
}

TEST(SmsGateway, EveryWayARequestCanGoWrongGivesAReasonAndNoAnswer)
{
    FakeGateway gateway;
    struct Case {
        const char* what;
        std::function<void()> queue;
        // True when a gateway message could be read, even a refusal such as a wrong password;
        // message is then set and failure stays empty. In the rows with false it is the other way
        // round.
        bool answered;
        QString message;
        QString failure;
    };
    const QByteArray ok = FakeGateway::xml("操作成功", "77");
    const QList<Case> cases = {
        {"the gateway's reason", [&] { gateway.reply(FakeGateway::xml("密码错误", "")); }, true, "密码错误", {}},
        {"gzip", [&] { gateway.reply(gzip(ok), "200 OK", "Content-Encoding: gzip\r\n"); }, true, "操作成功", {}},
        {"to the close, no length",
         [&] { gateway.answer({"HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n" + ok}); }, true, "操作成功", {}},
        {"HTTP 500", [&] { gateway.reply("oops", "500 Internal Server Error"); }, false, {},
         "短信平台出错（HTTP 500），请稍后再试！"},
        {"not XML", [&] { gateway.reply("error"); }, false, {}, "短信平台的应答无法识别，请稍后再试！"},
        {"XML without a message", [&] { gateway.reply("<?xml version=\"1.0\"?><a><overage>3</overage></a>"); }, false,
         {}, "短信平台的应答无法识别，请稍后再试！"},
        {"damaged gzip", [&] { gateway.reply("\x1f\x8b garbage", "200 OK", "Content-Encoding: gzip\r\n"); }, false, {},
         "短信平台的应答无法识别，请稍后再试！"},
        {"cut short", [&] { gateway.answer({"HTTP/1.0 200 OK\r\nContent-Length: 500\r\n\r\n" + ok}); }, false, {},
         "短信平台的应答无法识别，请稍后再试！"},
        {"nothing at all", [&] { gateway.answer({{}, true}); }, false, {}, "短信平台没有应答，请稍后再试！"},
        {"a trickle that never ends",
         [&] { gateway.answer({"HTTP/1.0 200 OK\r\n\r\n", false, [](int) { return QByteArray("<"); }, 20}); }, false,
         {}, "短信平台没有应答，请稍后再试！"},
        {"a body that never ends",
         [&] { gateway.answer({"HTTP/1.0 200 OK\r\n\r\n", false, [](int) { return QByteArray(65536, '<'); }}); },
         false, {}, "短信平台的应答过长，请稍后再试！"},
    };
    for (const Case& c : cases) {
        // One gateway serves all the rows, so each row queues its reply just before the request
        // that takes it.
        c.queue();
        // The limit has to bound the whole exchange, not the gap between bytes: the trickle keeps
        // sending and must still end as no answer. The endless 65536-byte chunks must instead end
        // on their size, with a message of their own.
        const members::SmsReply r = members::AskSmsGateway(gateway.url(), members::SmsBalanceBody("a", "b"), 1500);
        EXPECT_EQ(r.answered, c.answered) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(r.failure, c.failure) << c.what;
    }
    // Nothing is queued here: the scheme alone has to be enough to turn the address down.
    EXPECT_EQ(members::AskSmsGateway(gateway.url().replace("http:", "ftp:"), {}).failure,
              "短信平台的地址不正确，请检查设置文件中的url！");
}

TEST(SmsGateway, AnHttpsGatewayWhoseCertificateFailsIsRefusedWithTheReason)
{
    // The certificate is made for the very address the test connects to, so the expected reason is
    // the self-signature and not a host name that differs.
    const FakeGateway::Certificate own = FakeGateway::selfSigned("127.0.0.1", true);
    FakeGateway gateway(own.certificate, own.key);
    const members::SmsReply r = members::AskSmsGateway(gateway.url(), members::SmsBalanceBody("a", "b"), 5000);
    EXPECT_FALSE(r.answered);
    // The reason is taken from Qt's own error text, so the test follows Qt's wording instead of
    // repeating it.
    EXPECT_EQ(r.failure, QStringLiteral("短信平台的证书未通过验证（%1），请检查设置文件中的url！")
                             .arg(QSslError(QSslError::SelfSignedCertificate).errorString()));
}

TEST(SmsGateway, AnUnreachableGatewayIsSaidSo)
{
    quint16 port = 0;
    {
        // This gateway lives for the block only. Its port is remembered, and after its destruction
        // a connection to that port should find no listener.
        FakeGateway closed;
        port = closed.port();
    }
    const members::SmsReply r =
        members::AskSmsGateway(QStringLiteral("http://127.0.0.1:%1/smsgbk.aspx").arg(port), "x", 2000);
    EXPECT_FALSE(r.answered);
    EXPECT_EQ(r.failure, "无法连接短信平台，请检查网络后再试！");
}

TEST(SmsGateway, MobileLinesAreElevenDigitsExactly)
{
    // The result is the zero-based index of the first bad line, or -1 when there is none. A final
    // newline adds no empty line, while the empty line between two numbers further down is
    // reported as index 1.
    EXPECT_EQ(members::FirstBadMobileLine(members::TextLines("13800138000\n13900139000\n")), -1);
    EXPECT_EQ(members::FirstBadMobileLine(members::TextLines("13800138000\n13800138000 \n1")), 1);
    EXPECT_EQ(members::FirstBadMobileLine(members::TextLines("1380013800a")), 0);
    EXPECT_EQ(members::FirstBadMobileLine(members::TextLines("13800138000\n\n13800138000")), 1);
}

namespace {

// Points the main form at the fake gateway and fills the shop with members whose points and
// numbers tell the filters of the member page apart. Tests register their own dialog handlers on
// top of this.
class SmsWindow : public MemberWindows {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the lines after it use the main form, the hook
        // and the shop.
        MemberWindows::SetUp();
        mainForm->SmsGatewayUrl = gateway.url();
        mainForm->SmsSignature = "宝宝乐";
        // Each request's wait box closes by itself once the gateway has answered.
        hook.onModal<ui::WaitBox>(
            [](ui::WaitBox* box) { EXPECT_TRUE(QTest::qWaitFor([box] { return !box->isVisible(); }, 30000)); });
        // Points are chosen so that text order and number order disagree: as text "99" is above
        // "100", as numbers only 1000 is.
        insertMember(shop, MemberRow("1001").name("王芳").points(99));
        insertMember(shop, MemberRow("1002").name("李丽").points(100));
        insertMember(shop, MemberRow("1003").name("张敏").points(1000));
        shop.conn().exec("update [会员信息] set [联系电话]='13800138001' where [会员卡号] in ('1001','1003')");
        // An empty number, as opposed to a filled one, is what the number filter has to drop.
        shop.conn().exec("update [会员信息] set [联系电话]='' where [会员卡号]='1002'");
    }
    // Goes through the global fsdxForm, not a lambda's argument, so call it from inside the dialog
    // handlers, while the window is open.
    QString status(int panel) { return fsdxForm->Panels[panel]->text(); }

    FakeGateway gateway;
};

} // namespace

TEST_F(SmsWindow, LoginKeepsTheAccountForTheRunAndLogoutForgetsIt)
{
    hook.onModal<TfsdxForm>([&](TfsdxForm* f) {
        // Without a login the window opens on the login page, index 2, with the account field
        // ready for typing.
        EXPECT_EQ(f->PageControl1->currentIndex(), 2);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        EXPECT_EQ(f->Memo2->toPlainText(), "【宝宝乐】");
        EXPECT_EQ(status(0), "  登录状态：未登录");
        EXPECT_EQ(status(2), "  剩余条数：0条");
        f->BitBtn19->click();
        EXPECT_EQ(hook.lastText(), "用户账号不能为空！");
        // The spaces must be gone by the time the account is shown, stored and sent: the later
        // checks expect plain "shop".
        f->Edit1->setText(" shop ");
        f->BitBtn19->click();
        EXPECT_EQ(hook.lastText(), "用户密码不能为空！");
        EXPECT_EQ(f->focusWidget(), f->Edit2);

        f->Edit2->setText("pw");
        // A refusal goes to the label, with "！" added to the gateway's text, whereas the HTTP 500
        // below is raised as an error message. Neither may change the login state.
        gateway.reply(FakeGateway::xml("用户名或密码错误", ""));
        f->BitBtn19->click();
        EXPECT_EQ(f->Label18->text(), "用户名或密码错误！");
        EXPECT_EQ(mainForm->SmsLoginState, "未登录");

        gateway.reply("error", "500 Internal Server Error");
        f->BitBtn19->click();
        EXPECT_EQ(hook.lastText(), "短信平台出错（HTTP 500），请稍后再试！");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Error);
        EXPECT_EQ(mainForm->SmsLoginState, "未登录");

        gateway.reply(FakeGateway::xml("操作成功", "120"));
        f->BitBtn19->click();
        EXPECT_EQ(f->Label18->text(), "用户登录成功");
        EXPECT_EQ(status(0), "  登录状态：已登录");
        EXPECT_EQ(status(1), "  用户帐号：shop");
        EXPECT_EQ(status(2), "  剩余条数：120条");
        f->reject();
    });
    EXPECT_TRUE(app::runCommand("SMS"));
    EXPECT_EQ(mainForm->SmsAccount, "shop");
    EXPECT_EQ(mainForm->SmsPassword, "pw");
    // A login is itself a balance query: the gateway's success confirms the account, and its
    // overage of 120 fills the third panel.
    EXPECT_TRUE(split(gateway.requests().last()).body.startsWith("action=overage&userid=%22%22&account=shop&password=pw&"));

    // The next opening shows the login again; 注销 forgets it.
    hook.onModal<TfsdxForm>([&](TfsdxForm* f) {
        EXPECT_EQ(f->Edit1->text(), "shop");
        EXPECT_EQ(status(2), "  剩余条数：120条");
        f->BitBtn20->click();
        EXPECT_EQ(f->Label18->text(), "用户已注销");
        EXPECT_EQ(status(2), "  剩余条数：0条");
        EXPECT_TRUE(f->Edit1->text().isEmpty());
    });
    app::runCommand("SMS");
    EXPECT_EQ(mainForm->SmsLoginState, "未登录");
    EXPECT_TRUE(mainForm->SmsPassword.isEmpty());
    // The three are the login attempts with both fields filled. The two clicks stopped by an empty
    // field sent nothing either.
    EXPECT_EQ(gateway.requests().size(), 3) << "注销 sends nothing";
}

TEST_F(SmsWindow, ARequestWaitsUnderABoxWhoseCancelChangesNothing)
{
    hook.onModal<TfsdxForm>([&](TfsdxForm* f) {
        f->Edit1->setText("shop");
        f->Edit2->setText("pw");
        gateway.answer({{}, true});   // the gateway never answers
        bool windowBlocked = false;
        // Takes over from the fixture's handler, which would just wait for the box to close; here
        // it has to be cancelled while the request is still open.
        hook.onModal<ui::WaitBox>([&](ui::WaitBox* box) {
            EXPECT_TRUE(box->isModal());
            EXPECT_EQ(box->CancelButton->text(), "取消");
            QTest::qWait(100);
            // The box being the active modal widget means that the SMS window behind it takes no
            // input. The result is kept in a flag and checked once the click has returned.
            windowBlocked = QApplication::activeModalWidget() == box;
            operatorClick(box->CancelButton);
        });
        QElapsedTimer clock;
        clock.start();
        // Counted before the click, so that a message added by the cancelled request would show as
        // a difference.
        const auto shown = hook.messages.size();
        f->BitBtn19->click();
        EXPECT_LT(clock.elapsed(), 3000) << "取消 does not wait for the 20 s deadline";
        EXPECT_TRUE(windowBlocked);
        EXPECT_EQ(hook.messages.size(), shown) << "no message after 取消";
        EXPECT_TRUE(f->Label18->text().isEmpty());
        EXPECT_EQ(status(0), "  登录状态：未登录");
    });
    app::runCommand("SMS");
    EXPECT_EQ(mainForm->SmsLoginState, "未登录");
    EXPECT_TRUE(mainForm->SmsAccount.isEmpty());
    EXPECT_TRUE(mainForm->SmsPassword.isEmpty());
    EXPECT_TRUE(hook.modalsShown.contains("ui::WaitBox"));
}

TEST_F(SmsWindow, SendingNeedsALoginNumbersAndAMessageThenReadsTheBalance)
{
    hook.onModal<TfsdxForm>([&](TfsdxForm* f) {
        f->PageControl1->setCurrentIndex(1);
        // A number is filled in but no message is needed yet: the login is checked before either,
        // and its absence leads to the login page.
        f->Memo1->setPlainText("13800138000");
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "请先登录，然后再发送短信！");
        EXPECT_EQ(f->PageControl1->currentIndex(), 2);
        EXPECT_EQ(f->focusWidget(), f->Edit1);

        // The login is written straight into mainForm, so no login request adds to the count at
        // the end.
        mainForm->SmsLoginState = "已登录";
        mainForm->SmsAccount = "shop";
        mainForm->SmsPassword = "pw";
        // Blanks alone count as empty, for the numbers here and for the message below.
        f->Memo1->setPlainText("  ");
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "手机号码不能为空！");
        // The numbers are not checked here: the gateway gives its reason.
        f->Memo1->setPlainText("138");
        f->Memo2->setPlainText(" ");
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "短信内容不能为空！");
        f->Memo2->setPlainText("到货了【宝宝乐】");
        gateway.reply(FakeGateway::xml("手机号码格式错误", ""));
        f->BitBtn2->click();
        EXPECT_EQ(hook.lastText(), "手机号码格式错误！");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Warning);

        f->Memo1->setPlainText("13800138000\n13900139000");
        // One accepted click makes two requests, the send and then a balance query, so two replies
        // are queued in that order. The 58 of the second reaches the panel and mainForm.
        gateway.reply(FakeGateway::xml("操作成功", ""));
        gateway.reply(FakeGateway::xml("操作成功", "58"));
        f->BitBtn2->click();
        EXPECT_TRUE(hook.texts().contains("短信发送成功！"));
        EXPECT_EQ(status(2), "  剩余条数：58条");
    });
    app::runCommand("SMS");
    const QList<QByteArray> sent = gateway.requests();
    // Needed before indexing. sent[0] is the refused send, which asks for no balance, sent[1] the
    // accepted send and sent[2] its balance query.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(split(sent[1]).body.contains("&mobile=13800138000%0D%0A13900139000&content="));
    EXPECT_TRUE(split(sent[2]).body.startsWith("action=overage&"));
    EXPECT_EQ(mainForm->SmsBalance, "58");
}

TEST_F(SmsWindow, CheckingNumbersSelectsTheFailingLineItself)
{
    hook.onModal<TfsdxForm>([&](TfsdxForm* f) {
        f->Label2Click();
        EXPECT_EQ(hook.lastText(), "手机号码不能为空！");
        EXPECT_EQ(hook.messages.back().icon, ui::Icon::Error);
        f->Memo1->setPlainText("13800138000\n13900139000");
        f->Label2Click();
        EXPECT_EQ(hook.lastText(), "检查完成，手机号码全部正确！");
        // The failing text also begins the first line: the second line is the one selected.
        f->Memo1->setPlainText("13800138000\n1380013800\n139");
        f->Label2Click();
        EXPECT_EQ(hook.lastText(), "有不正确的手机号[1380013800]，请修改后再发送短信！");
        EXPECT_EQ(f->Memo1->textCursor().selectedText(), "1380013800");
        // The first line fills positions 0 to 10 and its newline is 11, so the second starts at
        // 12. A plain search for the text would have stopped at 0.
        EXPECT_EQ(f->Memo1->textCursor().selectionStart(), 12);
        EXPECT_EQ(f->focusWidget(), f->Memo1);
        // The check does not trim: the space makes the line fail and is shown inside the brackets.
        f->Memo1->setPlainText("13800138000 ");
        f->Label2Click();
        EXPECT_EQ(hook.lastText(), "有不正确的手机号[13800138000 ]，请修改后再发送短信！");
    });
    app::runCommand("SMS");
}

TEST_F(SmsWindow, TheMemberPageFiltersAndCollectsNumbers)
{
    // This dialog opens from within the SMS window, at N2Click, so its handler is registered
    // before the command runs.
    hook.onModal<TzdjfhyForm>([&](TzdjfhyForm* d) {
        EXPECT_EQ(d->ComboBox1->currentText(), "=");
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        d->ComboBox1->setCurrentIndex(1);   // ">"
        d->Edit1->setText("100");
        d->BitBtn1->click();
    });
    hook.onModal<TfsdxForm>([&](TfsdxForm* f) {
        db::Dataset* list = members::ADODS_dxhy();
        EXPECT_EQ(list->recordCount(), 4);
        f->N1Click();
        EXPECT_EQ(list->recordCount(), 2) << "the walk-in card and 1002 have no number";
        f->N2Click();   // points above 100 as numbers: 1000, not 99
        ASSERT_EQ(list->recordCount(), 1);
        EXPECT_EQ(list->field("会员卡号").asString(), "1003");
        f->Edit4->setText("王");
        f->BitBtn3Click();
        // Each click adds a line, and a repeated number is kept.
        f->BitBtn5Click();
        f->BitBtn5Click();
        EXPECT_EQ(f->Memo1->toPlainText(), "13800138001\n13800138001");
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        f->Edit3->setText(" 新签名 ");
        f->Memo2->setPlainText("【宝宝乐】");
    });
    app::runCommand("SMS");
    // The signature typed in the window is found without its blanks in both the settings and the
    // main form after the command returns.
    EXPECT_EQ(app::readSetting("sign"), "新签名");
    EXPECT_EQ(mainForm->SmsSignature, "新签名");
    EXPECT_FALSE(members::ADODS_dxhy()->isOpen());

    struct Case {
        // Index in ComboBox1: 0 is "=", 1 is ">", and 2 keeps the members below the given points.
        int op;
        const char* points;
        QStringList cards;
    };
    // With ">" and 99 both 100 and 1000 must be found, which a comparison as text would miss.
    // Points left empty find card 0000 alone, and that card also falls below 100.
    for (const Case& c : {Case{0, "", {"0000"}}, Case{0, "100", {"1002"}}, Case{2, "100", {"0000", "1001"}},
                          Case{1, "99", {"1002", "1003"}}}) {
        // Both handlers are registered again in each round because they refer to the current case.
        hook.onModal<TzdjfhyForm>([&](TzdjfhyForm* d) {
            d->ComboBox1->setCurrentIndex(c.op);
            d->Edit1->setText(c.points);
            d->BitBtn1->click();
        });
        hook.onModal<TfsdxForm>([&](TfsdxForm* f) {
            f->N2Click();
            QStringList cards;
            db::Dataset* list = members::ADODS_dxhy();
            for (int r = 0; r < list->recordCount(); ++r) cards << list->value(r, "会员卡号").toString();
            EXPECT_EQ(cards, c.cards) << c.op << c.points;
        });
        app::runCommand("SMS");
    }
}
