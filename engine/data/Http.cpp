/*
 * Downloads URLs on one background thread and hands the outcome to the requests on the thread that
 * runs the frames. Get queues a Job in the Worker; Run takes jobs one at a time, first in first
 * out, and Transfer performs them with curl. HttpSystem collects the Results before an update and
 * fills the HttpRequest objects, which the worker only carries along. A generation number ties a
 * job to its run: Abandon raises it, and work stamped with an older number is aborted or dropped.
 * The mutex guards the queues, while the atomics can be read during a transfer without it.
 */
#include "engine/data/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct Job {
    std::shared_ptr<HttpRequest> request;  // only handed back; the worker never touches it
    std::string url;
    HttpSettings settings;
    unsigned generation = 0;
};

struct Result {
    std::shared_ptr<HttpRequest> request;
    long status = 0;
    std::string error;
    std::vector<std::uint8_t> bytes;
    unsigned generation = 0;
};

struct Sink {
    std::vector<std::uint8_t>* out;
    std::size_t maxBytes;
    bool tooBig = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t n = size * count;
    // With a limit of 100 and 90 bytes held, a chunk of 20 is refused whole; exactly 100 is
    // allowed.
    if (sink->out->size() + n > sink->maxBytes) {
        sink->tooBig = true;
        return 0;  // makes curl stop with a write error
    }
    sink->out->insert(sink->out->end(), data, data + n);
    return n;
}

// The transfers of one process, on one thread.
class Worker {
public:
    // The atomic flag ends a running transfer, _stop ends the loop. The second is set under the
    // mutex so that the worker cannot miss it between its test and its wait. The join comes before
    // the curl cleanup because the thread may still be using curl.
    ~Worker() {
        _stopFlag = true;  // a running transfer sees it in its progress call and ends
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
        if (_curlReady) curl_global_cleanup();
    }

    void Push(Job job) {
        {
            std::lock_guard lock(_mutex);
            if (!_curlReady) {
                curl_global_init(CURL_GLOBAL_DEFAULT);
                _curlReady = true;
            }
            job.generation = _generation.load();
            _outstandingSeconds += job.settings.totalTimeoutSeconds;
            _jobs.push_back(std::move(job));
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
        _wake.notify_all();
    }

    std::vector<Result> TakeResults() {
        std::lock_guard lock(_mutex);
        std::vector<Result> out(std::make_move_iterator(_results.begin()), std::make_move_iterator(_results.end()));
        _results.clear();
        return out;
    }

    // Drops what is queued and aborts the transfer in progress.
    void Abandon() {
        std::lock_guard lock(_mutex);
        // The running transfer notices the change in OnProgress, and Run discards its result even
        // if it had just finished.
        ++_generation;
        _jobs.clear();
        _results.clear();
        _outstandingSeconds = 0;
    }

    // Waits until `count` results are ready, or for as long as the outstanding transfers may take.
    void WaitForResults(int count) {
        std::unique_lock lock(_mutex);
        // Two outstanding transfers of 30 s each give a deadline of 61 s, since they run one after
        // another.
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration<double>(double(_outstandingSeconds) + 1.0);
        _resultReady.wait_until(lock, deadline, [&] { return int(_results.size()) >= count; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
            if (_stop) return;
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            // Unlocked for the transfer, so Push, TakeResults and Abandon do not wait for the
            // network.
            lock.unlock();
            Result result = Transfer(job);
            lock.lock();
            // For an old generation nothing is subtracted either: Abandon has already set the sum
            // to 0.
            if (result.generation == _generation.load()) {
                _outstandingSeconds = std::max(0.0f, _outstandingSeconds - job.settings.totalTimeoutSeconds);
                _results.push_back(std::move(result));
                _resultReady.notify_all();
            }
        }
    }

    struct Progress {
        Worker* worker;
        unsigned generation;
    };
    // curl calls this during the transfer; a non-zero return makes it abort.
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto* p = static_cast<Progress*>(user);
        bool abandoned = p->worker->_stopFlag.load() || p->worker->_generation.load() != p->generation;
        return abandoned ? 1 : 0;
    }

    Result Transfer(const Job& job) {
        Result r;
        r.request = job.request;
        r.generation = job.generation;
        CURL* curl = curl_easy_init();
        if (!curl) {
            r.error = "could not start a transfer";
            return r;
        }
        char errorText[CURL_ERROR_SIZE] = "";
        Sink sink{&r.bytes, job.settings.maxBytes};
        Progress progress{this, job.generation};
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        // Other schemes such as file are refused, for the first URL and for redirects alike.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long(job.settings.maxRedirects));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(job.settings.connectTimeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(job.settings.totalTimeoutSeconds * 1000));
        // Refuses early when the server announces a larger size; WriteBody catches bodies whose
        // size is not known in advance.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(job.settings.maxBytes));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        // Progress calls are off by default; without this OnProgress would not run and an abort
        // would wait for the time-out.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "engine-http/1");
        CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        curl_easy_cleanup(curl);
        // Size comes first, because stopping in WriteBody also shows up as a plain curl write
        // error. From status 400 on, error is set although the body is kept in bytes.
        if (sink.tooBig || code == CURLE_FILESIZE_EXCEEDED)
            r.error = "body larger than " + std::to_string(job.settings.maxBytes) + " bytes";
        else if (code != CURLE_OK)
            r.error = errorText[0] ? errorText : curl_easy_strerror(code);
        else if (r.status >= 400)
            r.error = "HTTP status " + std::to_string(r.status);
        return r;
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _resultReady;
    float _outstandingSeconds = 0;  // the time-outs of the transfers queued or under way
    std::deque<Job> _jobs;
    std::deque<Result> _results;
    std::thread _thread;
    std::atomic<unsigned> _generation{0};
    std::atomic<bool> _stopFlag{false};
    bool _stop = false;
    bool _curlReady = false;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

// Get adds one, each delivered result takes one off, and Reset sets it to 0.
int pending = 0;             // main thread only
bool takeNoTime = false;     // frames wait for pending downloads

// Hands finished transfers to their requests once per frame.
struct HttpSystem : System {
    void BeforeUpdate() override {
        if (pending == 0) return;
        // If the deadline passes first, the frame goes on with the results there are.
        if (takeNoTime) TheWorker().WaitForResults(pending);
        for (Result& r : TheWorker().TakeResults()) {
            --pending;
            HttpRequest& q = *r.request;
            q.status = r.status;
            q.error = std::move(r.error);
            q.bytes = std::move(r.bytes);
            q.progress = 1;
            q.isDone = true;
        }
    }
    // Abandoned requests are left as they are and never become done.
    void Reset() override {
        if (pending == 0) return;
        TheWorker().Abandon();
        pending = 0;
    }
};
HttpSystem httpSystem;
const bool registered = (Runtime::AddSystem(&httpSystem), true);

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, const HttpSettings& settings) {
    auto request = std::make_shared<HttpRequest>();
    request->url = url;
    Worker& worker = TheWorker();
    ++pending;
    worker.Push({request, url, settings, 0});
    return request;
}

int Http::Pending() { return pending; }

void Http::SetDownloadsTakeNoTime(bool on) { takeNoTime = on; }

std::string Http::EscapePathSegment(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte; unsigned keeps the index in range for bytes above 127. "a b/c" becomes
    // "a%20b%2Fc", the slash being 0x2F with digits 2 and 15.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
