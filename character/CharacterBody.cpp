/*
 * Builds a character out of coloured primitives in two steps: LookOf turns a player type into a
 * plain description of colours and part kinds, and BuildBody reads that description to create the
 * object tree under a given root. Head, face, ears, hair and tail have their own helpers, which
 * run after their parent exists because each part is placed relative to it. The front of the body
 * is towards negative z, and loops over side use -1 for negative x, the left-named parts, and 1
 * for their mirror. BuildBody returns references to the parts that are needed again later.
 */
#include "character/CharacterBody.h"

#include "engine/physics/DynamicBone.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Physics.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using PlayerType = PlayerAniController::PlayerType;

namespace {
constexpr const char* kLayer = "PlayerAni";
const Color kEye = Color::Hex(0x2B2D42);
const Color kWhite = Color::Hex(0xFFFFFF);
const Color kPink = Color::Hex(0xFF8FB1);

MeshRenderer& Shape(const char* name, PrimitiveType shape, Transform& parent, Vector3 at, Vector3 size, Color c) {
    return engine::CreatePrimitive(name, shape, &parent, at, size, c);
}

// Makes an object with no shape of its own to serve as a joint: whatever hangs from it turns about
// the pivot's position instead of about its own centre.
GameObject& Pivot(const char* name, Transform& parent, Vector3 at) {
    GameObject& g = GameObject::Create(name, &parent);
    g.transform().localPosition = at;
    return g;
}

// Makes a part touchable by giving it the layer and a collider together. Belly, head, feet, tail
// and legs go through here; a new touchable part should too, or it lacks the layer. The collider
// is returned so that the caller can resize it.
template <class C>
C& Touchable(GameObject& g) {
    g.layer = engine::LayerMask::Define(kLayer);
    return g.AddComponent<C>();
}

// Creates EarL and EarR under the head for each ear kind, so a lookup by those names does not
// depend on the look. A new kind needs its own case here, otherwise the head gets no such objects.
void BuildEars(Transform& head, const CharacterLook& look) {
    for (int side = -1; side <= 1; side += 2) {
        const char* name = side < 0 ? "EarL" : "EarR";
        switch (look.earKind) {
            case CharacterLook::Ears::Pointed: {
                auto& ear = Shape(name, PrimitiveType::Box, head, {0.3f * side, 0.45f, 0}, {0.22f, 0.3f, 0.1f}, look.ears);
                // Multiplying by side mirrors the tilt: the ear at negative x turns by +20 degrees
                // and the other by -20, so both lean outwards.
                ear.transform().SetLocalEulerAngles({0, 0, -20.f * side});
                // The inner ear is a child of the ear, so its numbers are fractions of the ear's
                // size: 0.6 of a width of 0.22 is about 0.13. The negative z brings it to the
                // front face.
                Shape("Inner", PrimitiveType::Box, ear.transform(), {0, -0.05f, -0.3f}, {0.6f, 0.6f, 0.5f}, kPink);
                break;
            }
            case CharacterLook::Ears::Round:
                Shape(name, PrimitiveType::Sphere, head, {0.36f * side, 0.4f, 0.05f}, {0.3f, 0.3f, 0.15f}, look.ears);
                break;
            case CharacterLook::Ears::Long: {
                auto& ear = Shape(name, PrimitiveType::Capsule, head, {0.18f * side, 0.75f, 0.05f}, {0.2f, 0.35f, 0.1f}, look.ears);
                ear.transform().SetLocalEulerAngles({0, 0, -8.f * side});
                Shape("Inner", PrimitiveType::Capsule, ear.transform(), {0, 0, -0.4f}, {0.55f, 0.8f, 0.3f}, kPink);
                break;
            }
            case CharacterLook::Ears::None:
                // Nothing is drawn for this kind, but the empty pivots keep the ear names present
                // in the tree.
                Pivot(name, head, {0.3f * side, 0.4f, 0});
                break;
        }
    }
}

// Eyes, nose, cheeks and the mouth with its five control points.
void BuildFace(Transform& head, const CharacterLook& look, BodyParts& parts) {
    // Nose and mouth share this depth, so they move forward together. With a snout the mouth lies
    // at -0.7 + 0.02 = -0.68, without one at -0.44; changing the snout's depth or position means
    // adjusting this value too.
    float front = look.snout ? -0.7f : -0.46f;  // on the snout, for those that have one
    for (int side = -1; side <= 1; side += 2) {
        auto& eye = Shape(side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, head, {0.17f * side, 0.1f, -0.42f},
                          {0.14f, 0.18f, 0.08f}, kEye);
        // The highlight has the same x offset in both eyes, not a mirrored one, so both seem lit
        // from the same direction.
        Shape("Shine", PrimitiveType::Sphere, eye.transform(), {0.2f, 0.25f, -0.4f}, {0.35f, 0.35f, 0.3f}, kWhite);
        Shape(side < 0 ? "CheekL" : "CheekR", PrimitiveType::Sphere, head, {0.3f * side, -0.1f, -0.36f},
              {0.14f, 0.08f, 0.05f}, kPink);
    }
    if (look.snout)
        Shape("Snout", PrimitiveType::Sphere, head, {0, -0.15f, -0.4f}, {0.6f, 0.4f, 0.55f}, look.fur);
    Shape("Nose", PrimitiveType::Sphere, head, {0, -0.04f, front}, {0.1f, 0.07f, 0.07f}, look.nose);
    auto& mouth = Shape("Mouth", PrimitiveType::Box, head, {0, -0.2f, front + 0.02f}, {0.16f, 0.05f, 0.04f}, Color::Hex(0xC2185B));
    // The five mouth shapes are addressed by these strings and begin at weight 0, which leaves the
    // mouth at rest until something raises one.
    for (const char* shape : {"6", "7", "8", "9", "10"}) mouth.SetBlendShapeWeight(shape, 0);
    parts.mouth = &mouth.gameObject();
    const char* names[5] = {"nodeA", "nodeE", "nodeI", "nodeO", "nodeU"};
    // The index order is fixed as A, E, I, O, U, so parts.nodes[3] is nodeO; reordering the names
    // would change which node an index gives. All five start at the mouth's own origin.
    for (int i = 0; i < 5; ++i) parts.nodes[i] = &Pivot(names[i], mouth.transform(), {0, 0, 0});
}

// Adds the tail and its collider, picking size, place, tilt and shape by kind. The values set
// before the switch serve the kinds without a case of their own.
void BuildTail(Transform& body, const CharacterLook& look) {
    Transform& root = Pivot("TailRoot", body, {0.45f, 0.55f, 0.35f}).transform();
    // The root is created before this return, so TailRoot exists even on a body without a tail.
    // Looks touched on the legs stop here whatever their tail kind, and BuildBody gives them a leg
    // collider instead.
    if (look.touchedOnLegs || look.tailKind == CharacterLook::Tail::None) return;
    Vector3 size{0.16f, 0.45f, 0.16f};
    Vector3 at{0.3f, 0.3f, 0};
    float turn = -45;
    PrimitiveType shape = PrimitiveType::Capsule;
    switch (look.tailKind) {
        case CharacterLook::Tail::Bushy: size = {0.35f, 0.45f, 0.35f}; at = {0.35f, 0.3f, 0}; break;
        case CharacterLook::Tail::Thick: size = {0.4f, 0.6f, 0.4f}; at = {0.4f, -0.15f, 0.2f}; turn = -70; break;
        case CharacterLook::Tail::Puff: shape = PrimitiveType::Sphere; size = {0.3f, 0.3f, 0.3f}; at = {0.05f, 0, 0.05f}; turn = 0; break;
        default: break;
    }
    bool bushy = look.tailKind == CharacterLook::Tail::Bushy;
    // The tail's own shape is its collider: the unit primitive's collider fits it exactly.
    auto& tail = Shape("Tail", shape, root, at, size, look.fur);
    // The tilt is about z: -45 degrees leans the tail towards positive x, -70 lays the thick one
    // nearly flat, and 0 suits the round puff.
    tail.transform().SetLocalEulerAngles({0, 0, turn});
    if (bushy) Shape("Tip", PrimitiveType::Sphere, tail.transform(), {0, 0.75f, 0}, {0.8f, 0.5f, 0.8f}, kWhite);
    // The collider type has to follow the shape chosen above, since a capsule around the puff's
    // sphere would not match what is seen.
    if (shape == PrimitiveType::Sphere)
        Touchable<engine::SphereCollider>(tail.gameObject());
    else
        Touchable<engine::CapsuleCollider>(tail.gameObject());
}

void BuildHair(Transform& head, const CharacterLook& look) {
    // The ear colour doubles as the hair colour. The looks that have hair draw no ears, so for
    // them this field is free to describe the hair.
    Color hair = look.ears;
    // Slightly wider than the head (1.06 against 1) and shifted up and back, so it covers the
    // crown and the back while leaving the face clear.
    Shape("HairTop", PrimitiveType::Sphere, head, {0, 0.2f, 0.06f}, {1.06f, 0.85f, 1.0f}, hair);
    for (int side = -1; side <= 1; side += 2) {
        GameObject& strand = Pivot(side < 0 ? "HairL" : "HairR", head, {0.42f * side, 0.1f, 0.1f});
        Shape("Lock", PrimitiveType::Capsule, strand.transform(), {0, -0.35f, 0}, {0.22f, 0.35f, 0.22f}, hair);
        auto& bone = strand.AddComponent<engine::DynamicBone>();
        // The lock's centre is 0.35 below the strand's pivot, and twice that, 0.7, is its lower
        // end. The tip must follow if the lock's length or offset changes, or the swing no longer
        // fits the visible hair.
        bone.tip = {0, -0.7f, 0};
    }
    GameObject& bowPivot = Pivot("Bow", head, {0, 0.5f, 0.2f});
    Shape("BowL", PrimitiveType::Sphere, bowPivot.transform(), {-0.12f, 0, 0}, {0.2f, 0.14f, 0.1f}, kPink);
    Shape("BowR", PrimitiveType::Sphere, bowPivot.transform(), {0.12f, 0, 0}, {0.2f, 0.14f, 0.1f}, kPink);
}
}  // namespace

