#include "platform/net/httpclient.h"

#include <QDeadlineTimer>
#include <QSslSocket>
#include <QTcpSocket>

#include <memory>

#include <zlib.h>

namespace net {

namespace {

int remaining(const QDeadlineTimer& deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

HttpReply failed(HttpReply::Failure failure, const QString& detail)
{
    HttpReply r;
    r.failure = failure;
    r.detail = detail;
    return r;
}

HttpReply socketFailure(const QAbstractSocket& socket, const QDeadlineTimer& deadline)
{
    if (socket.error() == QAbstractSocket::SocketTimeoutError || deadline.hasExpired())
        return failed(HttpReply::Failure::TimedOut, socket.errorString());
    return failed(HttpReply::Failure::NoConnection, socket.errorString());
}

// Status line and headers of `head` (without the blank line).
bool parseHead(const QByteArray& head, HttpReply* reply)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/")) return false;
    bool ok = false;
    reply->status = status[1].toInt(&ok);
    if (!ok) return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        reply->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return true;
}

} // namespace

std::optional<QByteArray> HttpReply::header(const QByteArray& name) const
{
    for (const HttpHeader& h : headers)
        if (h.name.compare(name, Qt::CaseInsensitive) == 0) return h.value;
    return std::nullopt;
}

HttpReply post(const QUrl& url, const QList<HttpHeader>& headers, const QByteArray& body, int timeoutMs)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return failed(HttpReply::Failure::BadAddress, url.toString());
    const bool tls = scheme == "https";
    const quint16 port = quint16(url.port(tls ? 443 : 80));
    QDeadlineTimer deadline(timeoutMs);

    std::unique_ptr<QTcpSocket> socket;
    if (tls) {
        if (!QSslSocket::supportsSsl()) return failed(HttpReply::Failure::NoConnection, QStringLiteral("TLS"));
        auto* ssl = new QSslSocket;
        socket.reset(ssl);
        ssl->connectToHostEncrypted(url.host(), port);
        if (!ssl->waitForEncrypted(remaining(deadline))) return socketFailure(*ssl, deadline);
    } else {
        socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(url.host(), port);
        if (!socket->waitForConnected(remaining(deadline))) return socketFailure(*socket, deadline);
    }

    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty()) path = "/";
    if (url.hasQuery()) path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (url.port() != -1) host += ':' + QByteArray::number(url.port());
    QByteArray request = "POST " + path + " HTTP/1.0\r\nHost: " + host + "\r\n";
    for (const HttpHeader& h : headers) request += h.name + ": " + h.value + "\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    request += body;

    socket->write(request);
    while (socket->bytesToWrite() > 0)
        if (!socket->waitForBytesWritten(remaining(deadline))) return socketFailure(*socket, deadline);

    HttpReply reply;
    QByteArray received;
    qsizetype bodyStart = -1;
    std::optional<qsizetype> length;
    bool malformed = false;
    // Takes in what has arrived; true once the whole reply is there by its length.
    auto absorb = [&] {
        received += socket->readAll();
        if (bodyStart < 0 && !malformed) {
            const qsizetype end = received.indexOf("\r\n\r\n");
            if (end >= 0) {
                malformed = !parseHead(received.left(end), &reply);
                bodyStart = end + 4;
                if (const auto l = reply.header("Content-Length")) {
                    bool ok = false;
                    const qsizetype n = l->toLongLong(&ok);
                    if (ok && n >= 0) length = n;
                }
            }
        }
        return bodyStart >= 0 && length && received.size() - bodyStart >= *length;
    };
    for (;;) {
        if (absorb()) break;
        if (malformed) return failed(HttpReply::Failure::Malformed, QString::fromLatin1(received.left(80)));
        const bool open = socket->state() == QAbstractSocket::ConnectedState && socket->waitForReadyRead(remaining(deadline));
        if (open) continue;
        if (absorb()) break;
        const bool closed = socket->error() == QAbstractSocket::RemoteHostClosedError
                            || socket->state() == QAbstractSocket::UnconnectedState;
        if (!closed) return socketFailure(*socket, deadline);
        // Closed by the server: without a length the reply ends here.
        if (received.isEmpty()) return failed(HttpReply::Failure::NoConnection, socket->errorString());
        if (bodyStart < 0 || malformed || length)
            return failed(HttpReply::Failure::Malformed, QString::fromLatin1(received.left(80)));
        break;
    }
    socket->abort();

    reply.body = received.mid(bodyStart, length ? *length : -1);
    if (const auto encoding = reply.header("Content-Encoding"); encoding && encoding->toLower().contains("gzip")) {
        const auto inflated = gunzip(reply.body);
        if (!inflated) return failed(HttpReply::Failure::Malformed, QStringLiteral("gzip"));
        reply.body = *inflated;
    }
    if (reply.status < 200 || reply.status > 299) {
        reply.failure = HttpReply::Failure::HttpError;
        reply.detail = QStringLiteral("HTTP %1").arg(reply.status);
    }
    return reply;
}

std::optional<QByteArray> gunzip(const QByteArray& data, qsizetype maxBytes)
{
    z_stream zs{};
    // 16 + the window bits: a gzip wrapper, not a bare zlib stream.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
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
        if (out.size() > maxBytes) rc = Z_MEM_ERROR;
        // No input left and room to spare: the stream was cut short.
        else if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_DATA_ERROR;
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

} // namespace net
