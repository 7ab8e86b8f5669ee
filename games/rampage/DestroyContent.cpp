/*
 * Builds the rampage scene from code: pooled effects, a grid town with buildings, props, traffic
 * and people, and the jointed monster. BuildEffects, BuildTown and BuildMonster each make their
 * own root object. BuildTown picks positions and levels and hands them to Building, Car, Person
 * and Prop, which return objects with collider, layer and game component in place; Walk then turns
 * a finished car or person into a walker. Object names are a contract, since animator controllers
 * and foot chains find joints by path, and the navigation mesh takes its obstacles by layer.
 */
#include "games/rampage/DestroyContent.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "games/common/NavigateToTarget.h"
#include "games/rampage/Collisions.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/DestructibleBuilding.h"
#include "games/rampage/FireHydrant.h"
#include "games/rampage/GiveWay.h"
#include "games/rampage/Human.h"
#include "games/rampage/PlayerAttack.h"
#include "games/rampage/PlayerGrowing.h"
#include "games/rampage/PlayerMoveDestroy.h"
#include "games/rampage/Props.h"
#include "games/rampage/Vehicle.h"
#include "games/rampage/VehicleDamageEffect.h"
#include "games/rampage/WalkAnimation.h"
#include "games/rampage/WheelRotation.h"
#include "shell/Loader.h"

using namespace engine;