// Maps a type to its look by value, without touching the scene. Cases override only what differs,
// so a field left out keeps the value set before the switch or the default in CharacterLook. A
// type with no case gets the cat's colours.
CharacterLook LookOf(PlayerType type) {
    CharacterLook l;
    // Nose and feet get shared colours first because several cases leave them out: the rabbit and
    // the cat keep both, while the lion replaces just the nose.
    l.nose = Color::Hex(0xFF6F91);
    l.feet = Color::Hex(0xFFF1E0);
    switch (type) {
        case PlayerType::Fox:
            l.fur = Color::Hex(0xFF7A1A); l.belly = Color::Hex(0xFFF6EC); l.ears = Color::Hex(0xFF7A1A);
            l.nose = kEye; l.feet = Color::Hex(0x5A3A22); l.tailKind = CharacterLook::Tail::Bushy;
            break;
        case PlayerType::Panda:
            l.fur = Color::Hex(0xFAFAFA); l.belly = Color::Hex(0xFFFFFF); l.ears = Color::Hex(0x303030);
            l.nose = kEye; l.feet = Color::Hex(0x303030); l.earKind = CharacterLook::Ears::Round;
            l.tailKind = CharacterLook::Tail::Puff;
            break;
        case PlayerType::Rabbit:
            l.fur = Color::Hex(0xF4F0FF); l.belly = Color::Hex(0xFFFFFF); l.ears = Color::Hex(0xF4F0FF);
            l.earKind = CharacterLook::Ears::Long; l.tailKind = CharacterLook::Tail::Puff;
            break;
        case PlayerType::Tyrannosaurus:
            l.fur = Color::Hex(0x6CCB5F); l.belly = Color::Hex(0xE8F59A); l.ears = Color::Hex(0x4FA84A);
            l.nose = Color::Hex(0x2E7D32); l.feet = Color::Hex(0x4FA84A); l.earKind = CharacterLook::Ears::None;
            l.tailKind = CharacterLook::Tail::Thick; l.snout = true; l.headSize = 1.05f;
            break;
        case PlayerType::PrettyGirl:
            l.fur = Color::Hex(0xFFD9C2); l.belly = Color::Hex(0xFF9ECF); l.ears = Color::Hex(0x8D5524);
            l.nose = Color::Hex(0xF4A58A); l.feet = Color::Hex(0xE91E63); l.earKind = CharacterLook::Ears::None;
            l.tailKind = CharacterLook::Tail::None; l.touchedOnLegs = true; l.hair = true;
            l.clothes = Color::Hex(0xFF6FB5);
            break;
        case PlayerType::SweetGirl:  // dressed piece by piece by her swapper
            // Belly, feet and clothes repeat the skin colour, so the undressed body shows one even
            // tone beneath the pieces put on it.
            l.fur = Color::Hex(0xFFE0CC); l.belly = Color::Hex(0xFFE0CC); l.ears = Color::Hex(0xF2B33D);
            l.nose = Color::Hex(0xF4A58A); l.feet = Color::Hex(0xFFE0CC); l.earKind = CharacterLook::Ears::None;
            l.tailKind = CharacterLook::Tail::None; l.touchedOnLegs = true; l.hair = true;
            l.clothes = Color::Hex(0xFFE0CC);
            break;
        case PlayerType::KingKong:
            l.fur = Color::Hex(0x6B4A3A); l.belly = Color::Hex(0xD9B99B); l.ears = Color::Hex(0x6B4A3A);
            l.nose = kEye; l.feet = Color::Hex(0xD9B99B); l.earKind = CharacterLook::Ears::Round;
            l.tailKind = CharacterLook::Tail::None; l.touchedOnLegs = true; l.headSize = 1.05f;
            break;
        case PlayerType::Clown:
            l.fur = Color::Hex(0xFFE3D3); l.belly = Color::Hex(0xFFE066); l.ears = Color::Hex(0xFF4F9A);
            l.nose = Color::Hex(0xE63946); l.feet = Color::Hex(0x4D96FF); l.earKind = CharacterLook::Ears::Round;
            l.tailKind = CharacterLook::Tail::None; l.touchedOnLegs = true;
            break;
        case PlayerType::ThreeLion:
            l.fur = Color::Hex(0xF4A259); l.belly = Color::Hex(0xFFE2B8); l.ears = Color::Hex(0xC8742F);
            l.nose = Color::Hex(0x5A3A22); l.earKind = CharacterLook::Ears::Round;
            break;
        case PlayerType::Elephant:
        case PlayerType::ThreeElephant:
            l.fur = Color::Hex(0xA3B1C6); l.belly = Color::Hex(0xC9D3E0); l.ears = Color::Hex(0x8E9CB3);
            l.nose = Color::Hex(0x8E9CB3); l.feet = Color::Hex(0xE6E9EF); l.earKind = CharacterLook::Ears::Round;
            l.snout = true; l.headSize = 1.05f;
            break;
        case PlayerType::Giraffe:
        case PlayerType::ThreeGiraffe:
            l.fur = Color::Hex(0xF7D060); l.belly = Color::Hex(0xFFF1C1); l.ears = Color::Hex(0xF7D060);
            l.nose = Color::Hex(0x8D5524); l.feet = Color::Hex(0x8D5524); l.earKind = CharacterLook::Ears::Round;
            break;
        case PlayerType::Donkey:
            l.fur = Color::Hex(0x9E8C7A); l.belly = Color::Hex(0xE8DDD0); l.ears = Color::Hex(0x9E8C7A);
            l.nose = Color::Hex(0x5A4A3A); l.feet = Color::Hex(0x5A4A3A); l.earKind = CharacterLook::Ears::Long;
            break;
        case PlayerType::ParrotCouple:
            l.fur = Color::Hex(0x3DBE5B); l.belly = Color::Hex(0xFFE066); l.ears = Color::Hex(0x3DBE5B);
            l.nose = Color::Hex(0xFF9F1C); l.feet = Color::Hex(0xFF9F1C); l.earKind = CharacterLook::Ears::None;
            l.tailKind = CharacterLook::Tail::Thick;
            break;
        case PlayerType::Dog:
            l.fur = Color::Hex(0xC68642); l.belly = Color::Hex(0xFFF1D6); l.ears = Color::Hex(0x7A4A25);
            l.nose = kEye; l.feet = Color::Hex(0xFFF1D6); l.earKind = CharacterLook::Ears::Round;
            l.tailKind = CharacterLook::Tail::Bushy;
            break;
        case PlayerType::Mouse:
            l.fur = Color::Hex(0xB8B8C8); l.belly = Color::Hex(0xFFE3EC); l.ears = Color::Hex(0xFFB5C2);
            l.nose = Color::Hex(0xFF6F91); l.feet = Color::Hex(0xFFB5C2); l.earKind = CharacterLook::Ears::Round;
            l.headSize = 1.0f;
            break;
        case PlayerType::Crocodile:
            l.fur = Color::Hex(0x4CB944); l.belly = Color::Hex(0xE8F59A); l.ears = Color::Hex(0x4CB944);
            l.nose = Color::Hex(0x2E7D32); l.feet = Color::Hex(0x3A8F35); l.earKind = CharacterLook::Ears::None;
            l.tailKind = CharacterLook::Tail::Thick; l.snout = true;
            break;
        default:  // the cat, and every type without a look of its own
            l.fur = Color::Hex(0xFFA94D); l.belly = Color::Hex(0xFFF1D6); l.ears = Color::Hex(0xFFA94D);
            break;
    }
    return l;
}

