#pragma once
// Routines: C++20 coroutines that a component starts and that wait for time,
// frames, a condition or an asynchronous operation between their steps.
//
//   engine::Routine Blink() {
//       while (true) {
//           co_await engine::WaitForSeconds(0.5f);   // scaled game time
//           Toggle();
//       }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait when it is started, and then
// resumes after the components' updates of the frame in which its wait is over
// (never in the frame in which it began to wait). It belongs to the component
// that started it: it stops when that component's object is switched off or
// destroyed, or when the component stops it. A routine may await another
// routine, which then runs to its end before the caller goes on.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { Frames, ScaledSeconds, UnscaledSeconds, Condition, Async, Child } kind = Kind::Frames;
    double until = 0;                         // time to reach (seconds kinds)
    long long frame = 0;                      // frame to reach (Frames) or frame the wait began
    std::function<bool()> condition;          // true when done (Condition)
    std::shared_ptr<AsyncOperation> async;    // done when isDone (Async)
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;   // nested routine being awaited
        std::coroutine_handle<promise_type> parent;  // routine awaiting this one
        bool done = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { done = true; return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle handle() const { return _h; }
    bool valid() const { return bool(_h); }

    // Awaiting a routine runs it as a child until it ends.
    bool await_ready() const noexcept { return !_h || _h.promise().done; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle _h;
};

// Waits for `seconds` of game time (frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for `seconds` of unscaled time (runs on while the game is paused).
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `count` frames (1: resumes in the next frame).
struct WaitFrames {
    int count;
    explicit WaitFrames(int n = 1) : count(n) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until `condition` returns true, checking once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits while `condition` returns true.
inline WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

// Waits until an asynchronous operation (a scene load, a download) is done.
struct WaitFor {
    std::shared_ptr<AsyncOperation> op;
    explicit WaitFor(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Something that finishes later: scene loads and downloads derive from it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone = false;
    float progress = 0;  // 0 to 1
};

}  // namespace engine