namespace DestroySpace::Content {

namespace {


// Position and scale are in the parent's space, so a shape hung below another shape is stretched
// by it. Building allows for that with its windows and roof; elsewhere the parts hang below
// unscaled objects.
MeshRenderer& Shape(const char* name, PrimitiveType shape, Transform& parent, Vector3 at, Vector3 scale, Color color) {
    return CreatePrimitive(name, shape, &parent, at, scale, color);
}

// A particle effect template: `burst` at once, or a steady flow when `loop`.
GameObject& Particles(const char* name, Color color, int burst, bool loop, float speed, float size, float life,
                      float rate = 0) {
    // A one-shot passes a burst and leaves the rate at 0; a flow passes a burst of 0 and a rate. A
    // flow settles near rate times life, so water at 40 a second living 1.2 seconds is about 48
    // particles at a time.
    GameObject& g = GameObject::Create(name);
    auto& p = g.AddComponent<ParticleSystem>();
    p.startColor = color;
    p.burst = burst;
    p.loop = loop;
    p.duration = loop ? 1 : 0.2f;
    p.emissionRate = rate;
    p.startSpeed = speed;
    p.startSize = size;
    p.startLifetime = life;
    return g;
}

// The "x 5" pop-up of the coin reward: a coin and its count.
GameObject& CoinPopup() {
    GameObject& g = GameObject::Create("AddCoin");
    auto& box = g.AddComponent<ui::Panel>();
    box.sizeDelta = {220, 100};
    box.color = Color::Hex(0xFFF8E7, 0.9f);
    // Panel and coin ignore the pointer, so they block no touches meant for what lies below the
    // pop-up.
    box.raycastTarget = false;
    auto& coin = ui::Create<ui::Image>("Coin", g.transform());
    coin.Place({0, 0.5f}, {50, 0}, {80, 80});
    coin.sprite = "Circle";
    coin.color = Color::Hex(0xFFC300);
    coin.raycastTarget = false;
    // The label is a child of the coin, so its place counts from the coin and it moves along with
    // it. It reads "x 0" until a count is written into it.
    auto& text = ui::Create<ui::Label>("Text", coin.transform());
    text.Place({0.5f, 0.5f}, {110, 0}, {140, 90});
    text.text = "x 0";
    text.fontSize = 56;
    text.bold = true;
    text.color = Color::Hex(0xE08E00);
    return g;
}

}  // namespace

// The resource paths and template names are lookup keys, so this has to run before the first
// lookup, and a name changed here must change wherever it is asked for.
void BuildEffects() {
    auto debris = std::make_shared<Material>();
    debris->color = Color::Hex(0x3A3A3A);
    Resources::Add("Materials/Effects/Debris_Material", debris);
    auto blast = std::make_shared<Material>();
    // The f makes this a float division, about 0.745; 190 / 255 in whole numbers would be 0 and
    // turn the orange into red.
    blast->color = {1, 190 / 255.f, 0, 1};
    Resources::Add("Materials/Effects/AreaDamageDebug_Material", blast);
    auto physic = std::make_shared<PhysicMaterial>();
    physic->dynamicFriction = physic->staticFriction = 0.8f;
    physic->bounciness = 0.1f;
    Resources::Add("PhysicMaterials/ObjectPhysics_Material", physic);

    // The object and its pool carry the same Loader name. Templates are handed over as functions
    // that build an object, not as finished objects.
    auto& pool = GameObject::Create(Loader::EffectPool).AddComponent<SpawnPool>();
    pool.poolName = Loader::EffectPool;
    pool.AddTemplate("Ricochet_Prefab", [] () -> GameObject& { return Particles("Ricochet", Color::Hex(0xFFF3B0), 14, false, 5, 0.25f, 0.4f); });
    pool.AddTemplate("Ricochet2_Prefab", [] () -> GameObject& { return Particles("Ricochet2", Color::Hex(0xC9B79C), 18, false, 6, 0.5f, 0.6f); });
    pool.AddTemplate("ExplosionDeluxe_Prefab", [] () -> GameObject& { return Particles("ExplosionDeluxe", Color::Hex(0xFF8C1A), 70, false, 9, 1.2f, 0.9f); });
    pool.AddTemplate("ExplosionSmall_Prefab", [] () -> GameObject& { return Particles("ExplosionSmall", Color::Hex(0xFFB347), 16, false, 5, 0.9f, 0.6f); });
    // This flow brings its own sound: the source sits on the template and plays on awake, so the
    // spawning code has no sound to start.
    pool.AddTemplate("Water_Prefab", [] () -> GameObject& {
        GameObject& water = Particles("Water", Color::Hex(0x4FC3F7), 0, true, 4, 0.35f, 1.2f, 40);
        auto& splash = water.AddComponent<AudioSource>();
        splash.clip = Loader::LoadAudio("Splash");
        splash.playOnAwake = true;
        return water;
    });
    pool.AddTemplate("VehicleSmoke_Prefab", [] () -> GameObject& { return Particles("VehicleSmoke", Color::Hex(0x8A8A8A), 0, true, 1.5f, 0.7f, 1.5f, 15); });
    pool.AddTemplate("VehicleFire_Prefab", [] () -> GameObject& { return Particles("VehicleFire", Color::Hex(0xFF5722), 0, true, 2, 0.6f, 0.8f, 30); });
    pool.AddTemplate("BuildingDestructionEmitter_Prefab", [] () -> GameObject& {
        return Particles("BuildingDestructionEmitter", Color::Hex(0xBFA88A), 0, true, 4, 2.2f, 1.6f, 50);
    });
    pool.AddTemplate("AddCoin", [] () -> GameObject& { return CoinPopup(); });
}

// ---- The town -----------------------------------------------------------------

namespace {

// Building draws an index from 0 to 7 and Person takes its number % 8, both with the 8 written
// out, so a change of length must be carried there.
constexpr Color kBuildingColors[] = {Color::Hex(0xFF8A80), Color::Hex(0xFFD180), Color::Hex(0x80D8FF),
                                     Color::Hex(0xB9F6CA), Color::Hex(0xEA80FC), Color::Hex(0xFFFF8D),
                                     Color::Hex(0xFFAB91), Color::Hex(0x84FFFF)};
// Colours and model names are read with the same index: model 0 is a red Taxi, model 2 a yellow
// Buggy. Car wraps its number with a literal 5, which has to match both lengths.
constexpr Color kCarColors[] = {Color::Hex(0xE53935), Color::Hex(0x1E88E5), Color::Hex(0xFDD835),
                                Color::Hex(0x43A047), Color::Hex(0x8E24AA)};
const char* const kCarModels[] = {"Taxi", "Van", "Buggy", "Jeep", "Mini"};

// Builds the navigation mesh of the town at its start, with a coarse grid that suits
// a town of this size, and leaves the default settings for other scenes.
class TownNavigation : public Component {
    ENGINE_TYPE(TownNavigation)
public:
    // Waiting for Start matters: BuildTown adds this component first, while the town is still an
    // empty object, and the ground and buildings come after.
    void Start() override {
        NavMeshBuildSettings s;
        s.cellSize = 1;
        s.cellHeight = 0.2f;
        s.agentRadius = 0.8f;
        // The shift turns the layer number into a mask with one bit. Props, cars and people are
        // put on other layers, so they are no obstacles to the mesh and can be knocked about
        // without a rebuild.
        s.obstacleLayers = 1 << Layers::Of(Layers::Buildings);
        NavMesh::Build(s);
        NavMesh::settings = NavMeshBuildSettings{};
    }
};

// Speaker and listener share one object, and the listener keeps a plain pointer to the speaker.
// Collisions can tell a null pointer but not one to a removed speaker, so the two must live
// equally long.
Collisions& CrashSound(GameObject& g, const char* clip) {
    auto& speaker = g.AddComponent<AudioSource>();
    speaker.clip = Loader::LoadAudio(clip);
    auto& c = g.AddComponent<Collisions>();
    c.crash = &speaker;
    return c;
}

}  // namespace

GameObject& Building(Transform* parent, Vector3 at, int level, float width, float depth) {
    // A level outside 1 to 10 is pulled to the nearer end first, so name, height, health and score
    // agree. Level 4 gives a height of 15.8 plus up to 2, 100 health and 40 points.
    level = std::clamp(level, 1, 10);
    float height = 3 + 3.2f * float(level) + Random::Range(0.f, 2.f);
    GameObject& b = GameObject::Create("Building_L" + std::to_string(level), parent);
    // The origin is the middle of the box, so half the height is added to put the foot on the
    // given y.
    b.transform().localPosition = {at.x, at.y + height / 2, at.z};
    Color color = kBuildingColors[Random::Range(0, 8)];
    // The visible child first: the building shakes and sinks by it.
    Transform& walls = Shape("Walls", PrimitiveType::Box, b.transform(), {}, {width, height, depth}, color).transform();
    // The collider sits on the unscaled root in real units, so it stays put when the Walls child
    // below it is moved.
    auto& box = b.AddComponent<BoxCollider>();
    box.size = {width, height, depth};
    // Windows on the front and back (in the walls' unit space), a roof on top.
    int floors = std::max(1, int(height / 3.2f));
    // A height of 15.8 gives 4 floors, with bands at 1.8, 5, 8.2 and 11.4 above the foot. Dividing
    // by the height undoes the stretch of the walls, so a band is 1.2 tall. The 0.8 and 1.02 stay
    // fractions: 80% of the width, and 2% deeper than the walls so that the band shows on both
    // faces.
    for (int f = 0; f < floors; ++f) {
        float y = -height / 2 + 1.8f + 3.2f * float(f);
        if (y > height / 2 - 0.8f) break;
        Shape("Windows", PrimitiveType::Box, walls,
              {0, y / height, 0}, {0.8f, 1.2f / height, 1.02f}, Color::Hex(0x5D8AA8));
    }
    // In unit space 0.5 is the top face. The slab is 0.6 thick, half of it sunk into the walls,
    // and juts out by 3% on each side.
    Shape("Roof", PrimitiveType::Box, walls, {0, 0.5f, 0},
          {1.06f, 0.6f / height, 1.06f}, Color::Hex(0x6D4C41));
    auto& d = b.AddComponent<DestructibleBuilding>();
    d.destructible = "Building";
    d.destructibleData.type = "Building";
    d.destructibleData.level = level;
    d.destructibleData.health = 25.f * float(level);
    d.destructibleData.score = 10 * level;
    d.destructibleData.ExplosionClip = Loader::LoadAudio("SmallBoom");
    d.destructibleData.CollisionClip = Loader::LoadAudio("Thud");
    // Set on the root because the collider is there; this is the layer TownNavigation takes as an
    // obstacle.
    b.layer = Layers::Of(Layers::Buildings);
    return b;
}

GameObject& Car(Transform* parent, Vector3 at, float yaw, int model) {
    // % keeps the sign in C++, so the second step brings negative numbers into range: -1 stays -1,
    // becomes 4 with the 5 added, and remains 4. Large numbers wrap too, so callers can pass a
    // running count.
    model = ((model % 5) + 5) % 5;
    GameObject& car = GameObject::Create(std::string("Car_") + kCarModels[model], parent);
    car.layer = Layers::Of(Layers::Vehicles);
    // The body is 1 high and centred here, so its underside clears the ground by 0.25; the wheel
    // centres, 0.45 lower than this point, come to 0.3 above the ground.
    car.transform().localPosition = {at.x, at.y + 0.75f, at.z};
    car.transform().SetLocalEulerAngles({0, yaw, 0});
    Color color = kCarColors[model];
    // The body is the car's own box; its parts hang below it.
    auto& box = car.AddComponent<BoxCollider>();
    box.size = {2, 1, 4};
    Transform& looks = car.transform();
    Shape("Body", PrimitiveType::Box, looks, {0, 0, 0}, {2, 1, 4}, color);
    Shape("Cabin", PrimitiveType::Box, looks, {0, 0.8f, -0.3f}, {1.8f, 0.7f, 2}, Color::Hex(0xB3E5FC));
    // Each wheel hangs on a mount whose z axis is the axle; the wheel turns about it with the car's heading.
    for (int i = 0; i < 4; ++i) {
        // Odd i is the right side and i below 2 the front, so 0 to 3 run front left, front right,
        // rear left, rear right.
        float x = i % 2 ? 1.05f : -1.05f, z = i < 2 ? 1.3f : -1.3f;
        Transform& mount = GameObject::Create("WheelMount", &looks).transform();
        mount.localPosition = {x, -0.45f, z};
        mount.SetLocalEulerAngles({0, 90, 0});
        GameObject& wheel = GameObject::Create("Wheel", &mount);
        wheel.AddComponent<WheelRotation>().target = &looks;
        // A cylinder stands along y, so a quarter turn about x lays it along the axle. The turn is
        // on the tyre and not on the wheel, which leaves the wheel's own rotation free for
        // WheelRotation.
        Shape("Tyre", PrimitiveType::Cylinder, wheel.transform(), {}, {0.7f, 0.15f, 0.7f}, Color::Hex(0x212121))
            .transform()
            .SetLocalEulerAngles({90, 0, 0});
        // After the mount's 90 degrees its z points to the car's right, so +0.16 is outward on the
        // right wheels and -0.16 on the left ones. The oblong hub also makes the turning visible.
        Shape("Hub", PrimitiveType::Box, wheel.transform(), {0, 0, x > 0 ? 0.16f : -0.16f}, {0.5f, 0.12f, 0.02f},
              Color::Hex(0xECEFF1));
    }
    // An empty marker just above the front of the body, named after the model, such as TaxiSmoke.
    // Vehicle gets the same model name below; keep the two in step.
    GameObject& smoke = GameObject::Create(std::string(kCarModels[model]) + "Smoke", &car.transform());
    smoke.transform().localPosition = {0, 0.6f, 1.6f};
    // Layers are set object by object, so this comes after the parts are built. FireAudio is added
    // later and keeps its own layer, which does no harm as it has no shape or collider.
    for (Transform* t : car.GetComponentsInChildren<Transform>(true)) t->gameObject().layer = car.layer;
    auto& body = car.AddComponent<Rigidbody>();
    body.mass = 2;
    body.useGravity = false;
    // While kinematic, the car stays where code puts it and contacts do not push it.
    body.isKinematic = true;
    // The looping fire gets a child of its own, because CrashSound puts another AudioSource on the
    // car itself and a source holds one clip.
    auto& fire = GameObject::Create("FireAudio", &car.transform()).AddComponent<AudioSource>();
    fire.clip = Loader::LoadAudio("Fire");
    fire.loop = true;
    auto& v = car.AddComponent<Vehicle>();
    v.modelName = kCarModels[model];
    v.score = 20;
    v.health = 100;
    v.lifeTime = 8;
    v.fireAudio = &fire;
    v.ExplosionClip = Loader::LoadAudio("Boom");
    v.HitClip = Loader::LoadAudio("CarHit");
    auto& effect = car.AddComponent<VehicleDamageEffect>();
    effect.vehicle = &v;
    CrashSound(car, "Crash");
    return car;
}

namespace {

// The people's animator: standing, walking and running by the agent's "Speed";
// knocked down ("Dead") they fall on their back; thrown, they fling out arms and legs.
std::shared_ptr<const AnimatorController> PersonController() {
    // Built on the first call and handed out again on later ones. It is const because the people
    // share it, and a change would show on all of them.
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->Float("Speed").Bool("Dead");
        using P = AnimatedProperty;
        // Arm and leg of one side move against each other, and first and last keys agree, so the
        // loop has no jump. The paths start below the object with the Animator and must match the
        // names given in Person.
        auto swing = [](float legs, float arms) {
            AnimationClip clip;
            clip.Add("Body/LeftLeg", P::RotationX, AnimationCurve{{0, -legs}, {0.5f, legs}, {1, -legs}});
            clip.Add("Body/RightLeg", P::RotationX, AnimationCurve{{0, legs}, {0.5f, -legs}, {1, legs}});
            clip.Add("Body/LeftArm", P::RotationX, AnimationCurve{{0, arms}, {0.5f, -arms}, {1, arms}});
            clip.Add("Body/RightArm", P::RotationX, AnimationCurve{{0, -arms}, {0.5f, arms}, {1, -arms}});
            return clip;
        };
        AnimationClip idle;
        idle.Add("Body/LeftArm", P::RotationZ, AnimationCurve{{0, -4}, {0.5f, -8}, {1, -4}});
        idle.Add("Body/RightArm", P::RotationZ, AnimationCurve{{0, 4}, {0.5f, 8}, {1, 4}});
        c->State("Idle", "", 2).Loop().Motion(idle);
        c->State("Walk", "", 0.9f).Loop().Motion(swing(28, 22));
        AnimationClip run = swing(50, 60);
        // The head bobs twice a cycle, once for each step. The keys are written as offsets from
        // rest, so 0 stands for the head's own height of 1.48.
        run.Add("Body/Head", P::PositionY, AnimationCurve{{0, 0}, {0.25f, 0.04f}, {0.5f, 0}, {0.75f, 0.04f}, {1, 0}});
        c->State("Run", "", 0.5f).Loop().Motion(run);
        AnimationClip down;
        down.Add("Body", P::RotationX, AnimationCurve{{0, 0}, {1, -88}});
        down.Add("Body", P::PositionY, AnimationCurve{{0, 0}, {1, 0.2f}});
        c->State("Down", "", 0.5f).Motion(down);
        AnimationClip thrown;
        thrown.Add("Body/LeftArm", P::RotationZ, AnimationCurve::Constant(-150));
        thrown.Add("Body/RightArm", P::RotationZ, AnimationCurve::Constant(150));
        thrown.Add("Body/LeftLeg", P::RotationZ, AnimationCurve::Constant(-30));
        thrown.Add("Body/RightLeg", P::RotationZ, AnimationCurve::Constant(30));
        // No transition here leads into Thrown, so it has to be started by name. None leads out of
        // Thrown except to Down, and none leads out of Down.
        c->State("Thrown", "", 0.2f).Motion(thrown);
        // The thresholds overlap so that a speed near one of them does not flicker between two
        // states: walking starts above 0.2 and ends below 0.1, running starts above 2.5 and ends
        // below 2.2. BuildTown's walkers at 1.6 stay in Walk; its joggers at 3.2 reach Run.
        c->Transition("Idle", "Walk").Greater("Speed", 0.2f).Duration(0.2f);
        c->Transition("Walk", "Idle").Less("Speed", 0.1f).Duration(0.2f);
        c->Transition("Walk", "Run").Greater("Speed", 2.5f).Duration(0.15f);
        c->Transition("Run", "Walk").Less("Speed", 2.2f).Duration(0.15f);
        c->AnyState("Down").When("Dead").Duration(0.1f);
        return c;
    }();
    return shared;
}

}  // namespace

