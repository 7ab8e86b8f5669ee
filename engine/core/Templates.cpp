/*
 * Maps resource paths to builder functions in one registry and makes object trees from them. Both
 * Instantiate overloads go through Make, which looks up the path, runs the builder inside a
 * BuildScope and calls their lambda to place the root while that scope is still open.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

// Builds the template's tree and hands its root to `place` before the build closes.
template <class Place>
GameObject* Make(const std::string& path, Place place) {
    auto it = Registry().find(path);
    if (it == Registry().end() || !it->second) {
        Log::Warning("Templates: no template at \"" + path + "\"");
        return nullptr;
    }
    Templates::Builder build = it->second;  // the builder may register templates itself
    BuildScope scope;
    GameObject& root = build();
    place(root.transform());
    return &root;
}
}  // namespace

// An empty builder is stored too: Has then says true, yet Instantiate warns and gives nullptr.
void Templates::Register(const std::string& path, Builder build) { Registry()[path] = std::move(build); }

bool Templates::Has(const std::string& path) { return Registry().count(path) > 0; }

GameObject* Templates::Instantiate(const std::string& path, Transform* parent) {
    return Make(path, [parent](Transform& t) {
        t.SetParent(parent, false);
        // Overwrites whatever local transform the builder gave the root.
        t.localPosition = {};
        t.localRotation = Quaternion::identity();
        t.localScale = Vector3::one();
    });
}

GameObject* Templates::Instantiate(const std::string& path, Vector3 position, Quaternion rotation, Transform* parent) {
    return Make(path, [&](Transform& t) {
        t.SetParent(parent, false);
        // World values, set after the parent so that attaching cannot shift them.
        t.SetPosition(position);
        t.SetRotation(rotation);
    });
}

void Templates::Clear() { Registry().clear(); }

}  // namespace engine
