/*
 * Puts net::post() against a FakeGateway and checks how each call ends: the failure kind, the
 * detail text, the body and the time taken. A test first tells the gateway what to answer, then
 * fills in HttpOptions, posts through postTo(), and afterwards reads the reply and what the
 * gateway recorded. The cases cover replies that are too large or too slow, a call cancelled from
 * another thread, and https under certificates made during the test.
 */
#include "fakegateway.h"
#include "platform/net/httpclient.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

using net::HttpOptions;
using net::HttpReply;

namespace {

// The request is the same in every test, so a different outcome comes from the gateway's answer or
// from the options.
HttpReply postTo(const FakeGateway& gateway, const HttpOptions& options)
{
    return net::post(QUrl(gateway.url()), {}, "x=1", options);
}

QByteArray filler(qsizetype n) { return QByteArray(n, 'a'); }

} // namespace

// A gateway that will not stop is cut off by the size limits at once, and by
// the one deadline when it sends slowly; none of it outlives the deadline.
TEST(HttpClient, AReplyIsBoundedInSizeAndInTime)
{
    FakeGateway gateway;
    struct Case {
        const char* what;
        FakeGateway::Answer answer;
        HttpReply::Failure failure;
    };
    // The head is left open after the status line: each case adds its own header lines and must
    // supply the blank line that ends the head.
    const QByteArray ok = "HTTP/1.0 200 OK\r\n";
    // The limits are pinned from both sides: 100 header lines after the status line pass and 101
    // fail, and a body of 1048576 bytes passes while 1048577 fails. The case declaring 1000 bytes
    // succeeds although the gateway keeps sending, because reading ends at the declared length.
    const QList<Case> cases = {
        {"an endless body", {ok + "\r\n", false, [](int) { return filler(64 * 1024); }}, HttpReply::Failure::TooLarge},
        {"an endless body with a length that keeps within the limit",
         {ok + "Content-Length: 1000\r\n\r\n", false, [](int) { return filler(64 * 1024); }}, HttpReply::Failure::None},
        {"an endless header line", {ok + "X-Fill: ", false, [](int) { return filler(4096); }},
         HttpReply::Failure::TooLarge},
        {"endless header lines", {ok, false, [](int n) { return "X-" + QByteArray::number(n) + ": 1\r\n"; }},
         HttpReply::Failure::TooLarge},
        {"101 short header lines", {ok + QByteArray("X: 1\r\n").repeated(101) + "\r\nbody"}, HttpReply::Failure::TooLarge},
        {"100 header lines", {ok + QByteArray("X: 1\r\n").repeated(100) + "\r\nbody"}, HttpReply::Failure::None},
        {"a huge Content-Length", {ok + "Content-Length: 99999999999\r\n\r\n", false, [](int) { return filler(65536); }},
         HttpReply::Failure::TooLarge},
        {"a body just beyond the limit", {ok + "Content-Length: 1048577\r\n\r\n" + filler(1048577)},
         HttpReply::Failure::TooLarge},
        {"a body at the limit", {ok + "Content-Length: 1048576\r\n\r\n" + filler(1048576)}, HttpReply::Failure::None},
        {"a trickle of the head", {"H", false, [](int) { return QByteArray("T"); }, 20}, HttpReply::Failure::TimedOut},
        {"a trickle of the body",
         {ok + "Content-Length: 100000\r\n\r\n", false, [](int) { return QByteArray("b"); }, 20},
         HttpReply::Failure::TimedOut},
    };
    HttpOptions options;
    // Short, so that the two trickle cases, which end by running out of time, don't hold up the
    // run.
    options.timeoutMs = 800;
    for (const Case& c : cases) {
        gateway.answer(c.answer);
        QElapsedTimer clock;
        clock.start();
        const HttpReply r = postTo(gateway, options);
        EXPECT_EQ(r.failure, c.failure) << c.what << ": " << r.detail.toStdString();
        // The extra 300 ms allow for scheduling: no case may take 1100 ms, however its answer is
        // sent.
        EXPECT_LT(clock.elapsed(), options.timeoutMs + 300) << c.what;
        EXPECT_LE(r.body.size(), options.maxBody) << c.what;
        // Applies to streamed answers refused for size; a fixed answer has no stream to measure.
        // The 32 MiB bound is far above the body limit because the gateway can also fill socket
        // buffers that the client never reads.
        if (c.answer.stream && c.failure == HttpReply::Failure::TooLarge) {
            EXPECT_LT(gateway.streamed(), 32 * 1024 * 1024) << c.what << ": the client stopped reading";
        }
    }
}

