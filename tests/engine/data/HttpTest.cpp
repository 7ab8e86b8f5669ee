// Downloads: results arrive on the main thread; only http and https, also through redirects.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/data/Http.h"
#include "engine/core/Runtime.h"
#include "tests/support/TestHttpServer.h"

using namespace engine;

namespace {
// Steps the runtime until the request is done or ten real seconds have passed. It returns the same
// way in both cases, so a caller that needs an answer must check isDone or ok() afterwards.
void Await(const std::shared_ptr<HttpRequest>& request) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->isDone && std::chrono::steady_clock::now() < give_up) {
        Runtime::Get().Step(1.0 / 60);
        // Step advances simulated time; this pause lets real time pass for the server and the
        // transfer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
}  // namespace

TEST(Http, OnlyWebAddressesAreFetchedAndErrorsCarryTheirText) {
    Runtime::Start({});
    testing::TestHttpServer server;
    server.Set("/ok", "hello");
    // The address asked for is plain http, so the refusal has to come from checking where the
    // redirect leads.
    server.Set("/to-file", testing::TestHttpServer::Reply(302, "", 0, "file:///etc/hostname"));
    server.Set("/to-ok", testing::TestHttpServer::Reply(302, "", 0, "/ok"));

    auto ok = Http::Get(server.Url("/to-ok"));
    EXPECT_FALSE(ok->isDone);  // never inside the call
    Await(ok);
    EXPECT_TRUE(ok->ok()) << ok->error;
    EXPECT_EQ(ok->text(), "hello");
    EXPECT_EQ(ok->status, 200);

    struct Row {
        std::string url;
        std::string error;
    };
    const Row rows[] = {
        {server.Url("/missing"), "HTTP status 404"},
        {server.Url("/to-file"), "file"},
        {"file:///etc/hostname", "file"},
        {"ftp://127.0.0.1/x", "ftp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        auto request = Http::Get(row.url);
        Await(request);
        ASSERT_TRUE(request->isDone);
        EXPECT_FALSE(request->ok());
        EXPECT_NE(request->error.find(row.error), std::string::npos) << request->error;
        // A 404 may come with a body, so bytes may be filled when the status is 300 or above.
        // Below that a failed request must hold none, which would show a file's content slipping
        // through.
        EXPECT_TRUE(request->bytes.empty() || request->status >= 300);
    }
    EXPECT_EQ(Http::EscapePathSegment("a b/../ü~"), "a%20b%2F..%2F%C3%BC~");
    Runtime::Shutdown();
}

TEST(Http, WhenDownloadsTakeNoTimeTheNextFrameHoldsUntilTheAnswerOrTheTimeOut) {
    Runtime::Start({});
    Http::SetDownloadsTakeNoTime(true);
    testing::TestHttpServer server;
    server.Set("/slow", testing::TestHttpServer::Reply(200, "late", 0.3));
    server.Set("/stuck", testing::TestHttpServer::Reply(200, "never", 5));

    auto slow = Http::Get(server.Url("/slow"));
    double before = Runtime::Get().clocks.unscaledTime;
    Runtime::Get().Step(1.0 / 60);  // one frame of simulated time, however long the server takes
    EXPECT_TRUE(slow->ok()) << slow->error;
    EXPECT_EQ(slow->text(), "late");
    EXPECT_NEAR(Runtime::Get().clocks.unscaledTime - before, 1.0 / 60, 1e-9);

    HttpSettings quick;
    // The server would take 5 seconds. With 0.4 allowed, the 3 second check below leaves room for
    // a slow machine and still fails if the full answer was waited for.
    quick.totalTimeoutSeconds = 0.4f;  // the request's own time-out bounds the wait
    auto start = std::chrono::steady_clock::now();
    auto stuck = Http::Get(server.Url("/stuck"), quick);
    Runtime::Get().Step(1.0 / 60);
    EXPECT_TRUE(stuck->isDone);
    EXPECT_FALSE(stuck->ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // The switch is set for Http as a whole, not for one request, so it is turned off again before
    // another test runs.
    Http::SetDownloadsTakeNoTime(false);
    Runtime::Shutdown();
}
