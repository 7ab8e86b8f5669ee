/*
 * Builds the zigzag runner's road tiles, pickups, decorations and particle effects from primitives
 * and components, and ties each builder to a template name. Register passes on lambdas without
 * captures, and each call of one makes a fresh object through the helpers above it. Tiles, pickups
 * and decorations get a component for removal by distance, the sparkle one for removal by time.
 * Crash edges and pickups describe their outcome to ZIRBlock as data rather than acting
 * themselves.
 */
#include "games/zigzag/ZigzagTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/zigzag/ZIRBlock.h"
#include "games/zigzag/ZIRRandomizeTransform.h"
#include "games/zigzag/ZIRRemoveAfterDistance.h"
#include "games/zigzag/ZIRRemoveAfterTime.h"
#include "shell/Loader.h"

using namespace engine;
using namespace Zigzag;

namespace {
constexpr Color kRoad = Color::Hex(0xFFE9A8);    // the straight tiles, pale sun
constexpr Color kTurn = Color::Hex(0xFF9F1C);    // the turn tiles stand out: turn here
constexpr Color kRim = Color::Hex(0xE08E00);
constexpr float kHalf = 1;                       // half a tile
constexpr float kEdge = 0.6f;                    // depth of a crash edge beside a tile


// A trigger along one side of a tile: a car that drives into it crashes.
void AddCrashEdge(Transform& tile, Vector3 center, Vector3 size) {
    GameObject& edge = GameObject::Create("RoadEdge", &tile);
    edge.transform().localPosition = center;
    auto& box = edge.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    auto& block = edge.AddComponent<ZIRBlock>();
    block.touchFunctions = {Types::TouchFunction{"Die", "Player", 0}};
    block.soundHit = Loader::LoadAudio("ZigzagCrash");
}

// A tile whose top lies at the object's height, with a rim along its sides.
GameObject& Tile(const char* name, Color color) {
    GameObject& tile = GameObject::Create(name);
    // The top is 0.4 high and centred at -0.2, so its surface is at 0; the base hangs from -0.4 to
    // -0.7 and is 0.1 narrower.
    CreatePrimitive("Top", PrimitiveType::Box, &tile.transform(), {0, -0.2f, 0}, {2 * kHalf, 0.4f, 2 * kHalf}, color);
    CreatePrimitive("Base", PrimitiveType::Box, &tile.transform(), {0, -0.55f, 0}, {2 * kHalf - 0.1f, 0.3f, 2 * kHalf - 0.1f},
                    kRim);
    tile.AddComponent<ZIRRemoveAfterDistance>();
    return tile;
}

GameObject& Straight() {
    GameObject& tile = Tile("RoadStraight", kRoad);
    // Centre of an edge: 1 + 0.05 + 0.3 = 1.35, so it spans 1.05 to 1.65 and its inner face stays
    // 0.05 clear of the tile.
    const float x = kHalf + 0.05f + kEdge / 2;
    AddCrashEdge(tile.transform(), {-x, 0.5f, 0}, {kEdge, 1, 2 * kHalf + 0.1f});
    AddCrashEdge(tile.transform(), {x, 0.5f, 0}, {kEdge, 1, 2 * kHalf + 0.1f});
    return tile;
}

// The turn tile comes in from -z and leaves at +x (turned half round: in from -x, out at +z),
// so its left side and its far end are closed.
GameObject& TurnTile() {
    GameObject& tile = Tile("RoadTurn", kTurn);
    const float d = kHalf + 0.05f + kEdge / 2;
    AddCrashEdge(tile.transform(), {-d, 0.5f, 0}, {kEdge, 1, 2 * kHalf + 0.1f});
    // Shifted by -0.3 and 2.7 long, the far edge runs from -1.65 to 1.05: it closes the corner
    // with the left edge but reaches no further than 1.05 on the exit side.
    AddCrashEdge(tile.transform(), {-kEdge / 2, 0.5f, d}, {2 * kHalf + 0.1f + kEdge, 1, kEdge});
    return tile;
}

// Turns the part at `path` once round the up axis every `seconds`.
void Spin(GameObject& g, const std::string& path, float seconds) {
    auto& anim = g.AddComponent<Animation>();
    AnimationClip clip;
    // One full turn over the curve's span from 0 to 1; 0 and 360 degrees are the same heading, so
    // the loop has no visible jump. The path must match a child's name, as "Jewel" does below.
    clip.Add(path, AnimatedProperty::RotationY, AnimationCurve::Linear(0, 0, 1, 360));
    anim.AddClip(clip, "Spin", seconds, WrapMode::Loop);
    anim.clip = "Spin";
}

GameObject& Jewel(const char* name, Color color, float size, int score, const char* sound) {
    GameObject& item = GameObject::Create(name);
    // The turning part is a node of its own between item and stone: the animation drives its Y
    // rotation, the stone keeps its tilt, and the trigger on the item does not turn.
    GameObject& gem = GameObject::Create("Jewel", &item.transform());
    gem.transform().localPosition = {0, 0.55f, 0};
    auto& stone = CreatePrimitive("Stone", PrimitiveType::Box, &gem.transform(), {}, {size, size, size}, color);
    stone.transform().SetLocalEulerAngles({45, 0, 45});
    Spin(item, "Jewel", 1.5f);
    auto& box = item.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = {0, 0.5f, 0};
    // The same box for every stone size, so a larger gem is no easier to pick up; it reaches from
    // the item's height to 1 above.
    box.size = {0.7f, 1, 0.7f};
    auto& block = item.AddComponent<ZIRBlock>();
    block.touchFunctions = {Types::TouchFunction{"ChangeScore", "GameController", float(score)}};
    block.removeAfterTouches = 1;
    block.soundHit = Loader::LoadAudio(sound);
    block.deathEffect = ZigzagTemplates::Sparkle;
    item.AddComponent<ZIRRemoveAfterDistance>();
    return item;
}

GameObject& Burst(const char* name, Color color, int count, float speed) {
    GameObject& g = GameObject::Create(name);
    auto& p = g.AddComponent<ParticleSystem>();
    p.loop = false;
    // No steady emission and no loop: the particles come from the single burst, and each lives 0.7
    // seconds.
    p.emissionRate = 0;
    p.burst = count;
    p.startColor = color;
    p.startSpeed = speed;
    p.startSize = 0.3f;
    p.startLifetime = 0.7f;
    return g;
}

GameObject& Decoration(const char* name, bool tree) {
    GameObject& g = GameObject::Create(name);
    auto& shape = g.AddComponent<ZIRRandomizeTransform>();
    // No tilt about X or Z keeps trees and bushes upright; the Y range stays at the component's
    // default.
    shape.rotationRangeX = {0, 0};
    shape.rotationRangeZ = {0, 0};
    if (tree) {
        CreatePrimitive("Trunk", PrimitiveType::Cylinder, &g.transform(), {0, 0.5f, 0}, {0.3f, 0.5f, 0.3f},
                        Color::Hex(0x9B6B43));
        CreatePrimitive("Leaves", PrimitiveType::Sphere, &g.transform(), {0, 1.5f, 0}, {1.3f, 1.5f, 1.3f},
                        Color::Hex(0x2BA84A));
    } else {
        CreatePrimitive("Bloom", PrimitiveType::Sphere, &g.transform(), {0, 0.35f, 0}, {0.9f, 0.7f, 0.9f});
        shape.colorList = {Color::Hex(0xFF5DA2), Color::Hex(0xB38CFF), Color::Hex(0xFFD23F), Color::Hex(0x5FA8FF)};
    }
    g.AddComponent<ZIRRemoveAfterDistance>();
    return g;
}
}  // namespace

