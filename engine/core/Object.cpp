/*
 * Places objects in a tree of transforms, runs operations on components by name, and hands timing
 * and lifetime work to the shared Runtime. Only local position, rotation and scale are stored, so
 * world values are worked out through the parents at each request. A message goes from the object
 * to its components, and each looks the name up in its own table of bound operations and converts
 * the argument before running it. Delayed calls, routines, activation and destruction are passed
 * on to Runtime, which also supplies the object lists the searches walk.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// ---------------------------------------------------------------- Transform

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(localPosition) : localPosition;
}

// Converts the world point into the parent's space, so a later position() gives it back through
// the parent's TransformPoint.
void Transform::SetPosition(Vector3 world) {
    localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * localRotation : localRotation;
}

// World rotation is the parent's times the local one, so multiplying by the parent's inverse on
// the left leaves the local part. The inverse only flips the signs of x, y and z, which holds for
// quaternions of length 1.
void Transform::SetRotation(Quaternion world) {
    localRotation = _parent ? _parent->rotation().inverse() * world : world;
}

// Multiplies the scales axis by axis up the chain and leaves rotations out, so under a turned
// parent with uneven scale it is only an approximation.
Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), localScale) : localScale;
}

// Scales, then rotates, then moves, and repeats this in each ancestor up to the root. With scale
// 2, no rotation and local position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the
// parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation * Vector3::Scale(localScale, local) + localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order: the ancestors first, then this object's move,
// rotation and scale. In the same example (7, 0, 0) loses the move to give (6, 0, 0), and dividing
// by 2 returns (3, 0, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    p = localRotation.inverse() * (p - localPosition);
    // A scale of zero on an axis would give infinity or not-a-number, so anything closer to zero
    // than 1e-8 divides as 1e-8.
    auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
    return {p.x / safe(localScale.x), p.y / safe(localScale.y), p.z / safe(localScale.z)};
}

// Without `world`, `delta` is turned by the object's rotation but not scaled, so a step keeps its
// length in world units whatever the object's scale.
void Transform::Translate(Vector3 delta, bool world) {
    if (world)
        SetPosition(position() + delta);
    else
        SetPosition(position() + rotation() * delta);
}

// Multiplying on the right turns the object about its own axes; on the left it would turn about
// the parent's.
void Transform::Rotate(Vector3 e) { localRotation = localRotation * Quaternion::Euler(e); }

void Transform::LookAt(Vector3 target) { SetRotation(Quaternion::LookRotation(target - position())); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    // IsChildOf climbs the parent links until they end, as do the world getters, so a loop in the
    // tree would never finish.
    if (parent && parent->IsChildOf(*this)) return;  // no cycles
    // The world pose has to be read while the old parent is still linked; after the switch the
    // same local values would mean another place.
    Vector3 wp = position();
    Quaternion wr = rotation();
    if (_parent) {
        auto& sib = _parent->_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    // Only position and rotation are restored. localScale stays as it is, so the size in the world
    // can change under a parent of another scale.
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
    }
    // The new parent decides whether the object is active in the hierarchy.
    GameObject& g = *_owner;
    // The activity flag is stored rather than computed, so it is compared with what the new parent
    // implies, and Runtime is called only when the two differ.
    bool nowActive = g._activeSelf && (!parent || parent->gameObject().activeInHierarchy());
    if (nowActive != g._activeInHierarchy && g.alive()) Runtime::Get().SetHierarchyActive(g, nowActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(_children.size())) return nullptr;
    return _children[size_t(index)];
}

// Each part of the path is looked up among direct children only, so a plain name does not reach
// grandchildren. The first live child with the name is followed, without trying a namesake if the
// rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->_children)
            if (c->gameObject().alive() && c->gameObject().name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // Still being at the start means the path was empty, which counts as not found.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// A root has no parent list, so its index comes from Runtime's list of roots, with 0 when it is
// not in there.
int Transform::GetSiblingIndex() const {
    if (!_parent) {
        auto roots = Runtime::Get().roots();
        auto it = std::find(roots.begin(), roots.end(), _owner);
        return it == roots.end() ? 0 : int(it - roots.begin());
    }
    auto& sib = _parent->_children;
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& sib = _parent->_children;
    // Taken out before the clamp, so `index` is the final place among the siblings: in A, B, C,
    // moving A to 1 gives B, A, C. An index of 3 is held to 2, the end of the shortened list,
    // which SetAsLastSibling relies on.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(int(_parent->_children.size()));
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

// ---------------------------------------------------------------- Component

Transform& Component::transform() const { return _go->transform(); }

void Component::SetEnabled(bool on) {
    if (_enabled == on) return;
    _enabled = on;
    // Inside an open build only the flag is stored, since the component has not woken yet.
    if (!alive() || _pendingWake) return;
    if (on)
        Runtime::Get().WakeAndEnableComponent(this);
    else if (_enableDelivered) {
        // OnDisable runs only to match an OnEnable that was delivered. The mark is cleared first
        // so that code called from OnDisable already sees the pair as closed.
        _enableDelivered = false;
        OnDisable();
    }
}


void Component::Bind(std::string name, std::function<void(const std::string&)> fn) {
    BindOperation(std::move(name), MessageArg::Kind::Text,
                  [fn = std::move(fn)](const MessageArg& a) { fn(std::string(a.text)); });
}

void Component::BindOperation(std::string name, MessageArg::Kind takes, OperationFn fn) {
    // Rebinding puts a new shared function in place instead of altering the old one, so a call
    // already running keeps the function it started with.
    auto shared = std::make_shared<const OperationFn>(std::move(fn));
    for (auto& op : _ops)
        if (op.name == name) {
            op.takes = takes;
            op.fn = std::move(shared);
            return;
        }
    _ops.push_back({std::move(name), takes, std::move(shared)});
}

namespace {
// The cast to unsigned char is needed because isspace is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

// A whole text as a number of the kind the operation takes; nothing when it is not one.
std::optional<double> ParseNumber(std::string_view text, bool integer) {
    text = Trimmed(text);
    // from_chars does not accept a leading plus, so it is dropped here: " +5 " reads as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    if (integer) {
        int v = 0;
        auto r = std::from_chars(text.data(), end, v);
        // The whole text must be used up, so "2.5" is refused as an integer because reading stops
        // at the dot. A value too large for int is refused through the error code.
        if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
        return double(v);
    }
    double v = 0;
    auto r = std::from_chars(text.data(), end, v);
    // from_chars also reads words such as "inf" and "nan", so the result is checked to be finite.
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

const char* KindName(MessageArg::Kind k) {
    switch (k) {
        case MessageArg::Kind::None: return "no argument";
        case MessageArg::Kind::Number: return "a number";
        case MessageArg::Kind::Integer: return "a whole number";
        case MessageArg::Kind::Text: return "a text";
        case MessageArg::Kind::Object: return "an object";
    }
    return "?";
}
}  // namespace

// The result says whether the operation exists, not whether it ran: an argument that cannot be
// converted is warned about and still gives true. SendMessage therefore does not report a missing
// receiver in that case.
bool Component::Call(std::string_view name, const MessageArg& arg) {
    for (auto& op : _ops) {
        if (op.name != name) continue;
        MessageArg given = arg;
        // Declared outside the switch because `given.text` views these characters until the
        // operation returns.
        char digits[32];  // a number handed to a text operation, written out without the heap
        bool fits = true;
        switch (op.takes) {
            case MessageArg::Kind::None: break;  // whatever was sent is ignored
            case MessageArg::Kind::Number:
            case MessageArg::Kind::Integer: {
                bool integer = op.takes == MessageArg::Kind::Integer;
                if (arg.kind == MessageArg::Kind::Text) {
                    auto v = ParseNumber(arg.text, integer);
                    if (!v) {
                        Log::Warning(std::string(TypeName()) + "." + std::string(name) + ": \"" + std::string(arg.text) +
                                     "\" is not " + KindName(op.takes) + "; nothing done");
                        return true;
                    }
                    given.number = *v;
                } else if (arg.kind == MessageArg::Kind::Number) {
                    // The int form of Bind casts the number to int, so it must lie within int's
                    // range here. A fraction passes and is cut off by that cast, so 2.7 arrives as
                    // 2.
                    fits = !integer || (std::isfinite(arg.number) && std::fabs(arg.number) < 2147483647.0);
                } else {
                    fits = false;
                }
                break;
            }
            case MessageArg::Kind::Text:
                if (arg.kind == MessageArg::Kind::Number) {
                    // Writes the shortest form that reads back to the same double, so 3.0 becomes
                    // "3"; that takes at most 24 characters.
                    auto r = std::to_chars(digits, digits + sizeof digits, arg.number);
                    given.text = std::string_view(digits, size_t(r.ptr - digits));
                } else if (arg.kind == MessageArg::Kind::Object) {
                    given.text = arg.object ? std::string_view(arg.object->name) : std::string_view();
                }
                break;
            case MessageArg::Kind::Object: fits = arg.kind == MessageArg::Kind::Object; break;
        }
        if (!fits) {
            Log::Warning(std::string(TypeName()) + "." + std::string(name) + " takes " + KindName(op.takes) +
                         ", not " + KindName(arg.kind) + "; nothing done");
            return true;
        }
        auto fn = op.fn;  // the call may rebind the operation or destroy the component
        (*fn)(given);
        return true;
    }
    return false;
}

bool Component::SendMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) const {
    return _go->SendMessage(name, arg, options);
}
bool Component::SendMessageUpwards(std::string_view name, const MessageArg& arg, SendMessageOptions options) const {
    return _go->SendMessageUpwards(name, arg, options);
}
bool Component::BroadcastMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) const {
    return _go->BroadcastMessage(name, arg, options);
}

bool Component::HasOperation(std::string_view name) const {
    for (const auto& op : _ops)
        if (op.name == name) return true;
    return false;
}

void Component::Invoke(std::string_view name, float delay) { Runtime::Get().AddInvoke(this, name, delay, 0); }
void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    // Invoke passes a rate of 0 for a single call, so a repeating rate is kept at 1e-4 or above to
    // remain a repeat.
    Runtime::Get().AddInvoke(this, name, delay, std::max(rate, 1e-4f));
}
// The last argument selects every delayed call of this component and the name is then left empty;
// with false only calls of that name are meant. IsInvoking uses the same pair.
void Component::CancelInvoke() { Runtime::Get().CancelInvokes(this, {}, true); }
void Component::CancelInvoke(std::string_view name) { Runtime::Get().CancelInvokes(this, name, false); }
bool Component::IsInvoking() const { return Runtime::Get().HasInvoke(this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return Runtime::Get().HasInvoke(this, name, false); }

int Component::StartCoroutine(Routine routine) { return Runtime::Get().AddRoutine(this, std::move(routine)); }
void Component::StopCoroutine(int id) { Runtime::Get().StopRoutine(this, id); }
void Component::StopAllCoroutines() { Runtime::Get().StopRoutines(this); }

// ---------------------------------------------------------------- GameObject

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto g = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *g;
    Runtime::Get().AddObject(std::move(g));
    if (parent) {
        // Linked directly rather than through SetParent: the new object has no components to
        // notify, and its local pose is meant relative to the parent from the start.
        ref._transform._parent = parent;
        parent->_children.push_back(&ref._transform);
        ref._activeInHierarchy = parent->gameObject().activeInHierarchy();
    }
    return ref;
}

void GameObject::SetActive(bool on) { Runtime::Get().Activate(*this, on); }

unsigned long long GameObject::NextComponentsVersion() {
    // One counter serves all objects, so no two of them share a number, and counting starts at 1.
    static unsigned long long last = 0;
    return ++last;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner and the activity flag are set before Runtime is told, because the component may
    // wake during that call and use its object or transform.
    raw->_go = this;
    raw->_hierarchyActive = activeInHierarchy();
    _components.push_back(std::move(c));
    ComponentsChanged();
    Runtime::Get().ComponentAttached(raw);
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
    // Compares the exact type name, so unlike GetComponent<T> it does not find a derived type by
    // the name of its base.
    for (const auto& c : _components)
        if (c->alive() && typeName == c->TypeName()) return c.get();
    return nullptr;
}

namespace {
bool Delivered(bool any, std::string_view operation, SendMessageOptions options) {
    if (!any && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(operation) + " has no receiver!");
    return any;
}
}  // namespace

bool GameObject::Deliver(std::string_view operation, const MessageArg& arg) {
    if (!activeInHierarchy()) return false;
    bool any = false;
    // By index: an operation may add components to the object.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        // Checked at each step because an earlier operation may have destroyed this component.
        // Activity is checked only once above, so if an operation switches the object off, the
        // remaining components still get the message.
        if (c->alive() && c->Call(operation, arg)) any = true;
    }
    return any;
}

bool GameObject::SendMessage(std::string_view operation, const MessageArg& arg, SendMessageOptions options) {
    return Delivered(Deliver(operation, arg), operation, options);
}

bool GameObject::SendMessageUpwards(std::string_view operation, const MessageArg& arg, SendMessageOptions options) {
    bool any = false;
    for (Transform* t = &_transform; t;) {
        Transform* up = t->parent();  // taken first: an operation may re-parent the object
        // |= evaluates its right side even when `any` is already true, so every ancestor gets the
        // message rather than only the first that takes it.
        any |= t->gameObject().Deliver(operation, arg);
        t = up;
    }
    return Delivered(any, operation, options);
}

bool GameObject::BroadcastMessage(std::string_view operation, const MessageArg& arg, SendMessageOptions options) {
    // The receivers are the active objects at the moment of sending.
    std::vector<GameObject*> targets;
    VisitTree(false, [&](const GameObject& g) {
        targets.push_back(const_cast<GameObject*>(&g));
        return true;
    });
    bool any = false;
    // Deliver checks activity again, so a target switched off or destroyed by an earlier receiver
    // gets nothing.
    for (GameObject* g : targets) any |= g->Deliver(operation, arg);
    return Delivered(any, operation, options);
}

GameObject* GameObject::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        for (GameObject* g : AllObjects())
            if (g->activeInHierarchy() && g->name == path) return g;
        return nullptr;
    }
    std::string_view rootName = path.substr(0, slash);
    // Several roots may share a name, so each is tried until the rest of the path leads to an
    // active object.
    for (GameObject* g : Runtime::Get().roots()) {
        if (g->name != rootName) continue;
        Transform* t = g->transform().Find(path.substr(slash + 1));
        // Transform::Find also returns inactive objects, so activity is checked here.
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* g : AllObjects())
        if (g->activeInHierarchy() && g->tag == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : AllObjects())
        if (g->activeInHierarchy() && g->tag == tag) out.push_back(g);
    return out;
}

GameObject* GameObject::FindAny(std::string_view name, int k, bool activeOnly) {
    for (GameObject* g : AllObjects()) {
        if (!g->alive() || g->name != name) continue;
        if (activeOnly && !g->activeInHierarchy()) continue;
        // Counts down over the matches: with k = 1 the first match lowers it to 0 and the second
        // is returned. Objects skipped by `activeOnly` do not count.
        if (k-- == 0) return g;
    }
    return nullptr;
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
    VisitTreeImpl(includeInactive, fn);
}

// False means stop and is passed up through every level, while a skipped branch gives true so that
// its siblings are still visited. An inactive object ends its branch because nothing below it can
// be active. `fn` must not add, remove or reorder children, since the lists are being walked.
bool GameObject::VisitTreeImpl(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
    if (!alive() || (!includeInactive && !activeInHierarchy())) return true;
    if (!fn(*this)) return false;
    for (Transform* c : _transform._children)
        if (!c->gameObject().VisitTreeImpl(includeInactive, fn)) return false;
    return true;
}

const std::vector<GameObject*>& AllObjects() { return Runtime::Get().objects(); }

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    // A zero or negative delay destroys at once.
    if (delay > 0)
        Runtime::Get().DestroyLater(object, delay);
    else
        Runtime::Get().DestroyObject(object);
}

void Destroy(Component* component) { Runtime::Get().DestroyComponent(component); }

void DontDestroyOnLoad(GameObject& object) { Runtime::Get().MakePersistent(object); }

// Opening and closing are tied to the scope, so the build also ends on an early return or an
// exception.
BuildScope::BuildScope() { Runtime::Get().BeginBuild(); }
BuildScope::~BuildScope() { Runtime::Get().EndBuild(); }

}  // namespace engine
