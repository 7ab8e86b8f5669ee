#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"

namespace engine {

namespace {
// Bodies (and colliders moved by their transforms) meet everything; still colliders meet only those.
constexpr int kBodyGroup = 1, kStillGroup = 2;
constexpr float kTouching = 0.01f;  // a contact point this close counts as a touch
// Room for a touch's points from the start: more than a box on a box makes (4) and its swept
// ones, so that touches landing on other entries from step to step rarely grow them.
constexpr size_t kPointsKept = 8;

btVector3 B(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion B(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion Q(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

bool Near(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
bool Near(Quaternion a, Quaternion b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) + std::fabs(a.w - b.w) < 1e-6f;
}
bool Even(Vector3 s) { return s.x == s.y && s.y == s.z; }
bool SameShape(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && Near(a.half, b.half) && std::fabs(a.radius - b.radius) < 1e-5f &&
           std::fabs(a.halfSegment - b.halfSegment) < 1e-5f && a.direction == b.direction;
}

std::unique_ptr<btCollisionShape> MakeShape(const WorldShape& w) {
    std::unique_ptr<btCollisionShape> s;
    switch (w.kind) {
        case WorldShape::Box: {
            Vector3 h{std::max(w.half.x, 1e-3f), std::max(w.half.y, 1e-3f), std::max(w.half.z, 1e-3f)};
            s = std::make_unique<btBoxShape>(B(h));
            s->setMargin(std::min(0.04f, 0.2f * std::min(h.x, std::min(h.y, h.z))));
            break;
        }
        case WorldShape::Sphere: s = std::make_unique<btSphereShape>(std::max(w.radius, 1e-3f)); break;
        case WorldShape::Capsule: {
            float r = std::max(w.radius, 1e-3f), h = 2 * w.halfSegment;
            if (w.direction == 0) s = std::make_unique<btCapsuleShapeX>(r, h);
            else if (w.direction == 2) s = std::make_unique<btCapsuleShapeZ>(r, h);
            else s = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
    }
    return s;
}

// The radius of the largest ball inside the shape (for the swept test of fast bodies).
float Inscribed(const WorldShape& w) {
    return w.kind == WorldShape::Box ? std::min(w.half.x, std::min(w.half.y, w.half.z)) : w.radius;
}

bool Listens(const GameObject& g) {
    for (const auto& c : g.components())
        if (c->alive() && dynamic_cast<CollisionListener*>(c.get())) return true;
    return false;
}

// Whether an object has a contact listener, as last found: found again once its components change.
struct Hearing {
    const GameObject* object = nullptr;
    unsigned long long version = 0;
    bool listens = false;
    bool For(const GameObject& g) {
        if (&g != object || g.componentsVersion() != version) {
            object = &g;
            version = g.componentsVersion();
            listens = Listens(g);
        }
        return listens;
    }
};

struct Part {
    Collider* collider;
    std::weak_ptr<void> life;
    WorldShape shape;
    Vector3 localPos;      // in the body's frame (bodies only)
    Quaternion localRot;
    std::unique_ptr<btCollisionShape> bt;
    Hearing hearing;       // of the collider's own object
    ShapeMark mark;        // what `shape` and the local place were last measured from
};

struct Material {
    float friction = 0.6f, bounce = 0;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average, bounceCombine = PhysicMaterialCombine::Average;
};

struct Proxy {
    Rigidbody* body = nullptr;  // null: a lone collider
    Rigidbody* rider = nullptr; // a lone trigger's body, when it rides on one
    std::weak_ptr<void> bodyLife;
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  // the shape of a body with no collider
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    bool mover = false;         // a lone collider moved by its transform: kinematic from then on
    bool kinematic = false;     // as the body was last set up
    float mass = 0;
    Vector3 lastPos;            // the transform as last read or written
    Quaternion lastRot;
    Vector3 velocityBefore;     // at the start of the step
    Material material;
    Hearing bodyHearing;        // of the body's (or the rider's) object
    const GameObject* layerObject = nullptr;  // whose layer it meets others by (see LayerOf)
    // The body's fields as last given to the simulation (SetUpBody); `set` false: give them again.
    struct Setup {
        bool set = false;
        float mass = 0, drag = 0, angularDrag = 0, dt = 0;
        bool kinematic = false, useGravity = false;
        int constraints = 0;
        CollisionDetectionMode mode = CollisionDetectionMode::Discrete;
        Vector3 gravity;
        bool operator==(const Setup&) const = default;
    } setup;
    btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    bool dynamic() const { return body && !kinematic; }
    bool AnyTrigger() const {
        return std::any_of(parts.begin(), parts.end(), [](const Part& part) { return part.collider->isTrigger; });
    }
    Part* PartAt(int index) {
        if (parts.empty()) return nullptr;
        return &parts[size_t(std::clamp(index, 0, int(parts.size()) - 1))];
    }
    // Whether anyone hears about this part's touches: its collider's object or the body's.
    bool Heard(Part& part) {
        Rigidbody* b = body ? body : rider;
        return part.hearing.For(part.collider->gameObject()) || (b && bodyHearing.For(b->gameObject()));
    }
};

Proxy* Of(const btCollisionObject* o) { return static_cast<Proxy*>(o->getUserPointer()); }
const Material& MaterialOf(const btCollisionObject* o) {
    static const Material none;
    return o && o->getUserPointer() ? Of(o)->material : none;
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const Material &ma = MaterialOf(a), &mb = MaterialOf(b);
    return PhysicMaterial::Combine(ma.friction, ma.frictionCombine, mb.friction, mb.frictionCombine);
}
btScalar CombinedBounce(const btCollisionObject* a, const btCollisionObject* b) {
    const Material &ma = MaterialOf(a), &mb = MaterialOf(b);
    return PhysicMaterial::Combine(ma.bounce, ma.bounceCombine, mb.bounce, mb.bounceCombine);
}

// The layer a proxy meets others by: its first collider's object's, else its body's.
int LayerOf(const Proxy& p) { return p.layerObject ? p.layerObject->layer : 0; }

// Pairs the broadphase let through, minus those that share a body and those of ignored layer pairs.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    unsigned ignored[32] = {};  // bit b of ignored[a]: layers a and b pass through each other
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!a->isActive() && !b->isActive()) return false;
        if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
        const Proxy *pa = Of(a), *pb = Of(b);
        // Two solids of which neither moves by the simulation meet for nothing: nothing pushes
        // them apart and their touches are not reported (see Gather).
        if (!pa->dynamic() && !pb->dynamic() && !pa->AnyTrigger() && !pb->AnyTrigger()) return false;
        Rigidbody* ba = pa->body ? pa->body : pa->rider;
        Rigidbody* bb = pb->body ? pb->body : pb->rider;
        if (ba && ba == bb) return false;
        int la = LayerOf(*pa) & 31, lb = LayerOf(*pb) & 31;
        return !(ignored[la] & (1u << lb));
    }
};

// Gives access to the contacts that fast bodies made ahead of their motion.
class World : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    const btAlignedObjectArray<btPersistentManifold*>& predictive() const { return m_predictiveManifolds; }
};

struct PairKey {
    Collider* a;
    Collider* b;
    bool operator==(const PairKey&) const = default;
};
struct PairHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<const void*>()(k.a) * 31 + std::hash<const void*>()(k.b);
    }
};

