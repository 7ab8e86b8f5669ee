#pragma once
// Object pools: a named pool holds templates by name and hands out instances,
// reusing ones that were given back. Instances live under the pool's object.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SpawnPool : public Component {
    ENGINE_TYPE(SpawnPool)
public:
    // content
    std::string poolName;  // how PoolManager finds it ("EffectPool")

    // Builds one instance of a template; the object it returns becomes the instance.
    using Builder = std::function<GameObject&()>;
    // Adds the template `name`; a null builder makes an entry without a template.
    void AddTemplate(const std::string& name, Builder build);
    // Adds the template `name` built from the object template at `templatePath` (see
    // Templates); an unknown path is a warning and makes an entry without a template.
    void AddTemplatePath(const std::string& name, const std::string& templatePath);
    bool Contains(const std::string& name) const;
    // An instance of `name` placed at `position`, active. nullptr when the entry has no
    // template; an unknown name is logged as an error and also gives nullptr.
    GameObject* Spawn(const std::string& name, Vector3 position = {}, Quaternion rotation = {});
    // Gives an instance back: it is switched off and kept for reuse.
    void Despawn(GameObject* instance);
    // Gives it back after `delay` seconds of game time (unless it was given back before).
    void Despawn(GameObject* instance, float delay);
    bool IsSpawned(const GameObject* instance) const;
    int SpawnedCount() const;

    void Awake() override;
    void OnDestroy() override;
    void Publish(Fields& f) const override;

private:
    Routine DespawnLater(Weak<GameObject> instance, float delay);
    struct Entry {
        std::string name;
        Builder build;
        std::vector<Weak<GameObject>> free;
    };
    struct Live {
        Weak<GameObject> object;
        std::string templateName;
    };
    std::vector<Entry> _templates;
    std::vector<Live> _spawned;
};

class PoolManager {
public:
    // The live pool named `name`, or nullptr.
    static SpawnPool* Get(const std::string& name);
};

}  // namespace engine
