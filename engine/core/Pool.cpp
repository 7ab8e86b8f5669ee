/*
 * Keeps reusable objects by template name. Awake enters a pool in a shared list of weak
 * references, which PoolManager::Get searches and OnDestroy prunes. Spawn takes an instance from
 * the entry's free list, or builds one when none is left alive, and records it in _spawned with
 * its template name. Despawn needs that record to find the free list the instance goes back to.
 */
#include "engine/core/Pool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace engine {

namespace {
std::vector<Weak<SpawnPool>>& Pools() {
    static std::vector<Weak<SpawnPool>> pools;
    return pools;
}
}  // namespace

void SpawnPool::Awake() {
    // Get matches on poolName, so an unnamed pool takes its object's name.
    if (poolName.empty()) poolName = gameObject().name;
    Pools().push_back(this);
}

void SpawnPool::OnDestroy() {
    auto& p = Pools();
    p.erase(std::remove_if(p.begin(), p.end(), [this](const Weak<SpawnPool>& w) { return !w || w.get() == this; }),
            p.end());
}

void SpawnPool::AddTemplate(const std::string& name, Builder build) {
    // A repeated name swaps only the builder; the free instances stay and are reused before the
    // new builder runs.
    for (auto& e : _templates)
        if (e.name == name) {
            e.build = std::move(build);
            return;
        }
    _templates.push_back({name, std::move(build), {}});
}

void SpawnPool::AddTemplatePath(const std::string& name, const std::string& templatePath) {
    if (!Templates::Has(templatePath)) {
        Log::Warning("SpawnPool " + poolName + ": no template at \"" + templatePath + "\" for " + name);
        // The entry still exists, so Contains is true and Spawn returns nullptr without logging an
        // unknown name.
        AddTemplate(name, nullptr);
        return;
    }
    // Built at the origin; Spawn puts it in its place. Should the template be gone by then
    // (warned about), an empty object stands in.
    AddTemplate(name, [templatePath, name]() -> GameObject& {
        GameObject* g = Templates::Instantiate(templatePath);
        return g ? *g : GameObject::Create(name);
    });
}

bool SpawnPool::Contains(const std::string& name) const {
    for (const auto& e : _templates)
        if (e.name == name) return true;
    return false;
}

GameObject* SpawnPool::Spawn(const std::string& name, Vector3 position, Quaternion rotation) {
    Entry* entry = nullptr;
    for (auto& e : _templates)
        if (e.name == name) entry = &e;
    if (!entry) {
        Log::Error("SpawnPool " + poolName + ": no template named " + name);
        return nullptr;
    }
    if (!entry->build) return nullptr;
    GameObject* instance = nullptr;
    // A free instance may have been destroyed meanwhile, so dead references are popped until a
    // live one turns up: with A, dead, dead the third pop yields A.
    while (!entry->free.empty() && !instance) {
        instance = entry->free.back().get();
        entry->free.pop_back();
    }
    if (instance) {
        instance->transform().SetPosition(position);
        instance->transform().SetRotation(rotation);
        instance->SetActive(true);
    } else {
        BuildScope scope;
        instance = &entry->build();
        instance->transform().SetParent(&transform(), false);
        instance->transform().SetPosition(position);
        instance->transform().SetRotation(rotation);
        instance->SetActive(true);
    }
    _spawned.push_back({instance, name});
    return instance;
}

void SpawnPool::Despawn(GameObject* instance) {
    if (!instance) return;
    // An instance without a record here is ignored, so giving one back twice in a row cannot put
    // it in the free list twice.
    for (size_t i = 0; i < _spawned.size(); ++i) {
        if (_spawned[i].object.get() != instance) continue;
        // Copied because the erase destroys the record.
        std::string templateName = _spawned[i].templateName;
        _spawned.erase(_spawned.begin() + long(i));
        instance->SetActive(false);
        for (auto& e : _templates)
            if (e.name == templateName) e.free.push_back(instance);
        return;
    }
}

// The weak reference lives in the coroutine frame, so an instance destroyed during the wait is
// seen as null.
Routine SpawnPool::DespawnLater(Weak<GameObject> instance, float delay) {
    co_await WaitForSeconds(delay);
    if (GameObject* g = instance.get()) Despawn(g);
}

void SpawnPool::Despawn(GameObject* instance, float delay) {
    if (delay <= 0) {
        Despawn(instance);
        return;
    }
    StartCoroutine(DespawnLater(instance, delay));
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
    for (const auto& l : _spawned)
        if (l.object.get() == instance) return true;
    return false;
}

int SpawnPool::SpawnedCount() const {
    int n = 0;
    // Records of destroyed instances can remain in the list, so its size may be too high.
    for (const auto& l : _spawned)
        if (l.object) ++n;
    return n;
}

void SpawnPool::Publish(Fields& f) const {
    f.Add("poolName", poolName);
    f.Add("spawned", SpawnedCount());
}

SpawnPool* PoolManager::Get(const std::string& name) {
    // Of two pools with one name, the one that woke first wins.
    for (auto& w : Pools())
        if (SpawnPool* p = w.get())
            if (p->poolName == name) return p;
    return nullptr;
}

}  // namespace engine
