#pragma once
// Scene objects and their components.
//
// A scene is a tree of named `GameObject`s, each with a `Transform` and a list
// of `Component`s. Every component passes through one lifecycle, in this order:
//
//   Awake      once, when its object is first active in the hierarchy (after the
//              scene builder or the spawning code has set its content fields)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update (also for objects created or
//              switched on in the middle of a frame: they start in the next
//              frame, or later in the same frame if the update pass has not
//              reached them yet)
//   FixedUpdate every fixed physics step (0 or more per frame)
//   Update     every frame
//   (delayed calls, then routines, resume here)
//   LateUpdate every frame, after all updates
//   OnDisable  when it stops being active and enabled
//   OnDestroy  when it or its object is destroyed
//
// Switching an object off (itself or an ancestor), even from inside an update,
// is safe: its components get OnDisable at once and no more updates. Its
// routines stop; its delayed calls go on and end only on cancel or destroy.
// A destroyed object leaves every lookup at once; its memory is freed at the
// end of the frame, so pointers held during the frame stay valid.
#include <memory>
#include <string>
#include <string_view>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Component;
class Transform;

// Anything that can be destroyed and weakly referenced.
class Object {
public:
    Object() : _life(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destroyed.
    bool alive() const { return bool(_life); }
    // Expires when the object is destroyed.
    std::weak_ptr<void> lifeToken() const { return _life; }

protected:
    friend class Runtime;
    void Expire() { _life.reset(); }

private:
    std::shared_ptr<char> _life;
};

// A reference that reads as absent once its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* p) : _p(p) {  // NOLINT: implicit on purpose
        if (p) _life = p->lifeToken();
    }
    T* get() const { return (_p && !_life.expired()) ? _p : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { _p = nullptr; _life.reset(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* _p = nullptr;
    std::weak_ptr<void> _life;
};

// Position, rotation and scale of an object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}
    GameObject& gameObject() const { return *_owner; }

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void Translate(Vector3 delta, bool world = false);
    void Rotate(Vector3 eulerDegrees);
    void LookAt(Vector3 worldTarget);

    Transform* parent() const { return _parent; }
    // Re-parents; with `worldPositionStays` the object keeps its place in the world.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    // A descendant by name or by path "a/b/c" (inactive ones too); nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // True when this is `other` or lies below it.
    bool IsChildOf(const Transform& other) const;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

// What a named call or a message carries: nothing, a number, a text or an object.
// A text is viewed, not copied: it lives as long as the call.
struct MessageArg {
    enum class Kind : unsigned char { None, Number, Integer, Text, Object };
    Kind kind = Kind::None;
    double number = 0;
    std::string_view text;
    GameObject* object = nullptr;

    MessageArg() = default;
    MessageArg(int v) : kind(Kind::Number), number(v) {}  // NOLINT: implicit on purpose, as below
    MessageArg(float v) : kind(Kind::Number), number(v) {}
    MessageArg(double v) : kind(Kind::Number), number(v) {}
    MessageArg(std::string_view t) : kind(Kind::Text), text(t) {}
    MessageArg(const std::string& t) : kind(Kind::Text), text(t) {}
    MessageArg(const char* t) : kind(Kind::Text), text(t ? t : "") {}
    MessageArg(GameObject* g) : kind(Kind::Object), object(g) {}
    MessageArg(GameObject& g) : kind(Kind::Object), object(&g) {}
    MessageArg(Transform* t) : kind(Kind::Object), object(t ? &t->gameObject() : nullptr) {}
    // The object's transform, or nullptr.
    Transform* transform() const;
};

// Whether a message that no component takes is an error.
enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

// A behaviour placed on a scene object. Derive from it, put ENGINE_TYPE(Name)
// first in the class, and override the lifecycle calls you need.
class Component : public Object {
public:
    ~Component() override = default;
    // The component's type name as the driver and the inspector show it.
    virtual const char* TypeName() const = 0;

    GameObject& gameObject() const { return *_go; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    // Switching a component off calls OnDisable and stops its updates (not its routines).
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;  // defined below GameObject

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Notable state as name=value pairs (for `expect field` and `dump scene`).
    virtual void Publish(Fields&) const {}

    // Runs the operation registered under `name` (see Bind) with `arg`, converted to what
    // the operation takes: a text that is not a number, or an argument of the wrong kind,
    // is warned about and the operation is not run. False when it has no such operation.
    bool Call(std::string_view name, const MessageArg& arg = {});
    bool HasOperation(std::string_view name) const;

    // The same as the object's SendMessage, SendMessageUpwards and BroadcastMessage.
    bool SendMessage(std::string_view name, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    bool SendMessageUpwards(std::string_view name, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    bool BroadcastMessage(std::string_view name, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    // Calls the named operation after `delay` seconds of game time.
    void Invoke(std::string_view name, float delay);
    // Calls it after `delay`, then every `rate` seconds.
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Starts a routine owned by this component; it runs at once up to its first wait.
    int StartCoroutine(Routine routine);
    void StopCoroutine(int id);
    void StopAllCoroutines();

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    // Registers an operation that buttons, delayed calls, animation events and messages can
    // call by name; registering a name again replaces the operation. The member-function
    // forms say what argument the operation takes: none, a number (float or int), a text,
    // an object or a transform.
    void Bind(std::string name, std::function<void(const std::string&)> fn);
    template <class C>
    void Bind(std::string name, void (C::*fn)()) {
        C* self = static_cast<C*>(this);
        BindOperation(std::move(name), MessageArg::Kind::None, [self, fn](const MessageArg&) { (self->*fn)(); });
    }
    template <class C>
    void Bind(std::string name, void (C::*fn)(const std::string&)) {
        C* self = static_cast<C*>(this);
        BindOperation(std::move(name), MessageArg::Kind::Text,
                      [self, fn](const MessageArg& a) { (self->*fn)(std::string(a.text)); });
    }
    template <class C>
    void Bind(std::string name, void (C::*fn)(float)) {
        C* self = static_cast<C*>(this);
        BindOperation(std::move(name), MessageArg::Kind::Number,
                      [self, fn](const MessageArg& a) { (self->*fn)(float(a.number)); });
    }
    template <class C>
    void Bind(std::string name, void (C::*fn)(int)) {
        C* self = static_cast<C*>(this);
        BindOperation(std::move(name), MessageArg::Kind::Integer,
                      [self, fn](const MessageArg& a) { (self->*fn)(int(a.number)); });
    }
    template <class C>
    void Bind(std::string name, void (C::*fn)(GameObject*)) {
        C* self = static_cast<C*>(this);
        BindOperation(std::move(name), MessageArg::Kind::Object,
                      [self, fn](const MessageArg& a) { (self->*fn)(a.object); });
    }
    template <class C>
    void Bind(std::string name, void (C::*fn)(Transform*)) {
        C* self = static_cast<C*>(this);
        BindOperation(std::move(name), MessageArg::Kind::Object,
                      [self, fn](const MessageArg& a) { (self->*fn)(a.transform()); });
    }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* _go = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableDelivered = false;  // OnEnable called and OnDisable not yet
    bool _pendingWake = false;      // created inside a build, wakes when it closes
    int _routineCount = 0;          // routines started and not yet swept
    bool _hierarchyActive = false;  // its object's active-in-hierarchy, kept here for the frame loop
    enum : unsigned char { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
    unsigned char _frameCalls = kUpdate | kFixedUpdate | kLateUpdate;  // per-frame calls its type declares
    using OperationFn = std::function<void(const MessageArg&)>;
    // `fn` gets the argument already converted to `takes` (a number in `number`).
    void BindOperation(std::string name, MessageArg::Kind takes, OperationFn fn);
    struct Operation {
        std::string name;
        MessageArg::Kind takes;                 // what argument it takes
        std::shared_ptr<const OperationFn> fn;  // shared so that a call can hold on to it without copying
    };
    std::vector<Operation> _ops;
};

#define ENGINE_TYPE(T) \
public:                \
    const char* TypeName() const override { return #T; }

class GameObject : public Object {
public:
    // Creates an object in the current scene under `parent` (a root when null).
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy && alive(); }
    void SetActive(bool on);

    // Adds a component; outside a scene build it wakes at once when the object is active.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        // Only the per-frame calls a type declares are made on it.
        using Base = void (Component::*)();
        static_cast<Component&>(ref)._frameCalls = (std::is_same_v<decltype(&T::Update), Base> ? 0 : Component::kUpdate) |
                     (std::is_same_v<decltype(&T::FixedUpdate), Base> ? 0 : Component::kFixedUpdate) |
                     (std::is_same_v<decltype(&T::LateUpdate), Base> ? 0 : Component::kLateUpdate);
        Attach(std::move(c));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : _components)
            if (c->alive())
                if (auto p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (c->alive())
                if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& g) {
            for (T* p : g.GetComponents<T>()) out.push_back(p);
            return true;
        });
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (T* p = t->gameObject().GetComponent<T>()) return p;
        return nullptr;
    }
    // The first live component whose type name is `typeName`.
    Component* GetComponentByName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // A number that changes whenever a component is added to this object or destroyed on it,
    // never the same for two objects: what was worked out from its components still holds
    // while it reads the same.
    unsigned long long componentsVersion() const { return _componentsVersion; }

    // Calls the named operation (see Component::Bind) on every component of this object
    // that has it, switched-off components too. An inactive object receives nothing. True
    // when some component had it; with RequireReceiver, none is logged as an error.
    bool SendMessage(std::string_view operation, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // The same on this object, then on its parent and so on up to its root.
    bool SendMessageUpwards(std::string_view operation, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // The same on this object and every active object below it, depth first.
    bool BroadcastMessage(std::string_view operation, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    // Keeps this object (a root) alive across scene loads.
    bool persistent() const { return _persistent; }

    // The first active object with this name, or at this path from a root ("UI Root/Panel").
    static GameObject* Find(std::string_view nameOrPath);
    // The first active object with this tag, in creation order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // The k-th object (from 0, creation order) with this name, active or not.
    static GameObject* FindAny(std::string_view name, int k = 0, bool activeOnly = false);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Visits this object and its descendants depth first; `fn` returns false to stop.
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

    explicit GameObject(std::string n) : name(std::move(n)), _transform(this), _componentsVersion(NextComponentsVersion()) {}

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    // Calls the operation on this object's components when it is active.
    bool Deliver(std::string_view operation, const MessageArg& arg);
    bool VisitTreeImpl(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;
    static unsigned long long NextComponentsVersion();
    void ComponentsChanged() { _componentsVersion = NextComponentsVersion(); }

    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    unsigned long long _componentsVersion;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
};

// Destroys an object (and its children) or a component, now or after `delay` seconds.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

// Every live object in creation order (used by the typed lookups below).
const std::vector<GameObject*>& AllObjects();

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* g : AllObjects())
        if (g->alive() && (includeInactive || g->activeInHierarchy()))
            if (T* p = g->GetComponent<T>()) return p;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* g : AllObjects())
        if (g->alive() && (includeInactive || g->activeInHierarchy()))
            for (T* p : g->GetComponents<T>()) out.push_back(p);
    return out;
}

inline Transform* MessageArg::transform() const { return object ? &object->transform() : nullptr; }

inline bool Component::isActiveAndEnabled() const { return _enabled && _hierarchyActive && alive(); }

template <class T> T* Component::GetComponent() const { return _go->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _go->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _go->GetComponentsInChildren<T>(includeInactive);
}

// While one is open, components added to new objects wait to wake until it closes,
// so the code that builds a scene or a template can set their content first.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
