/*
 * Drives a run of game objects: Step advances the clocks, then lets systems, components, delayed
 * calls and routines act in a fixed order. Destruction has two phases: objects and components are
 * expired and flagged at once, while FreeDestroyed releases their memory late in the frame, so
 * pointers held by the frame's loops stay readable. Delayed calls and routines hold a weak life
 * token of their owner and end once it expires. Systems and reset functions are kept outside the
 * runtime object and stay registered from one run to the next.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr size_t kAhead = 8;  // how many components ahead a per-frame pass fetches

// Asks for a component's first two cache lines: the engine's part and the start of the type's own fields.
inline void Prefetch(const Component* c) {
    __builtin_prefetch(c);
    __builtin_prefetch(reinterpret_cast<const char*>(c) + 64);
}

// Function-local statics are built on first use, so static initializers in other source files can
// register before this file's own globals exist. The system pointers are not owned.
std::vector<System*>& Systems() {
    static std::vector<System*> systems;
    return systems;
}
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

void Runtime::OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Runtime::AddSystem(System* system) {
    auto& s = Systems();
    if (std::find(s.begin(), s.end(), system) == s.end()) s.push_back(system);
}

// The old run is torn down before the new options are stored, so its OnDestroy callbacks still see
// the old ones. ResetAll has already reset the systems; they get a second Reset once the new
// options, seed and preferences are in place. The registered reset functions run last, and
// Shutdown doesn't run them.
void Runtime::Start(const RuntimeOptions& options) {
    Runtime& rt = Get();
    rt.ResetAll();
    rt._options = options;
    uint64_t seed = options.seed ? options.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    Log::Clear();
    if (options.dataDir.empty())
        PlayerPrefs::Close();  // everything in memory
    else
        PlayerPrefs::Open(options.dataDir);
    for (System* s : Systems()) s->Reset();
    for (auto& reset : Resets()) reset();
}

void Runtime::Shutdown() { Get().ResetAll(); }

void Runtime::SceneUnloading() {
    for (System* s : Systems()) s->SceneUnloading();
}

void Runtime::ResetAll() {
    SceneUnloading();
    // Destroy every object, persistent ones too, so their OnDestroy runs.
    for (GameObject* g : roots()) DestroyObject(g);
    // Forces the sweep, so routines go before FreeDestroyed releases the components that own them.
    _routinesDirty = true;
    SweepRoutines();
    _routines.clear();
    FreeDestroyed();
    // An OnDestroy may have made new objects that the copied list of roots missed, so the lists
    // are emptied outright. _nextRoutineId keeps counting, so an id from the old run doesn't match
    // a new routine.
    _objects.clear();
    _objectList.clear();
    _components.clear();
    _unstarted.clear();
    _updaters.clear();
    _fixedUpdaters.clear();
    _lateUpdaters.clear();
    _pendingWake.clear();
    _invokes.clear();
    _invokeRun.clear();
    _invokeRunHead = 0;
    _invokeSlots.clear();
    _freeInvokeSlots.clear();
    _routineDue = kNoRoutineDue;
    _delayedDestroys.clear();
    _buildDepth = 0;
    clocks = Clocks{};
    endOfFrame = nullptr;
    InputFeed::Reset();
    for (System* s : Systems()) s->Reset();
}

// ---------------------------------------------------------------- objects

void Runtime::AddObject(std::unique_ptr<GameObject> object) {
    _objectList.push_back(object.get());
    _objects.push_back(std::move(object));
}

std::vector<GameObject*> Runtime::roots() const {
    std::vector<GameObject*> out;
    for (GameObject* g : _objectList)
        if (g->alive() && !g->transform().parent()) out.push_back(g);
    return out;
}

void Runtime::ComponentAttached(Component* c) {
    _components.push_back(c);
    _unstarted.push_back(c);
    if (c->_frameCalls & Component::kUpdate) _updaters.push_back(c);
    if (c->_frameCalls & Component::kFixedUpdate) _fixedUpdaters.push_back(c);
    if (c->_frameCalls & Component::kLateUpdate) _lateUpdaters.push_back(c);
    // During a build the wake is put off. The flag also makes WakeAndEnable refuse the component
    // if its object is activated before the build ends.
    if (_buildDepth > 0) {
        c->_pendingWake = true;
        _pendingWake.push_back(c);
    } else {
        WakeAndEnable(c);
    }
}

void Runtime::EndBuild() {
    if (--_buildDepth > 0) return;
    _buildDepth = 0;
    // Components wake in the order they were added, after their content was set.
    std::vector<Component*> pending;
    // Taken out first because an Awake may open a build of its own and fill _pendingWake again.
    // All flags are cleared before the first wake, so a callback can wake a later component early;
    // _awoken then keeps this loop from repeating its Awake.
    pending.swap(_pendingWake);
    for (Component* c : pending) c->_pendingWake = false;
    for (Component* c : pending) WakeAndEnable(c);
}

// Awake comes once, when the object is first active, even if the component is disabled. The flags
// are set before the callbacks so that a nested call can't deliver them twice. Awake may destroy,
// disable or deactivate its own component, so all of that is tested again before OnEnable.
void Runtime::WakeAndEnable(Component* c) {
    if (!c->alive() || c->_pendingWake) return;
    GameObject& g = c->gameObject();
    if (!g.activeInHierarchy()) return;
    if (!c->_awoken) {
        c->_awoken = true;
        c->Awake();
    }
    if (c->alive() && c->_enabled && !c->_enableDelivered && g.activeInHierarchy()) {
        c->_enableDelivered = true;
        c->OnEnable();
    }
}

void Runtime::DisableComponent(Component* c) {
    if (c->_enableDelivered) {
        c->_enableDelivered = false;
        c->OnDisable();
    }
}

void Runtime::Activate(GameObject& g, bool on) {
    if (g._activeSelf == on) return;
    g._activeSelf = on;
    Transform* parent = g.transform().parent();
    // Under an inactive parent only the object's own flag changes; SetHierarchyActive reads it
    // when the parent is switched on later.
    bool parentActive = !parent || parent->gameObject().activeInHierarchy();
    if (parentActive) SetHierarchyActive(g, on);
}

void Runtime::SetHierarchyActive(GameObject& node, bool on) {
    // Children that are off themselves stay off.
    if (!node.alive() || (on && !node._activeSelf)) return;
    if (node._activeInHierarchy == on) return;
    node._activeInHierarchy = on;
    for (auto& up : node._components) up->_hierarchyActive = on;
    // By index, since a callback may attach components and move the vector's storage.
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component* c = node._components[i].get();
        if (!c->alive()) continue;
        if (on) {
            WakeAndEnable(c);
        } else {
            DisableComponent(c);
            StopRoutines(c);
        }
        if (node._activeInHierarchy != on) return;  // a callback switched it back
    }
    for (size_t i = 0; i < node._transform._children.size(); ++i) {
        GameObject& child = node._transform._children[i]->gameObject();
        if (child._activeSelf) SetHierarchyActive(child, on);
    }
}

void Runtime::DestroyObject(GameObject* g) {
    if (!g || !g->alive()) return;
    // Children first leave the hierarchy with their parent.
    std::vector<Transform*> kids = g->_transform._children;
    for (Transform* k : kids) DestroyObject(&k->gameObject());
    bool wasActive = g->activeInHierarchy();
    // Two passes, so that OnDisable has gone to all the components before this function expires
    // the first. OnDestroy goes only to those that had Awake.
    for (auto& up : g->_components) {
        Component* c = up.get();
        if (!c->alive()) continue;
        if (wasActive) DisableComponent(c);
    }
    for (auto& up : g->_components) {
        Component* c = up.get();
        if (!c->alive()) continue;
        if (c->_awoken) c->OnDestroy();
        c->Expire();  // its routines and delayed calls end with its life token
        if (c->_routineCount) _routinesDirty = true;
    }
    if (Transform* p = g->_transform._parent) {
        auto& sib = p->_children;
        sib.erase(std::remove(sib.begin(), sib.end(), &g->_transform), sib.end());
        g->_transform._parent = nullptr;
    }
    g->_activeInHierarchy = false;
    for (auto& up : g->_components) up->_hierarchyActive = false;
    g->ComponentsChanged();
    g->Expire();
    _objectsDirty = true;
    _componentsDirty = true;
}

void Runtime::DestroyComponent(Component* c) {
    if (!c || !c->alive()) return;
    DisableComponent(c);
    if (c->_awoken) c->OnDestroy();
    c->Expire();
    c->gameObject().ComponentsChanged();
    if (c->_routineCount) _routinesDirty = true;
    _componentsDirty = true;
    // The object itself stays, but its component list owns the memory, and FreeDestroyed trims
    // that list only when objects are flagged dirty. Both flags are therefore needed.
    _objectsDirty = true;
}

void Runtime::DestroyLater(GameObject* g, float delay) {
    _delayedDestroys.push_back({Weak<GameObject>(g), clocks.time + delay});
}

void Runtime::MakePersistent(GameObject& g) {
    GameObject* root = &g;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    root->_persistent = true;
}

void Runtime::FreeDestroyed() {
    // The raw pointer lists are filtered before the owning vectors, because the filters call
    // alive() on memory that the later erases release.
    if (_componentsDirty) {
        auto gone = [](Component* c) { return !c->alive(); };
        for (auto* list : {&_components, &_unstarted, &_updaters, &_fixedUpdaters, &_lateUpdaters})
            list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
        _pendingWake.erase(std::remove_if(_pendingWake.begin(), _pendingWake.end(),
                                          [](Component* c) { return !c->alive(); }),
                           _pendingWake.end());
    }
    if (_objectsDirty) {
        _objectList.erase(std::remove_if(_objectList.begin(), _objectList.end(),
                                         [](GameObject* g) { return !g->alive(); }),
                          _objectList.end());
        for (auto& g : _objects) {
            if (!g->alive()) continue;
            auto& comps = g->_components;
            comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return !c->alive(); }),
                        comps.end());
        }
        _objects.erase(std::remove_if(_objects.begin(), _objects.end(), [](const auto& g) { return !g->alive(); }),
                       _objects.end());
    }
    _componentsDirty = _objectsDirty = false;
}

// ---------------------------------------------------------------- frame

void Runtime::Step(double frameSeconds) {
    Clocks& c = clocks;
    c.frame++;
    c.unscaledDelta = float(frameSeconds);
    c.unscaledTime += frameSeconds;
    c.delta = float(frameSeconds * c.timeScale);
    c.time += c.delta;
    // Moves a fifth of the way to the new delta: from 0.010 with a frame of 0.020 it becomes
    // 0.012. The first frame has nothing to blend with.
    c.smoothDelta = c.frame == 1 ? c.delta : c.smoothDelta + (c.delta - c.smoothDelta) * 0.2f;

    InputFeed::BeginFrame();
    for (System* s : Systems()) s->BeforeUpdate();

    // Components start before the first update they get.
    if (!_unstarted.empty()) {
        size_t n = _unstarted.size();
        for (size_t i = 0; i < n && i < _unstarted.size(); ++i) {
            Component* comp = _unstarted[i];
            if (!comp->_started && comp->alive() && comp->isActiveAndEnabled()) {
                comp->_started = true;
                comp->Start();
            }
        }
        _unstarted.erase(std::remove_if(_unstarted.begin(), _unstarted.end(),
                                        [](Component* c) { return c->_started || !c->alive(); }),
                         _unstarted.end());
    }

    c.fixedAccumulator += c.delta;
    int steps = 0;
    // With a fixedDelta of 0.02, a delta of 0.05 on an empty accumulator gives two steps and
    // carries about 0.01 into the next frame. A delta of 1 second stops at eight steps, which
    // cover 0.16 seconds, and the rest is dropped.
    while (c.fixedAccumulator >= c.fixedDelta && steps < 8) {
        c.fixedAccumulator -= c.fixedDelta;
        ++steps;
        c.inFixed = true;
        size_t n = _fixedUpdaters.size();
        for (size_t i = 0; i < n && i < _fixedUpdaters.size(); ++i) {
            Component* comp = _fixedUpdaters[i];
            if (comp->_started && comp->isActiveAndEnabled()) comp->FixedUpdate();
        }
        for (System* s : Systems()) s->FixedStep();
        c.inFixed = false;
    }
    if (steps == 8) c.fixedAccumulator = 0;  // never spiral behind on a long frame

    size_t n = _updaters.size();
    for (size_t i = 0; i < n && i < _updaters.size(); ++i) {
        Component* comp = _updaters[i];
        // The components lie wherever they were made: ask for the ones ahead while this one runs.
        if (i + kAhead < _updaters.size()) Prefetch(_updaters[i + kAhead]);
        if (!comp->isActiveAndEnabled()) continue;
        // Catches components attached or activated after the Start pass, for example by another
        // component's Start or FixedUpdate. Those attached during this loop lie past n and wait
        // for the next frame.
        if (!comp->_started) {
            comp->_started = true;
            comp->Start();
            if (!comp->isActiveAndEnabled()) continue;
        }
        comp->Update();
    }

    RunDelayedCalls();
    RunRoutines();

    n = _lateUpdaters.size();
    for (size_t i = 0; i < n && i < _lateUpdaters.size(); ++i) {
        Component* comp = _lateUpdaters[i];
        if (comp->_started && comp->isActiveAndEnabled()) comp->LateUpdate();
    }

    for (System* s : Systems()) s->EndFrame();

    if (!_delayedDestroys.empty()) {
        // By index, because an OnDestroy may call DestroyLater and grow the list. Entries whose
        // object was already destroyed another way have an empty target and are erased below.
        for (size_t i = 0; i < _delayedDestroys.size(); ++i) {
            if (_delayedDestroys[i].due <= c.time) {
                GameObject* g = _delayedDestroys[i].target.get();
                _delayedDestroys[i].target.reset();
                if (g) DestroyObject(g);
            }
        }
        _delayedDestroys.erase(std::remove_if(_delayedDestroys.begin(), _delayedDestroys.end(),
                                              [](const DelayedDestroy& d) { return !d.target; }),
                               _delayedDestroys.end());
    }

    SweepRoutines();
    FreeDestroyed();
    if (endOfFrame) {
        // The copy keeps the function alive if the hook replaces or clears endOfFrame while it
        // runs. Whatever the hook destroys is freed right after it.
        auto hook = endOfFrame;
        hook();
        SweepRoutines();
        FreeDestroyed();
    }
}

// ---------------------------------------------------------------- delayed calls

namespace {
// The heap keeps the next due call on top; equal times run in the order they were set.
struct LaterFirstOrder {
    // The standard heap puts the greatest element on top, so "later" has to compare as less. For
    // two calls due at 2.0 with seq 5 and 7, the one with 5 comes out first.
    bool operator()(const Runtime::InvokeKey& a, const Runtime::InvokeKey& b) const {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
};
constexpr LaterFirstOrder LaterFirst;
}  // namespace

void Runtime::PushInvoke(const InvokeKey& key) {
    // A key no earlier than the run's last one is appended without any heap work. If the run ends
    // at 3.0, a key due at 3.5 is appended and one due at 2.0 goes to the heap. NextInvoke then
    // compares the two fronts.
    if (_invokeRunHead == _invokeRun.size() || !LaterFirst(_invokeRun.back(), key)) {
        _invokeRun.push_back(key);
        return;
    }
    _invokes.push_back(key);
    std::push_heap(_invokes.begin(), _invokes.end(), LaterFirst);
}

const Runtime::InvokeKey* Runtime::NextInvoke() const {
    const InvokeKey* run = _invokeRunHead < _invokeRun.size() ? &_invokeRun[_invokeRunHead] : nullptr;
    const InvokeKey* heap = _invokes.empty() ? nullptr : &_invokes.front();
    if (!run || !heap) return run ? run : heap;
    return LaterFirst(*run, *heap) ? heap : run;
}

void Runtime::PopInvoke() {
    const InvokeKey* next = NextInvoke();
    if (!_invokes.empty() && next == &_invokes.front()) {
        std::pop_heap(_invokes.begin(), _invokes.end(), LaterFirst);
        _invokes.pop_back();
        return;
    }
    // The run's spent front is dropped once it is all spent, or once it is most of the run.
    if (++_invokeRunHead == _invokeRun.size()) {
        _invokeRun.clear();
        _invokeRunHead = 0;
    } else if (_invokeRunHead >= 1024 && _invokeRunHead * 2 >= _invokeRun.size()) {
        // At this point no more keys remain than were spent, which keeps the cost of moving them
        // low: in a run of 5000 the erase waits until 2500 are spent.
        _invokeRun.erase(_invokeRun.begin(), _invokeRun.begin() + long(_invokeRunHead));
        _invokeRunHead = 0;
    }
}

void Runtime::AddInvoke(Component* owner, std::string_view name, double delay, double rate) {
    uint32_t slot;
    if (!_freeInvokeSlots.empty()) {
        slot = _freeInvokeSlots.back();
        _freeInvokeSlots.pop_back();
    } else {
        slot = uint32_t(_invokeSlots.size());
        _invokeSlots.emplace_back();
    }
    InvokeEntry& e = _invokeSlots[slot];
    e.owner = owner;
    e.life = owner->lifeToken();
    e.name.assign(name);
    e.rate = rate;
    e.dead = false;
    // A negative delay counts as zero. The key holds a slot number and not a pointer, because
    // _invokeSlots may move when it grows.
    PushInvoke({clocks.time + std::max(0.0, delay), ++_invokeSeq, clocks.frame, slot});
}

void Runtime::CancelInvokes(const Component* owner, std::string_view name, bool all) {
    // Only marks the entry: its key is still queued and names this slot, so the slot can't be
    // reused until RunDelayedCalls pops the key.
    for (auto& e : _invokeSlots)
        if (e.owner == owner && !e.dead && (all || e.name == name)) e.dead = true;
}

bool Runtime::HasInvoke(const Component* owner, std::string_view name, bool all) const {
    // A destroyed owner's entry keeps the old pointer until its key is popped, and a new component
    // may get the same address. The life token tells them apart.
    for (const auto& e : _invokeSlots)
        if (e.owner == owner && !e.dead && !e.life.expired() && (all || e.name == name)) return true;
    return false;
}

void Runtime::RunDelayedCalls() {
    while (const InvokeKey* next = NextInvoke()) {
        const InvokeKey top = *next;
        InvokeEntry& e = _invokeSlots[top.slot];
        const bool over = e.dead || e.life.expired();
        // Nothing below the top is due before it; a call set in this frame waits for the next.
        if (!over && (clocks.time < top.due || top.frame >= clocks.frame)) break;
        PopInvoke();
        if (over) {
            e.owner = nullptr;
            e.life.reset();
            _freeInvokeSlots.push_back(top.slot);
            continue;
        }
        Component* owner = e.owner;
        std::string name = e.name;  // the call may add delayed calls, which may move the entries
        if (e.rate > 0) {
            // Counting from the old due time avoids drift and lets missed calls catch up: due at
            // 1.0 with a rate of 0.1, at time 1.25 it runs for 1.0, 1.1 and 1.2 in one frame. It
            // is queued again before the call, so the call can cancel its own repetition.
            InvokeKey again = top;
            again.due += e.rate;
            PushInvoke(again);
        } else {
            e.owner = nullptr;
            e.life.reset();
            _freeInvokeSlots.push_back(top.slot);
        }
        if (!owner->Call(name))
            Log::Warning("Trying to Invoke method: " + std::string(owner->TypeName()) + "." + name +
                         " couldn't be called.");
    }
}

// ---------------------------------------------------------------- routines

namespace {
bool WaitOver(const RoutineWait& w, const Runtime::Clocks& c) {
    // Except for Frames, the counter must have passed w.frame: with w.frame at 10, a time wait
    // ends at frame 11 at the earliest, while a Frames wait ends at 10. An empty condition or
    // operation counts as over.
    if (w.kind != RoutineWait::Kind::Frames && w.frame >= c.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::Frames: return c.frame >= w.frame;
        case RoutineWait::Kind::ScaledSeconds: return c.time >= w.until;
        case RoutineWait::Kind::UnscaledSeconds: return c.unscaledTime >= w.until;
        case RoutineWait::Kind::Condition: return !w.condition || w.condition();
        case RoutineWait::Kind::Async: return !w.async || w.async->isDone;
        case RoutineWait::Kind::Child: return false;
    }
    return true;
}

}  // namespace

int Runtime::AddRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner->gameObject().activeInHierarchy()) {
        Log::Warning(std::string("Coroutine couldn't be started because the game object '") + owner->gameObject().name +
                     "' is inactive!");
        return 0;
    }
    int id = _nextRoutineId++;
    Routine::Handle h = routine.handle();
    // The entry exists before the first resume, so the routine can be stopped from inside its own
    // first stretch. That stretch may also add routines and move the vector, which is why the
    // handle is copied and the entry is looked up again by index.
    _routines.push_back({owner, owner->lifeToken(), std::move(routine), id, false, {}});
    ++owner->_routineCount;
    size_t index = _routines.size() - 1;
    int previous = _runningRoutine;
    _runningRoutine = id;
    h.resume();  // runs up to its first wait
    _runningRoutine = previous;
    if (index < _routines.size() && _routines[index].id == id) NoteWait(_routines[index]);
    return id;
}

void Runtime::StopRoutine(const Component* owner, int id) {
    // Marking leaves the entry in place, since it may be the routine now running or one
    // RunRoutines has yet to reach.
    for (auto& r : _routines)
        if (r.id == id && r.owner == owner) r.stopped = _routinesDirty = true;
}

void Runtime::StopRoutines(const Component* owner) {
    if (!owner || owner->_routineCount == 0) return;
    for (auto& r : _routines)
        if (r.owner == owner) r.stopped = _routinesDirty = true;
}

void Runtime::NoteWait(RoutineEntry& r) {
    Routine::Handle leaf = r.routine.handle();
    if (leaf.promise().done) {
        _routinesDirty = true;
        r.when = {};
        return;
    }
    while (leaf.promise().child) leaf = leaf.promise().child;
    // Only the innermost routine has a wait that can end; those above it are waiting for their
    // child. The copy lets RunRoutines decide time and frame waits without following the chain.
    const RoutineWait& w = leaf.promise().wait;
    r.when.kind = w.kind;
    r.when.until = w.until;
    r.when.frame = w.frame;
    NoteDue(r.when);
}

void Runtime::NoteDue(const RoutineEntry::When& when) {
    switch (when.kind) {
        case RoutineWait::Kind::Frames: _routineDue.frame = std::min(_routineDue.frame, when.frame); break;
        case RoutineWait::Kind::ScaledSeconds:
            _routineDue.scaled = std::min(_routineDue.scaled, when.until);
            break;
        case RoutineWait::Kind::UnscaledSeconds:
            _routineDue.unscaled = std::min(_routineDue.unscaled, when.until);
            break;
        default: _routineDue.polled = true; break;
    }
}

int Runtime::RoutineCount() const {
    int n = 0;
    for (const auto& r : _routines)
        if (!r.stopped && !r.routine.handle().promise().done) ++n;
    return n;
}

void Runtime::RunRoutines() {
    // Frames in which no wait can be over leave the routines untouched.
    const RoutineDue due = _routineDue;
    // With scaled waits ending at 5.0 and 7.0, frames before 5.0 return here. Stopping the first
    // routine leaves 5.0 in place, which costs one extra scan that then finds 7.0.
    if (!due.polled && clocks.time < due.scaled && clocks.unscaledTime < due.unscaled && clocks.frame < due.frame) {
        SweepRoutines();
        return;
    }
    _routineDue = kNoRoutineDue;  // found afresh from every routine still waiting
    size_t n = _routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& r = _routines[i];
        if (r.stopped) continue;
        // The destructor runs on every way out of the turn, including continue, and after NoteWait
        // has updated the entry. It goes by index because a resumed routine may add others and
        // move the vector, which also makes r unusable after the resume.
        struct Keep {  // what the routine waits for at the end of its turn counts towards the next scan
            Runtime& rt;
            size_t i;
            ~Keep() {
                const RoutineEntry& e = rt._routines[i];
                if (!e.stopped) rt.NoteDue(e.when);
            }
        } keep{*this, i};
        // Time and frame waits are decided from the entry alone, without touching the routine.
        const auto& when = r.when;
        switch (when.kind) {
            case RoutineWait::Kind::Frames:
                if (clocks.frame < when.frame) continue;
                break;
            case RoutineWait::Kind::ScaledSeconds:
                if (clocks.time < when.until || when.frame >= clocks.frame) continue;
                break;
            case RoutineWait::Kind::UnscaledSeconds:
                if (clocks.unscaledTime < when.until || when.frame >= clocks.frame) continue;
                break;
            default: break;
        }
        if (r.life.expired()) {
            r.stopped = _routinesDirty = true;
            continue;
        }
        Routine::Handle root = r.routine.handle();
        if (root.promise().done) continue;
        Routine::Handle leaf = root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (!WaitOver(leaf.promise().wait, clocks)) continue;
        int id = r.id;
        int previous = _runningRoutine;
        _runningRoutine = id;
        leaf.resume();
        // A finished child hands back to the routine that awaited it.
        while (leaf != root && leaf.promise().done && !_routines[i].stopped) {
            // Parents go on in the same frame: if the root awaits A and A awaits B, the end of B
            // resumes A at once, and if A then finishes, the root too. The child link is cleared
            // first so that the parent can await another.
            Routine::Handle parent = leaf.promise().parent;
            parent.promise().child = {};
            parent.resume();
            leaf = parent;
        }
        _runningRoutine = previous;
        if (!_routines[i].stopped) NoteWait(_routines[i]);
    }
    SweepRoutines();
}

void Runtime::SweepRoutines() {
    // The dirty flag stays set when a running routine blocks the sweep, so a later call does the
    // work.
    if (_runningRoutine != -1 || !_routinesDirty) return;  // never free a frame that is running
    _routinesDirty = false;
    auto over = [](const RoutineEntry& r) {
        return r.stopped || r.life.expired() || r.routine.handle().promise().done;
    };
    // Counts are lowered before the erase, while the entries still name their owners. An expired
    // owner may already be freed, so its count is left alone. StopRoutines relies on the count to
    // skip its scan.
    for (auto& r : _routines)
        if (over(r) && !r.life.expired()) --r.owner->_routineCount;
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), over), _routines.end());
}

}  // namespace engine
