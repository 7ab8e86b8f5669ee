#pragma once
// Object templates by resource path ("Prefabs/Car"): content code registers a
// builder that makes one object tree, and game code makes instances of it by
// path wherever it needs one. Templates are kept for the whole process, like
// resources. An instance is built inside a BuildScope, so its components wake
// once it stands in its place, content set.
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Templates {
public:
    // Builds one object tree in the current scene and returns its root.
    using Builder = std::function<GameObject&()>;
    // Registers `build` under `path`, replacing any earlier template there.
    static void Register(const std::string& path, Builder build);
    static bool Has(const std::string& path);
    // An instance under `parent` (a root when null) at local position 0, no rotation and
    // scale 1; an unknown path is a warning and gives nullptr.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    // An instance at a world position and rotation, keeping the scale its builder gave.
    static GameObject* Instantiate(const std::string& path, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Forgets every template.
    static void Clear();
};

}  // namespace engine