// Hands single objects out of those given back before (kept for the life of the program), so
// that a map whose entries come and go stops allocating once it has held its most. Larger
// blocks (a map's buckets) come from the heap as usual.
template <class T>
struct Recycling {
    using value_type = T;
    Recycling() = default;
    template <class U>
    Recycling(const Recycling<U>&) {}  // NOLINT: converts as allocators do
    T* allocate(size_t n) {
        void*& free = Free();
        if (n == 1 && free) {
            void* p = free;
            free = *static_cast<void**>(p);
            return static_cast<T*>(p);
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (n == 1 && sizeof(T) >= sizeof(void*) && alignof(T) <= alignof(std::max_align_t)) {
            *reinterpret_cast<void**>(p) = Free();
            Free() = p;
            return;
        }
        ::operator delete(p);
    }
    static void*& Free() {
        static void* head = nullptr;
        return head;
    }
    template <class U>
    bool operator==(const Recycling<U>&) const { return true; }
};

enum class Phase { Enter, Stay, Exit };

struct Touch {
    Collider* a;
    Collider* b;
    bool trigger;
    bool report;                      // someone listens
    bool fresh;                       // began in this step
    Vector3 velocityA, velocityB;     // before the step
    std::vector<ContactPoint> points; // as side a sees them
};

// The objects that hear about a collider's touches: its own and its body's.
template <class F>
void ForEachHearer(Collider* c, F&& f) {
    GameObject* own = &c->gameObject();
    f(*own);
    if (Rigidbody* b = c->attachedRigidbody(); b && &b->gameObject() != own) f(b->gameObject());
}

void Deliver(Collider* self, Collider* other, Phase phase, bool trigger, const Collision* collision) {
    ForEachHearer(self, [&](GameObject& g) {
        const auto& comps = g.components();
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* comp = comps[i].get();
            if (!self->alive() || !other->alive()) return;
            if (!comp->isActiveAndEnabled()) continue;
            auto* l = dynamic_cast<CollisionListener*>(comp);
            if (!l) continue;
            if (trigger) {
                if (phase == Phase::Enter) l->OnTriggerEnter(*other);
                else if (phase == Phase::Stay) l->OnTriggerStay(*other);
                else l->OnTriggerExit(*other);
            } else {
                if (phase == Phase::Enter) l->OnCollisionEnter(*collision);
                else if (phase == Phase::Stay) l->OnCollisionStay(*collision);
                else l->OnCollisionExit(*collision);
            }
        }
    });
}
}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &config};
    Vector3 gravity{0, -9.81f, 0};

    std::vector<std::unique_ptr<Proxy>> proxies;
    struct JointLink {
        ConfigurableJoint* joint;
        std::unique_ptr<btTypedConstraint> constraint;
    };
    std::vector<ConfigurableJoint*> joints;
    std::vector<Rigidbody*> bodies;  // switched on
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    bool structureDirty = false, jointsDirty = false;  // the whole grouping to be made again; the joints
    struct Change {
        Collider* collider;
        bool on;
    };
    std::vector<Change> changes;  // colliders switched on or off since the last step, in order (reused)

    // What a whole grouping (Rebuild) works with, kept with its room from one grouping to the next.
    struct Grouping {
        struct Wanted {
            Rigidbody* body;
            std::vector<Collider*> colliders;
        };
        std::vector<Wanted> wanted;  // the first `count` are this grouping's
        size_t count = 0;
        template <class K>
        using Index = std::unordered_map<K, size_t, std::hash<K>, std::equal_to<K>, Recycling<std::pair<const K, size_t>>>;
        Index<Rigidbody*> bodyIndex;
        Index<Collider*> firstCollider;
        std::vector<std::unique_ptr<Proxy>> kept;
        std::vector<bool> used;
        // The next wanted proxy: a body (or none) and its first collider (or none).
        size_t Want(Rigidbody* body, Collider* first) {
            if (count == wanted.size()) wanted.emplace_back();
            Wanted& w = wanted[count];
            w.body = body;
            w.colliders.clear();
            if (first) w.colliders.push_back(first);
            return count++;
        }
    } grouping;

    struct PairState {
        bool trigger;
        long long stamp;       // the last step it touched in
        size_t touch = 0;      // its place in `touches` in that step
        bool fresh = false;    // began in that step
    };
    // Its entries' room is given back to the next touches that begin (a touch begins and ends often).
    std::unordered_map<PairKey, PairState, PairHash, std::equal_to<PairKey>,
                       Recycling<std::pair<const PairKey, PairState>>> pairs;
    long long stamp = 0;
    // This step's touches: the first `touchCount` are in use. Entries past it are kept with
    // their point lists' room, so a step of the same touches as the last allocates nothing.
    std::vector<Touch> touches;
    size_t touchCount = 0;
    struct Event {
        size_t touch;  // its place in `touches`
        Phase phase;
    };
    std::vector<Event> events;        // this step's calls, reused
    Collision forA, forB;             // the two sides' reports, their contact lists reused

    Impl() {
        world.setGravity(B(gravity));
        world.setApplySpeculativeContactRestitution(true);
        world.getSolverInfo().m_numIterations = 6;
        // Resting bodies stay a millimetre into what they stand on instead of being pushed out to
        // touching exactly: a compound body's part whose box then only touches the other's is
        // dropped from the pair by the simulation, and the body falls for a step (still props
        // would never fall asleep).
        world.getSolverInfo().m_linearSlop = 0.001f;
        gCalculateCombinedFrictionCallback = CombinedFriction;
        gCalculateCombinedRestitutionCallback = CombinedBounce;
    }
    ~Impl() { Clear(); }

    void Clear() {
        for (auto& c : constraints) world.removeConstraint(c.get());
        constraints.clear();
        for (auto& p : proxies) world.removeCollisionObject(p->object.get());
        proxies.clear();
        joints.clear();
        bodies.clear();
        pairs.clear();
        changes.clear();
        structureDirty = jointsDirty = false;
        std::fill(std::begin(dispatcher.ignored), std::end(dispatcher.ignored), 0u);
    }

    void Add(Proxy& p) {
        p.setup.set = false;  // the world gives an added body its own gravity
        bool moving = p.body || p.mover;
        int group = moving ? kBodyGroup : kStillGroup;
        int mask = p.parts.empty() ? 0 : moving ? (kBodyGroup | kStillGroup) : kBodyGroup;  // a body with no collider meets nothing
        if (p.body) world.addRigidBody(p.rigid(), group, mask);
        else world.addCollisionObject(p.object.get(), group, mask);
    }
    void Remove(Proxy& p) {
        if (p.body) world.removeRigidBody(p.rigid());
        else world.removeCollisionObject(p.object.get());
    }

    // Sets the object's shape from its parts (after they changed).
    void BuildShape(Proxy& p) {
        bool inWorld = p.object->getBroadphaseHandle() != nullptr;  // cached pairs know the old shape
        if (inWorld) Remove(p);
        for (Part& part : p.parts) part.bt = MakeShape(part.shape);
        bool single = !p.parts.empty() && p.parts.size() == 1 && (!p.body || (Near(p.parts[0].localPos, {}) && Near(p.parts[0].localRot, {})));
        p.compound.reset();
        if (p.parts.empty()) {
            p.placeholder = std::make_unique<btSphereShape>(0.05f);
            p.object->setCollisionShape(p.placeholder.get());
        } else if (single) {
            p.object->setCollisionShape(p.parts[0].bt.get());
        } else {
            p.compound = std::make_unique<btCompoundShape>(true, int(p.parts.size()));
            for (Part& part : p.parts)
                p.compound->addChildShape(btTransform(B(part.localRot), B(part.localPos)), part.bt.get());
            p.object->setCollisionShape(p.compound.get());
        }
        p.mass = -1;  // inertia again
        p.setup.set = false;
        if (inWorld) {
            if (p.body) SetUpBody(p);
            Add(p);
        }
    }

    // Parts of a body in its frame; false when nothing changed since `p` was built.
    bool MeasureParts(Proxy& p, Vector3 pos, Quaternion rot) {
        bool changed = false;
        Quaternion inv = rot.inverse();
        for (Part& part : p.parts) {
            WorldShape w = Describe(*part.collider);
            Vector3 lp = p.body ? inv * (w.center - pos) : Vector3{};
            Quaternion lr = p.body ? inv * w.rotation : Quaternion{};
            if (!SameShape(w, part.shape) || !Near(lp, part.localPos) || !Near(lr, part.localRot)) changed = true;
            part.shape = w;
            part.localPos = lp;
            part.localRot = lr;
        }
        return changed;
    }

    std::unique_ptr<Proxy> Create(Rigidbody* body, std::vector<Collider*> colliders) {
        auto p = std::make_unique<Proxy>();
        p->body = body;
        if (body) p->bodyLife = body->lifeToken();
        for (Collider* c : colliders) p->parts.push_back(Part{c, c->lifeToken(), {}, {}, {}, nullptr, {}, {}});
        p->layerObject = !colliders.empty() ? &colliders[0]->gameObject() : body ? &body->gameObject() : nullptr;
        for (Collider* c : colliders)
            if (c->sharedMaterial) {
                const PhysicMaterial& m = *c->sharedMaterial;
                p->material = {m.dynamicFriction, m.bounciness, m.frictionCombine, m.bounceCombine};
                break;
            }
        Transform& t = body ? body->transform() : colliders.at(0)->transform();
        Vector3 pos = t.position();
        Quaternion rot = t.rotation();
        MeasureParts(*p, pos, rot);
        if (body) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr);
            auto rb = std::make_unique<btRigidBody>(info);
            rb->setWorldTransform(btTransform(B(rot), B(pos)));
            rb->setInterpolationWorldTransform(rb->getWorldTransform());
            rb->setLinearVelocity(B(body->_velocity));
            rb->setAngularVelocity(B(body->_angularVelocity));
            rb->setSleepingThresholds(0.05f, 0.05f);
            p->object = std::move(rb);
            p->kinematic = body->isKinematic;
            p->lastPos = pos;
            p->lastRot = rot;
        } else {
            // A body of no mass: the simulation's fast-body code expects bodies on both sides.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, nullptr);
            p->object = std::make_unique<btRigidBody>(info);
            const WorldShape& w = p->parts[0].shape;
            p->object->setWorldTransform(btTransform(B(w.rotation), B(w.center)));
            p->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            p->object->forceActivationState(ISLAND_SLEEPING);  // sleeping bodies against it cost nothing
            p->lastPos = w.center;
            p->lastRot = w.rotation;
        }
        p->object->setUserPointer(p.get());
        p->object->setFriction(p->material.friction);
        p->object->setRestitution(p->material.bounce);
        if (colliders.empty() || std::any_of(colliders.begin(), colliders.end(), [](Collider* c) { return c->isTrigger; }))
            p->object->setCollisionFlags(p->object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        BuildShape(*p);
        if (body) SetUpBody(*p);
        // A trigger riding on a body moves with it from the start.
        if (!body) p->rider = colliders[0]->attachedRigidbody();
        if (p->rider) MakeMover(*p, false);
        Add(*p);
        return p;
    }

    void MakeMover(Proxy& p, bool inWorld) {
        if (inWorld) Remove(p);
        p.mover = true;
        p.object->setCollisionFlags((p.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
        p.object->forceActivationState(DISABLE_DEACTIVATION);
        if (inWorld) Add(p);
    }

    // What SetUpBody gives the simulation from; while it reads the same, all of it is as given.
    Proxy::Setup SetupOf(const Proxy& p) const {
        const Rigidbody& b = *p.body;
        Proxy::Setup s;
        s.set = p.mass == (b.isKinematic ? 0 : std::max(b.mass, 1e-4f)) && p.kinematic == b.isKinematic;
        s.mass = b.mass;
        s.drag = b.drag;
        s.angularDrag = b.angularDrag;
        s.dt = Time::fixedDeltaTime();
        s.kinematic = b.isKinematic;
        s.useGravity = b.useGravity;
        s.constraints = int(b.constraints);
        s.mode = b.collisionDetectionMode;
        s.gravity = gravity;
        return s;
    }

    // Mass, flags and damping as the body's fields say.
    void SetUpBody(Proxy& p) {
        Rigidbody& b = *p.body;
        btRigidBody& rb = *p.rigid();
        float mass = b.isKinematic ? 0 : std::max(b.mass, 1e-4f);
        if (mass != p.mass || b.isKinematic != p.kinematic) {
            btVector3 inertia(0, 0, 0);
            if (mass > 0 && p.parts.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);  // as a ball of half a unit
            else if (mass > 0) rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
            rb.setMassProps(mass, inertia);
            int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
            if (b.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            rb.setCollisionFlags(flags);
            rb.forceActivationState(b.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
            rb.updateInertiaTensor();
            // A body let go by its transform starts at rest: how its transform last moved it is no push.
            if (p.kinematic && !b.isKinematic) {
                if (!b._velocityWritten) rb.setLinearVelocity(btVector3(0, 0, 0)), b._velocity = {};
                if (!b._angularWritten) rb.setAngularVelocity(btVector3(0, 0, 0)), b._angularVelocity = {};
            }
            p.mass = mass;
            p.kinematic = b.isKinematic;
        }
        rb.setGravity(b.useGravity && !b.isKinematic ? B(gravity) : btVector3(0, 0, 0));
        float dt = Time::fixedDeltaTime();
        auto damping = [dt](float drag) {
            // Per step the speed keeps 1 - drag x dt; the simulation asks for the share lost per second.
            float keep = std::clamp(1 - drag * dt, 0.f, 1.f);
            return std::clamp(1 - std::pow(keep, 1 / dt), 0.f, 1.f);
        };
        rb.setDamping(damping(b.drag), damping(b.angularDrag));
        int c = b.constraints;
        using RC = RigidbodyConstraints;
        rb.setLinearFactor(btVector3(c & RC::FreezePositionX ? 0 : 1, c & RC::FreezePositionY ? 0 : 1, c & RC::FreezePositionZ ? 0 : 1));
        rb.setAngularFactor(btVector3(c & RC::FreezeRotationX ? 0 : 1, c & RC::FreezeRotationY ? 0 : 1, c & RC::FreezeRotationZ ? 0 : 1));
        if (b.collisionDetectionMode == CollisionDetectionMode::Continuous) {
            float r = p.parts.empty() ? 0.1f : Inscribed(p.parts[0].shape);
            for (const Part& part : p.parts) r = std::min(r, Inscribed(part.shape));
            rb.setCcdMotionThreshold(std::max(r, 1e-3f) * 0.5f);
            rb.setCcdSweptSphereRadius(std::max(r, 1e-3f) * 0.9f);
        } else {
            rb.setCcdMotionThreshold(0);
        }
        p.setup = SetupOf(p);
    }

    // Brings the proxies in line with the colliders and bodies switched on now.
    void Rebuild() {
        structureDirty = false;
        changes.clear();
        jointsDirty = true;
        // The wanted grouping: each body with its solid colliders; every other collider alone.
        Grouping& g = grouping;
        g.count = 0;
        g.bodyIndex.clear();
        for (Collider* c : LiveColliders()) {
            if (!c->alive() || !c->isActiveAndEnabled()) continue;
            Rigidbody* b = c->isTrigger ? nullptr : c->attachedRigidbody();
            if (!b) {
                g.Want(nullptr, c);
                continue;
            }
            auto it = g.bodyIndex.find(b);
            if (it == g.bodyIndex.end()) {
                size_t at = g.Want(b, c);
                g.bodyIndex[b] = at;
            } else {
                g.wanted[it->second].colliders.push_back(c);
            }
        }
        // Bodies with no solid collider still move (and hold joints).
        for (Rigidbody* b : bodies)
            if (b->alive() && b->isActiveAndEnabled() && !g.bodyIndex.count(b)) {
                size_t at = g.Want(b, nullptr);
                g.bodyIndex[b] = at;
            }
        auto same = [](const Proxy& p, const Grouping::Wanted& w) {
            if (p.body != w.body || p.parts.size() != w.colliders.size()) return false;
            if (p.body && p.bodyLife.expired()) return false;
            for (size_t i = 0; i < p.parts.size(); ++i)
                if (p.parts[i].collider != w.colliders[i] || p.parts[i].life.expired()) return false;
            return true;
        };
        for (auto& c : constraints) world.removeConstraint(c.get());
        constraints.clear();
        std::vector<std::unique_ptr<Proxy>>& kept = g.kept;
        std::vector<bool>& used = g.used;
        kept.clear();
        used.assign(g.count, false);
        g.firstCollider.clear();
        for (size_t i = 0; i < g.count; ++i)
            if (!g.wanted[i].colliders.empty()) g.firstCollider[g.wanted[i].colliders[0]] = i;
        for (auto& p : proxies) {
            auto it = p->parts.empty() ? g.firstCollider.end() : g.firstCollider.find(p->parts[0].collider);
            if (p->parts.empty() && !p->bodyLife.expired()) {
                auto b = g.bodyIndex.find(p->body);
                if (b != g.bodyIndex.end() && g.wanted[b->second].colliders.empty() && !used[b->second]) {
                    used[b->second] = true;
                    kept.push_back(std::move(p));
                    continue;
                }
            }
            if (it != g.firstCollider.end() && !used[it->second] && same(*p, g.wanted[it->second])) {
                used[it->second] = true;
                kept.push_back(std::move(p));
            } else {
                Remove(*p);
            }
        }
        for (size_t i = 0; i < g.count; ++i)
            if (!used[i]) kept.push_back(Create(g.wanted[i].body, g.wanted[i].colliders));
        proxies.swap(kept);
        kept.clear();  // the proxies taken out go now
        for (auto& p : proxies)
            if (!p->body) p->rider = p->parts[0].collider->attachedRigidbody();
    }

    // The proxy of a collider alone (none of a body's parts).
    std::vector<std::unique_ptr<Proxy>>::iterator LoneProxy(const Collider* c) {
        return std::find_if(proxies.begin(), proxies.end(),
                            [c](const auto& p) { return !p->body && p->parts.size() == 1 && p->parts[0].collider == c; });
    }

    // Takes colliders alone (triggers, colliders of no body) in and out of the world one by one;
    // a change to a body's colliders asks for the whole grouping again.
    void ApplyChanges() {
        for (const Change& ch : changes) {
            Collider* c = ch.collider;
            auto lone = LoneProxy(c);
            if (!ch.on) {
                if (lone != proxies.end()) {
                    Remove(**lone);
                    proxies.erase(lone);
                    continue;
                }
                for (const auto& p : proxies)
                    for (const Part& part : p->parts)
                        if (part.collider == c) structureDirty = true;
                if (structureDirty) break;
                continue;
            }
            if (!c->alive() || !c->isActiveAndEnabled() || lone != proxies.end()) continue;
            if (!c->isTrigger && c->attachedRigidbody()) {
                structureDirty = true;
                break;
            }
            proxies.push_back(Create(nullptr, {c}));
        }
        changes.clear();
        // A trigger moved under another body since rides on that one (as a full grouping finds).
        if (!structureDirty)
            for (auto& p : proxies)
                if (!p->body) p->rider = p->parts[0].collider->attachedRigidbody();
    }

    Proxy* BodyProxy(const Rigidbody* b) {
        for (auto& p : proxies)
            if (p->body == b) return p.get();
        return nullptr;
    }

    void RebuildJoints() {
        jointsDirty = false;
        for (auto& c : constraints) world.removeConstraint(c.get());
        constraints.clear();
        for (ConfigurableJoint* j : joints) {
            if (!j->alive() || !j->isActiveAndEnabled() || !j->connectedBody()) continue;
            Proxy* a = BodyProxy(j->GetComponent<Rigidbody>());
            Proxy* b = BodyProxy(j->connectedBody());
            if (!a || !b || a == b) {
                if (!a) Log::Warning("ConfigurableJoint on '" + j->gameObject().name + "' needs a Rigidbody");
                continue;
            }
            Transform &ta = a->body->transform(), &tb = b->body->transform();
            Quaternion ra = ta.rotation(), rb = tb.rotation();
            Vector3 inA = ra.inverse() * (ta.TransformPoint(j->anchor) - ta.position());
            Vector3 inB = rb.inverse() * (tb.TransformPoint(j->connectedAnchor) - tb.position());
            auto c = std::make_unique<btGeneric6DofConstraint>(*a->rigid(), *b->rigid(), btTransform(btQuaternion::getIdentity(), B(inA)),
                                                               btTransform(B(rb.inverse() * ra), B(inB)), true);
            auto limit = [](ConfigurableJointMotion m, float l) {
                return m == ConfigurableJointMotion::Locked ? std::pair{0.f, 0.f}
                       : m == ConfigurableJointMotion::Limited ? std::pair{-l, l}
                                                               : std::pair{1.f, -1.f};  // lower above upper: free
            };
            float al = j->angularLimit * Mathf::Deg2Rad;
            auto [lx0, lx1] = limit(j->xMotion, j->linearLimit);
            auto [ly0, ly1] = limit(j->yMotion, j->linearLimit);
            auto [lz0, lz1] = limit(j->zMotion, j->linearLimit);
            auto [ax0, ax1] = limit(j->angularXMotion, al);
            auto [ay0, ay1] = limit(j->angularYMotion, al);
            auto [az0, az1] = limit(j->angularZMotion, al);
            c->setLinearLowerLimit(btVector3(lx0, ly0, lz0));
            c->setLinearUpperLimit(btVector3(lx1, ly1, lz1));
            c->setAngularLowerLimit(btVector3(ax0, ay0, az0));
            c->setAngularUpperLimit(btVector3(ax1, ay1, az1));
            world.addConstraint(c.get(), true);
            a->rigid()->activate(true);
            b->rigid()->activate(true);
            constraints.push_back(std::move(c));
        }
    }

    // Before a step: shapes, places and the fields game code wrote.
    void SyncIn(float dt) {
        if (!structureDirty && !changes.empty()) ApplyChanges();
        if (structureDirty) Rebuild();
        if (jointsDirty) RebuildJoints();
        int iterations = 1;
        for (auto& pp : proxies) {
            Proxy& p = *pp;
            if (!p.body) {
                // Measured from the same places and sizes as in the last step, it is where it was.
                Part& part = p.parts[0];
                if (part.mark.Same(*part.collider)) continue;
                WorldShape w = Describe(*part.collider);
                part.mark.Take(*part.collider);
                if (!SameShape(w, part.shape)) {
                    part.shape = w;
                    BuildShape(p);
                }
                if (!Near(w.center, p.lastPos) || !Near(w.rotation, p.lastRot)) {
                    if (!p.mover) MakeMover(p, true);
                    p.object->setWorldTransform(btTransform(B(w.rotation), B(w.center)));
                    p.lastPos = w.center;
                    p.lastRot = w.rotation;
                }
                continue;
            }
            Rigidbody& b = *p.body;
            btRigidBody& rb = *p.rigid();
            Transform& t = b.transform();
            Vector3 pos = t.position();
            Quaternion rot = t.rotation();
            // The body's transform is one of each part's parents: parts measured from the same
            // places as last time measure the same. Where the body itself is (its own place and
            // turn, as the simulation writes them back each step) does not move its parts within
            // it, unless a parent scales it unevenly; measuring them again from their world places
            // would read rounding as a change and rebuild the shape, losing its contacts for a step.
            const Transform* frame = t.parent() && !Even(t.parent()->lossyScale()) ? nullptr : &t;
            bool partsSame = std::all_of(p.parts.begin(), p.parts.end(), [frame](const Part& part) { return part.mark.Same(*part.collider, frame); });
            if (!partsSame) {
                if (MeasureParts(p, pos, rot)) BuildShape(p);
                for (Part& part : p.parts) part.mark.Take(*part.collider);
                if (b.collisionDetectionMode == CollisionDetectionMode::Continuous) p.setup.set = false;  // sized by the parts
            }
            if (b.isKinematic != p.kinematic) {
                Remove(p);
                SetUpBody(p);
                Add(p);
            } else if (p.setup != SetupOf(p)) {
                SetUpBody(p);
            }
            iterations = std::max(iterations, b.solverIterations);
            if (!Near(pos, p.lastPos) || !Near(rot, p.lastRot)) {
                rb.setWorldTransform(btTransform(B(rot), B(pos)));
                if (!b.isKinematic) rb.setInterpolationWorldTransform(rb.getWorldTransform());
                rb.activate(true);
                p.lastPos = pos;
                p.lastRot = rot;
            }
            if (b.isKinematic) continue;
            // Frozen axes stay still whatever is written.
            if (b._velocityWritten) rb.setLinearVelocity(B(b._velocity) * rb.getLinearFactor()), rb.activate(true);
            if (b._angularWritten) rb.setAngularVelocity(B(b._angularVelocity) * rb.getAngularFactor()), rb.activate(true);
            if (b._force.sqrMagnitude() > 0) rb.applyCentralForce(B(b._force)), rb.activate(true);
            if (b._torque.sqrMagnitude() > 0) rb.applyTorque(B(b._torque)), rb.activate(true);
            if (b._torqueImpulse.sqrMagnitude() > 0) rb.applyTorqueImpulse(B(b._torqueImpulse)), rb.activate(true);
            if (b._angularAcceleration.sqrMagnitude() > 0) {
                rb.setAngularVelocity(rb.getAngularVelocity() + B(b._angularAcceleration * dt));
                rb.activate(true);
            }
            if (b._wakeRequest > 0) rb.activate(true);
            if (b._wakeRequest < 0) rb.setActivationState(ISLAND_SLEEPING);
            b._velocityWritten = b._angularWritten = false;
            b._force = b._torque = b._torqueImpulse = b._angularAcceleration = {};
            b._wakeRequest = 0;
            p.velocityBefore = V(rb.getLinearVelocity());
        }
        world.getSolverInfo().m_numIterations = iterations;
    }

    // After a step: places and velocities back to the objects.
    void SyncOut() {
        for (auto& pp : proxies) {
            Proxy& p = *pp;
            if (!p.body || p.kinematic) {
                if (p.body) p.velocityBefore = {};
                continue;
            }
            Rigidbody& b = *p.body;
            btRigidBody& rb = *p.rigid();
            btVector3 w = rb.getAngularVelocity();
            if (w.length() > b.maxAngularVelocity) rb.setAngularVelocity(w * (b.maxAngularVelocity / w.length()));
            const btTransform& x = rb.getWorldTransform();
            Vector3 pos = V(x.getOrigin());
            Quaternion rot = Q(x.getRotation());
            Transform& t = b.transform();
            t.SetPosition(pos);
            t.SetRotation(rot);
            p.lastPos = t.position();
            p.lastRot = t.rotation();
            b._velocity = V(rb.getLinearVelocity());
            b._angularVelocity = V(rb.getAngularVelocity());
            b._sleeping = !rb.isActive();
        }
    }

    void Gather(const btPersistentManifold& m, bool predictive) {
        Proxy* p0 = Of(m.getBody0());
        Proxy* p1 = Of(m.getBody1());
        PairKey lastKey{nullptr, nullptr};
        PairState* last = nullptr;  // the pair of the manifold's previous point (mostly the same)
        for (int i = 0; i < m.getNumContacts(); ++i) {
            const btManifoldPoint& pt = m.getContactPoint(i);
            bool touching = pt.getAppliedImpulse() > 0 || (!predictive && pt.getDistance() <= kTouching);
            if (!touching) continue;
            Part* part0 = p0->PartAt(pt.m_index0);
            Part* part1 = p1->PartAt(pt.m_index1);
            if (!part0 || !part1) continue;
            Collider* c0 = part0->collider;
            Collider* c1 = part1->collider;
            if (!c0->alive() || !c1->alive()) continue;
            bool trigger = c0->isTrigger || c1->isTrigger;
            if (!trigger && !p0->dynamic() && !p1->dynamic()) continue;
            bool flip = c1 < c0;
            PairKey key = flip ? PairKey{c1, c0} : PairKey{c0, c1};
            bool added = false;
            if (!last || !(key == lastKey)) {
                auto found = pairs.try_emplace(key, PairState{trigger, 0});
                added = found.second;
                last = &found.first->second;  // entries stay where they are as others come
                lastKey = key;
                if (added) last->fresh = true;
            }
            PairState& state = *last;
            if (state.stamp != stamp) {
                if (!added) state.fresh = false;
                state.stamp = stamp;
                state.touch = touchCount;
                bool report = p0->Heard(*part0) || p1->Heard(*part1);
                Vector3 v0 = p0->velocityBefore, v1 = p1->velocityBefore;
                NextTouch(key.a, key.b, trigger, report, state.fresh, flip ? v1 : v0, flip ? v0 : v1);
            }
            Touch& t = touches[state.touch];
            if (!t.report || trigger) continue;
            // Side a's view: the normal points from b towards a.
            Vector3 n = V(pt.m_normalWorldOnB);
            if (flip) n = -n;
            Vector3 at = (V(pt.getPositionWorldOnA()) + V(pt.getPositionWorldOnB())) * 0.5f;
            t.points.push_back(ContactPoint{at, n, pt.getDistance(), t.a, t.b});
        }
    }

    // The next touch of this step, its points emptied (their room kept).
    Touch& NextTouch(Collider* a, Collider* b, bool trigger, bool report, bool fresh, Vector3 velocityA, Vector3 velocityB) {
        if (touchCount == touches.size()) {
            touches.emplace_back();
            touches.back().points.reserve(kPointsKept);
        }
        Touch& t = touches[touchCount++];
        t.a = a;
        t.b = b;
        t.trigger = trigger;
        t.report = report;
        t.fresh = fresh;
        t.velocityA = velocityA;
        t.velocityB = velocityB;
        t.points.clear();
        return t;
    }

    void Report() {
        ++stamp;
        touchCount = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Gather(*dispatcher.getManifoldByIndexInternal(i), false);
        const auto& predicted = world.predictive();
        for (int i = 0; i < predicted.size(); ++i) Gather(*predicted[i], true);

        events.clear();
        for (size_t i = 0; i < touchCount; ++i) {
            const Touch& t = touches[i];
            if (!t.report) continue;
            Phase phase = t.fresh ? Phase::Enter : Phase::Stay;
            events.push_back({i, phase});
        }
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->second.stamp == stamp) {
                ++it;
                continue;
            }
            Collider *a = it->first.a, *b = it->first.b;
            Vector3 va, vb;
            if (Rigidbody* body = a->attachedRigidbody()) va = body->velocity();
            if (Rigidbody* body = b->attachedRigidbody()) vb = body->velocity();
            events.push_back({touchCount, Phase::Exit});
            NextTouch(a, b, it->second.trigger, true, false, va, vb);
            it = pairs.erase(it);
        }
        // No touch is added while the calls run, so the references into `touches` hold.
        for (const Event& e : events) Dispatch(touches[e.touch], e.phase);
        events.clear();
    }

    void Dispatch(const Touch& t, Phase phase) {
        if (!t.a->alive() || !t.b->alive()) return;
        if (t.trigger) {
            Deliver(t.a, t.b, phase, true, nullptr);
            Deliver(t.b, t.a, phase, true, nullptr);
            return;
        }
        forA.collider = t.b;
        forA.rigidbody = t.b->attachedRigidbody();
        forA.relativeVelocity = t.velocityB - t.velocityA;
        forA.contacts.assign(t.points.begin(), t.points.end());
        Deliver(t.a, t.b, phase, false, &forA);
        if (!t.a->alive() || !t.b->alive()) return;
        forB.collider = t.a;
        forB.rigidbody = t.a->attachedRigidbody();
        forB.relativeVelocity = t.velocityA - t.velocityB;
        forB.contacts.clear();
        for (const ContactPoint& c : t.points) forB.contacts.push_back({c.point, -c.normal, c.separation, t.b, t.a});
        Deliver(t.b, t.a, phase, false, &forB);
    }

    void Forget(Collider* c) {
        for (auto it = pairs.begin(); it != pairs.end();)
            it = (it->first.a == c || it->first.b == c) ? pairs.erase(it) : std::next(it);
    }
};

namespace {
class PhysicsSystem : public System {
public:
    void FixedStep() override { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); }
    void Reset() override { PhysicsWorld::Get().Clear(); }
} physicsSystem;
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    static const bool registered = (Runtime::AddSystem(&physicsSystem), true);
    (void)registered;
    return world;
}

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::ColliderAdded(Collider* c) {
    _impl->changes.push_back({c, true});
}
void PhysicsWorld::ColliderRemoved(Collider* c) {
    _impl->Forget(c);
    // A collider switched on and off again before a step never was in the world; its pointer may not outlive it.
    auto& ch = _impl->changes;
    ch.erase(std::remove_if(ch.begin(), ch.end(), [c](const Impl::Change& x) { return x.on && x.collider == c; }),
             ch.end());
    ch.push_back({c, false});
}
void PhysicsWorld::BodyChanged(Rigidbody* b, bool on) {
    auto& bs = _impl->bodies;
    bs.erase(std::remove(bs.begin(), bs.end(), b), bs.end());
    if (on) bs.push_back(b);
    // Its colliders' touches end without exits when it goes.
    for (auto& p : _impl->proxies)
        if (p->body == b)
            for (Part& part : p->parts) _impl->Forget(part.collider);
    _impl->structureDirty = true;
}
void PhysicsWorld::JointChanged(ConfigurableJoint* j, bool on) {
    auto& js = _impl->joints;
    js.erase(std::remove(js.begin(), js.end(), j), js.end());
    if (on) js.push_back(j);
    _impl->jointsDirty = true;
}
void PhysicsWorld::IgnoreLayers(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    unsigned* m = _impl->dispatcher.ignored;
    if (ignore) m[a] |= 1u << b, m[b] |= 1u << a;
    else m[a] &= ~(1u << b), m[b] &= ~(1u << a);
}
bool PhysicsWorld::IgnoresLayers(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (_impl->dispatcher.ignored[a] >> b) & 1u;
}
int PhysicsWorld::objectCount() const { return int(_impl->proxies.size()); }
Vector3 PhysicsWorld::gravity() const { return _impl->gravity; }
void PhysicsWorld::SetGravity(Vector3 g) {
    _impl->gravity = g;
    _impl->world.setGravity(B(g));
    for (auto& p : _impl->proxies)
        if (p->body) {
            p->rigid()->activate(true);
            p->setup.set = false;  // the world gave every body its gravity
        }
}

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0) return;
    if (_impl->proxies.empty() && !_impl->structureDirty && _impl->changes.empty()) return;
    _impl->SyncIn(seconds);
    _impl->world.stepSimulation(seconds, 0, seconds);
    _impl->SyncOut();
    _impl->Report();
}

void PhysicsWorld::Clear() { _impl->Clear(); }

}  // namespace engine
