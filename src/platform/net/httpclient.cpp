/*
 * Sends one POST over a fresh socket and collects the reply under limits of size and time. post()
 * wires the socket's signals to a local event loop: once connected the request is written,
 * arriving bytes go to a ReplyReader, and the first outcome, good or bad, ends the loop. Failures
 * come back inside the HttpReply rather than as exceptions. A gzip-encoded body is inflated before
 * the reply is handed over.
 */
#include "platform/net/httpclient.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <zlib.h>

namespace net {

namespace {

// How often the call looks at its deadline and at the caller's cancel flag.
constexpr int TickMs = 20;
// What one read takes from the socket, and what the socket buffers for us.
constexpr qint64 ChunkBytes = 64 * 1024;

HttpReply failed(HttpReply::Failure failure, const QString& detail)
{
    HttpReply r;
    r.failure = failure;
    r.detail = detail;
    return r;
}

// Status line and headers of `head` (without the blank line).
bool parseHead(const QByteArray& head, HttpReply* reply)
{
    // Splitting at the line feed alone works because trimming each line removes its carriage
    // return. "HTTP/1.1 200 OK" splits at the spaces into three parts, and the second gives the
    // status 200.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/")) return false;
    bool ok = false;
    reply->status = status[1].toInt(&ok);
    if (!ok) return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // A line without a colon, or with nothing before it, is passed over and does not spoil the
        // reply.
        if (colon <= 0) continue;
        reply->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return true;
}

// The reply as it arrives, held within the limits.
class ReplyReader {
public:
    explicit ReplyReader(const HttpOptions& options)
        : mOptions(options)
    {
    }

    // Takes in what the socket holds; the outcome once there is one.
    std::optional<HttpReply> take(QIODevice& socket)
    {
        // One pass can finish the head and go on to the body checks with the same chunk, so a
        // reply with Content-Length 0 is complete as soon as its head is.
        while (socket.bytesAvailable() > 0) {
            const QByteArray chunk = socket.read(ChunkBytes);
            if (chunk.isEmpty()) break;
            mAnyBytes = true;
            // Three bytes back are enough: if the buffer ends in the first three bytes of the
            // blank line and the next chunk starts with the last one, the search still finds all
            // four.
            if (!mHeadDone) {
                // The blank line may straddle two chunks.
                const qsizetype from = qMax<qsizetype>(0, mHead.size() - 3);
                mHead += chunk;
                const qsizetype end = mHead.indexOf("\r\n\r\n", from);
                // The limit counts the blank line too. When the end is found but lies beyond the
                // limit, the buffer is also longer than the limit, so the inner check refuses it.
                if (end < 0 || end + 4 > mOptions.maxHead) {
                    if (mHead.size() > mOptions.maxHead)
                        return failed(HttpReply::Failure::TooLarge,
                                      QStringLiteral("header block beyond %1 bytes").arg(mOptions.maxHead));
                    continue;
                }
                // The start of the body has to be copied out before the head is truncated, or it
                // would be lost.
                mBody = mHead.mid(end + 4);
                mHead.truncate(end);
                mHeadDone = true;
                if (auto refused = readHead()) return refused;
            } else {
                mBody += chunk;
            }
            // Checked after each chunk, so the buffer exceeds maxBody by at most one chunk before
            // the call gives up.
            if (mBody.size() > mOptions.maxBody)
                return failed(HttpReply::Failure::TooLarge,
                              QStringLiteral("body beyond %1 bytes").arg(mOptions.maxBody));
            // Bytes beyond the announced length are cut off, and the call ends without waiting for
            // the server to close.
            if (mLength && mBody.size() >= *mLength) {
                mBody.truncate(*mLength);
                return complete();
            }
        }
        return std::nullopt;
    }