GameObject& Person(Transform* parent, Vector3 at, int look) {
    GameObject& p = GameObject::Create("Person", parent);
    p.layer = Layers::Of(Layers::Human);
    p.transform().localPosition = at;
    // look must not be negative: unlike Car, this takes the plain remainder, and -1 % 8 is -1,
    // which lies before the array.
    Color shirt = kBuildingColors[look % 8];
    Color skin = Color::Hex(0xFFCC99);
    // Everything hangs on "Body", so a fall turns the person about its feet.
    Transform& body = GameObject::Create("Body", &p.transform()).transform();
    for (float x : {-0.1f, 0.1f}) {
        // The joint is at the hip, 0.72 up, and the leg hangs from it to the ground, so turning
        // the joint swings the leg from its top. The arms hang from 1.22 in the same way.
        Transform& leg = GameObject::Create(x < 0 ? "LeftLeg" : "RightLeg", &body).transform();
        leg.localPosition = {x, 0.72f, 0};
        Shape("Leg", PrimitiveType::Capsule, leg, {0, -0.36f, 0}, {0.17f, 0.36f, 0.17f}, Color::Hex(0x3949AB));
    }
    Shape("Shirt", PrimitiveType::Capsule, body, {0, 1.0f, 0}, {0.44f, 0.3f, 0.32f}, shirt);
    for (float x : {-0.27f, 0.27f}) {
        Transform& arm = GameObject::Create(x < 0 ? "LeftArm" : "RightArm", &body).transform();
        arm.localPosition = {x, 1.22f, 0};
        Shape("Sleeve", PrimitiveType::Capsule, arm, {0, -0.24f, 0}, {0.13f, 0.26f, 0.13f}, shirt);
        Shape("Hand", PrimitiveType::Sphere, arm, {0, -0.5f, 0}, {0.12f, 0.12f, 0.12f}, skin);
    }
    Shape("Head", PrimitiveType::Sphere, body, {0, 1.48f, 0}, {0.34f, 0.34f, 0.34f}, skin);
    for (Transform* t : p.GetComponentsInChildren<Transform>(true)) t->gameObject().layer = p.layer;
    auto& capsule = p.AddComponent<CapsuleCollider>();
    // Centre 0.8 and height 1.6 put the lower end at 0, to match an origin at the feet.
    capsule.center = {0, 0.8f, 0};
    capsule.radius = 0.3f;
    capsule.height = 1.6f;
    auto& rigid = p.AddComponent<Rigidbody>();
    // Kinematic, so that physics does not work against the navigation agent that Walk adds.
    rigid.isKinematic = true;
    rigid.useGravity = false;
    rigid.mass = 0.5f;
    auto& animator = p.AddComponent<Animator>();
    animator.controller = PersonController();
    p.AddComponent<WalkAnimation>();
    // Human gets a plain pointer to the component on the same object, so the Animator has to be
    // added first.
    p.AddComponent<Human>().animator = &animator;
    return p;
}

