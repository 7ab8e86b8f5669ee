/*
 * Carries out the waiting side of coroutines. Each awaiter describes its wait in a RoutineWait,
 * and SetWait stores it in the suspended routine's promise. Awaiting another Routine instead links
 * the two promises and runs the child at once. A Routine owns its coroutine frame and destroys it.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// ---------------------------------------------------------------- Routine

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine ended with an exception");
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        // Two owners of one frame would destroy it twice.
        o._h = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

bool Routine::await_suspend(Handle parent) {
    // Linked before resuming, as the child may itself suspend on a wait inside resume().
    parent.promise().child = _h;
    _h.promise().parent = parent;
    parent.promise().wait.kind = RoutineWait::Kind::Child;
    _h.resume();
    // The promise can still be read here: final_suspend keeps a finished child's frame until its
    // Routine destroys it.
    if (_h.promise().done) {
        parent.promise().child = {};
        return false;  // the child ended at once: go on without waiting
    }
    return true;
}

namespace {
void SetWait(Routine::Handle h, RoutineWait w) {
    w.frame = w.kind == RoutineWait::Kind::Frames ? w.frame : Runtime::Get().clocks.frame;
    h.promise().wait = std::move(w);
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::ScaledSeconds;
    w.until = Runtime::Get().clocks.time + seconds;
    SetWait(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::UnscaledSeconds;
    w.until = Runtime::Get().clocks.unscaledTime + seconds;
    SetWait(h, std::move(w));
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    // At least one frame: from frame 100, counts of 0 and 1 both give 101, and 3 gives 103.
    w.frame = Runtime::Get().clocks.frame + std::max(1, count);
    SetWait(h, std::move(w));
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = std::move(condition);
    SetWait(h, std::move(w));
}

// A null or finished operation does not suspend the routine at all.
bool WaitFor::await_ready() const noexcept { return !op || op->isDone; }

void WaitFor::await_suspend(Routine::Handle h) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Async;
    w.async = std::move(op);
    SetWait(h, std::move(w));
}

}  // namespace engine
