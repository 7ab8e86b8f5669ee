/*
 * Serves canned replies from a background thread. The test's thread and the request handlers share
 * the replies, the request log and the stop flag, all guarded by one mutex.
 */
#include "tests/support/TestHttpServer.h"

#include <httplib.h>

#include <chrono>

namespace testing {

TestHttpServer::TestHttpServer() : _server(std::make_unique<httplib::Server>()) {
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Reply reply{404, "not found"};
        {
            std::lock_guard lock(_mutex);
            // The log keeps the query but the lookup ignores it: "/a?x=1" is recorded whole and
            // answered with the reply for "/a". That reply is copied, so the delay runs without
            // the lock.
            _requests.push_back(request.target);
            auto it = _replies.find(request.path);
            if (it != _replies.end()) reply = it->second;
        }
        // A slow answer that still ends soon when the server stops.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.delaySeconds);
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard lock(_mutex);
                if (_stopping) return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        response.set_content(reply.body, "application/octet-stream");
    });
    // Binding before the thread starts means Url has the real port once the constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
}

TestHttpServer::~TestHttpServer() { Stop(); }

void TestHttpServer::Stop() {
    {
        // The flag is set before stopping, so a delayed handler gives up at its next 10 ms check
        // instead of holding up the join.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _server->stop();
    // After an explicit Stop the thread is no longer joinable, so the destructor's second call
    // skips the join.
    if (_thread.joinable()) _thread.join();
}

void TestHttpServer::Set(const std::string& path, Reply reply) {
    std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> TestHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

}  // namespace testing
