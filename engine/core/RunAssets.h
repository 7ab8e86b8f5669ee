#pragma once
// Content objects that live for the run (a shop's pieces, reactions): made once,
// the first time a scene asks for them by name, then handed out again to every
// later scene with whatever state they hold, and dropped when a fresh run starts.
// They outlive the scenes that use them, so they hold scene objects only through
// Weak references, which read as absent once their scene is gone.
//
//   auto pieces = RunAssets::Get<PieceList>("Clown/Hair", [] { return MakeHair(); });
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class RunAssets {
public:
    // The object kept under `name`; made by `make` when there is none yet. Null (with a
    // warning) when `name` holds an object of another type.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& name, const std::function<std::shared_ptr<T>()>& make) {
        std::shared_ptr<void> kept = Find(name, typeid(T));
        if (!kept && !Has(name) && make) {
            std::shared_ptr<T> made = make();
            Keep(name, typeid(T), made);
            return made;
        }
        return std::static_pointer_cast<T>(kept);
    }
    // True when an object is kept under `name`.
    static bool Has(const std::string& name);
    // Drops every object (a fresh run does this).
    static void Clear();

private:
    static std::shared_ptr<void> Find(const std::string& name, std::type_index type);
    static void Keep(const std::string& name, std::type_index type, std::shared_ptr<void> object);
};

}  // namespace engine
