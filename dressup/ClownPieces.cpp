/*
 * Holds the clown's clothes as tables and turns them into the things the game uses: materials,
 * templates built from simple shapes, the shop's category records and complete outfits. Resource
 * paths such as "Hair/Hair_2" tie the tables together, as the shop's records, the outfits and the
 * registered looks all refer to a piece by the same text. RegisterPieces makes those paths
 * resolvable, so it has to run before a clown is dressed. AddWardrobe prepares a clown's body with
 * the material slots and the two anchors that the pieces go on.
 */
#include "dressup/ClownPieces.h"

#include "dressup/ClownDressControl.h"
#include "dressup/ReplacFurnitureReaction.h"
#include "engine/core/RunAssets.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/render/MaterialSlots.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// One piece as the shop lists it: its name, key prefix, price, lock level and path.
struct Piece {
    const char* name;
    const char* save;
    int price;
    int level;
    const char* path;
};

struct CategoryContent {
    FurnitureType type;
    // Has a meaning only for material categories; the two object categories, hair and tie, leave
    // it at 0.
    int renderIndex;             // the body slot a material goes into
    bool object;                 // a template under an anchor, not a material
    std::vector<Piece> pieces;   // the first is chosen at the very first start
};

const std::vector<CategoryContent>& Content() {
    // Built on the first call and kept for the rest of the run, so references into it stay valid.
    static const std::vector<CategoryContent> content = {
        {FurnitureType::Hair, 0, true,
         {{"Rainbow curls", "ClownHair_1", 0, 0, "Hair/Hair_1"},
          {"Top hat", "ClownHair_2", 30, 2, "Hair/Hair_2"},
          {"Party hat", "ClownHair_3", 60, 4, "Hair/Hair_3"},
          {"Jester cap", "ClownHair_4", 90, 6, "Hair/Hair_4"}}},
        {FurnitureType::Face, ClownDressControl::FaceSlot, false,
         {{"Rosy face", "ClownFace_1", 0, 0, "Face/Face_1"},
          {"White paint", "ClownFace_2", 20, 1, "Face/Face_2"},
          {"Star face", "ClownFace_3", 45, 3, "Face/Face_3"},
          {"Heart face", "ClownFace_4", 70, 5, "Face/Face_4"}}},
        {FurnitureType::Tie, 0, true,
         {{"Bow tie", "ClownTie_1", 0, 0, "Neck/Tie_1"},
          {"Long tie", "ClownTie_2", 25, 2, "Neck/Tie_2"},
          {"Ruffle collar", "ClownTie_3", 55, 4, "Neck/Tie_3"}}},
        {FurnitureType::Skin, ClownDressControl::SkinSlot, false,
         {{"Sunny dots", "ClownBody_1", 0, 0, "Skin/Body_1"},
          {"Blue stripes", "ClownBody_2", 35, 2, "Skin/Body_2"},
          {"Green checks", "ClownBody_3", 60, 4, "Skin/Body_3"},
          {"Star suit", "ClownBody_4", 100, 6, "Skin/Body_4"}}},
        {FurnitureType::Foot, ClownDressControl::FeetSlot, false,
         {{"Blue shoes", "ClownFeet_1", 0, 0, "Feet/Feet_1"},
          {"Red shoes", "ClownFeet_2", 15, 1, "Feet/Feet_2"},
          {"Green shoes", "ClownFeet_3", 40, 3, "Feet/Feet_3"},
          {"Gold shoes", "ClownFeet_4", 75, 5, "Feet/Feet_4"}}},
    };
    return content;
}

const CategoryContent& ContentOf(FurnitureType t) {
    for (const CategoryContent& c : Content())
        if (c.type == t) return c;
    // A type without an entry gets the first category, hair, so the returned reference is always
    // valid.
    return Content().front();
}

// The materials: a colour, or a pattern picture under "Clown/".
struct Look {
    const char* path;
    std::uint32_t colour;
    // Empty for a plain colour; never null, because its first character is read without a check.
    const char* pattern;
};
// Each path has to match the one in Content() letter for letter. "Feet/Feet_1" becomes a plain
// colour, while "Skin/Body_1" becomes white with the picture "Clown/SuitDots".
constexpr Look kLooks[] = {
    {"Face/Face_1", 0xFFE3D3, ""},          {"Face/Face_2", 0xFFFFFF, ""},
    {"Face/Face_3", 0xFFFFFF, "FaceStars"}, {"Face/Face_4", 0xFFFFFF, "FaceHearts"},
    {"Skin/Body_1", 0xFFFFFF, "SuitDots"},  {"Skin/Body_2", 0xFFFFFF, "SuitStripes"},
    {"Skin/Body_3", 0xFFFFFF, "SuitChecks"}, {"Skin/Body_4", 0xFFFFFF, "SuitStars"},
    {"Feet/Feet_1", 0x4D96FF, ""},          {"Feet/Feet_2", 0xE63946, ""},
    {"Feet/Feet_3", 0x4CB944, ""},          {"Feet/Feet_4", 0xFFB703, ""},
};

