#pragma once
// A small HTTP/1.0 client for the outside services the shop posts to: one
// POST on a connection of its own (TLS for an https address), waited for on
// the calling thread within a bound. The reply is read by its
// Content-Length or up to the close, and inflated when it came gzip-encoded.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace net {

struct HttpHeader {
    QByteArray name, value;
};

struct HttpReply {
    enum class Failure {
        None,
        BadAddress,     // not an http or https address with a host
        NoConnection,   // refused, unreachable, name unknown, TLS failed
        TimedOut,       // the bound ran out before the whole reply came
        HttpError,      // a status other than 2xx
        Malformed,      // no status line, cut short, or an unreadable gzip body
    };
    Failure failure = Failure::None;
    int status = 0;
    QList<HttpHeader> headers;
    QByteArray body;
    QString detail;     // the socket's or the decoder's own words

    bool ok() const { return failure == Failure::None; }
    // The first header of that name (without case), or nothing.
    std::optional<QByteArray> header(const QByteArray& name) const;
};

// Sends "POST <path> HTTP/1.0" to url: Host (with the address's port when
// it names one), then `headers` in their order, then Content-Length of
// body; then the body as given. timeoutMs bounds the whole exchange.
HttpReply post(const QUrl& url, const QList<HttpHeader>& headers, const QByteArray& body, int timeoutMs);

// The content of a gzip stream; nothing when it is damaged, cut short or
// would inflate beyond maxBytes.
std::optional<QByteArray> gunzip(const QByteArray& data, qsizetype maxBytes = 16 * 1024 * 1024);

} // namespace net