    // The server closed the connection: without a length the reply ends here.
    HttpReply atClose(const QString& socketError)
    {
        if (!mAnyBytes) return failed(HttpReply::Failure::NoConnection, socketError);
        // If a length was announced and the reply is still open at the close, the body was cut
        // short.
        if (!mHeadDone || mLength) return failed(HttpReply::Failure::Malformed, QString::fromLatin1(mHead.left(80)));
        return complete();
    }

private:
    std::optional<HttpReply> readHead()
    {
        // The head no longer has its blank line, so a status line with three headers holds three
        // line feeds: the count is that of the header lines.
        if (mHead.count('\n') > mOptions.maxHeaderLines)
            return failed(HttpReply::Failure::TooLarge,
                          QStringLiteral("more than %1 header lines").arg(mOptions.maxHeaderLines));
        if (!parseHead(mHead, &mReply))
            return failed(HttpReply::Failure::Malformed, QString::fromLatin1(mHead.left(80)));
        // An oversized length is refused before the body is read. A length that is negative or no
        // number is ignored, and the body then runs to the close.
        if (const auto l = mReply.header("Content-Length")) {
            bool ok = false;
            const qint64 n = l->toLongLong(&ok);
            if (ok && n > mOptions.maxBody)
                return failed(HttpReply::Failure::TooLarge, QStringLiteral("Content-Length %1").arg(n));
            if (ok && n >= 0) mLength = n;
        }
        return std::nullopt;
    }

    // Builds the final reply. The inflated body has the same limit as the received one, so a small
    // gzip body cannot grow past maxBody.
    HttpReply complete()
    {
        HttpReply reply = mReply;
        reply.body = mBody;
        if (const auto encoding = reply.header("Content-Encoding"); encoding && encoding->toLower().contains("gzip")) {
            const auto inflated = gunzip(reply.body, mOptions.maxBody);
            if (!inflated) return failed(HttpReply::Failure::Malformed, QStringLiteral("gzip"));
            reply.body = *inflated;
        }
        // Headers and body stay in the reply, so the caller can still read what the server said
        // about the error.
        if (reply.status < 200 || reply.status > 299) {
            reply.failure = HttpReply::Failure::HttpError;
            reply.detail = QStringLiteral("HTTP %1").arg(reply.status);
        }
        return reply;
    }

    // Held by reference, so the options must outlive the reader.
    const HttpOptions& mOptions;
    bool mAnyBytes = false;
    bool mHeadDone = false;
    QByteArray mHead, mBody;
    std::optional<qint64> mLength;
    HttpReply mReply;
};

// The request names HTTP/1.0, which has no chunked transfer; the reader does not decode chunks. A
// path "/a" with the query "b=1" is sent as "/a?b=1", and an empty path as "/".
QByteArray requestBytes(const QUrl& url, const QList<HttpHeader>& headers, const QByteArray& body)
{
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty()) path = "/";
    if (url.hasQuery()) path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (url.port() != -1) host += ':' + QByteArray::number(url.port());
    QByteArray request = "POST " + path + " HTTP/1.0\r\nHost: " + host + "\r\n";
    for (const HttpHeader& h : headers) request += h.name + ": " + h.value + "\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    return request + body;
}

} // namespace

std::optional<QByteArray> HttpReply::header(const QByteArray& name) const
{
    for (const HttpHeader& h : headers)
        if (h.name.compare(name, Qt::CaseInsensitive) == 0) return h.value;
    return std::nullopt;
}

