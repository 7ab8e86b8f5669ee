#include "engine/render/DrawThreads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/DrawRecording.h"

namespace engine {

static_assert(kMaxDrawThreads <= DrawRecording::kMaxSlots, "each drawing thread has a slot of its own");

namespace {
// Bands per thread: more bands than threads, so that a thread done early takes another.
constexpr int kBandsPerThread = 4;

class BandPool {
public:
    ~BandPool() { Stop(); }

    void Draw(DrawRecording& recording, FrameBuffer& target, int threads) {
        if (int(_helpers.size()) != threads - 1) {
            Stop();
            // A new helper waits for the next frame handed out, never one drawn before it started.
            for (int i = 0; i < threads - 1; ++i)
                _helpers.emplace_back([this, last = _frame, slot = i + 1] { Serve(last, slot); });
        }
        {
            std::lock_guard lock(_mutex);
            _recording = &recording;
            _target = &target;
            _bands = std::min(target.height(), threads * kBandsPerThread);
            _rows = (target.height() + _bands - 1) / _bands;
            _next.store(0);
            _nextMesh.store(0);
            _busy = int(_helpers.size());
            ++_frame;
        }
        _wake.notify_all();
        DrawBands(0);
        // Every helper is back waiting before the caller goes on, so none is left holding this frame.
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _busy == 0; });
    }

private:
    // The meshes first, then the bands; a band that meets a mesh still being projected waits for it.
    void DrawBands(int slot) {
        const std::size_t meshes = _recording->meshCount();
        for (std::size_t mesh; (mesh = _nextMesh.fetch_add(1)) < meshes;) _recording->Project(mesh, slot);
        for (int band; (band = _next.fetch_add(1)) < _bands;) {
            int y0 = band * _rows, y1 = std::min(_target->height(), y0 + _rows);
            if (y0 < y1) _recording->Replay(*_target, y0, y1, slot);
        }
    }

    void Serve(unsigned long long seen, int slot) {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || _frame != seen; });
            if (_stopping) return;
            seen = _frame;
            lock.unlock();
            DrawBands(slot);
            lock.lock();
            if (--_busy == 0) _done.notify_one();
        }
    }

    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& t : _helpers) t.join();
        _helpers.clear();
        _stopping = false;
    }

    std::vector<std::thread> _helpers;
    std::mutex _mutex;
    std::condition_variable _wake, _done;
    // The frame being drawn, set under the mutex before the helpers wake.
    DrawRecording* _recording = nullptr;
    FrameBuffer* _target = nullptr;
    int _bands = 0, _rows = 0;
    unsigned long long _frame = 0;  // counts the frames handed out
    int _busy = 0;                  // helpers still drawing the frame
    bool _stopping = false;
    std::atomic<int> _next{0};               // the next band to take
    std::atomic<std::size_t> _nextMesh{0};  // the next mesh to project
};
}  // namespace

void DrawInBands(DrawRecording& recording, FrameBuffer& target, int threads) {
    threads = std::clamp(threads, 1, kMaxDrawThreads);
    if (target.height() <= 0) return;
    if (threads == 1) return recording.Replay(target, 0, target.height(), 0);
    static BandPool pool;
    pool.Draw(recording, target, threads);
}

}  // namespace engine
