#pragma once
// The SMS gateway: the form lines of its balance and send requests, one
// request and its XML reply, and the check of the typed mobile numbers.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

namespace members {

inline const QString SmsSuccess = QStringLiteral("操作成功");
// How long a request may take, from connecting to the last byte of the reply.
inline constexpr int SmsGatewayWaitMs = 20000;

// What the gateway said, or why it said nothing.
struct SmsReply {
    bool answered = false;   // an XML reply with its "message" came
    QString message;         // "操作成功", or the gateway's reason
    QString overage;         // the remaining message count
    QString failure;         // when not answered: the reason, for the operator
    bool cancelled = false;  // the operator gave up waiting; nothing is to change

    bool succeeded() const { return answered && message == SmsSuccess; }
};

// One form line in GBK, "name=value&" per field and CR LF at the end. Each
// value is percent-encoded after it is made GBK, so that "&" or "=" in a
// message or a password stays inside its own field. `encodable` is false
// when a character has no GBK form.
QByteArray SmsFormLine(const QList<std::pair<QString, QString>>& fields, bool* encodable = nullptr);
QByteArray SmsBalanceBody(const QString& account, const QString& password);
// Numbers and message as typed: lines joined by CR LF.
QByteArray SmsSendBody(const QString& account, const QString& password, const QString& mobiles,
                       const QString& content, bool* encodable = nullptr);

// POSTs the body to the gateway at url and reads its reply, within waitMs
// for the whole call; `cancelled`, set from another thread, ends it early.
SmsReply AskSmsGateway(const QString& url, const QByteArray& body, int waitMs = SmsGatewayWaitMs,
                       const std::atomic<bool>* cancelled = nullptr);
// The reply's root element's children "message" and "overage", read in the
// encoding the XML declares.
SmsReply ReadSmsReply(const QByteArray& xml);

// The lines of a box's text as the operator sees them (a last line break ends the last line).
QStringList TextLines(const QString& text);
// The first line that is not exactly eleven digits; -1 when all are.
int FirstBadMobileLine(const QStringList& lines);

} // namespace members
