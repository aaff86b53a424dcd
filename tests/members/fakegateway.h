#pragma once
// An SMS gateway on 127.0.0.1 for the tests: a thread of its own accepts
// each connection, records the request's bytes (head and body, by its
// Content-Length) and answers with the next reply queued, or says nothing.

#include <QByteArray>
#include <QList>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <chrono>
#include <deque>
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
    };

    FakeGateway()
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

    QString url(const QString& path = QStringLiteral("/smsgbk.aspx")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(mPort).arg(path);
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

private:
    void run()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        {
            std::lock_guard lock(mMutex);
            mPort = server.serverPort();
        }
        std::vector<std::unique_ptr<QTcpSocket>> held;
        while (!mStop) {
            if (!server.waitForNewConnection(20)) continue;
            std::unique_ptr<QTcpSocket> s(server.nextPendingConnection());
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

    std::thread mThread;
    std::atomic<bool> mStop{false};
    mutable std::mutex mMutex;
    quint16 mPort = 0;
    std::deque<Answer> mAnswers;
    QList<QByteArray> mRequests;
};
