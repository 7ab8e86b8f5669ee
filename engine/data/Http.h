#pragma once
// HTTP downloads: an asynchronous GET whose result arrives on the main thread.
//
//   auto request = engine::Http::Get(url);
//   co_await engine::WaitFor(request);      // inside a routine
//   if (request->ok()) Use(request->text());
//   else engine::Log::Warning(request->error);
//
// One worker thread does the transfers, one at a time in the order they were
// asked for. Results are handed back through a queue that the engine reads once
// per frame, before the components' updates, so a request's fields and `isDone`
// change only on the main thread, between frames. Only http and https are
// allowed (for redirects too); a status of 400 or more, a time-out, a body over
// the size cap and a refused address are errors, with a text in `error`.
// A fresh run (Runtime::Start) abandons the transfers of the previous run: their
// requests never complete.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// Limits of one transfer; exceeding one is a transfer error.
struct HttpSettings {
    float connectTimeoutSeconds = 10;      // to open the connection
    float totalTimeoutSeconds = 30;        // for the whole transfer
    std::size_t maxBytes = 1024 * 1024;    // largest body accepted
    int maxRedirects = 3;                  // redirects followed
};

// One GET: done once `isDone` is set (await it with engine::WaitFor).
class HttpRequest : public AsyncOperation {
public:
    std::string url;
    long status = 0;                  // HTTP status; 0 when no answer arrived
    std::string error;                // why it failed; empty on success
    std::vector<std::uint8_t> bytes;  // the body (also kept on errors with an answer)

    // Done without an error.
    bool ok() const { return isDone && error.empty(); }
    // The body as text.
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

class Http {
public:
    // Starts a GET of `url`; the result arrives in a later frame.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpSettings& settings = {});
    // Transfers asked for and not yet handed back.
    static int Pending();
    // On (headless runs): a download takes no simulated time. A frame in which one is pending
    // first waits, in real time, until the pending ones are done (each at most its own time-out),
    // so the simulated clock never runs ahead of a real server. Off (the default): frames go on.
    static void SetDownloadsTakeNoTime(bool on);
    // Percent-encodes `text` for one path segment of a URL (letters, digits and "-._~" stay).
    static std::string EscapePathSegment(std::string_view text);
};

}  // namespace engine
