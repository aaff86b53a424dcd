#pragma once
// An HTTP gateway on 127.0.0.1 for the tests: a thread of its own accepts
// each connection, records the request's bytes (head and body, by its
// Content-Length) and answers with the next reply queued, or says nothing,
// or streams until the client goes (bounded in bytes and time). Given a
// certificate and key it speaks TLS.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class FakeGateway {
public:
    // What the gateway does with one request.
    struct Answer {
        QByteArray bytes;      // written as they are
        bool silent = false;   // read the request, answer nothing, keep the line open
        // Then chunk n = 0, 1, … written one after the other, pauseMs apart,
        // until it gives nothing, the client goes, or the bounds are reached.
        std::function<QByteArray(int n)> stream = {};
        int pauseMs = 0;
    };
    // What one streamed answer may send at most, and for how long.
    static constexpr qint64 StreamMaxBytes = 256LL * 1024 * 1024;
    static constexpr int StreamMaxMs = 10000;

    FakeGateway()
        : FakeGateway(QSslCertificate(), QSslKey())
    {
    }
    // Over TLS with this certificate and key.
    FakeGateway(const QSslCertificate& certificate, const QSslKey& key)
        : mCertificate(certificate), mKey(key)
    {
        mThread = std::thread([this] { run(); });
        std::unique_lock lock(mMutex);
        while (mPort == 0) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            lock.lock();
        }
    }
    ~FakeGateway()
    {
        mStop = true;
        mThread.join();
    }

    struct Certificate {
        QSslCertificate certificate;
        QSslKey key;
    };
    // A self-signed certificate for `name` (its CN, and its IP or DNS
    // alternative name) and its key, made by openssl in a folder of its own.
    static Certificate selfSigned(const QString& name, bool ip)
    {
        QTemporaryDir dir;
        const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=" + name, "-addext",
                                  QStringLiteral("subjectAltName=%1:%2").arg(ip ? "IP" : "DNS", name)});
        openssl.waitForFinished(20000);
        QFile c(cert), k(key);
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) return {QSslCertificate(), QSslKey()};
        return {QSslCertificate(c.readAll(), QSsl::Pem), QSslKey(k.readAll(), QSsl::Ec, QSsl::Pem)};
    }

    QString url(const QString& path = QStringLiteral("/smsgbk.aspx")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(mKey.isNull() ? "http" : "https").arg(mPort).arg(path);
    }
    quint16 port() const { return mPort; }

    void answer(const Answer& a)
    {
        std::lock_guard lock(mMutex);
        mAnswers.push_back(a);
    }
    // An HTTP/1.0 reply with its length; extra headers end with CR LF each.
    void reply(const QByteArray& body, const QByteArray& status = "200 OK", const QByteArray& extra = {})
    {
        answer({"HTTP/1.0 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n" + extra + "\r\n" + body});
    }
    // The gateway's XML in GB2312, as it declares.
    static QByteArray xml(const QString& message, const QString& overage)
    {
        QStringEncoder gb("GB2312");
        return "<?xml version=\"1.0\" encoding=\"gb2312\"?><returnsms><returnstatus>Success</returnstatus><message>"
               + QByteArray(gb.encode(message)) + "</message><remainpoint>0</remainpoint><overage>" + QByteArray(gb.encode(overage))
               + "</overage></returnsms>";
    }

    QList<QByteArray> requests() const
    {
        std::lock_guard lock(mMutex);
        return mRequests;
    }
    // The bytes the last streamed answer got out before it stopped.
    qint64 streamed() const { return mStreamed; }

private:
    // Hands out each accepted connection as a TLS socket when there is a key.
    class Server : public QTcpServer {
    public:
        Server(const QSslCertificate& certificate, const QSslKey& key)
            : mCertificate(certificate), mKey(key)
        {
        }

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            if (mKey.isNull()) return QTcpServer::incomingConnection(descriptor);
            auto* s = new QSslSocket(this);
            s->setSocketDescriptor(descriptor);
            s->setLocalCertificate(mCertificate);
            s->setPrivateKey(mKey);
            addPendingConnection(s);
        }

    private:
        QSslCertificate mCertificate;
        QSslKey mKey;
    };

    void stream(QTcpSocket& s, const Answer& a)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 sent = 0;
        for (int n = 0; !mStop && sent < StreamMaxBytes && clock.elapsed() < StreamMaxMs; ++n) {
            const QByteArray chunk = a.stream(n);
            if (chunk.isEmpty() || s.state() != QAbstractSocket::ConnectedState) break;
            if (s.write(chunk) < 0) break;
            while (s.bytesToWrite() > 0 && s.state() == QAbstractSocket::ConnectedState && !mStop
                   && clock.elapsed() < StreamMaxMs)
                s.waitForBytesWritten(50);
            if (s.bytesToWrite() > 0) break;
            sent += chunk.size();
            mStreamed = sent;
            if (a.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.pauseMs));
        }
    }

    void run()
    {
        Server server(mCertificate, mKey);
        server.listen(QHostAddress::LocalHost, 0);
        {
            std::lock_guard lock(mMutex);
            mPort = server.serverPort();
        }
        std::vector<std::unique_ptr<QTcpSocket>> held;
        while (!mStop) {
            if (!server.waitForNewConnection(20)) continue;
            std::unique_ptr<QTcpSocket> s(server.nextPendingConnection());
            s->setParent(nullptr);
            if (auto* ssl = qobject_cast<QSslSocket*>(s.get())) {
                ssl->startServerEncryption();
                // A client that refuses the certificate ends the handshake here.
                if (!ssl->waitForEncrypted(2000)) continue;
            }
            QByteArray request = readRequest(*s);
            Answer a;
            {
                std::lock_guard lock(mMutex);
                mRequests.append(request);
                if (!mAnswers.empty()) {
                    a = mAnswers.front();
                    mAnswers.pop_front();
                }
            }
            if (a.silent) {
                held.push_back(std::move(s));
                continue;
            }
            s->write(a.bytes);
            while (s->bytesToWrite() > 0 && s->waitForBytesWritten(1000)) {
            }
            mStreamed = 0;
            if (a.stream) stream(*s, a);
            s->disconnectFromHost();
            if (s->state() != QAbstractSocket::UnconnectedState) s->waitForDisconnected(1000);
        }
    }

    static QByteArray readRequest(QTcpSocket& s)
    {
        QByteArray in;
        for (int tries = 0; tries < 200; ++tries) {
            s.waitForReadyRead(20);
            in += s.readAll();
            const qsizetype end = in.indexOf("\r\n\r\n");
            if (end < 0) continue;
            qsizetype length = 0;
            for (const QByteArray& line : in.left(end).split('\n'))
                if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
            if (in.size() >= end + 4 + length) break;
        }
        return in;
    }

    QSslCertificate mCertificate;
    QSslKey mKey;
    std::atomic<qint64> mStreamed{0};
    std::thread mThread;
    std::atomic<bool> mStop{false};
    mutable std::mutex mMutex;
    quint16 mPort = 0;
    std::deque<Answer> mAnswers;
    QList<QByteArray> mRequests;
};
