#pragma once
// The engine's run: objects, the frame loop, delayed calls, routines and scenes.
// One runtime exists per process; tests start a fresh one for each case.
//
// One frame, in order:
//   time advances; queued input is applied; systems' BeforeUpdate (UI clicks);
//   Start of components that have not started; FixedUpdate steps (with the
//   systems' FixedStep); Update; due delayed calls; due routines; LateUpdate;
//   systems' EndFrame (audio, rendering); delayed destroys; memory of destroyed
//   objects is freed; then a pending scene switch happens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Settings of a run; defaults at the fields.
struct RuntimeOptions {
    uint64_t seed = 0;            // random seed; 0 picks one from the clock
    std::string dataDir;          // private data folder; empty: in memory only
    int width = 1280;             // screen in pixels
    int height = 720;
    std::string clock;            // device clock start "2026-12-24T10:00:00"; empty: the real clock
};

// An engine module that takes part in every frame (UI events, audio, physics, rendering).
class System {
public:
    virtual ~System() = default;
    virtual void BeforeUpdate() {}
    virtual void FixedStep() {}
    virtual void EndFrame() {}
    // Called before the objects of the old scene are destroyed.
    virtual void SceneUnloading() {}
    // Called when the runtime is torn down or reset.
    virtual void Reset() {}
};

class Runtime {
public:
    static Runtime& Get();
    // Starts a fresh run: destroys every object, resets time, input, log, random and statics.
    static void Start(const RuntimeOptions& options);
    static void Shutdown();
    // Registers a reset function for static run-time state (called by Start()).
    static void OnReset(std::function<void()> reset);
    // Adds a system that lives for the process (kept across Start()).
    static void AddSystem(System* system);

    // Runs one frame of `frameSeconds` unscaled seconds.
    void Step(double frameSeconds);

    const RuntimeOptions& options() const { return _options; }

    // --- used by the engine's own modules ---
    struct Clocks {
        double time = 0, unscaledTime = 0;
        float delta = 0, unscaledDelta = 0, smoothDelta = 0;
        float timeScale = 1, fixedDelta = 0.02f;
        double fixedAccumulator = 0;
        long long frame = 0;
        bool inFixed = false;
    };
    Clocks clocks;
    void AddObject(std::unique_ptr<GameObject> object);
    void ComponentAttached(Component* c);
    void Activate(GameObject& g, bool on);
    void WakeAndEnableComponent(Component* c) { WakeAndEnable(c); }
    // Brings the subtree's active-in-hierarchy state to `on`, with the lifecycle calls.
    void SetHierarchyActive(GameObject& g, bool on);
    void DestroyObject(GameObject* g);
    void DestroyComponent(Component* c);
    void DestroyLater(GameObject* g, float delay);
    void MakePersistent(GameObject& g);
    const std::vector<GameObject*>& objects() const { return _objectList; }
    std::vector<GameObject*> roots() const;
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    bool building() const { return _buildDepth > 0; }

    // Delayed calls.
    void AddInvoke(Component* owner, std::string_view name, double delay, double rate);
    void CancelInvokes(const Component* owner, std::string_view name, bool all);
    bool HasInvoke(const Component* owner, std::string_view name, bool all) const;
    // Routines.
    int AddRoutine(Component* owner, Routine routine);
    void StopRoutine(const Component* owner, int id);
    void StopRoutines(const Component* owner);
    int RoutineCount() const;

    // Scene switching hooks (used by the scene manager).
    std::function<void()> endOfFrame;
    // Tells the systems that the scene's objects are about to be destroyed.
    void SceneUnloading();

private:
    void WakeAndEnable(Component* c);
    void DisableComponent(Component* c);
    void RunDelayedCalls();
    void RunRoutines();
    void SweepRoutines();
    void FreeDestroyed();
    void ResetAll();

    RuntimeOptions _options;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _objectList;  // live objects in creation order
    std::vector<Component*> _components;   // live components in creation order
    std::vector<Component*> _unstarted;    // components that have not started yet
    std::vector<Component*> _updaters, _fixedUpdaters, _lateUpdaters;  // by the calls their types declare
    std::vector<Component*> _pendingWake;
    int _buildDepth = 0;
    bool _objectsDirty = false, _componentsDirty = false;

public:
    // A delayed call's order key: the next due call is on top of the heap.
    struct InvokeKey {
        double due;
        long long seq;        // order of setting
        long long frame;      // frame it was set in
        uint32_t slot;        // its entry in _invokeSlots
    };

private:
    struct InvokeEntry {
        Component* owner;     // null: a free slot
        std::weak_ptr<void> life;
        std::string name;
        double rate;
        bool dead;
    };
    // The due order is kept in two parts: a sorted run that keys arriving in order are appended to
    // (repeating calls come back in order), and a heap of small keys for the others.
    std::vector<InvokeKey> _invokes;          // the heap
    std::vector<InvokeKey> _invokeRun;        // sorted, earliest at _invokeRunHead
    size_t _invokeRunHead = 0;
    void PushInvoke(const InvokeKey& key);
    const InvokeKey* NextInvoke() const;      // the earliest key, or null
    void PopInvoke();
    std::vector<InvokeEntry> _invokeSlots;
    std::vector<uint32_t> _freeInvokeSlots;
    long long _invokeSeq = 0;

    struct RoutineEntry {
        Component* owner;
        std::weak_ptr<void> life;
        Routine routine;
        int id;
        bool stopped;
        struct When {
            RoutineWait::Kind kind = RoutineWait::Kind::Condition;
            double until = 0;
            long long frame = 0;
        } when;  // copy of the innermost wait's kind, time and frame
    };
    void NoteWait(RoutineEntry& r);
    void NoteDue(const RoutineEntry::When& when);
    std::vector<RoutineEntry> _routines;
    // The earliest a waiting routine can be due, so that frames in which none is skip the scan.
    struct RoutineDue {
        double scaled, unscaled;   // the earliest time waits end
        long long frame;           // the earliest frame wait ends
        bool polled;               // some routine waits for a condition or an operation: scan every frame
    } _routineDue = kNoRoutineDue;
    static constexpr RoutineDue kNoRoutineDue{1e300, 1e300, (1LL << 62), false};
    bool _routinesDirty = false;
    int _nextRoutineId = 1;
    int _runningRoutine = -1;  // id of the routine being resumed

    struct DelayedDestroy {
        Weak<GameObject> target;
        double due;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
};

}  // namespace engine
