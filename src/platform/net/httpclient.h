#pragma once
// A small HTTP/1.0 client for the outside services the shop posts to: one
// POST on a connection of its own (TLS for an https address). The call runs
// its own event loop on the calling thread, so a window runs it on a worker
// thread and stays responsive. The reply is read by its Content-Length or up
// to the close, and inflated when it came gzip-encoded. A reply is bounded
// in size and the whole call, from connecting to the last byte, in time.

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <atomic>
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
        Certificate,    // the server's certificate was refused; detail says why
        TimedOut,       // the deadline ran out before the whole reply came
        TooLarge,       // the head or the body beyond its limit
        Cancelled,      // the caller gave up
        HttpError,      // a status other than 2xx
        Malformed,      // no status line, cut short, or an unreadable gzip body
    };
    Failure failure = Failure::None;
    int status = 0;
    QList<HttpHeader> headers;
    QByteArray body;
    QString detail;     // the socket's, the certificate check's or the decoder's own words

    bool ok() const { return failure == Failure::None; }
    // The first header of that name (without case), or nothing.
    std::optional<QByteArray> header(const QByteArray& name) const;
};

struct HttpOptions {
    // One deadline for the whole call, however the data comes.
    int timeoutMs = 20000;
    // The body as received and as inflated.
    qsizetype maxBody = 1024 * 1024;
    // The status line and headers with their line ends.
    qsizetype maxHead = 16 * 1024;
    int maxHeaderLines = 100;
    // Set from another thread to end the call soon with Cancelled.
    const std::atomic<bool>* cancelled = nullptr;
    // Certificates trusted besides the system's, for a server with its own.
    QList<QSslCertificate> trusted;
};

// Sends "POST <path> HTTP/1.0" to url: Host (with the address's port when
// it names one), then `headers` in their order, then Content-Length of
// body; then the body as given.
HttpReply post(const QUrl& url, const QList<HttpHeader>& headers, const QByteArray& body,
               const HttpOptions& options = {});

// The content of a gzip stream; nothing when it is damaged, cut short or
// would inflate beyond maxBytes.
std::optional<QByteArray> gunzip(const QByteArray& data, qsizetype maxBytes = 16 * 1024 * 1024);

} // namespace net
