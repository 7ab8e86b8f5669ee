#pragma once
// A list of handlers raised together. A handler is identified by the object
// that owns it and the name of the operation it runs:
//   - handlers run in the order they were added;
//   - Remove takes out the most recently added entry with the same owner and
//     operation (removing one that is absent does nothing);
//   - Raise runs over the list as it stood when the raise began, so handlers
//     may add or remove handlers (themselves too) while it runs;
//   - a handler whose owner has been destroyed is never called.
// Changing the list replaces it as a whole (copy on write), so a raise in
// progress keeps its snapshot. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds `fn` for `owner` (null: a handler that belongs to no object) under `operation`.
    void Add(const Object* owner, std::string_view operation, Handler fn) {
        auto next = std::make_shared<std::vector<Entry>>(_list ? *_list : std::vector<Entry>{});
        Entry e;
        e.owner = owner;
        if (owner) e.life = owner->lifeToken();
        e.operation = std::string(operation);
        e.fn = std::move(fn);
        next->push_back(std::move(e));
        _list = std::move(next);
    }

    // Removes the most recent entry with this owner and operation.
    void Remove(const Object* owner, std::string_view operation) {
        if (!_list) return;
        for (size_t i = _list->size(); i-- > 0;) {
            const Entry& e = (*_list)[i];
            if (e.owner == owner && e.operation == operation) {
                auto next = std::make_shared<std::vector<Entry>>(*_list);
                next->erase(next->begin() + long(i));
                _list = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    void Raise(Args... args) const {
        auto snapshot = _list;  // no copy of the entries
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            if (e.owner && e.life.expired()) continue;
            e.fn(args...);
        }
    }

    // Live handlers (owners not destroyed).
    int Count() const {
        int n = 0;
        if (_list)
            for (const Entry& e : *_list)
                if (!e.owner || !e.life.expired()) ++n;
        return n;
    }
    bool HasHandlers() const { return Count() > 0; }
    void Clear() { _list.reset(); }

private:
    struct Entry {
        const Object* owner = nullptr;
        std::weak_ptr<void> life;
        std::string operation;
        Handler fn;
    };
    std::shared_ptr<const std::vector<Entry>> _list;
};

}  // namespace engine
