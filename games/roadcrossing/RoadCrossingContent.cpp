/*
 * Builds the crossing's objects from primitive shapes, trigger boxes and components.
 * RegisterTemplates ties the lane, vehicle, item and effect builders to paths, and the objects
 * refer to each other by those paths as strings: a lane lists its cars or logs, and a coin names
 * its sparkle. Blocks carry a message and a target, and the characters' colliders and kinematic
 * bodies meet the blocks' triggers. x runs forward and z across; an ordinary lane is one unit deep
 * with its ground's top at y = 0. The characters, ghost, walls, death line and start ground are
 * built by direct calls, outside the templates.
 */
#include "games/roadcrossing/RoadCrossingContent.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "games/roadcrossing/RCGAnimateColors.h"
#include "games/roadcrossing/RCGBlock.h"
#include "games/roadcrossing/RCGLane.h"
#include "games/roadcrossing/RCGPlatform.h"
#include "games/roadcrossing/RCGPlayer.h"
#include "games/roadcrossing/RCGRandomizeColor.h"
#include "games/roadcrossing/RCGRandomizeTransform.h"
#include "games/roadcrossing/RCGRemoveAfter.h"
#include "games/roadcrossing/RCGRemoveAfterDistance.h"
#include "shell/Loader.h"

using namespace engine;

