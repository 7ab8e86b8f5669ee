/*
 * Keeps shared objects of mixed types in one map from name to type and pointer, which
 * Runtime::Start empties through its reset functions.
 */
#include "engine/core/RunAssets.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct Kept {
    std::type_index type;
    std::shared_ptr<void> object;
};
std::map<std::string, Kept, std::less<>>& Store() {
    static std::map<std::string, Kept, std::less<>> store;
    return store;
}
// The comma expression makes static initialization register the clear, ahead of a Start called
// from main.
const bool registered = (Runtime::OnReset([] { RunAssets::Clear(); }), true);
}  // namespace

bool RunAssets::Has(const std::string& name) { return Store().count(name) > 0; }

void RunAssets::Clear() { Store().clear(); }

std::shared_ptr<void> RunAssets::Find(const std::string& name, std::type_index type) {
    auto it = Store().find(name);
    if (it == Store().end()) return nullptr;
    // The stored type guards the static cast in Get, which a void pointer can't check.
    if (it->second.type != type) {
        Log::Warning("RunAssets: \"" + name + "\" holds another kind of object");
        return nullptr;
    }
    return it->second.object;
}

void RunAssets::Keep(const std::string& name, std::type_index type, std::shared_ptr<void> object) {
    Store().insert_or_assign(name, Kept{type, std::move(object)});
}

}  // namespace engine