GameObject& Prop(Transform* parent, Vector3 at, int kind) {
    GameObject& g = GameObject::Create("Prop", parent);
    g.layer = Layers::Of(Layers::Props);
    g.transform().localPosition = at;
    // Each branch sets this, and the default one turns any other number into a bin, so the lines
    // after the switch can use it without a test.
    Props* props = nullptr;
    auto& body = g.AddComponent<Rigidbody>();
    body.mass = 1;
    switch (kind) {
        case 0: {  // a tree that falls apart into trunk and crown
            g.name = "Tree";
            Shape("Trunk", PrimitiveType::Cylinder, g.transform(), {0, 1.2f, 0}, {0.4f, 1.2f, 0.4f}, Color::Hex(0x8D6E63));
            Shape("Crown", PrimitiveType::Sphere, g.transform(), {0, 3, 0}, {2.2f, 2.2f, 2.2f}, Color::Hex(0x66BB6A));
            // The box is trunk-wide, not as wide as the crown's 2.2, so things can pass under the
            // edge of the tree. It runs from the ground to 3, the middle of the crown.
            auto& box = g.AddComponent<BoxCollider>();
            box.center = {0, 1.5f, 0};
            box.size = {0.8f, 3, 0.8f};
            props = &g.AddComponent<Props>();
            props->IsDetachChild = true;
            props->Type = "Tree";
            break;
        }
        case 1: {
            g.name = "Lamp";
            Shape("Pole", PrimitiveType::Cylinder, g.transform(), {0, 1.5f, 0}, {0.2f, 1.5f, 0.2f}, Color::Hex(0x455A64));
            Shape("Light", PrimitiveType::Sphere, g.transform(), {0, 3.1f, 0}, {0.6f, 0.6f, 0.6f}, Color::Hex(0xFFF59D));
            auto& box = g.AddComponent<BoxCollider>();
            box.center = {0, 1.6f, 0};
            box.size = {0.4f, 3.2f, 0.4f};
            props = &g.AddComponent<Props>();
            props->Type = "Lamp";
            break;
        }
        case 2: {
            g.name = "Bench";
            Shape("Seat", PrimitiveType::Box, g.transform(), {0, 0.45f, 0}, {1.8f, 0.15f, 0.6f}, Color::Hex(0xA1887F));
            Shape("Back", PrimitiveType::Box, g.transform(), {0, 0.8f, -0.25f}, {1.8f, 0.5f, 0.1f}, Color::Hex(0xA1887F));
            auto& box = g.AddComponent<BoxCollider>();
            box.center = {0, 0.55f, 0};
            box.size = {1.8f, 1.1f, 0.6f};
            props = &g.AddComponent<Props>();
            props->Type = "Bench";
            props->IsDetachChild = true;
            break;
        }
        case 3: {
            g.name = "Hydrant";
            Shape("Barrel", PrimitiveType::Cylinder, g.transform(), {0, 0.4f, 0}, {0.4f, 0.4f, 0.4f}, Color::Hex(0xE53935));
            Shape("Cap", PrimitiveType::Sphere, g.transform(), {0, 0.85f, 0}, {0.35f, 0.3f, 0.35f}, Color::Hex(0xFFCA28));
            auto& box = g.AddComponent<BoxCollider>();
            box.center = {0, 0.5f, 0};
            box.size = {0.45f, 1, 0.45f};
            // Held through the Props pointer like the others, so the sound and score set after the
            // switch reach the hydrant as well.
            props = &g.AddComponent<FireHydrant>();
            props->Type = "Hydrant";
            break;
        }
        case 4: {
            g.name = "Mailbox";
            Shape("Box", PrimitiveType::Box, g.transform(), {0, 0.7f, 0}, {0.6f, 0.8f, 0.5f}, Color::Hex(0x1E88E5));
            Shape("Post", PrimitiveType::Box, g.transform(), {0, 0.15f, 0}, {0.15f, 0.3f, 0.15f}, Color::Hex(0x37474F));
            auto& box = g.AddComponent<BoxCollider>();
            box.center = {0, 0.55f, 0};
            box.size = {0.6f, 1.1f, 0.5f};
            props = &g.AddComponent<Props>();
            props->Type = "Mailbox";
            break;
        }
        default: {
            g.name = "Bin";
            Shape("Can", PrimitiveType::Cylinder, g.transform(), {0, 0.5f, 0}, {0.6f, 0.5f, 0.6f}, Color::Hex(0x43A047));
            auto& box = g.AddComponent<BoxCollider>();
            box.center = {0, 0.5f, 0};
            box.size = {0.6f, 1, 0.6f};
            props = &g.AddComponent<Props>();
            props->Type = "Bin";
            break;
        }
    }
    props->CollisionSound = Loader::LoadAudio("PropHit");
    props->Score = 5;
    // Direct children are enough, because the shapes hang right below the prop; a part nested
    // deeper would keep its own layer.
    for (Transform* t : g.transform().children()) t->gameObject().layer = g.layer;
    return g;
}