namespace RoadCrossing::Content {

namespace {
constexpr float kLaneLength = 16;   // lanes reach well past the screen's sides
constexpr float kLimit = 5;         // the walls stand at z = +-5, so cells -4 to 4 are free
constexpr float kRiverLevel = 0.5f; // carriers' origin, where a rider stands


MeshRenderer& Part(const std::string& name, PrimitiveType shape, Transform& parent, Vector3 at, Vector3 size,
                   Color color) {
    return CreatePrimitive(name, shape, &parent, at, size, color);
}

BoxCollider& Trigger(GameObject& g, Vector3 size, Vector3 center = {}) {
    auto& box = g.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = center;
    return box;
}

// A block that sends one message when the character touches it.
RCGBlock& AddBlock(GameObject& g, const std::string& function, const std::string& target, float parameter,
                   const std::string& sound = "") {
    auto& block = g.AddComponent<RCGBlock>();
    // The targets "Player" and "GameController" match the tags given to the characters and to the
    // controller object. With "Die" the parameter is the way of dying, in the order of
    // DeathEffects: 0 for a car, 1 for the river, 2 for the death line.
    block.touchFunctions = {Types::TouchFunction{function, target, parameter}};
    if (!sound.empty()) block.soundHit = Loader::LoadAudio(sound);
    return block;
}

// The common start of the grass, road and river lanes. The victory lane does without it, so it
// gets neither of these two components.
GameObject& Lane(const std::string& name) {
    GameObject& lane = GameObject::Create(name);
    lane.AddComponent<RCGRemoveAfterDistance>();
    lane.AddComponent<RCGPlatform>();
    return lane;
}

void Ground(GameObject& lane, Color color) {
    // The box is 0.2 thick and centered at -0.1, which puts its top at y = 0, the level the other
    // parts are measured from.
    Part("Ground", PrimitiveType::Box, lane.transform(), {0, -0.1f, 0}, {1, 0.2f, kLaneLength}, color);
}

// ---------------------------------------------------------------- lanes

GameObject& BuildGrassLane() {
    GameObject& lane = Lane("GrassLane");
    Ground(lane, Random::value() < 0.5f ? Color::Hex(0x8BD346) : Color::Hex(0x7CC63A));
    // A few trees on whole cells; they push the character back.
    const int trees = Random::Range(0, 3);
    // The draws are independent, so two trees can land on one cell. A draw of 0 is dropped, not
    // repeated, so the lane may end up with fewer trees than the number drawn.
    for (int i = 0; i < trees; ++i) {
        const float z = float(Random::Range(-int(kLimit) + 1, int(kLimit)));
        if (z == 0) continue;  // the middle stays open
        GameObject& tree = GameObject::Create("Tree", &lane.transform());
        tree.transform().localPosition = {0, 0, z};
        Trigger(tree, {0.7f, 1.2f, 0.7f}, {0, 0.6f, 0});
        AddBlock(tree, "CancelMove", "Player", 0.1f, "RCGBump");
        // The shapes hang under a child of their own, so the random transform sits there and not
        // on the object that holds the trigger.
        GameObject& look = GameObject::Create("Look", &tree.transform());
        Part("Trunk", PrimitiveType::Cylinder, look.transform(), {0, 0.25f, 0}, {0.22f, 0.25f, 0.22f},
             Color::Hex(0x9B6B43));
        Part("Crown", PrimitiveType::Sphere, look.transform(), {0, 0.8f, 0}, {0.75f, 0.75f, 0.75f}, Color::Hex(0x2FA84F));
        auto& shape = look.AddComponent<RCGRandomizeTransform>();
        shape.rotationRangeX = shape.rotationRangeZ = {0, 0};
        shape.scaleRangeX = {0.9f, 1.15f};
    }
    return lane;
}

// Lengthwise measures are shares of the length, so car and truck come from the same code. For the
// truck's 2.0 the cabin runs from z = -0.7 to 0.3, the wheels stand at -0.6 and 0.6, and the
// window sits at 0.34, just before the cabin's front.
GameObject& BuildCar(const char* name, float length) {
    GameObject& car = GameObject::Create(name);
    car.AddComponent<RCGRemoveAfterDistance>();
    Trigger(car, {0.7f, 0.8f, length}, {0, 0.4f, 0});
    AddBlock(car, "Die", "Player", 0, "RCGHonk");
    GameObject& body = GameObject::Create("Body", &car.transform());
    Part("Base", PrimitiveType::Box, body.transform(), {0, 0.3f, 0}, {0.75f, 0.35f, length}, Color::white());
    Part("Cabin", PrimitiveType::Box, body.transform(), {0, 0.6f, -0.1f * length}, {0.65f, 0.3f, 0.5f * length},
         Color::white());
    // Only Base and Cabin are under this object. The wheels and the window hang from the car
    // itself, to stay apart from the paint.
    auto& paint = body.AddComponent<RCGRandomizeColor>();
    paint.colorList = {Color::Hex(0xFF595E), Color::Hex(0xFFCA3A), Color::Hex(0x1982C4), Color::Hex(0x6A4C93),
                       Color::Hex(0xFF924C)};
    for (float side : {-0.4f, 0.4f})
        for (float end : {-0.3f * length, 0.3f * length})
            Part("Wheel", PrimitiveType::Box, car.transform(), {side, 0.12f, end}, {0.12f, 0.24f, 0.24f},
                 Color::Hex(0x2B2D42));
    Part("Window", PrimitiveType::Box, car.transform(), {0, 0.62f, 0.17f * length}, {0.6f, 0.2f, 0.05f},
         Color::Hex(0xBDE7FF));
    return car;
}

GameObject& BuildRoadLane() {
    GameObject& lane = Lane("RoadLane");
    Ground(lane, Color::Hex(0x5A5F6B));
    // Eight stripes from z = -7 to 7, each 0.8 long with gaps of 1.2. They lie at x = 0.42 to
    // 0.48, inside the lane's edge at 0.5, and rise 0.01 above the ground so that the two surfaces
    // don't coincide.
    for (int i = -7; i <= 7; i += 2)
        Part("Stripe", PrimitiveType::Box, lane.transform(), {0.45f, 0.005f, float(i)}, {0.06f, 0.01f, 0.8f},
             Color::Hex(0xFFF8E7));
    auto& traffic = lane.AddComponent<RCGLane>();
    // Both paths must be registered in RegisterTemplates under just these strings. Unlike the
    // river, this lane leaves RCGLane's start and end at their defaults.
    traffic.movingObjects = {"RoadCrossing/Car", "RoadCrossing/Truck"};
    traffic.movingObjectsNumber = {1, 3};
    traffic.minimumObjectGap = 0.5f;
    traffic.moveSpeed = {1.2f, 2.2f};
    return lane;
}

GameObject& BuildLog() {
    GameObject& log = GameObject::Create("Log");
    log.AddComponent<RCGRemoveAfterDistance>();
    // The rider stands at the log's origin, on top of it; the trigger reaches down to the water.
    Trigger(log, {0.9f, 1.3f, 1.2f}, {0, -0.35f, 0});
    auto& block = log.AddComponent<RCGBlock>();
    block.touchFunctions = {Types::TouchFunction{"AttachToThis", "TouchTarget", 0}};
    auto& wood = Part("Wood", PrimitiveType::Box, log.transform(), {0, -0.2f, 0}, {0.8f, 0.35f, 1.2f},
                      Color::Hex(0xB5793F));
    (void)wood;
    Part("Bark", PrimitiveType::Box, log.transform(), {0, -0.02f, 0}, {0.6f, 0.02f, 1.0f}, Color::Hex(0xD9A066));
    return log;
}

GameObject& BuildRiverLane() {
    GameObject& lane = Lane("RiverLane");
    Ground(lane, Color::Hex(0x4FC3F7));
    // The water takes the character that lands in it rather than on a log.
    GameObject& water = GameObject::Create("Water", &lane.transform());
    // Only 0.6 deep in a lane of 1, so a character in the middle of a neighboring lane, reaching
    // 0.2 from its center, doesn't touch it.
    Trigger(water, {0.6f, 0.2f, kLaneLength}, {0, 0.1f, 0});
    AddBlock(water, "Die", "Player", 1, "RCGSplash");
    // A log that carries the character off the screen's side lets it fall in.
    for (float z : {kLimit + 1.5f, -kLimit - 1.5f}) {
        GameObject& edge = GameObject::Create("RiverEdge", &lane.transform());
        edge.transform().localPosition = {0, 0, z};
        // The box covers 6 to 7 on each side while the logs travel between -7 and 7, so a rider
        // meets it before its log reaches the end.
        Trigger(edge, {0.8f, 2, 1});
        AddBlock(edge, "Die", "Player", 1, "RCGSplash");
    }
    auto& logs = lane.AddComponent<RCGLane>();
    logs.laneStart = {0, kRiverLevel, -7};
    logs.laneEnd = {0, kRiverLevel, 7};
    logs.movingObjects = {"RoadCrossing/Log"};
    logs.movingObjectsNumber = {3, 4.99f};
    logs.minimumObjectGap = 0.3f;
    logs.moveSpeed = {0.6f, 1.0f};
    return lane;
}

GameObject& BuildVictoryLane() {
    GameObject& lane = GameObject::Create("VictoryLane");
    // Runs from x = -0.5 to 4.5: the near edge is where an ordinary lane's would be, and the rest
    // is ground beyond the finish.
    Part("Ground", PrimitiveType::Box, lane.transform(), {2, -0.1f, 0}, {5, 0.2f, kLaneLength}, Color::Hex(0xFFD23F));
    GameObject& finish = GameObject::Create("FinishLine", &lane.transform());
    Trigger(finish, {0.8f, 2, kLaneLength});
    AddBlock(finish, "Victory", "GameController", 1);
    auto& banner = Part("Banner", PrimitiveType::Box, lane.transform(), {0.3f, 1.6f, 0}, {0.1f, 0.5f, 9},
                        Color::Hex(0xFF6F91));
    auto& colors = banner.gameObject().AddComponent<RCGAnimateColors>();
    colors.colorList = {Color::Hex(0xFF6F91), Color::Hex(0xFFD23F), Color::Hex(0x8BD346), Color::Hex(0x7FD3FF)};
    colors.changeTime = 0.5f;
    colors.changeSpeed = 4;
    // The new material belongs to the banner alone and knows nothing of the color passed to Part,
    // so the color is set again. That reads colorList[0], so the list has to be filled first.
    banner.material = std::make_shared<Material>();
    banner.material->color = colors.colorList[0];
    for (float z : {-4.6f, 4.6f})
        Part("Pole", PrimitiveType::Cylinder, lane.transform(), {0.3f, 0.9f, z}, {0.12f, 0.9f, 0.12f},
             Color::Hex(0xFFF8E7));
    return lane;
}

// ---------------------------------------------------------------- items and effects

GameObject& BuildCoin() {
    GameObject& coin = GameObject::Create("Coin");
    coin.AddComponent<RCGRemoveAfterDistance>();
    Trigger(coin, {0.6f, 1, 0.6f}, {0, 0.4f, 0});
    // No hit sound here, as the characters carry a coin sound of their own.
    auto& block = AddBlock(coin, "AddCoin", "Player", 1);
    block.removeAfterTouches = 1;
    block.deathEffect = "RoadCrossing/Sparkle";
    auto& disc = Part("Disc", PrimitiveType::Cylinder, coin.transform(), {0, 0.45f, 0}, {0.45f, 0.04f, 0.45f},
                      Color::Hex(0xFFC300));
    disc.transform().localRotation = Quaternion::Euler(90, 0, 0);
    return coin;
}

GameObject& BuildStar() {
    GameObject& star = GameObject::Create("Star");
    star.AddComponent<RCGRemoveAfterDistance>();
    Trigger(star, {0.6f, 1, 0.6f}, {0, 0.4f, 0});
    // This goes to the controller, not to the player. The 0 fits the powerups list that the scene
    // fills, which has a single entry at index 0.
    auto& block = AddBlock(star, "ActivatePowerup", "GameController", 0, "RCGStar");
    block.removeAfterTouches = 1;
    block.deathEffect = "RoadCrossing/Sparkle";
    Part("Gem", PrimitiveType::Sphere, star.transform(), {0, 0.5f, 0}, {0.45f, 0.45f, 0.45f}, Color::Hex(0xFF6F91));
    Part("Shine", PrimitiveType::Sphere, star.transform(), {0, 0.5f, 0}, {0.6f, 0.15f, 0.6f}, Color::Hex(0xFFF8E7));
    return star;
}

// A burst of small balls that goes after a second.
GameObject& BuildBurst(const char* name, Color color, int count) {
    GameObject& burst = GameObject::Create(name);
    burst.AddComponent<RCGRemoveAfter>().removeAfter = 1;
    for (int i = 0; i < count; ++i) {
        // Spreads the bits evenly on a circle of radius 0.45: with 8 of them, i = 2 gives an angle
        // of PI / 2 and lands at x = 0, z = 0.45. A count of 0 skips the loop, so nothing is
        // divided by it.
        const float a = float(i) * 2 * Mathf::PI / float(count);
        Part("Bit", PrimitiveType::Sphere, burst.transform(), {0.45f * std::cos(a), 0.3f, 0.45f * std::sin(a)},
             {0.2f, 0.2f, 0.2f}, color);
    }
    return burst;
}

// ---------------------------------------------------------------- characters

AnimationClip Curve(const std::string& path, AnimatedProperty p, AnimationCurve c) {
    AnimationClip clip;
    clip.Add(path, p, std::move(c));
    return clip;
}

// The path "Body" has to match the child that BuildBody makes, and the clip names have to match
// the strings given to RCGPlayer. Hop, Coin and Spawn end in the body's rest pose, height 0 and
// scale 1, so their last keys leave it neither lifted nor stretched.
void AddClips(GameObject& character) {
    auto& anim = character.AddComponent<Animation>();
    anim.playAutomatically = false;
    anim.AddClip(Curve("Body", AnimatedProperty::PositionY, {{0, 0}, {0.5f, 0.35f}, {1, 0}}), "Hop", 1);
    AnimationClip coin = Curve("Body", AnimatedProperty::ScaleX, {{0, 1}, {0.5f, 1.3f}, {1, 1}});
    coin.Add("Body", AnimatedProperty::ScaleZ, {{0, 1}, {0.5f, 1.3f}, {1, 1}});
    anim.AddClip(coin, "Coin", 0.4f);
    AnimationClip spawn = Curve("Body", AnimatedProperty::ScaleY, {{0, 0.2f}, {0.6f, 1.25f}, {1, 1}});
    spawn.Add("Body", AnimatedProperty::PositionY, {{0, 0.8f}, {0.6f, 0}, {1, 0}});
    anim.AddClip(spawn, "Spawn", 0.5f);
    AnimationClip party = Curve("Body", AnimatedProperty::RotationY, {{0, 0}, {1, 360}});
    // Two jumps to each full turn. The end matches the start, as 360 degrees looks the same as 0,
    // so the loop shows no jerk.
    party.Add("Body", AnimatedProperty::PositionY, {{0, 0}, {0.25f, 0.5f}, {0.5f, 0}, {0.75f, 0.5f}, {1, 0}});
    anim.AddClip(party, "Victory", 1.2f, WrapMode::Loop);
}

struct Look {
    Color body, belly, beak;
    int kind;  // 0 chick, 1 frog, 2 bunny, 3 duck
};
// BuildCharacters indexes this table by the position in CharacterNames, so both need the same
// order, and a name without a look would make it read past the end.
constexpr Look kLooks[] = {
    {Color::Hex(0xFFD23F), Color::Hex(0xFFE98A), Color::Hex(0xFF9F1C), 0},
    {Color::Hex(0x6BCB3B), Color::Hex(0xC8F08F), Color::Hex(0xFF6F91), 1},
    {Color::Hex(0xFFF8E7), Color::Hex(0xFFB5C2), Color::Hex(0xFF6F91), 2},
    {Color::Hex(0xFFFFFF), Color::Hex(0xE8F4FF), Color::Hex(0xFF9F1C), 3},
};

// A round animal facing +x, its parts under "Body" so the clips move it as a whole.
void BuildBody(Transform& root, const Look& look) {
    GameObject& body = GameObject::Create("Body", &root);
    Transform& b = body.transform();
    // The frog is pressed to 0.7 of the height. Its body then ends at about 0.40, and its eyes at
    // 0.5 sit on bumps above that.
    const float flat = look.kind == 1 ? 0.7f : 1.f;
    Part("Round", PrimitiveType::Sphere, b, {0, 0.3f * flat, 0}, {0.55f, 0.55f * flat, 0.55f}, look.body);
    Part("Belly", PrimitiveType::Sphere, b, {0.12f, 0.25f * flat, 0}, {0.35f, 0.35f * flat, 0.4f}, look.belly);
    const float eyeY = look.kind == 1 ? 0.5f : 0.42f;
    for (float z : {-0.12f, 0.12f}) {
        if (look.kind == 1)
            Part("EyeBump", PrimitiveType::Sphere, b, {0.1f, eyeY, z}, {0.18f, 0.18f, 0.18f}, look.body);
        Part("Eye", PrimitiveType::Sphere, b, {0.2f, eyeY, z}, {0.09f, 0.09f, 0.09f}, Color::Hex(0x2B2D42));
    }
    if (look.kind == 0 || look.kind == 3)
        Part("Beak", PrimitiveType::Box, b, {0.3f, 0.32f, 0}, {0.16f, look.kind == 3 ? 0.05f : 0.09f, 0.12f}, look.beak);
    else
        Part("Nose", PrimitiveType::Sphere, b, {0.27f, 0.33f * flat, 0}, {0.07f, 0.07f, 0.07f}, look.beak);
    if (look.kind == 2)
        for (float z : {-0.1f, 0.1f})
            Part("Ear", PrimitiveType::Capsule, b, {-0.05f, 0.72f, z}, {0.1f, 0.2f, 0.07f}, look.body);
    if (look.kind == 0 || look.kind == 3)
        for (float z : {-0.28f, 0.28f})
            Part("Wing", PrimitiveType::Sphere, b, {-0.03f, 0.3f, z}, {0.28f, 0.18f, 0.08f}, look.belly);
}

}  // namespace

// The Car, Truck, Log and Sparkle paths are written out here and again where lanes and items use
// them, so a change has to be made in both places. Builders that take arguments are wrapped in
// lambdas that supply them.
void RegisterTemplates() {
    Templates::Register(GrassLane, BuildGrassLane);
    Templates::Register(RoadLane, BuildRoadLane);
    Templates::Register(RiverLane, BuildRiverLane);
    Templates::Register(VictoryLane, BuildVictoryLane);
    Templates::Register("RoadCrossing/Car", []() -> GameObject& { return BuildCar("Car", 1.2f); });
    Templates::Register("RoadCrossing/Truck", []() -> GameObject& { return BuildCar("Truck", 2.0f); });
    Templates::Register("RoadCrossing/Log", BuildLog);
    Templates::Register(Coin, BuildCoin);
    Templates::Register(Star, BuildStar);
    Templates::Register("RoadCrossing/Sparkle", [] () -> GameObject& { return BuildBurst("Sparkle", Color::Hex(0xFFE98A), 6); });
    Templates::Register(DeathEffects[0], [] () -> GameObject& { return BuildBurst("Crash", Color::Hex(0xFFD23F), 8); });
    Templates::Register(DeathEffects[1], [] () -> GameObject& { return BuildBurst("Splash", Color::Hex(0xBDE7FF), 8); });
    Templates::Register(DeathEffects[2], [] () -> GameObject& { return BuildBurst("Caught", Color::Hex(0xC77DFF), 8); });
}

std::vector<GameObject*> BuildCharacters(GameObject* moveLimits) {
    std::vector<GameObject*> out;
    for (size_t i = 0; i < CharacterNames.size(); ++i) {
        GameObject& c = GameObject::Create(CharacterNames[i]);
        c.tag = "Player";
        BuildBody(c.transform(), kLooks[i]);
        auto& box = c.AddComponent<BoxCollider>();
        box.size = {0.4f, 0.5f, 0.4f};
        box.center = {0, 0.3f, 0};
        auto& body = c.AddComponent<Rigidbody>();
        body.isKinematic = true;  // moved by its transform; it meets the blocks' triggers
        body.useGravity = false;
        AddClips(c);
        auto& player = c.AddComponent<RCGPlayer>();
        // All the characters share one set of walls, so it has to exist before they are built.
        player.moveLimits = moveLimits;
        player.animationMove = "Hop";
        player.animationCoin = "Coin";
        player.animationSpawn = "Spawn";
        player.animationVictory = "Victory";
        player.deathEffect = DeathEffects;
        player.soundMove = {Loader::LoadAudio("RCGHop")};
        player.soundCoin = {Loader::LoadAudio("Coin")};
        out.push_back(&c);
    }
    return out;
}

GameObject& BuildRespawnGhost() {
    GameObject& ghost = GameObject::Create("RespawnObject");
    // The chick's shape, whichever character is coming back, with alpha below 1 so that it looks
    // see-through. Unlike the characters, the ghost gets no tag, collider or Rigidbody here.
    Look look{Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.4f), Color(1, 1, 1, 0.5f), 0};
    BuildBody(ghost.transform(), look);
    AddClips(ghost);
    auto& player = ghost.AddComponent<RCGPlayer>();
    player.isInvulnerable = true;  // the ghost only shows where the character comes back
    player.moveScore = 0;
    player.animationMove = "Hop";
    player.animationSpawn = "Spawn";
    player.soundMove = {Loader::LoadAudio("RCGHop")};
    return ghost;
}

