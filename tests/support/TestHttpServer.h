#pragma once
// A real HTTP server on 127.0.0.1 (a free port) for download tests: each path
// answers with the reply set for it (404 otherwise), optionally after a delay,
// and every request's path is recorded in order. It stops when destroyed.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing {

class TestHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        double delaySeconds = 0;  // wait before answering (a slow server)
        std::string location;     // with a 3xx status: where it redirects
        Reply(int s = 200, std::string b = "", double delay = 0, std::string to = "")
            : status(s), body(std::move(b)), delaySeconds(delay), location(std::move(to)) {}
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Answers `path` ("/adsMore.json") with `reply` from now on.
    void Set(const std::string& path, Reply reply);
    void Set(const std::string& path, const std::string& body) { Set(path, Reply{200, body}); }
    // "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = "") const;
    int port() const { return _port; }
    // The paths asked for so far, oldest first (with their query, as sent).
    std::vector<std::string> Requests() const;
    void ClearRequests();
    // Stops answering; the port is then closed.
    void Stop();

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<std::string> _requests;
    bool _stopping = false;
};

}  // namespace testing