void Walk(GameObject& who, float speed, const std::vector<GameObject*>& targets) {
    // Call this once for a finished car or person, as it adds three components each time. The
    // targets are existing scene objects, and the same one may be listed twice.
    auto& agent = who.AddComponent<NavMeshAgent>();
    agent.speed = speed;
    agent.stoppingDistance = 0.5f;
    auto& nav = who.AddComponent<NavigateToTarget>();
    for (GameObject* t : targets) nav.targets.push_back(t);
    who.AddComponent<GiveWay>();
}

GameObject& BuildTown() {
    GameObject& town = GameObject::Create("Town");
    town.AddComponent<TownNavigation>();
    Transform& root = town.transform();

    // Block and street repeat every kPitch, and one more street closes the last row, hence the
    // extra kStreet.
    const float size = kBlocks * kPitch + kStreet;
    GameObject& ground = GameObject::Create("Ground", &root);
    // One unit thick and centred at -0.5, so the top is at y = 0, the height the rest of the town
    // builds on. The extra 40 leaves a rim of 20 on each side.
    ground.transform().localPosition = {0, -0.5f, 0};
    auto& floor = ground.AddComponent<BoxCollider>();
    floor.size = {size + 40, 1, size + 40};
    ground.AddComponent<NavMeshWalkable>();
    Shape("Grass", PrimitiveType::Box, ground.transform(), {0, 0, 0}, {size + 40, 1, size + 40}, Color::Hex(0x9CCC65));
    // Streets between the blocks, both ways.
    GameObject& streets = GameObject::Create("Streets", &root);
    // The test is <= because a row of n blocks has n + 1 streets. The two directions differ
    // slightly in height, 0.01 against 0.012, as equal surfaces would flicker where they cross.
    for (int i = 0; i <= kBlocks; ++i) {
        float c = -kHalfTown + float(i) * kPitch;
        Shape("StreetX", PrimitiveType::Box, streets.transform(), {0, 0.01f, c}, {size, 0.02f, kStreet}, Color::Hex(0x78909C));
        Shape("StreetZ", PrimitiveType::Box, streets.transform(), {c, 0.012f, 0}, {kStreet, 0.02f, size}, Color::Hex(0x78909C));
    }

    GameObject& buildings = GameObject::Create("Buildings", &root);
    GameObject& props = GameObject::Create("Props", &root);
    GameObject& things = GameObject::Create("StreetThings", &root);
    GameObject& traffic = GameObject::Create("Traffic", &root);
    GameObject& people = GameObject::Create("People", &root);
    GameObject& waypoints = GameObject::Create("Waypoints", &root);

    // Crossings as the walkers' destinations.
    std::vector<GameObject*> points;
    // Both loops include their end, so there are (kBlocks + 1) squared crossings. The random picks
    // below need this list to be filled first.
    for (int i = 0; i <= kBlocks; i += 1)
        for (int j = 0; j <= kBlocks; j += 1) {
            GameObject& w = GameObject::Create("Waypoint", &waypoints.transform());
            w.transform().localPosition = {-kHalfTown + float(i) * kPitch, 0, -kHalfTown + float(j) * kPitch};
            points.push_back(&w);
        }

    // With an odd kBlocks this is the centre index: 5 would give 2, with two blocks on either
    // side.
    const int middle = kBlocks / 2;
    for (int bx = 0; bx < kBlocks; ++bx)
        for (int bz = 0; bz < kBlocks; ++bz) {
            // The half street taken off at the end is put back two lines on. The result is half a
            // street plus half a block past the street's line, because a street is centred on its
            // line.
            float cx = -kHalfTown + kStreet / 2 + kBlock / 2 + float(bx) * kPitch - kStreet / 2;
            float cz = -kHalfTown + kStreet / 2 + kBlock / 2 + float(bz) * kPitch - kStreet / 2;
            cx += kStreet / 2;
            cz += kStreet / 2;
            // The larger of the two distances counts, so rings are square: a block 1 across and 2
            // along from the middle is in ring 2.
            int ring = std::max(std::abs(bx - middle), std::abs(bz - middle));
            // Props line every block's edge.
            for (int k = 0; k < 4; ++k) {
                // Even steps from 3 inside one corner to 3 inside the other: k = 0 gives -kBlock /
                // 2 + 3 and k = 3 gives kBlock / 2 - 3. The kind moves on by one from a block to
                // the next in a row, so the rows do not look alike.
                float along = -kBlock / 2 + 3 + float(k) * (kBlock - 6) / 3;
                Prop(&props.transform(), {cx + along, 0, cz - kBlock / 2 - 1}, (bx + bz + k) % 6);
            }
            if (bx == middle && bz == middle) {
                // The plaza where the monster starts: only small things to wreck.
                for (int k = 0; k < 6; ++k) Prop(&props.transform(), {cx - 7.5f + 3 * float(k), 0, cz + 6}, k % 6);
                StreetThing(&things.transform(), {cx - 8, 0, cz + 9.5f}, 3);
                StreetThing(&things.transform(), {cx + 8, 0, cz + 9.5f}, 0);
                // Leaves before the street thing and the buildings, so the start stays open; the
                // plaza's edge props are in place by now.
                continue;
            }
            // A street thing in front of every other block, between its edge and its buildings.
            if ((bx + bz) % 2 == 0)
                StreetThing(&things.transform(), {cx + 7.f * float((bx + 2 * bz) % 3 - 1), 0, cz - 8}, (bx + 3 * bz) / 2);
            // Three buildings a block: bigger and sturdier further out; the outer ring's
            // corner blocks each end in a level-10 tower.
            bool corner = std::abs(bx - middle) == middle && std::abs(bz - middle) == middle;
            for (int k = 0; k < 3; ++k) {
                // Range leaves out its upper whole number, so it adds -1, 0 or 1. Ring 1 gives 0
                // to 2, which the clamp makes 1 or 2, and 1 to 3 for the third building; ring 2
                // gives 2 to 4, and 3 to 5 for the third.
                int level = std::clamp(ring * 2 - 1 + Random::Range(-1, 2) + (k == 2 ? 1 : 0), 1, 10);
                if (corner && k == 2) level = 10;
                // Level 4 is 7 wide and 9 deep. From level 5 on the width stays at 7.5, as
                // buildings stand side by side along x, while the depth grows on to 12 at level
                // 10.
                float w = 5 + 0.5f * float(level);
                float x = cx - kBlock / 2 + 4 + float(k) * (kBlock - 8) / 2;
                Building(&buildings.transform(), {x, 0, cz + 2}, level, std::min(w, 7.5f), std::min(w + 2, 16.f));
            }
        }
    // A few props just ahead of the monster, so the first steps pay.
    for (int k = 0; k < 4; ++k) Prop(&props.transform(), {-3 + 2.f * float(k), 0, 6 + float(k % 2)}, k == 0 ? 0 : k);

    // Parked cars along the streets and walkers, people and cars, between the crossings.
    auto walk = [&](GameObject& who, float speed) {
        std::vector<GameObject*> targets;
        // Picks may repeat, so a walker can have fewer than five different destinations.
        for (int k = 0; k < 5; ++k) targets.push_back(points[size_t(Random::Range(0, int(points.size())))]);
        Walk(who, speed, targets);
        // Walk has just added the component, so the pointer needs no test. A different interval
        // for each walker keeps them from testing in step.
        who.GetComponent<NavigateToTarget>()->testInterval = Random::Range(0.5f, 2.f);
    };
    for (int i = 0; i < 40; ++i) {
        // The + 1 takes in the last street, since the upper end is left out.
        int line = Random::Range(0, kBlocks + 1);
        float c = -kHalfTown + float(line) * kPitch;
        float along = Random::Range(-kHalfTown + 10, kHalfTown - 10);
        bool xway = i % 2 == 0;
        // The car stands 4 to one side of the street's centre line. A car's length lies along its
        // z, so on streets along x it is turned by 90 degrees.
        Vector3 at = xway ? Vector3{along, 0, c + 4} : Vector3{c + 4, 0, along};
        // Skips a square around the origin, where the monster starts; both distances must be under
        // 10. So there can be fewer than 40 parked cars.
        if (std::fabs(at.x) < 10 && std::fabs(at.z) < 10) continue;
        Car(&traffic.transform(), at, xway ? 90.f : 0.f, i);
    }
    for (int i = 0; i < 30; ++i) {
        GameObject* start = points[size_t(Random::Range(0, int(points.size())))];
        Vector3 at = start->transform().localPosition + Vector3{2, 0, 2};
        GameObject& car = Car(&traffic.transform(), at, 0, i + 2);
        // Renames the object alone: the Vehicle's modelName and the smoke marker keep the name of
        // the model.
        car.name = "DrivingCar";
        walk(car, 6);
    }
    for (int i = 0; i < 80; ++i) {
        GameObject* start = points[size_t(Random::Range(0, int(points.size())))];
        Vector3 at = start->transform().localPosition + Vector3{Random::Range(-4.f, 4.f), 0, Random::Range(-4.f, 4.f)};
        walk(Person(&people.transform(), at, i), i % 4 == 0 ? 3.2f : 1.6f);  // every fourth one jogs
    }
    return town;
}

