/*
 * Assembles the bird, the ring and the ground tiles from primitive shapes under named parent
 * objects. Child names matter: the bird's clips address its wings and head by name, and SFGRing
 * looks up the ring's edge the same way. Movement is left to others, except that hills, balloons
 * and clouds carry SFGRandomizeTransform, which shifts and turns them at their start. Only shapes
 * passed to AddObstacle get a trigger, which is what SFGPlayerControls reports as a hit.
 */
#include "games/skyflight/SFGModels.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "games/skyflight/SFGRandomizeTransform.h"

using namespace engine;

namespace SkyFlightGame::SFGModels {

namespace {
constexpr Color kFeathers = Color::Hex(0xC8782A);
constexpr Color kHead = Color::Hex(0xFFFFFF);
constexpr Color kBeak = Color::Hex(0xFFB627);
constexpr Color kWing = Color::Hex(0x9C5418);
constexpr Color kEye = Color::Hex(0x1B1B1B);
constexpr Color kGrass = Color::Hex(0x7ED957);
constexpr Color kHill = Color::Hex(0x4CAF50);
constexpr Color kCloud = Color::Hex(0xFFFFFF);
// GroundTile picks from these with % 4, so that number must change with the length of the list.
const Color kBalloons[] = {Color::Hex(0xFF4F79), Color::Hex(0xFFD23F), Color::Hex(0x3EC1F3), Color::Hex(0xB56DFF)};
const Color kRingColours[] = {Color::Hex(0xFF3B3B), Color::Hex(0xFFD23F)};

AnimationCurve Keys(std::initializer_list<Keyframe> keys) { return AnimationCurve(keys); }

// Builds one wing outwards from a pivot at the shoulder, with side -1 for left and 1 for right.
// Turning the pivot about z swings the whole wing. The feathers are 2.6 wide and centred 1.3 out,
// so they begin exactly at the pivot; the tip spans 2.3 to 3.1 and overlaps them by 0.3.
void AddWing(Transform& bird, const char* name, float side) {
    auto& pivot = GameObject::Create(name, &bird);
    pivot.transform().localPosition = {0.45f * side, 0.15f, 0.1f};
    CreatePrimitive("Feathers", PrimitiveType::Box, &pivot.transform(), {1.3f * side, 0, 0}, {2.6f, 0.12f, 1.1f}, kWing);
    CreatePrimitive("Tip", PrimitiveType::Box, &pivot.transform(), {2.7f * side, 0, -0.15f}, {0.8f, 0.1f, 0.7f}, kFeathers);
}

// Makes a shape something the bird can hit but passes through. The radius is in the shape's own
// units, before its scale: 0.5 fits an unscaled sphere.
void AddObstacle(MeshRenderer& shape, float radius) {
    auto& trigger = shape.gameObject().AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
}

// A balloon: the ball (the obstacle), its string and its basket.
void Balloon(Transform& tile, Vector3 at, Color colour) {
    auto& balloon = GameObject::Create("Balloon", &tile);
    balloon.transform().localPosition = at;
    // Only the ball gets a trigger; the bird can fly through the string and basket unharmed.
    AddObstacle(CreatePrimitive("Ball", PrimitiveType::Sphere, &balloon.transform(), {}, {3, 3.6f, 3}, colour), 0.5f);
    CreatePrimitive("String", PrimitiveType::Cylinder, &balloon.transform(), {0, -2.4f, 0}, {0.05f, 0.7f, 0.05f}, kEye);
    CreatePrimitive("Basket", PrimitiveType::Box, &balloon.transform(), {0, -3.2f, 0}, {0.7f, 0.5f, 0.7f},
                    Color::Hex(0x8D5A2B));
    balloon.AddComponent<SFGRandomizeTransform>();
}

// A cloud: three white puffs, one of them the obstacle.
void Cloud(Transform& tile, Vector3 at) {
    auto& cloud = GameObject::Create("Cloud", &tile);
    cloud.transform().localPosition = at;
    AddObstacle(CreatePrimitive("Puff", PrimitiveType::Sphere, &cloud.transform(), {}, {5, 3, 4}, kCloud), 0.5f);
    CreatePrimitive("PuffLeft", PrimitiveType::Sphere, &cloud.transform(), {-2.6f, -0.4f, 0}, {3.4f, 2.2f, 3}, kCloud);
    CreatePrimitive("PuffRight", PrimitiveType::Sphere, &cloud.transform(), {2.6f, -0.5f, 0.3f}, {3.2f, 2, 3}, kCloud);
    cloud.AddComponent<SFGRandomizeTransform>();
}

// The sphere is centred on the ground, so only its upper half shows: a size of 16 gives a hill 8
// high.
void Hill(Transform& tile, Vector3 at, Vector3 size) {
    auto& hill = CreatePrimitive("Hill", PrimitiveType::Sphere, &tile, at, size, kHill);
    AddObstacle(hill, 0.25f);  // as high as the hill looks
    // A hill at 52 that is 34 wide has its inner edge at 35; a shift of up to 3 can bring that to
    // 32.
    hill.gameObject().AddComponent<SFGRandomizeTransform>().randomHorizontal = 3;
}

// Plain scenery: no trigger and no random placement, so a tree stands exactly where GroundTile
// puts it.
void Tree(Transform& tile, Vector3 at) {
    auto& tree = GameObject::Create("Tree", &tile);
    tree.transform().localPosition = at;
    CreatePrimitive("Trunk", PrimitiveType::Cylinder, &tree.transform(), {0, 1, 0}, {0.6f, 1, 0.6f},
                    Color::Hex(0x8D5A2B));
    CreatePrimitive("Leaves", PrimitiveType::Sphere, &tree.transform(), {0, 3, 0}, {3, 3.4f, 3}, Color::Hex(0x2E9E47));
}
}  // namespace

GameObject& Bird(const std::string& name, Vector3 position) {
    auto& bird = GameObject::Create(name);
    bird.transform().localPosition = position;
    Transform& t = bird.transform();
    CreatePrimitive("Body", PrimitiveType::Sphere, &t, {}, {1.2f, 1, 2.2f}, kFeathers);
    // The head is a parent of its own, so that "Die" can tip face, beak and eyes together.
    auto& head = GameObject::Create("Head", &t);
    head.transform().localPosition = {0, 0.35f, 1.05f};
    CreatePrimitive("Face", PrimitiveType::Sphere, &head.transform(), {}, {0.85f, 0.8f, 0.85f}, kHead);
    CreatePrimitive("Beak", PrimitiveType::Box, &head.transform(), {0, -0.1f, 0.5f}, {0.25f, 0.2f, 0.5f}, kBeak);
    CreatePrimitive("EyeLeft", PrimitiveType::Sphere, &head.transform(), {-0.28f, 0.12f, 0.28f}, {0.16f, 0.16f, 0.16f}, kEye);
    CreatePrimitive("EyeRight", PrimitiveType::Sphere, &head.transform(), {0.28f, 0.12f, 0.28f}, {0.16f, 0.16f, 0.16f}, kEye);
    auto& tail = GameObject::Create("Tail", &t);
    tail.transform().localPosition = {0, 0.05f, -1.1f};
    CreatePrimitive("Feathers", PrimitiveType::Box, &tail.transform(), {0, 0, -0.35f}, {0.9f, 0.1f, 0.8f}, kWing);
    AddWing(t, "WingLeft", -1);
    AddWing(t, "WingRight", 1);

    auto& anim = bird.AddComponent<Animation>();
    AnimationClip flap;
    // The wings reach out along opposite sides of x, so equal movement needs opposite signs: -40
    // on the left and 40 on the right both raise the wing, 30 and -30 both lower it. The clip
    // starts and ends at 0, so it can be restarted without leaving the wings bent.
    flap.Add("WingLeft", AnimatedProperty::RotationZ, Keys({{0, 0}, {0.25f, -40}, {0.75f, 30}, {1, 0}}));
    flap.Add("WingRight", AnimatedProperty::RotationZ, Keys({{0, 0}, {0.25f, 40}, {0.75f, -30}, {1, 0}}));
    anim.AddClip(flap, "Flap", 0.5f, WrapMode::Once);
    AnimationClip die;
    // Both wings drop by 70 degrees and the head tips forward by 40; ClampForever holds that pose
    // while the bird falls.
    die.Add("WingLeft", AnimatedProperty::RotationZ, Keys({{0, 0}, {1, 70}}));
    die.Add("WingRight", AnimatedProperty::RotationZ, Keys({{0, 0}, {1, -70}}));
    die.Add("Head", AnimatedProperty::RotationX, Keys({{0, 0}, {1, 40}}));
    anim.AddClip(die, "Die", 0.6f, WrapMode::ClampForever);
    anim.clip = "Flap";
    return bird;
}

GameObject& Ring(Vector3 position) {
    auto& ring = GameObject::Create("Ring");
    ring.transform().localPosition = position;
    // Kept apart from the number, so that SFGRing can spin the edge while the number stays
    // upright.
    auto& edge = GameObject::Create("RingEdge", &ring.transform());
    constexpr int kPieces = 20;
    constexpr float kRadius = 3;
    // Twenty boxes stand 18 degrees apart, and adding 90 turns each one's long side along the
    // circle: piece 5 sits at the top, (0, 3), and lies level. Neighbours are about 0.94 apart and
    // each box is 1.05 long, which closes the gaps. An even count keeps the two colours
    // alternating where the last piece meets the first.
    for (int i = 0; i < kPieces; ++i) {
        const float a = 2 * Mathf::PI * float(i) / kPieces;
        auto& piece = CreatePrimitive("Piece", PrimitiveType::Box, &edge.transform(),
                                      {kRadius * std::cos(a), kRadius * std::sin(a), 0}, {1.05f, 0.45f, 0.45f},
                                      kRingColours[i % 2]);
        piece.transform().SetLocalEulerAngles({0, 0, a * Mathf::Rad2Deg + 90});
    }
    auto& number = GameObject::Create("RingNumber", &ring.transform());
    number.transform().localPosition = {0, kRadius + 1.6f, 0};
    auto& text = GameObject::Create("Text", &number.transform()).AddComponent<TextMesh>();
    text.text = "1";
    text.fontSize = 32;
    text.color = Color::Hex(0xFFFFFF);
    return ring;
}

// With obstacles, index must not be negative, because index % 4 picks the first balloon's colour.
// The second is two places on, so the two on a tile always differ: tile 3 uses entries 3 and 1.
GameObject& GroundTile(int index, bool obstacles) {
    auto& tile = GameObject::Create("GroundSection_" + std::to_string(index));
    tile.transform().localPosition = {0, 0, float(index) * 100};
    Transform& t = tile.transform();
    auto& grass = CreatePrimitive("Grass", PrimitiveType::Plane, &t, {}, {16, 1, 10}, kGrass);
    // The ground a dead bird falls onto.
    auto& floor = grass.gameObject().AddComponent<BoxCollider>();
    // In the plane's own units: scaled by 16 and 10 it covers 160 by 100. The centre lies half the
    // thickness down, which puts the top level with the grass at 0.
    floor.size = {10, 0.2f, 10};
    floor.center = {0, -0.1f, 0};
    const float flip = index % 2 ? -1.f : 1.f;  // neighbouring tiles mirror each other
    // Trees stand at z -40, -15, 10 and 35, on alternating sides; on odd tiles x changes from -30
    // and 24 to 30 and -24.
    for (int i = 0; i < 4; ++i) Tree(t, {flip * (i % 2 ? 24.f : -30.f), 0, -40 + 25.f * float(i)});
    if (!obstacles) return tile;
    Hill(t, {flip * 52, 0, -20}, {34, 16, 28});
    Hill(t, {-flip * 56, 0, 25}, {30, 20, 30});
    Balloon(t, {flip * 14, 9, -10}, kBalloons[index % 4]);
    Balloon(t, {-flip * 26, 5, 30}, kBalloons[(index + 2) % 4]);
    Cloud(t, {-flip * 12, 15.5f, 5});
    Cloud(t, {flip * 30, 13, 40});
    return tile;
}

}  // namespace SkyFlightGame::SFGModels