HttpReply post(const QUrl& url, const QList<HttpHeader>& headers, const QByteArray& body, const HttpOptions& options)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return failed(HttpReply::Failure::BadAddress, url.toString());
    const bool tls = scheme == "https";
    if (tls && !QSslSocket::supportsSsl()) return failed(HttpReply::Failure::NoConnection, QStringLiteral("TLS"));
    const quint16 port = quint16(url.port(tls ? 443 : 80));
    // Started before connecting, so name lookup and TLS handshake use up the same time as the
    // transfer.
    const QDeadlineTimer deadline(options.timeoutMs);

    std::unique_ptr<QTcpSocket> socket;
    QSslSocket* ssl = nullptr;
    if (tls) {
        ssl = new QSslSocket;
        socket.reset(ssl);
        if (!options.trusted.isEmpty()) {
            QSslConfiguration config = ssl->sslConfiguration();
            config.addCaCertificates(options.trusted);
            ssl->setSslConfiguration(config);
        }
    } else {
        socket = std::make_unique<QTcpSocket>();
    }
    // Qt reads no further ahead than this; the reader applies the limits.
    socket->setReadBufferSize(ChunkBytes);

    // Driven by the socket's signals in a loop of our own, so that one
    // deadline and the cancel flag hold at every step, also while data keeps coming.
    QEventLoop loop;
    std::optional<HttpReply> outcome;
    // The first outcome stands. Signals that follow it, such as the disconnect after a complete
    // reply, change nothing.
    auto finish = [&](HttpReply r) {
        if (outcome) return;
        outcome = std::move(r);
        loop.quit();
    };
    ReplyReader reader(options);
    QStringList certificateErrors;
    const QByteArray request = requestBytes(url, headers, body);
    auto send = [&] { socket->write(request); };
    auto takeIn = [&] {
        if (outcome) return;
        if (auto r = reader.take(*socket)) finish(std::move(*r));
    };
    // What the socket still holds is read first, as it may complete the reply; in that case
    // finish() drops the result of atClose().
    auto closed = [&] {
        takeIn();
        finish(reader.atClose(socket->errorString()));
    };

    if (ssl) {
        // With TLS the request waits for the finished handshake, not just for the connection.
        QObject::connect(ssl, &QSslSocket::encrypted, &loop, send);
        // The errors are only noted, not ignored, so Qt breaks off the handshake. The error
        // handler below then finds the texts and reports Certificate instead of NoConnection.
        QObject::connect(ssl, &QSslSocket::sslErrors, &loop, [&](const QList<QSslError>& errors) {
            for (const QSslError& e : errors) certificateErrors << e.errorString();
        });
    } else {
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, send);
    }
    QObject::connect(socket.get(), &QIODevice::readyRead, &loop, takeIn);
    QObject::connect(socket.get(), &QAbstractSocket::disconnected, &loop, closed);
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
        // A close by the server is the normal end of a reply without a length. During the TLS
        // handshake it is a failed connection instead and falls through to the cases below.
        if (e == QAbstractSocket::RemoteHostClosedError && (!ssl || ssl->isEncrypted())) return closed();
        if (!certificateErrors.isEmpty())
            return finish(failed(HttpReply::Failure::Certificate, certificateErrors.join(QStringLiteral("; "))));
        finish(failed(HttpReply::Failure::NoConnection, socket->errorString()));
    });
    QTimer tick;
    tick.setInterval(TickMs);
    // The cancel flag is set from another thread and sends no signal, so it has to be polled. It
    // is looked at before the deadline, so Cancelled wins when both apply.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (options.cancelled && options.cancelled->load()) finish(failed(HttpReply::Failure::Cancelled, {}));
        else if (deadline.hasExpired())
            finish(failed(HttpReply::Failure::TimedOut, QStringLiteral("%1 ms").arg(options.timeoutMs)));
    });
    tick.start();

    if (ssl) ssl->connectToHostEncrypted(url.host(), port);
    else socket->connectToHost(url.host(), port);
    // Connecting may fail at once, inside the call above. A quit() before exec() has no effect,
    // and finish() would drop all later outcomes, so the loop would never end.
    if (!outcome) loop.exec();
    // The handlers are detached before abort(), whose own disconnect signal would otherwise call
    // them again.
    socket->disconnect();
    socket->abort();
    return *outcome;
}

std::optional<QByteArray> gunzip(const QByteArray& data, qsizetype maxBytes)
{
    // Zeroed fields make zlib use its default allocator.
    z_stream zs{};
    // 16 + the window bits: a gzip wrapper, not a bare zlib stream.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    // The cast only satisfies the field's type; inflate() reads the input without changing it.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    QByteArray out;
    char buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        // The error codes set here only end the loop and mark the result as unusable. Output of
        // exactly maxBytes is accepted, and the buffer passes the limit by at most one block of
        // 16384 bytes.
        if (out.size() > maxBytes) rc = Z_MEM_ERROR;
        // No input left and room to spare: the stream was cut short.
        else if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_DATA_ERROR;
    }
    inflateEnd(&zs);
    // Only a stream that reached its end counts; partial output is discarded.
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

} // namespace net