// Assembles the whole tree under root and fills in the parts as they are made. Calling it twice on
// the same root would add a second body beside the first, since nothing existing is looked up or
// removed.
BodyParts BuildBody(GameObject& root, const CharacterLook& look) {
    BodyParts parts;
    // This extra level between root and the visible parts lets the body be posed as a whole
    // without changing the root's own transform.
    Transform& body = Pivot("Body", root.transform(), {0, 0, 0}).transform();
    parts.body = &body.gameObject();

    // The clothes colour counts only for looks with hair; setting it on another look changes
    // nothing, because the torso then takes the fur colour.
    Color torso = look.hair ? look.clothes : look.fur;
    Shape("Torso", PrimitiveType::Sphere, body, {0, 0.95f, 0}, {1.1f, 1.25f, 0.95f}, torso);
    auto& belly = Shape("Belly", PrimitiveType::Sphere, body, {0, 0.9f, -0.38f}, {0.72f, 0.8f, 0.3f}, look.belly);
    // The size is in the belly's own scale, so the box is 0.3 * 0.8 = 0.24 deep, a little
    // shallower than the visible shape.
    Touchable<engine::BoxCollider>(belly.gameObject()).size = {1, 1, 0.8f};

    // Ears, face and hair are children of the head and scale with headSize: at 1.05 an ear placed
    // at 0.36 ends up at about 0.38 from the middle.
    auto& head = Shape("Head", PrimitiveType::Sphere, body, {0, 1.85f, -0.05f}, Vector3::one() * look.headSize, look.fur);
    Touchable<engine::SphereCollider>(head.gameObject());
    parts.head = &head.gameObject();
    BuildEars(head.transform(), look);
    BuildFace(head.transform(), look, parts);
    if (look.hair) BuildHair(head.transform(), look);

    for (int side = -1; side <= 1; side += 2) {
        GameObject& arm = Pivot(side < 0 ? "ArmL" : "ArmR", body, {0.55f * side, 1.3f, -0.05f});
        // The mesh hangs 0.3 below the shoulder pivot, so turning ArmL or ArmR swings the arm from
        // the shoulder. The mesh's own 15 degree tilt is separate and moves the lower end
        // outwards.
        auto& mesh = Shape("Arm", PrimitiveType::Capsule, arm.transform(), {0.05f * side, -0.3f, 0}, {0.24f, 0.3f, 0.24f},
                           look.fur);
        mesh.transform().SetLocalEulerAngles({0, 0, 15.f * side});
        // Feet hang from the body, not from the arms or legs, and each has its own collider and
        // name so that left and right touches can be told apart.
        auto& foot = Shape(side < 0 ? "LeftFeet" : "RightFeet", PrimitiveType::Sphere, body, {0.3f * side, 0.14f, -0.2f},
                           {0.42f, 0.26f, 0.6f}, look.feet);
        Touchable<engine::BoxCollider>(foot.gameObject());
    }
    BuildTail(body, look);
    // One box on the shared pivot covers both legs, so a touch on either one reports the same
    // object.
    if (look.touchedOnLegs) {
        GameObject& legs = Pivot("Leg", body, {0, 0.35f, -0.1f});
        for (int side = -1; side <= 1; side += 2)
            Shape(side < 0 ? "LegL" : "LegR", PrimitiveType::Capsule, legs.transform(), {0.18f * side, 0, 0},
                  {0.2f, 0.2f, 0.2f}, look.fur);
        auto& collider = Touchable<engine::BoxCollider>(legs);
        // The pivot has no shape to take a size from, so the box is given in full. Its width of
        // 0.6 spans -0.3 to 0.3, enclosing legs centred at -0.18 and 0.18, and the centre moves it
        // towards the front.
        collider.size = {0.6f, 0.4f, 0.3f};
        collider.center = {0, 0, -0.1f};
    }
    return parts;
}
