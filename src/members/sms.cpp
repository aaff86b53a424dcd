/*
 * Turns balance and send requests into percent-encoded GBK form lines, posts them, and reduces
 * whatever comes back to one SmsReply. SmsBalanceBody and SmsSendBody both build through
 * SmsFormLine; their result is the body for AskSmsGateway, which hands a delivered reply to
 * ReadSmsReply and turns a transport failure into text for the operator. TextLines and
 * FirstBadMobileLine stand apart: they split and check typed numbers and send nothing. The
 * functions share no state beyond constants.
 */
#include "members/sms.h"

#include "platform/net/httpclient.h"

#include <QStringEncoder>
#include <QUrl>
#include <QXmlStreamReader>

namespace members {

namespace {

// Folds CR LF to LF first, so that pairs already present are not doubled: "a\r\nb\nc" becomes
// "a\r\nb\r\nc", where the second replace alone would give "a\r\r\nb".
QString crlf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return text;
}

const QString NotUnderstood = QStringLiteral("短信平台的应答无法识别，请稍后再试！");

} // namespace

QByteArray SmsFormLine(const QList<std::pair<QString, QString>>& fields, bool* encodable)
{
    // One encoder serves all the fields, so its error flag, read after the loop, covers every
    // value.
    QStringEncoder gbk("GBK");
    QByteArray line;
    for (const auto& [name, value] : fields) {
        const QByteArray bytes = gbk.encode(value);
        // Names go out unescaped and must be plain Latin-1; a value "a&b" is written as "a%26b".
        line += name.toLatin1() + '=' + bytes.toPercentEncoding() + '&';
    }
    if (encodable) *encodable = !gbk.hasError();
    return line + "\r\n";
}

QByteArray SmsBalanceBody(const QString& account, const QString& password)
{
    // The userid value is two quotation marks, not an empty value, and goes out as "%22%22".
    return SmsFormLine({{"action", "overage"}, {"userid", "\"\""}, {"account", account}, {"password", password}});
}

QByteArray SmsSendBody(const QString& account, const QString& password, const QString& mobiles,
                       const QString& content, bool* encodable)
{
    return SmsFormLine({{"action", "send"},
                        {"userid", "\"\""},
                        {"account", account},
                        {"password", password},
                        {"mobile", crlf(mobiles)},
                        {"content", crlf(content)}},
                       encodable);
}

SmsReply ReadSmsReply(const QByteArray& xml)
{
    SmsReply reply;
    QXmlStreamReader r(xml);
    bool haveMessage = false;
    // The first call enters the root, whatever its name; the inner loop then visits its direct
    // children. A repeated "message" replaces the earlier one.
    if (r.readNextStartElement()) {
        while (r.readNextStartElement()) {
            if (r.name() == u"message") {
                reply.message = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                haveMessage = true;
            } else if (r.name() == u"overage") {
                reply.overage = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else {
                // Skips the whole unknown element, nested ones included, so that the loop stays at
                // the level of the root's children.
                r.skipCurrentElement();
            }
        }
    }
    if (r.hasError() || !haveMessage) {
        // Drops what was already read: a document cut off after its "message" must not leave half
        // a reply. A missing "overage" alone is accepted and stays empty.
        reply = SmsReply();
        reply.failure = NotUnderstood;
        return reply;
    }
    reply.answered = true;
    return reply;
}

SmsReply AskSmsGateway(const QString& url, const QByteArray& body, int waitMs, const std::atomic<bool>* cancelled)
{
    const QList<net::HttpHeader> headers = {
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"Accept-Charset", "gb2312,utf-8;q=0.7,*;q=0.7"},
        {"Accept-Encoding", "gzip"},
        {"User-Agent", "Mozilla/5.0 (Windows; U; Windows NT 5.1; zh-CN; rv:1.9.0.1) Gecko/2008070208 Firefox/3.0.1"},
        {"Connection", "keep-alive"},
        {"Content-Type", "application/x-www-form-urlencoded"},
    };
    net::HttpOptions options;
    options.timeoutMs = waitMs;
    options.cancelled = cancelled;
    const net::HttpReply http = net::post(QUrl(url.trimmed()), headers, body, options);
    SmsReply reply;
    // Only a request without failure has its body parsed, and that can still end in NotUnderstood.
    switch (http.failure) {
    case net::HttpReply::Failure::None:
        return ReadSmsReply(http.body);
    case net::HttpReply::Failure::BadAddress:
        reply.failure = QStringLiteral("短信平台的地址不正确，请检查设置文件中的url！");
        break;
    case net::HttpReply::Failure::NoConnection:
        reply.failure = QStringLiteral("无法连接短信平台，请检查网络后再试！");
        break;
    case net::HttpReply::Failure::Certificate:
        reply.failure = QStringLiteral("短信平台的证书未通过验证（%1），请检查设置文件中的url！").arg(http.detail);
        break;
    case net::HttpReply::Failure::TimedOut:
        reply.failure = QStringLiteral("短信平台没有应答，请稍后再试！");
        break;
    case net::HttpReply::Failure::TooLarge:
        reply.failure = QStringLiteral("短信平台的应答过长，请稍后再试！");
        break;
    case net::HttpReply::Failure::Cancelled:
        // Leaves the failure text empty, so a caller has to test `cancelled` before showing a
        // reason.
        reply.cancelled = true;
        break;
    case net::HttpReply::Failure::HttpError:
        reply.failure = QStringLiteral("短信平台出错（HTTP %1），请稍后再试！").arg(http.status);
        break;
    case net::HttpReply::Failure::Malformed:
        reply.failure = NotUnderstood;
        break;
    }
    return reply;
}

QStringList TextLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Removes one final break only: "a\n" gives one line, "a\n\n" gives "a" and an empty line.
    // Empty text gives one empty line.
    if (t.endsWith('\n')) t.chop(1);
    return t.split('\n');
}

int FirstBadMobileLine(const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        bool digits = line.size() == 11;
        // Compares with ASCII digits, so full-width digits fail. The index returned counts from
        // zero, and an empty list gives -1.
        for (QChar c : line) digits = digits && c >= '0' && c <= '9';
        if (!digits) return i;
    }
    return -1;
}

} // namespace members