TEST(HttpClient, ACancelledCallEndsAtOnce)
{
    FakeGateway gateway;
    gateway.answer({{}, true});
    // Atomic because the canceller thread writes it while post() reads it. The options hold its
    // address, so it has to outlive the call.
    std::atomic<bool> cancelled{false};
    HttpOptions options;
    options.cancelled = &cancelled;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancelled = true;
    });
    QElapsedTimer clock;
    clock.start();
    const HttpReply r = postTo(gateway, options);
    // A std::thread destroyed while still joinable terminates the program, so the join comes
    // before the end of the scope, whatever the call returned.
    canceller.join();
    EXPECT_EQ(r.failure, HttpReply::Failure::Cancelled);
    EXPECT_LT(clock.elapsed(), 2000) << "well before the 20 s deadline";
}

// https to a gateway with a certificate of its own: trusted, it answers;
// otherwise the call is refused with what was wrong with the certificate.
TEST(HttpClient, HttpsTrustsWhatItIsToldAndRefusesACertificateThatFails)
{
    const FakeGateway::Certificate own = FakeGateway::selfSigned("127.0.0.1", true);
    const FakeGateway::Certificate other = FakeGateway::selfSigned("gateway.invalid", false);
    ASSERT_FALSE(own.certificate.isNull());
    ASSERT_FALSE(own.key.isNull());
    struct Case {
        const char* what;
        // A reference: the certificates above must outlive the list of cases.
        const FakeGateway::Certificate& served;
        QList<QSslCertificate> trusted;
        HttpReply::Failure failure;
        // Looked at when a failure is expected; the success case carries NoError as a filler.
        QSslError::SslError reason;
    };
    const QList<Case> cases = {
        {"trusted", own, {own.certificate}, HttpReply::Failure::None, QSslError::NoError},
        {"not trusted", own, {}, HttpReply::Failure::Certificate, QSslError::SelfSignedCertificate},
        {"trusted, for another host", other, {other.certificate}, HttpReply::Failure::Certificate,
         QSslError::HostNameMismatch},
    };
    for (const Case& c : cases) {
        // A fresh gateway for each case, so that requests() below holds this case's request alone.
        FakeGateway gateway(c.served.certificate, c.served.key);
        ASSERT_TRUE(gateway.url().startsWith("https://127.0.0.1:"));
        gateway.reply("<ok/>");
        HttpOptions options;
        options.timeoutMs = 5000;
        options.trusted = c.trusted;
        const HttpReply r = postTo(gateway, options);
        EXPECT_EQ(r.failure, c.failure) << c.what << ": " << r.detail.toStdString();
        if (c.failure != HttpReply::Failure::None) {
            // The check's own words, in the language the program speaks.
            EXPECT_TRUE(r.detail.contains(QSslError(c.reason).errorString())) << c.what << ": " << r.detail.toStdString();
        } else {
            EXPECT_EQ(r.body, "<ok/>");
            // Must stop the test on a mismatch, since the next line indexes the first request.
            ASSERT_EQ(gateway.requests().size(), 1);
            EXPECT_TRUE(gateway.requests()[0].startsWith("POST /smsgbk.aspx HTTP/1.0\r\n"));
        }
    }
}