GameObject& BuildMoveLimits() {
    GameObject& limits = GameObject::Create("MoveLimits");
    for (float z : {kLimit, -kLimit}) {
        GameObject& wall = GameObject::Create(z > 0 ? "LimitLeft" : "LimitRight", &limits.transform());
        // Half a unit outward puts the inner face of the one-unit wall exactly at 5 or -5. A
        // character at 4 reaches 4.2 and stays free; one stepping toward 5 touches the wall.
        wall.transform().localPosition = {0, 0, z + (z > 0 ? 0.5f : -0.5f)};
        Trigger(wall, {1, 2, 1}, {0, 0.5f, 0});
        AddBlock(wall, "CancelMove", "Player", 0.1f, "RCGBump");
    }
    return limits;
}

GameObject& BuildDeathLine(float x) {
    GameObject& line = GameObject::Create("DeathLine");
    line.transform().localPosition = {x, 0, 0};
    // The trigger reaches 0.25 ahead of the line and the puffs 0.2, so what is seen and what kills
    // end at nearly the same place. The mist lies wholly behind.
    Trigger(line, {0.5f, 2, kLaneLength}, {0, 0.5f, 0});
    AddBlock(line, "Die", "Player", 2, "Ouch");
    Part("Mist", PrimitiveType::Box, line.transform(), {-0.6f, 0.25f, 0}, {1.2f, 0.5f, kLaneLength},
         Color(0.78f, 0.49f, 1, 0.75f));
    for (int i = -7; i <= 7; ++i)
        Part("Puff", PrimitiveType::Sphere, line.transform(), {-0.1f, 0.5f, float(i)}, {0.6f, 0.6f, 0.9f},
             Color(0.88f, 0.7f, 1, 0.85f));
    return line;
}

void BuildStartGround() {
    GameObject& start = GameObject::Create("StartGround");
    start.AddComponent<RCGPlatform>();
    // Runs from x = -7.5 to 0.5, so a lane centered at x = 1 joins it without a gap.
    Part("Ground", PrimitiveType::Box, start.transform(), {-3.5f, -0.1f, 0}, {8, 0.2f, kLaneLength},
         Color::Hex(0xA6E06F));
}

}  // namespace RoadCrossing::Content