// ---- The monster ---------------------------------------------------------------

namespace {

constexpr Color kFur = Color::Hex(0x5D4037);
constexpr Color kSkin = Color::Hex(0xD7A97A);

// Joints are empty, unscaled objects, so the shapes hung on them do not stretch the next joint in
// the chain. Their names make up the paths in GorillaController.
Transform& Bone(const char* name, Transform& parent, Vector3 at) {
    GameObject& g = GameObject::Create(name, &parent);
    g.transform().localPosition = at;
    return g.transform();
}

void Arm(Transform& chest, const char* side, float x) {
    std::string s = side;
    // side makes the joint names, such as LeftShoulder, and x mirrors the arm. With hips at 0.95
    // and chest 0.45 above them, the hand rests at 0.95 + 0.45 + 0.15 - 0.6 - 0.55 = 0.4 above the
    // ground.
    Transform& shoulder = Bone((s + "Shoulder").c_str(), chest, {x, 0.15f, 0});
    Shape("UpperArm", PrimitiveType::Capsule, shoulder, {0, -0.3f, 0}, {0.32f, 0.32f, 0.32f}, kFur);
    Transform& elbow = Bone((s + "Elbow").c_str(), shoulder, {0, -0.6f, 0});
    Shape("Forearm", PrimitiveType::Capsule, elbow, {0, -0.27f, 0}, {0.3f, 0.28f, 0.3f}, kFur);
    Transform& hand = Bone((s + "Hand").c_str(), elbow, {0, -0.55f, 0.05f});
    Shape("Fist", PrimitiveType::Sphere, hand, {}, {0.38f, 0.34f, 0.42f}, kSkin);
}

void Leg(Transform& hips, const char* side, float x) {
    std::string s = side;
    // The offsets add up so that the sole meets the ground: 0.95 - 0.05 - 0.4 - 0.43 leaves the
    // foot at 0.07, half the sole's height of 0.14. Change one length and the hips' height has to
    // follow.
    Transform& hip = Bone((s + "Hip").c_str(), hips, {x, -0.05f, 0});
    Shape("Thigh", PrimitiveType::Capsule, hip, {0, -0.2f, 0}, {0.34f, 0.22f, 0.34f}, kFur);
    Transform& knee = Bone((s + "Knee").c_str(), hip, {0, -0.4f, 0});
    Shape("Shin", PrimitiveType::Capsule, knee, {0, -0.2f, 0}, {0.3f, 0.2f, 0.3f}, kFur);
    Transform& foot = Bone((s + "Foot").c_str(), knee, {0, -0.43f, 0.05f});
    Shape("Sole", PrimitiveType::Box, foot, {0, 0, 0.1f}, {0.36f, 0.14f, 0.52f}, kSkin);
}

// Ends where it begins, so loops run on without a jump and one-shot moves bring the limb back.
AnimationCurve Wave(float a, float b) { return AnimationCurve{{0, a}, {0.5f, b}, {1, a}}; }

std::shared_ptr<AnimatorController> GorillaController() {
    auto c = std::make_shared<AnimatorController>();
    // Grounded starts true, so the graph takes the monster as standing until code says otherwise.
    c->Bool("Move").Float("MoveSpeed").Bool("Grounded", true);
    // Jumps and attacks are triggers, single requests used up by the transition they start; Move
    // and Grounded are lasting states that code has to keep up to date.
    c->Trigger("Jump").Trigger("DoubleJump").Trigger("Attack").Trigger("AttackDown");
    c->Float("LeftFootCurve").Float("RightFootCurve");
    using P = AnimatedProperty;
    AnimationClip idle;
    idle.Add("Hips/Chest", P::ScaleY, Wave(1, 1.04f)).Add("Hips/Chest/Head", P::RotationX, Wave(0, -6));
    // The foot curves weight each foot's turn to the ground: 1 while it stands, 0 while it swings.
    idle.Float("LeftFootCurve", AnimationCurve::Constant(1)).Float("RightFootCurve", AnimationCurve::Constant(1));
    c->State("Idle", "", 1.6f).Loop().Motion(idle);
    AnimationClip walk;
    // A negative turn brings a hanging leg forward, so the left leg starts in front and moves back
    // through the first half while the right one swings forward. The arms go against the legs.
    walk.Add("Hips/LeftHip", P::RotationX, Wave(-25, 25)).Add("Hips/RightHip", P::RotationX, Wave(25, -25));
    walk.Add("Hips/Chest/LeftShoulder", P::RotationX, Wave(20, -20)).Add("Hips/Chest/RightShoulder", P::RotationX, Wave(-20, 20));
    walk.Add("Hips", P::PositionY, AnimationCurve{{0, 0}, {0.25f, 0.06f}, {0.5f, 0}, {0.75f, 0.06f}, {1, 0}});
    // Follows the hip keys: the left foot carries in the first half, the right in the second. At
    // each key one weight is 1 and the other 0, and they change over between 0.4 and 0.5 and
    // between 0.9 and 1.
    walk.Float("LeftFootCurve", AnimationCurve{{0, 1}, {0.4f, 1}, {0.5f, 0}, {0.9f, 0}, {1, 1}});
    walk.Float("RightFootCurve", AnimationCurve{{0, 0}, {0.4f, 0}, {0.5f, 1}, {0.9f, 1}, {1, 0}});
    // The steps fall where the hips are highest. Event names are plain strings, so a renamed
    // handler has to be renamed here too.
    c->State("Walk", "", 0.8f).Loop().Motion(walk).Event(0.25f, "OnStepCall", 1).Event(0.75f, "OnStepCall", 2);
    AnimationClip jump;
    jump.Add("Hips/Chest/LeftShoulder", P::RotationZ, Wave(0, -120)).Add("Hips/Chest/RightShoulder", P::RotationZ, Wave(0, 120));
    jump.Add("Hips/LeftHip", P::RotationX, Wave(0, -40)).Add("Hips/RightHip", P::RotationX, Wave(0, -40));
    c->State("Jump", "", 0.7f).Motion(jump);
    // The same pose as a second state with its own trigger, so a second jump in the air starts the
    // movement afresh.
    c->State("DoubleJump", "", 0.7f).Motion(jump);
    AnimationClip swipe;
    swipe.Add("Hips/Chest/RightShoulder", P::RotationX, AnimationCurve{{0, 0}, {0.35f, -150}, {0.6f, -60}, {1, 0}});
    swipe.Add("Hips/Chest", P::RotationY, AnimationCurve{{0, 0}, {0.35f, 25}, {0.6f, -30}, {1, 0}});
    // The event falls between the raised arm at 0.35 and the end of the sweep at 0.6, so the hit
    // comes during the blow. The number tells the attacks apart: 1 for the swipe, 2 for the stomp.
    c->State("Attack", "Attack", 0.6f).Motion(swipe).Event(0.45f, "AttackCall", 1);
    AnimationClip stomp;
    stomp.Add("Hips/Chest/LeftShoulder", P::RotationX, AnimationCurve{{0, 0}, {0.4f, -170}, {0.6f, -40}, {1, 0}});
    stomp.Add("Hips/Chest/RightShoulder", P::RotationX, AnimationCurve{{0, 0}, {0.4f, -170}, {0.6f, -40}, {1, 0}});
    stomp.Add("Hips", P::PositionY, AnimationCurve{{0, 0}, {0.4f, 0.15f}, {0.6f, -0.2f}, {1, 0}});
    // 0.6 is also the key where the hips are lowest, so the hit comes with the impact.
    c->State("AttackDown", "Attack", 0.8f).Motion(stomp).Event(0.6f, "AttackCall", 2);

    c->AnyState("Jump").When("Jump").Duration(0.1f);
    c->AnyState("DoubleJump").When("DoubleJump").Duration(0.1f);
    c->AnyState("Attack").When("Attack").Duration(0.08f);
    c->AnyState("AttackDown").When("AttackDown").Duration(0.08f);
    c->Transition("Idle", "Walk").When("Move").Duration(0.15f);
    c->Transition("Walk", "Idle").WhenNot("Move").Duration(0.2f);
    // Both conditions must hold. Without the exit time a jump could end at once if Grounded were
    // still true at take-off; without Grounded the pose would end in mid-air during a long fall.
    for (const char* s : {"Jump", "DoubleJump"}) c->Transition(s, "Idle").When("Grounded").ExitTime(1).Duration(0.15f);
    // An attack plays out and returns to Idle even while moving; Move then leads on to Walk.
    for (const char* s : {"Attack", "AttackDown"}) c->Transition(s, "Idle").ExitTime(1).Duration(0.15f);
    return c;
}

ParticleSystem& Dust(const char* name, Transform& parent, int burst) {
    GameObject& g = GameObject::Create(name, &parent);
    auto& p = g.AddComponent<ParticleSystem>();
    // Silent until code plays it. Unlike the pooled effects it stays on the monster and is used
    // again for later jumps.
    p.playOnAwake = false;
    p.loop = false;
    p.duration = 0.2f;
    p.burst = burst;
    p.emissionRate = 0;
    p.startColor = Color::Hex(0xD7CCC8);
    p.startSize = 0.6f;
    p.startSpeed = 3;
    p.startLifetime = 0.7f;
    return p;
}

}  // namespace