// The hats and ties, made of shapes around their anchor.
struct Shape {
    PrimitiveType kind;
    Vector3 at, size, turn;
    std::uint32_t colour;
};

void RegisterShapes(const std::string& path, std::vector<Shape> shapes) {
    // The path and shapes are captured by value, because the builder runs long after this
    // function's arguments are gone. Each run builds a new object tree, so two clowns don't share
    // a hat.
    Templates::Register(path, [path, shapes]() -> GameObject& {
        // Names the root after the part behind the slash: "Hair/Hair_1" gives "Hair_1". Without a
        // slash, find returns npos, npos + 1 wraps to 0 and the whole path is used.
        GameObject& root = GameObject::Create(path.substr(path.find('/') + 1));
        for (const Shape& s : shapes) {
            auto& part = CreatePrimitive("Part", s.kind, &root.transform(), s.at, s.size, Color::Hex(s.colour));
            // Turned after creation, as CreatePrimitive is given only a place, a size and a
            // colour.
            part.transform().SetLocalEulerAngles(s.turn);
        }
        return root;
    });
}

// The names registered here must equal the paths of the object categories in Content(): four for
// hair and three for ties. A new hat or tie needs an entry in both places.
void RegisterTemplates() {
    using P = PrimitiveType;
    // Hats sit on the top of the head (the anchor), ties below the chin.
    RegisterShapes("Hair/Hair_1", {{P::Sphere, {-0.42f, -0.12f, 0.05f}, {0.4f, 0.4f, 0.4f}, {}, 0xE63946},
                                   {P::Sphere, {-0.24f, 0.06f, 0.02f}, {0.4f, 0.4f, 0.4f}, {}, 0xFF9F1C},
                                   {P::Sphere, {0, 0.12f, 0}, {0.42f, 0.42f, 0.42f}, {}, 0xFFD23F},
                                   {P::Sphere, {0.24f, 0.06f, 0.02f}, {0.4f, 0.4f, 0.4f}, {}, 0x4CB944},
                                   {P::Sphere, {0.42f, -0.12f, 0.05f}, {0.4f, 0.4f, 0.4f}, {}, 0x4D96FF}});
    RegisterShapes("Hair/Hair_2", {{P::Cylinder, {0, 0.02f, 0}, {0.95f, 0.03f, 0.95f}, {}, 0x2B2D42},
                                   {P::Cylinder, {0, 0.32f, 0}, {0.58f, 0.3f, 0.58f}, {}, 0x2B2D42},
                                   {P::Cylinder, {0, 0.1f, 0}, {0.6f, 0.06f, 0.6f}, {}, 0xE63946},
                                   {P::Sphere, {0.18f, 0.12f, -0.28f}, {0.16f, 0.16f, 0.08f}, {}, 0xFFD23F}});
    // Four tiers climb in steps of 0.18, from 0.06 to 0.6, while their width shrinks from 0.72 to
    // 0.22; the ball at 0.76 sits on the last one.
    RegisterShapes("Hair/Hair_3", {{P::Cylinder, {0, 0.06f, 0}, {0.72f, 0.09f, 0.72f}, {}, 0xFF6FB5},
                                   {P::Cylinder, {0, 0.24f, 0}, {0.54f, 0.09f, 0.54f}, {}, 0x7FD3FF},
                                   {P::Cylinder, {0, 0.42f, 0}, {0.38f, 0.09f, 0.38f}, {}, 0xFFD23F},
                                   {P::Cylinder, {0, 0.6f, 0}, {0.22f, 0.09f, 0.22f}, {}, 0x8BD346},
                                   {P::Sphere, {0, 0.76f, 0}, {0.26f, 0.26f, 0.26f}, {}, 0xFFFFFF}});
    // The two horns mirror each other: x and the turn about z both change sign, and each ball sits
    // further out and higher than the middle of its horn.
    RegisterShapes("Hair/Hair_4", {{P::Sphere, {0, 0.02f, 0}, {0.7f, 0.3f, 0.7f}, {}, 0x8E44AD},
                                   {P::Capsule, {-0.32f, 0.2f, 0}, {0.2f, 0.32f, 0.2f}, {0, 0, 50}, 0xE63946},
                                   {P::Capsule, {0.32f, 0.2f, 0}, {0.2f, 0.32f, 0.2f}, {0, 0, -50}, 0x4CB944},
                                   {P::Sphere, {-0.56f, 0.4f, 0}, {0.18f, 0.18f, 0.18f}, {}, 0xFFD23F},
                                   {P::Sphere, {0.56f, 0.4f, 0}, {0.18f, 0.18f, 0.18f}, {}, 0xFFD23F}});
    RegisterShapes("Neck/Tie_1", {{P::Box, {-0.15f, 0, 0}, {0.24f, 0.2f, 0.06f}, {0, 0, -12}, 0xE63946},
                                  {P::Box, {0.15f, 0, 0}, {0.24f, 0.2f, 0.06f}, {0, 0, 12}, 0xE63946},
                                  {P::Sphere, {0, 0, -0.03f}, {0.12f, 0.12f, 0.08f}, {}, 0xFFD23F}});
    // The stripe has the same -28 degree tilt as the blade and lies 0.01 further towards -z, the
    // side the face is on, so it shows in front of the blade.
    RegisterShapes("Neck/Tie_2", {{P::Box, {0, 0, 0}, {0.14f, 0.1f, 0.06f}, {}, 0x3A5BA0},
                                  {P::Box, {0, -0.26f, -0.2f}, {0.16f, 0.44f, 0.04f}, {-28, 0, 0}, 0x4D96FF},
                                  {P::Box, {0, -0.26f, -0.21f}, {0.17f, 0.05f, 0.04f}, {-28, 0, 0}, 0xFFD23F}});
    RegisterShapes("Neck/Tie_3", {{P::Cylinder, {0, 0, 0.36f}, {1.05f, 0.05f, 0.95f}, {}, 0xFFFFFF},
                                  {P::Sphere, {-0.3f, -0.02f, -0.02f}, {0.12f, 0.12f, 0.08f}, {}, 0xFF6FB5},
                                  {P::Sphere, {0, -0.03f, -0.1f}, {0.12f, 0.12f, 0.08f}, {}, 0x7FD3FF},
                                  {P::Sphere, {0.3f, -0.02f, -0.02f}, {0.12f, 0.12f, 0.08f}, {}, 0x8BD346}});
}