namespace ZigzagTemplates {

void Register() {
    Templates::Register(RoadStraight, [] () -> GameObject& { return Straight(); });
    Templates::Register(RoadTurn, [] () -> GameObject& { return TurnTile(); });
    Templates::Register(Gem, [] () -> GameObject& { return Jewel("Gem", Color::Hex(0x3BC9FF), 0.5f, 100, "ZigzagGem"); });
    Templates::Register(BigGem, [] () -> GameObject& { return Jewel("BigGem", Color::Hex(0xFF3D7F), 0.65f, 300, "ZigzagBigGem"); });
    Templates::Register(Crown, [] () -> GameObject& { return Jewel("Crown", Color::Hex(0xFFC300), 0.6f, 1000, "ZigzagBigGem"); });
    Templates::Register(Tree, [] () -> GameObject& { return Decoration("Tree", true); });
    Templates::Register(Bush, [] () -> GameObject& { return Decoration("Bush", false); });
    Templates::Register(Sparkle, [] () -> GameObject& {
        GameObject& g = Burst("Sparkle", Color::Hex(0xFFE066), 14, 3);
        // Longer than the 0.7 second particle lifetime set in Burst, so the last particles end
        // before the object goes; change the two together.
        g.AddComponent<ZIRRemoveAfterTime>().removeAfter = 0.8f;
        return g;
    });
    Templates::Register(Crash, [] () -> GameObject& {
        GameObject& g = Burst("Crash", Color::Hex(0xFF7A3D), 30, 4);
        g.tag = "PLayerCrash";
        return g;
    });
}

}  // namespace ZigzagTemplates
