/*
 * Changes positions, rotations, scales, floats and colours over time, stepped once per frame by a
 * single runner that owns the data in reusable slots. A Tween is only a slot index and a
 * generation, looked up afresh on each call, so calls on an ended tween do nothing. Start values
 * are read at the first step after the delay, then each step goes through Advance, Show and, at
 * the end, Finish. Killing only marks a slot; Sweep frees it after the walk, so callbacks may kill
 * or create tweens freely.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/PathCurve.h"

namespace engine {

namespace {
// Part of the key by which a new tween replaces a running one. World and local moves and paths
// share Position, so a LocalMove replaces a Move on the same object, while a Rotate runs beside
// it.
enum class Kind { Position, Rotation, Scale, Float, Colour };

// The mixes don't clamp t, so an ease that overshoots carries the value past its target.
Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
// Gives 0 to 180 degrees. q and -q are the same rotation, hence the absolute value, and the cap at
// 1 stops rounding from making acos return NaN.
float DegreesBetween(Quaternion a, Quaternion b) {
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.f * std::acos(std::min(dot, 1.f)) * Mathf::Rad2Deg;
}
}  // namespace

// One tween's settings and progress; slots are reused, so a steady run allocates nothing.
struct TweenData {
    uint32_t generation = 0;
    // A killed slot is both used and dead until Sweep, which keeps Create from handing it out
    // while a callback of its may still be running.
    bool used = false, dead = false;
    bool fresh = false;  // made during the running pass: it waits for the next one

    // target
    Kind kind = Kind::Position;
    bool local = false, isPath = false;
    // Compared by address only, never read through; `life` tells whether the object still exists.
    const Object* owner = nullptr;
    std::weak_ptr<void> life;
    Transform* transform = nullptr;
    // Lets several Float or Colour tweens run side by side on one owner; transform tweens use 0.
    int channel = 0;

    // settings
    float duration = 1, delay = 0;
    // Number of passes, at least 1, or -1 to repeat without end.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool speedBased = false, unscaled = false, autoKill = true;
    bool lookAt = false, upright = true;
    // How far ahead to look, as a fraction of the path's length.
    float lookAhead = 0;
    float frontYaw = 0;  // degrees from the object's forward to its front
    std::function<void()> onComplete;
    std::function<void(int)> onWaypoint;
    std::function<void(float)> setFloat;
    std::function<void(Color)> setColour;

    // values
    Vector3 from, to;
    Quaternion qFrom, qTo;
    Color cFrom, cTo;
    float fFrom = 0, fTo = 0;
    std::vector<Vector3> points;  // waypoints given; once started, the start point first
    PathCurve curve;
    // Where each point lies on the path, 0 to 1; index 0 is the start point.
    std::vector<float> waypointFraction;

    // progress
    bool started = false, playing = true, backwards = false;
    float delayLeft = 0;
    float passSeconds = 1;
    // Counts from 0; with Yoyo the odd passes run from the end values to the start values.
    int pass = 0;
    double inPass = 0;      // seconds into the pass
    float lastFraction = -1;  // path fraction last shown; outside 0..1 after a jump

    // False as soon as the owner is gone, even before the runner has noticed and killed the slot.
    bool Alive() const { return used && !dead && !life.expired(); }
    bool Yoyo() const { return loopType == LoopType::Yoyo; }
};

class TweenRunner : public System {
public:
    static TweenRunner& Get() {
        static TweenRunner runner;
        // A static initialiser runs once, so the runner is registered a single time however often
        // Get is called.
        static const bool added = (Runtime::AddSystem(&runner), true);
        (void)added;
        return runner;
    }

    TweenData* Find(const Tween& t) {
        // The upper bound also catches handles kept across a Reset, when the slot list is shorter
        // than their index.
        if (t._slot < 0 || size_t(t._slot) >= _slots.size()) return nullptr;
        TweenData* d = _slots[size_t(t._slot)].get();
        return d->generation == t._generation && d->Alive() ? d : nullptr;
    }

    // A fresh slot for a tween of `kind` on `owner`, replacing the running one of that kind.
    std::pair<Tween, TweenData*> Create(const Object& owner, Kind kind, int channel) {
        for (auto& slot : _slots) {
            // The replaced tween stops where it is, without its onComplete. The life test keeps a
            // new object at a reused address from being taken for the old owner.
            TweenData& d = *slot;
            if (d.used && !d.dead && d.owner == &owner && d.kind == kind && d.channel == channel && !d.life.expired())
                KillSlot(d);
        }
        int index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            _slots.push_back(std::make_unique<TweenData>());
            index = int(_slots.size()) - 1;
        }
        TweenData& d = *_slots[size_t(index)];
        Clear(d);
        d.generation = ++_nextGeneration;
        d.used = true;
        // Without this, a tween made in a callback would step in the same frame or not depending
        // on whether its slot lies ahead of the walk.
        d.fresh = _inPass;
        d.kind = kind;
        d.channel = channel;
        d.owner = &owner;
        d.life = owner.lifeToken();
        return {Tween(index, d.generation), &d};
    }

    void KillSlot(TweenData& d) {
        // A second kill must not queue the slot again: Sweep would list it as free twice, and two
        // tweens would then share it.
        if (!d.used || d.dead) return;
        d.dead = true;
        _dead.push_back(&d);
    }

    int Kill(const Object& owner, bool complete) {
        int n = 0;
        // Goes by index because Finish can run callbacks that add slots, which would invalidate
        // iterators.
        for (size_t i = 0; i < _slots.size(); ++i) {
            TweenData& d = *_slots[i];
            if (d.owner != &owner || !d.Alive()) continue;
            ++n;
            if (complete) Finish(d, true, true);
            else KillSlot(d);
        }
        return n;
    }

    int ActiveCount() const {
        int n = 0;
        for (const auto& slot : _slots) n += slot->Alive() ? 1 : 0;
        return n;
    }

    void BeforeUpdate() override {
        _inPass = true;
        // The size is read again on each turn as callbacks may add slots; those are fresh and get
        // skipped.
        for (size_t i = 0; i < _slots.size(); ++i) {
            TweenData& d = *_slots[i];
            if (!d.used || d.dead || d.fresh) continue;
            if (d.life.expired()) {  // its object is gone: ends without a word
                KillSlot(d);
                continue;
            }
            // A paused tween, or a finished one that is kept, holds its slot until it is killed or
            // its owner goes.
            if (!d.playing) continue;
            Advance(d, d.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
        for (auto& slot : _slots) slot->fresh = false;
        _inPass = false;
        Sweep();
    }

    void Reset() override {
        _slots.clear();
        _free.clear();
        _dead.clear();
        _inPass = false;
    }

    // Takes the start values from the target and lays out the path.
    void Startup(TweenData& d) {
        d.started = true;
        Transform* t = d.transform;
        float distance = 0;
        switch (d.kind) {
            case Kind::Position:
                d.from = d.local ? t->localPosition : t->position();
                if (d.isPath) {
                    // Puts the object's own position at index 0, so the caller's first waypoint is
                    // reported as 1. Startup must run once per tween, or the start would be
                    // inserted again.
                    d.points.insert(d.points.begin(), d.from);
                    d.curve.Build(d.points);
                    d.waypointFraction.clear();
                    float length = d.curve.length();
                    // A path without length can't be divided by it; the start then counts as 0 and
                    // the other points as 1, so they are still reached at the end.
                    for (int i = 0; i < d.curve.pointCount(); ++i)
                        d.waypointFraction.push_back(length > 0 ? d.curve.DistanceOf(i) / length : (i == 0 ? 0.f : 1.f));
                    distance = length;
                } else {
                    distance = Vector3::Distance(d.from, d.to);
                }
                break;
            case Kind::Rotation:
                d.qFrom = d.local ? t->localRotation : t->rotation();
                distance = DegreesBetween(d.qFrom, d.qTo);
                break;
            case Kind::Scale:
                d.from = t->localScale;
                distance = Vector3::Distance(d.from, d.to);
                break;
            case Kind::Float: distance = std::fabs(d.fTo - d.fFrom); break;
            case Kind::Colour: {
                Vector3 rgb{d.cTo.r - d.cFrom.r, d.cTo.g - d.cFrom.g, d.cTo.b - d.cFrom.b};
                // Colour speed is measured over the four channels together, alpha included.
                distance = std::sqrt(rgb.sqrMagnitude() + (d.cTo.a - d.cFrom.a) * (d.cTo.a - d.cFrom.a));
                break;
            }
        }
        // With speedBased, `duration` holds units per second: 10 units at 4 per second take 2.5
        // seconds a pass.
        d.passSeconds = d.speedBased ? (d.duration > 0 ? distance / d.duration : 0.f) : d.duration;
        // Advance divides by this, so a zero duration or distance is lifted to a tiny positive
        // time.
        d.passSeconds = std::max(d.passSeconds, 1e-6f);
    }

    // Shows the tween at `raw` (0 to 1) of pass `pass`; false when a callback ended it.
    bool Show(TweenData& d, float raw, bool withEvents) {
        // A setter may kill or replace the tween, so the return value tells the caller whether it
        // may go on using the slot.
        uint32_t generation = d.generation;
        // Mirrored before easing, so the way back retraces the same curve: raw 0.25 in pass 1
        // shows as 0.75.
        if (d.Yoyo() && d.pass % 2 == 1) raw = 1 - raw;
        float e = EaseValue(d.ease, raw);
        Transform* t = d.transform;
        switch (d.kind) {
            case Kind::Position:
                // Paths stop at their ends, so an overshooting ease is cut to 1 here while the
                // other kinds let it through.
                if (d.isPath) return ShowPath(d, Mathf::Clamp01(e), withEvents);
                if (d.local) t->localPosition = Mix(d.from, d.to, e);
                else t->SetPosition(Mix(d.from, d.to, e));
                break;
            case Kind::Rotation:
                if (d.local) t->localRotation = Quaternion::Slerp(d.qFrom, d.qTo, e);
                else t->SetRotation(Quaternion::Slerp(d.qFrom, d.qTo, e));
                break;
            case Kind::Scale: t->localScale = Mix(d.from, d.to, e); break;
            case Kind::Float:
                if (d.setFloat) d.setFloat(Mix(d.fFrom, d.fTo, e));
                break;
            case Kind::Colour:
                if (d.setColour) d.setColour(Mix(d.cFrom, d.cTo, e));
                break;
        }
        return d.generation == generation && d.Alive();
    }

    bool ShowPath(TweenData& d, float f, bool withEvents) {
        Transform* t = d.transform;
        Vector3 p = d.curve.AtFraction(f);
        if (d.local) t->localPosition = p;
        else t->SetPosition(p);
        if (d.lookAt) {
            float la = std::max(d.lookAhead, 1e-4f);
            float a = f, b = f + la;
            // Near the end the window slides back instead of shrinking: at f = 0.95 with la = 0.1
            // it looks from 0.9 to 1, which keeps a usable direction at the last point.
            if (b > 1) { a = std::max(0.f, 1 - la); b = 1; }
            Vector3 dir = d.curve.AtFraction(b) - d.curve.AtFraction(a);
            if (d.upright) dir.y = 0;
            // Too short a direction, as on a vertical stretch with `upright`, leaves the rotation
            // as it was.
            if (dir.sqrMagnitude() > 1e-10f) {
                Quaternion q = Quaternion::LookRotation(dir, Vector3::up());
                // Turns back by the yaw of the front, so that the front rather than the forward
                // axis faces along the path.
                if (d.frontYaw != 0) q = q * Quaternion::Euler(0, -d.frontYaw, 0);
                if (d.local) t->localRotation = q;
                else t->SetRotation(q);
            }
        }
        float last = d.lastFraction;
        // Stored before the callbacks run, so a Restart inside one keeps the value it sets.
        d.lastFraction = f;
        if (!withEvents || !d.onWaypoint || f == last) return true;
        uint32_t generation = d.generation;
        int n = int(d.waypointFraction.size());
        auto reach = [&](int i) {
            // Held outside the slot while it runs, so the callback may replace it.
            auto fn = std::move(d.onWaypoint);
            fn(i);
            bool same = d.generation == generation && d.Alive();
            // Put back only if the callback didn't set another one.
            if (same && !d.onWaypoint) d.onWaypoint = std::move(fn);
            return same;
        };
        // Reports the points passed in this step in travel order, leaving out the one at `last`
        // and including the one at f. With points at 0, 0.5 and 1, a step from -1 to 0.6 reports 0
        // and 1, and the next step doesn't report 1 again.
        if (f > last) {
            for (int i = 0; i < n; ++i)
                if (d.waypointFraction[size_t(i)] > last && d.waypointFraction[size_t(i)] <= f && !reach(i)) return false;
        } else {
            for (int i = n - 1; i >= 0; --i)
                if (d.waypointFraction[size_t(i)] < last && d.waypointFraction[size_t(i)] >= f && !reach(i)) return false;
        }
        return true;
    }

    // The end depends on direction: backwards it is the start of pass 0, forwards the end of the
    // last pass, which an endless tween doesn't have.
    bool AtEnd(const TweenData& d) const {
        if (!d.started) return false;
        if (d.backwards) return d.pass == 0 && d.inPass <= 0;
        return d.loops >= 0 && d.pass >= d.loops - 1 && d.inPass >= d.passSeconds;
    }

    void Advance(TweenData& d, float dt) {
        if (d.delayLeft > 0) {
            d.delayLeft -= dt;
            if (d.delayLeft > 0) return;
            // Time beyond the delay goes to the tween: 0.1 s left and a step of 0.25 s give it
            // 0.15 s.
            dt = -d.delayLeft;
            d.delayLeft = 0;
        }
        bool first = !d.started;
        if (first) Startup(d);
        // The first step goes on even with no time passed, so the start values are shown at once.
        if (!first && dt <= 0) return;
        double dur = d.passSeconds, left = dt;
        for (int guard = 0;; ++guard) {
            if (guard > 16 && left > dur) {  // a very long step: whole passes skipped, not shown
                double skip = std::floor(left / dur);
                // Leaves the last pass to be played normally, so its end and callbacks still
                // happen: at pass 17 of 100 at most 81 are skipped, which lands on pass 98. Yoyo
                // direction follows from the pass number, so it survives the jump.
                if (d.loops >= 0) skip = std::min(skip, double(std::max(0, d.backwards ? d.pass - 1 : d.loops - 2 - d.pass)));
                d.pass += (d.backwards ? -1 : 1) * int(skip);
                left -= skip * dur;
            }
            if (!d.backwards) {
                double used = std::min(left, dur - d.inPass);
                d.inPass += used;
                left -= used;
                if (!Show(d, float(d.inPass / dur), true)) return;
                if (d.inPass < dur) return;
                if (d.loops >= 0 && d.pass >= d.loops - 1) break;
                // With no time left it rests at the end of this pass; the next step moves on to
                // the following one.
                if (left <= 0) return;
                ++d.pass;
                d.inPass = 0;
                // A restarting path jumps back to its start, so that point must count as reached
                // again. A yoyo turns round on the spot and must not report the turning point
                // twice.
                if (!d.Yoyo()) d.lastFraction = -1;
            } else {
                // The mirror of the branch above: time runs down to 0, then the previous pass is
                // entered at its end.
                double used = std::min(left, d.inPass);
                d.inPass -= used;
                left -= used;
                if (!Show(d, float(d.inPass / dur), true)) return;
                if (d.inPass > 0) return;
                if (d.pass <= 0) break;
                if (left <= 0) return;
                --d.pass;
                d.inPass = dur;
                // Any value above 1 makes the end point count as reached again on the way back.
                if (!d.Yoyo()) d.lastFraction = 2;
            }
        }
        Finish(d, false, false);
    }

    // Ends a pass at the end it plays towards: callback, then killed unless kept (or always with `kill`).
    void Finish(TweenData& d, bool jump, bool kill) {
        if (jump) {
            // A tween completed during its delay has no start values or path yet.
            if (!d.started) Startup(d);
            d.delayLeft = 0;
            if (d.backwards) {
                d.pass = 0;
                d.inPass = 0;
            } else {
                // An endless tween completes the pass it is in. With Yoyo and 2 loops the last
                // pass is 1, so the jump lands on the start values.
                if (d.loops >= 0) d.pass = d.loops - 1;
                d.inPass = d.passSeconds;
            }
            if (!Show(d, d.backwards ? 0.f : 1.f, true)) return;
        }
        uint32_t generation = d.generation;
        // Cleared before the callback, so a Restart from it on a kept tween isn't undone.
        d.playing = false;
        // Moved out while it runs, so the callback may set a new one; otherwise line by line it
        // goes back below for the next time the end is reached.
        auto fn = std::move(d.onComplete);
        if (fn) fn();
        bool same = d.generation == generation && d.Alive();
        if (!same) return;
        if (!d.onComplete) d.onComplete = std::move(fn);
        if (kill || d.autoKill) KillSlot(d);
    }

    // Back to the start values, the delay to come again.
    void ToStart(TweenData& d, bool play) {
        d.delayLeft = d.delay;
        d.backwards = false;
        d.playing = play;
        d.pass = 0;
        d.inPass = 0;
        // Before the first step there is nothing to undo. Once started, the old start values stay
        // in use and aren't read again.
        if (d.started) Show(d, 0, false);
        // Must follow Show, which stores 0 for a path; -1 lets the start waypoint be reported
        // again.
        d.lastFraction = -1;
    }

private:
    // Resets the slot to its defaults but carries the path buffers over. The old curve stays in
    // place until the next Build overwrites it.
    void Clear(TweenData& d) {
        uint32_t generation = d.generation;
        std::vector<Vector3> points = std::move(d.points);
        std::vector<float> fractions = std::move(d.waypointFraction);
        PathCurve curve = std::move(d.curve);
        d = TweenData{};
        d.generation = generation;
        points.clear();
        fractions.clear();
        d.points = std::move(points);  // capacity kept for the next path
        d.waypointFraction = std::move(fractions);
        d.curve = std::move(curve);
    }
    // Frees the killed slots, at the end of a pass when no callback of theirs runs.
    void Sweep() {
        for (TweenData* d : _dead) {
            d->used = false;
            d->dead = false;
            // Dropped here rather than at reuse, so an idle slot doesn't hold on to what the
            // callbacks captured.
            d->onComplete = nullptr;
            d->onWaypoint = nullptr;
            d->setFloat = nullptr;
            d->setColour = nullptr;
            d->life.reset();
            for (size_t i = 0; i < _slots.size(); ++i)
                if (_slots[i].get() == d) _free.push_back(int(i));
        }
        _dead.clear();
    }

    std::vector<std::unique_ptr<TweenData>> _slots;  // stable addresses: callbacks may add tweens
    std::vector<int> _free;
    // Killed since the last Sweep, each slot once; the pointers hold because slots are allocated
    // one by one.
    std::vector<TweenData*> _dead;
    bool _inPass = false;
    uint32_t _nextGeneration = 0;  // never reset, so an old handle never names a new tween
};

namespace {
// Registered at start-up, never from inside a frame's walk over the systems.
const bool registered = (TweenRunner::Get(), true);

TweenData& Make(Tween& handle, const Object& owner, Kind kind, int channel, float duration) {
    auto [h, d] = TweenRunner::Get().Create(owner, kind, channel);
    handle = h;
    d->duration = duration;
    return *d;
}
// `to` is stored both as a vector and as Euler angles in degrees; Startup and Show read the one
// that suits the kind. The owner is the game object, which is what Kill and replacement match on.
Tween TransformTween(Transform& target, Kind kind, bool local, Vector3 to, float duration) {
    Tween t;
    TweenData& d = Make(t, target.gameObject(), kind, 0, duration);
    d.transform = &target;
    d.local = local;
    d.to = to;
    d.qTo = Quaternion::Euler(to);
    return t;
}
}  // namespace

Tween Tween::Move(Transform& target, Vector3 to, float duration) {
    return TransformTween(target, Kind::Position, false, to, duration);
}
Tween Tween::LocalMove(Transform& target, Vector3 to, float duration) {
    return TransformTween(target, Kind::Position, true, to, duration);
}
Tween Tween::Rotate(Transform& target, Vector3 to, float duration) {
    return TransformTween(target, Kind::Rotation, false, to, duration);
}
Tween Tween::LocalRotate(Transform& target, Vector3 to, float duration) {
    return TransformTween(target, Kind::Rotation, true, to, duration);
}
Tween Tween::Scale(Transform& target, Vector3 to, float duration) {
    return TransformTween(target, Kind::Scale, true, to, duration);
}
Tween Tween::Path(Transform& target, std::vector<Vector3> waypoints, float duration) {
    Tween t = TransformTween(target, Kind::Position, false, {}, duration);
    TweenData* d = TweenRunner::Get().Find(t);
    d->isPath = true;
    d->points.assign(waypoints.begin(), waypoints.end());
    return t;
}
// The flag has to be set before the first step, since Startup reads the start point in the space
// it names.
Tween Tween::LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration) {
    Tween t = Path(target, std::move(waypoints), duration);
    TweenRunner::Get().Find(t)->local = true;
    return t;
}
Tween Tween::Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter, int channel) {
    Tween t;
    TweenData& d = Make(t, owner, Kind::Float, channel, duration);
    d.fFrom = from;
    d.fTo = to;
    d.setFloat = std::move(setter);
    return t;
}
Tween Tween::Colour(Object& owner, Color from, Color to, float duration, std::function<void(Color)> setter, int channel) {
    Tween t;
    TweenData& d = Make(t, owner, Kind::Colour, channel, duration);
    d.cFrom = from;
    d.cTo = to;
    d.setColour = std::move(setter);
    return t;
}

int Tween::Kill(const Object& owner, bool complete) { return TweenRunner::Get().Kill(owner, complete); }
int Tween::ActiveCount() { return TweenRunner::Get().ActiveCount(); }

// Runs the body only on a live tween and returns the handle either way, so chained setters are
// harmless after the tween has ended.
#define WITH_TWEEN(body)                                  \
    if (TweenData* d = TweenRunner::Get().Find(*this)) { \
        body;                                             \
    }                                                     \
    return *this

Tween& Tween::SetEase(Ease ease) { WITH_TWEEN(d->ease = ease); }
// Also restarts the wait in progress; `delay` is kept for Restart and Rewind.
Tween& Tween::SetDelay(float seconds) { WITH_TWEEN(d->delay = d->delayLeft = std::max(0.f, seconds)); }
Tween& Tween::SetLoops(int count, LoopType type) {
    // A count of 0 becomes 1, and any negative count means endless.
    WITH_TWEEN(d->loops = count < 0 ? -1 : std::max(1, count); d->loopType = type);
}
// Read once in Startup, so it has no effect on a tween that has started.
Tween& Tween::SetSpeedBased(bool on) { WITH_TWEEN(d->speedBased = on); }
Tween& Tween::SetUnscaled(bool on) { WITH_TWEEN(d->unscaled = on); }
Tween& Tween::SetAutoKill(bool on) { WITH_TWEEN(d->autoKill = on); }
// Acts on path tweens only, as ShowPath is the one place that reads these settings.
Tween& Tween::SetLookAt(float lookAhead, bool upright, float frontYaw) {
    WITH_TWEEN(d->lookAt = true; d->lookAhead = Mathf::Clamp01(lookAhead); d->upright = upright; d->frontYaw = frontYaw);
}
Tween& Tween::OnComplete(std::function<void()> fn) { WITH_TWEEN(d->onComplete = std::move(fn)); }
Tween& Tween::OnWaypointChange(std::function<void(int)> fn) { WITH_TWEEN(d->onWaypoint = std::move(fn)); }
#undef WITH_TWEEN

// Does nothing at the end the tween plays towards; a finished, kept tween needs Restart or a
// change of direction.
void Tween::Play() {
    TweenRunner& r = TweenRunner::Get();
    if (TweenData* d = r.Find(*this))
        if (!r.AtEnd(*d)) d->playing = true;
}
void Tween::PlayForward() {
    if (TweenData* d = TweenRunner::Get().Find(*this)) d->backwards = false;
    Play();
}
// The direction is set first because Play's end test depends on it: a finished, kept tween is then
// no longer at its end and runs back.
void Tween::PlayBackwards() {
    if (TweenData* d = TweenRunner::Get().Find(*this)) d->backwards = true;
    Play();
}
void Tween::Pause() {
    if (TweenData* d = TweenRunner::Get().Find(*this)) d->playing = false;
}
void Tween::Restart() {
    if (TweenData* d = TweenRunner::Get().Find(*this)) TweenRunner::Get().ToStart(*d, true);
}
void Tween::Rewind() {
    if (TweenData* d = TweenRunner::Get().Find(*this)) TweenRunner::Get().ToStart(*d, false);
}
// Jumps to the end with callbacks, then kills only if autoKill is on, unlike Kill(true), which
// kills in either case.
void Tween::Complete() {
    if (TweenData* d = TweenRunner::Get().Find(*this)) TweenRunner::Get().Finish(*d, true, false);
}
// Without `complete` the target stays where it is and onComplete isn't called.
void Tween::Kill(bool complete) {
    TweenRunner& r = TweenRunner::Get();
    if (TweenData* d = r.Find(*this)) {
        if (complete) r.Finish(*d, true, true);
        else r.KillSlot(*d);
    }
}

bool Tween::IsActive() const { return TweenRunner::Get().Find(*this) != nullptr; }
bool Tween::IsPlaying() const {
    TweenData* d = TweenRunner::Get().Find(*this);
    return d && d->playing;
}
bool Tween::IsBackwards() const {
    TweenData* d = TweenRunner::Get().Find(*this);
    return d && d->backwards;
}
float Tween::Duration() const {
    TweenData* d = TweenRunner::Get().Find(*this);
    if (!d) return 0;
    // One pass, without the delay. A speed-based tween gives 0 until it starts, since its distance
    // isn't measured yet.
    return d->started || !d->speedBased ? (d->started ? d->passSeconds : d->duration) : 0.f;
}
int Tween::CompletedLoops() const {
    TweenData* d = TweenRunner::Get().Find(*this);
    if (!d || !d->started) return 0;
    // A tween resting at the end of a pass counts that pass as done: pass 2 at its end gives 3.
    bool ended = d->inPass >= d->passSeconds;
    return d->pass + (ended ? 1 : 0);
}

}  // namespace engine