// Fills a fresh record from the table. The kind of category decides which data class is made; the
// fields common to both are then set through the base pointer.
std::shared_ptr<ReplacFurnitureReaction> MakeCategory(FurnitureType type) {
    const CategoryContent& c = ContentOf(type);
    auto r = std::make_shared<ReplacFurnitureReaction>();
    r->currentFurnitureType = type;
    r->RenderIndex = c.renderIndex;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
        const Piece& p = c.pieces[i];
        std::shared_ptr<FurnitureData> d;
        if (c.object) {
            auto o = std::make_shared<FurnitureObjectData>();
            o->furniture_object = p.path;
            d = o;
        } else {
            auto m = std::make_shared<FurnitureMetialData>();
            m->furniture_material = p.path;
            d = m;
        }
        d->furniture_name = p.name;
        d->furniture_save_name = p.save;
        d->furniture_price = p.price;
        d->furniture_unlocklevel = p.level;
        // Only the first piece of a category starts out selected, so the order in Content()
        // decides the default.
        d->furniture_is_slelect = i == 0;
        r->furnituredatas.push_back(d);
    }
    return r;
}

}  // namespace

namespace ClownPieces {

// Registers every material under its path, then the hat and tie templates. ClownDressControl
// instantiates those templates by the same paths, so its pieces can't appear before this has run.
void RegisterPieces() {
    for (const Look& l : kLooks) {
        auto m = std::make_shared<Material>();
        m->name = l.path;
        m->color = Color::Hex(l.colour);
        // Tests the first character, so an empty pattern loads nothing and leaves the material
        // with its colour alone.
        if (*l.pattern) m->texture = Resources::Load<Texture>(std::string("Clown/") + l.pattern);
        Resources::Add(l.path, m);
    }
    RegisterTemplates();
}

Wardrobe AddWardrobe(GameObject& clown) {
    Transform& root = clown.transform();
    // Collects the renderers of the named parts in the given order. A part that is missing or has
    // no renderer is skipped, so a clown lacking one still gets its slot, only with fewer
    // renderers in it.
    auto parts = [&root](std::initializer_list<const char*> paths) {
        std::vector<MeshRenderer*> found;
        for (const char* p : paths)
            if (Transform* t = root.Find(p))
                if (auto* r = t->gameObject().GetComponent<MeshRenderer>()) found.push_back(r);
        return found;
    };
    Wardrobe w;
    w.body = &clown.AddComponent<MaterialSlots>();
    // The order of the AddSlot calls is a contract with ClownDressControl: face 0, skin 1 and feet
    // 3. "Belly" takes number 2 in between; dropping or moving it would shift the feet to another
    // slot.
    w.body->AddSlot("Face", parts({"Body/Head"}));
    w.body->AddSlot("Skin", parts({"Body/Torso", "Body/ArmL/Arm", "Body/ArmR/Arm", "Body/Leg/LegL", "Body/Leg/LegR"}));
    w.body->AddSlot("Belly", parts({"Body/Belly"}));
    w.body->AddSlot("Feet", parts({"Body/LeftFeet", "Body/RightFeet"}));
    Transform* head = root.Find("Body/Head");
    Transform* body = root.Find("Body");
    // Hangs on the head so that the hair follows the head's movement; without a head it falls back
    // to the clown's root. The tie does the same with the body.
    GameObject& hair = GameObject::Create("HairPoint", head ? head : &root);
    hair.transform().localPosition = {0, 0.4f, 0.03f};
    GameObject& tie = GameObject::Create("TiePoint", body ? body : &root);
    // Negative z puts the tie in front, as the characters face their local -z.
    tie.transform().localPosition = {0, 1.5f, -0.4f};
    w.hairPoint = &hair.transform();
    w.tiePoint = &tie.transform();
    return w;
}

std::shared_ptr<ReplacFurnitureReaction> Category(FurnitureType type) {
    // Passes a key for each category and a builder instead of a finished record, so MakeCategory
    // runs only when RunAssets calls it. The lambda copies `type`, so it doesn't depend on this
    // call's argument.
    return RunAssets::Get<ReplacFurnitureReaction>("Clown/" + std::string(FurnitureData::CategoryKey(type)),
                                                   [type] { return MakeCategory(type); });
}

// Each row follows the field order of ClownDressItems: price, name, stored name, then a key and
// path for hair, face, tie, body and feet. Keys and paths repeat those in Content() and must be
// changed together with them. There are only three ties, so "Jester" uses the first one again.
const std::vector<ClownDressItems>& Outfits() {
    static const std::vector<ClownDressItems> outfits = {
        {0, "Classic", "ClownSave_1", "ClownHair_1", "Hair/Hair_1", "ClownFace_1", "Face/Face_1", "ClownTie_1",
         "Neck/Tie_1", "ClownBody_1", "Skin/Body_1", "ClownFeet_1", "Feet/Feet_1"},
        {40, "Gentle", "ClownSave_2", "ClownHair_2", "Hair/Hair_2", "ClownFace_2", "Face/Face_2", "ClownTie_2",
         "Neck/Tie_2", "ClownBody_2", "Skin/Body_2", "ClownFeet_2", "Feet/Feet_2"},
        {80, "Party", "ClownSave_3", "ClownHair_3", "Hair/Hair_3", "ClownFace_3", "Face/Face_3", "ClownTie_3",
         "Neck/Tie_3", "ClownBody_3", "Skin/Body_3", "ClownFeet_3", "Feet/Feet_3"},
        {120, "Jester", "ClownSave_4", "ClownHair_4", "Hair/Hair_4", "ClownFace_4", "Face/Face_4", "ClownTie_1",
         "Neck/Tie_1", "ClownBody_4", "Skin/Body_4", "ClownFeet_4", "Feet/Feet_4"},
    };
    return outfits;
}

// Gives the picture behind a patterned material: "Skin/Body_2" returns "Clown/SuitStripes". A
// plain colour such as "Feet/Feet_1", or a path not in the table, returns an empty string, so
// callers have to expect one.
std::string SuitPicture(const std::string& path) {
    for (const Look& l : kLooks)
        if (path == l.path && *l.pattern) return std::string("Clown/") + l.pattern;
    return "";
}

}  // namespace ClownPieces