GameObject& BuildMonster() {
    GameObject& m = GameObject::Create("Monster");
    m.tag = "Player";
    m.layer = 2;  // "Ignore Raycast": its own probes and attack lines pass through it
    Transform& t = m.transform();
    Transform& hips = Bone("Hips", t, {0, 0.95f, 0});
    Shape("Belly", PrimitiveType::Sphere, hips, {0, 0.2f, 0}, {1.0f, 0.9f, 0.85f}, kFur);
    Transform& chest = Bone("Chest", hips, {0, 0.45f, 0});
    Shape("Torso", PrimitiveType::Sphere, chest, {0, 0.15f, 0}, {1.3f, 0.95f, 0.95f}, kFur);
    Shape("ChestSkin", PrimitiveType::Sphere, chest, {0, 0.05f, 0.32f}, {0.75f, 0.6f, 0.35f}, kSkin);
    Transform& head = Bone("Head", chest, {0, 0.62f, 0.12f});
    Shape("Skull", PrimitiveType::Sphere, head, {}, {0.62f, 0.6f, 0.6f}, kFur);
    Shape("Face", PrimitiveType::Sphere, head, {0, -0.04f, 0.2f}, {0.46f, 0.42f, 0.3f}, kSkin);
    Shape("Muzzle", PrimitiveType::Sphere, head, {0, -0.14f, 0.3f}, {0.36f, 0.22f, 0.2f}, kSkin);
    for (float x : {-0.11f, 0.11f}) {
        Shape("Eye", PrimitiveType::Sphere, head, {x, 0.06f, 0.33f}, {0.13f, 0.13f, 0.08f}, Color::white());
        Shape("Pupil", PrimitiveType::Sphere, head, {x, 0.06f, 0.37f}, {0.06f, 0.07f, 0.04f}, Color::Hex(0x212121));
    }
    Shape("Smile", PrimitiveType::Box, head, {0, -0.17f, 0.4f}, {0.16f, 0.03f, 0.02f}, Color::Hex(0x6D2E1F));
    Arm(chest, "Left", -0.62f);
    Arm(chest, "Right", 0.62f);
    Leg(hips, "Left", -0.25f);
    Leg(hips, "Right", 0.25f);

    // Where the swipe and stomp lines start.
    auto& attack = m.AddComponent<PlayerAttack>();
    // The points hang on the monster's root and not on its arms, so attack lines start from the
    // same places whatever the pose. Their heights run from 0.25 to 1.45 in steps of 0.3.
    for (int i = 1; i <= 5; ++i)
        attack.AttackPoints.push_back(&Bone(("Attack_" + std::to_string(i)).c_str(), t, {0, 0.25f + 0.3f * float(i - 1), 0.55f}));
    for (const char* name : {"AttackDown1_1", "AttackDown2_1", "AttackDown1_2", "AttackDown2_2"}) {
        std::string n = name;
        // AttackDown has ten letters, so index 10 is the side and 12 the distance: AttackDown2_1
        // gives x = 0.35 and z = 0.9. Names of another form would be read wrongly.
        float x = n[10] == '1' ? -0.35f : 0.35f;
        float z = n[12] == '1' ? 0.9f : 1.3f;
        attack.AttackDownPoints.push_back(&Bone(name, t, {x, 0.45f, z}));
    }

    auto& capsule = m.AddComponent<CapsuleCollider>();
    capsule.center = {0, 1.1f, 0};
    capsule.radius = 0.6f;
    capsule.height = 2.2f;
    auto& body = m.AddComponent<Rigidbody>();
    body.mass = 60;
    // With the engine's gravity off, falling is up to the code that moves the body. Frozen
    // rotation keeps contacts from tipping it over, and continuous detection keeps fast moves from
    // passing through thin colliders.
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    body.collisionDetectionMode = CollisionDetectionMode::Continuous;

    // Shared by movement and growing, which both get a pointer to it below.
    auto& speaker = m.AddComponent<AudioSource>();
    auto& animator = m.AddComponent<Animator>();
    animator.controller = GorillaController();
    animator.ikPass = true;
    animator.body = "Hips";
    // A limb is its chain from hip to foot, as paths from the monster's root. They repeat the
    // names made by Leg, as do the two foot paths given to move; rename them together.
    animator.limbs[int(AvatarIKGoal::LeftFoot)] = {"Hips/LeftHip", "Hips/LeftHip/LeftKnee", "Hips/LeftHip/LeftKnee/LeftFoot"};
    animator.limbs[int(AvatarIKGoal::RightFoot)] = {"Hips/RightHip", "Hips/RightHip/RightKnee",
                                                    "Hips/RightHip/RightKnee/RightFoot"};

    auto& move = m.AddComponent<PlayerMoveDestroy>();
    move.AudioSet = &speaker;
    move.MoveClip = Loader::LoadAudio("Step");
    move.MoveClip2 = Loader::LoadAudio("Step2");
    move.JumpClip = Loader::LoadAudio("MonsterJump");
    move.AttackClip = Loader::LoadAudio("MonsterSwipe");
    move.AttackDownClip = Loader::LoadAudio("Stomp");
    move.useProIkFeature = true;  // feet turn to the ground as the foot curves weight them
    move.leftFootPath = "Hips/LeftHip/LeftKnee/LeftFoot";
    move.rightFootPath = "Hips/RightHip/RightKnee/RightFoot";
    // BuildTown sets no layer on Ground, while buildings, cars, people and props are moved to
    // layers of their own.
    move.environmentLayer = 1;  // the ground
    move.DustJump = &Dust("DustJump", t, 24);
    move.DustDoubleJump = &Dust("DustDoubleJump", t, 16);
    // The probe at level 1 as the scene sets it; the level table takes over from level 2.
    move.GroundedData.maxGroundedRadius = 0.3f;
    move.GroundedData.maxGroundedHeight = 0.2f;
    move.GroundedData.maxGroundedDistance = 0.2f;

    auto& growing = m.AddComponent<PlayerGrowing>();
    growing.AudioSet = &speaker;
    growing.GrowingClip = Loader::LoadAudio("Grow");
    growing.Move = &move;
    return m;
}

}  // namespace DestroySpace::Content
