/*
 * Builds the dress-up scenes and puts the stored looks on the characters at home. Tables give each
 * item its name, price, colours and material path; RegisterMaterials turns them into materials
 * under those paths, which must happen before a path is looked up. A wardrobe scene then builds a
 * Stage, puts a body on its turntable, groups the body's meshes into MaterialSlots and hands
 * those, the items and the buttons to a controller. The home functions group the meshes the same
 * way and add a component that works from the same keys and paths. Items are matched by position,
 * so the tables, button lists and prices must keep one order.
 */
#include "dressup/WardrobeScenes.h"

#include "character/CharacterBody.h"
#include "character/PlayerAniController.h"
#include "dressup/Backgrounds.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "dressup/DressControl.h"
#include "dressup/DressControl2.h"
#include "dressup/DressControlGirl.h"
#include "character/stories/MovePrologueDonkey.h"
#include "dressup/DressDonkey.h"
#include "dressup/DressInitDonkey.h"
#include "dressup/DressControl3.h"
#include "dressup/DressShopWidgets.h"
#include "dressup/DressInitThreeEle.h"
#include "dressup/DressInit.h"
#include "dressup/PlayerDressRotate.h"
#include "dressup/UIDress.h"
#include "dressup/UIDressButton.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;
using PlayerType = PlayerAniController::PlayerType;

namespace {

// A skin's look: a colour, or a pattern picture tinted by it.
struct Look {
    // The path the material is registered under, and its name. AddItemPanel reads only the colour
    // and pattern, so a look made just for a swatch may carry any name here.
    std::string path;
    Color color;
    std::string pattern;  // a picture under "Skins/", empty for none
};

// Makes a new material on each call. A look without a pattern never touches the texture, so a
// plain skin shows its colour alone.
std::shared_ptr<Material> MaterialOf(const Look& l) {
    auto m = std::make_shared<Material>();
    m->name = l.path;
    m->color = l.color;
    if (!l.pattern.empty()) m->texture = Resources::Load<Texture>("Skins/" + l.pattern);
    return m;
}

// Runs in step with kCatLooks: item 3 is "Tiger" for 50 at "Skins/Cat_4", and look 3 must be the
// one with that path, because names and prices come from this list while the swatches come from
// the other. The first entry is the default skin, so it costs 0.
const std::vector<WardrobeScenes::Skin> kCatSkins = {
    {"Ginger", 0, "Skins/Cat_1"},  {"Snow", 20, "Skins/Cat_2"},   {"Night", 45, "Skins/Cat_3"},
    {"Tiger", 50, "Skins/Cat_4"},  {"Spots", 90, "Skins/Cat_5"},  {"Hearts", 120, "Skins/Cat_6"},
    {"Stars", 150, "Skins/Cat_7"},
};
// White leaves a pattern's picture in its own colours, since the colour tints it.
const Look kCatLooks[] = {
    {"Skins/Cat_1", Color::Hex(0xFFA94D), ""},         {"Skins/Cat_2", Color::Hex(0xF7F7F2), ""},
    {"Skins/Cat_3", Color::Hex(0x4A4E69), ""},         {"Skins/Cat_4", Color::white(), "Tiger"},
    {"Skins/Cat_5", Color::white(), "Spots"},          {"Skins/Cat_6", Color::white(), "Hearts"},
    {"Skins/Cat_7", Color::white(), "Stars"},
};

// The scene around a wardrobe: a bright room, the camera, a turntable and the menu.
struct Stage {
    // These point at objects living in the scene. Stage owns none of them and only carries them
    // from BuildStage to the code that fills the scene.
    Transform* ui = nullptr;
    UIDress* menu = nullptr;
    Transform* turntable = nullptr;
    AudioSource* audio = nullptr;
};

Stage BuildStage(const std::string& title, Color wall) {
    Stage s;
    HomeScene::AddCamera(wall);
    CreatePrimitive("Floor", PrimitiveType::Plane, nullptr, {0, 0, 3}, {3, 1, 3}, Color::Hex(0xFFE8C2));
    auto& table = CreatePrimitive("Turntable", PrimitiveType::Cylinder, nullptr, {0, 0.06f, 0}, {2.2f, 0.06f, 2.2f},
                                  Color::Hex(0xFF8FB1));
    s.turntable = &table.transform();
    GameObject& sound = GameObject::Create("DressAudio");
    s.audio = &sound.AddComponent<AudioSource>();

    auto& canvas = ui::CreateCanvas("UI Root", {1280, 720}, 5);
    Transform& t = canvas.transform();
    s.ui = &t;
    AddLabel(t, "Title", title, {0.5f, 1}, {0, -50}, {600, 70}, 52).bold = true;
    // The menu has to exist before the top bar and the coin offer, which are both built on it and
    // its Shop. The controllers copy or read that Shop later, so BuildStage must be finished
    // before ShareShop is called.
    auto& menu = GameObject::Create("UIDress", &t).AddComponent<UIDress>();
    s.menu = &menu;
    DressShopWidgets::AddTopBar(t, menu, menu.Shop);
    DressShopWidgets::AddCoinOffer(t, menu, menu.Shop, s.audio);
    return s;
}

// The character on the turntable, turned by the child's finger.
GameObject& PutOnTurntable(Stage& s, PlayerType type, const std::string& name) {
    GameObject& root = GameObject::Create(name);
    // The table's centre is at y 0.06, and 0.06 more puts the character's origin at y 0.12. The
    // character is not a child of the table, so the table's flat scale does not squash it.
    root.transform().localPosition = s.turntable->localPosition + Vector3{0, 0.06f, 0};
    // SkinSlots later recognises the coat by comparing mesh colours with LookOf(type), so the body
    // must be built from that same look.
    BuildBody(root, LookOf(type));
    root.AddComponent<PlayerDressRotate>();
    return root;
}

// The item buttons in a panel along the right edge ("SelectPanel"), each with a swatch,
// its price, its lock and its selection frame; a button hides the panel, another shows it.
GameObject& AddItemPanel(Stage& s, Component& control, const std::vector<Look>& looks, ButtonState& state) {
    Transform& t = *s.ui;
    auto& panel = ui::Create<ui::Panel>("SelectPanel", t);
    panel.Place({1, 0.5f}, {-230, -40}, {420, 560});
    panel.color = Color::Hex(0xFFFFFF, 0.85f);
    // Collects the full-size button pictures in item order, one for each pass of the loop below.
    auto& pictures = GameObject::Create("UIDressButton", &panel.transform()).AddComponent<UIDressButton>();
    const int columns = 3;
    for (int i = 0; i < int(looks.size()); ++i) {
        // Three to a row, from the top left. Item 4 is in column 1 of row 1, so x = -130 + 130 = 0
        // and y = 200 - 150 = 50; a seventh item starts a third row at y -100.
        const Vector2 at{-130 + float(i % columns) * 130, 200 - float(i / columns) * 150};
        auto& frame = ui::Create<ui::Panel>("Select_" + std::to_string(i), panel);
        // The frame shares the button's centre and is 14 larger each way (126 by 140 against 112
        // by 126), which leaves a border of 7 around the button.
        frame.Place({0.5f, 0.5f}, at, {126, 140});
        frame.color = Grass;
        frame.raycastTarget = false;
        frame.gameObject().SetActive(false);
        // SelectState, BuyPrice and BuyState get one entry each per pass, so position i means the
        // same item in all three and equals the number that the button sends with "ClickButton".
        state.SelectState.push_back(&frame.gameObject());
        // BuildDonkeyDress rewires these buttons by the names "ClickButton_0" and up, so changing
        // the operation or its argument here breaks that scene's buttons.
        auto& button = AddCallButton(panel.transform(), control, "ClickButton", std::to_string(i), "", {0.5f, 0.5f},
                                     at, {112, 126}, Paper);
        auto& picture = ui::Create<ui::Image>("ButtonPicture", button);
        picture.Stretch();
        // The picture covers the whole button, so it must not take the tap itself; the swatch and
        // the lock are set the same way.
        picture.raycastTarget = false;
        pictures.Buttons.push_back(&picture);
        auto& swatch = ui::Create<ui::Image>("Swatch", button);
        swatch.Place({0.5f, 1}, {0, -48}, {84, 84});
        swatch.color = looks[size_t(i)].color;
        if (!looks[size_t(i)].pattern.empty()) swatch.sprite = "Skins/" + looks[size_t(i)].pattern;
        swatch.raycastTarget = false;
        auto& price = AddLabel(button.transform(), "Price_" + std::to_string(i), "", {0.5f, 0}, {0, 18}, {110, 34}, 28);
        price.bold = true;
        state.BuyPrice.push_back(&price);
        auto& lock = ui::Create<ui::Panel>("Lock_" + std::to_string(i), button);
        lock.Place({1, 1}, {-18, -18}, {44, 44});
        lock.color = Ink;
        lock.raycastTarget = false;
        AddLabel(lock.transform(), "Coin", "$", {0.5f, 0.5f}, {0, 0}, {40, 40}, 30).color = Sun;
        state.BuyState.push_back(&lock.gameObject());
    }
    AddCallButton(panel.transform(), control, "ClickHideSelect", "", "Hide", {0.5f, 0}, {0, 50}, {200, 70}, Sky);
    // Placed on the canvas and not in the panel, so that it stays on screen while the panel is
    // hidden. BuildParrotsDress finds it by the path "UI Root/SelectPlayer" and switches it off.
    AddCallButton(t, control, "SelectPlayer", "", "Skins", {0, 0}, {110, 60}, {180, 80}, Sky);
    return panel.gameObject();
}

// The same panel, sound and coin label for the controller's shop as for the menu's.
void ShareShop(DressShop& shop, const UIDress& menu) { shop = menu.Shop; }

// A one-character wardrobe of `skins` stored under `key`, with its item panel; the scene sets its renderers.
DressControl2& SkinShop(Stage& stage, const std::vector<WardrobeScenes::Skin>& skins, const std::string& key,
                        const std::vector<Look>& looks) {
    // Registered before the controller exists, so that the paths given to it below can be loaded
    // whenever it first asks.
    WardrobeScenes::RegisterMaterials();
    auto& control = GameObject::Create("DressControl2", stage.ui).AddComponent<DressControl2>();
    // The order of the fields changes here: a Skin starts with its name, an entry of DressSet with
    // its price.
    for (const auto& s : skins) control.DressSet.push_back({s.price, s.name, s.path});
    control.PlayerName = key;
    // The first skin is the default, so skins must not be empty and its first item should be free.
    // This takes the item's name, whereas AddDressInit takes its path.
    control.DefaultMaterialName = skins.front().name;
    // looks must have the same length and order as skins: button i is drawn from looks[i] and
    // sends i, which stands for DressSet[i].
    control.SelectPanel = &AddItemPanel(stage, control, looks, control.Buttons);
    ShareShop(control.Shop, *stage.menu);
    return control;
}

// The home's applier of a one-character wardrobe of `skins` stored under `key`.
DressInit& AddDressInit(HomeScene::Home& home, PlayerType type, const std::string& key,
                        const std::vector<WardrobeScenes::Skin>& skins) {
    WardrobeScenes::RegisterMaterials();
    GameObject& character = home.character->gameObject();
    auto& init = character.AddComponent<DressInit>();
    init.PlayerType = type;
    // Must be the key the wardrobe was given as its PlayerName, or the home would not find what
    // was chosen there.
    init.PlayerName = key;
    init.DefaultSkinName = skins.front().path;
    // SkinSlots adds components to the character, so the body has to be there already and a
    // character should get only one such call.
    init.Body = &WardrobeScenes::SkinSlots(character, type);
    return init;
}

// The animals' types (colours) and dresses (patterns over them), and their prices.
struct AnimalColours {
    // Compared with AnimalWardrobe::name and used in the material paths, so it must be spelled the
    // same in both.
    const char* name;
    // The coat colour of type 0 and of type 1; the dresses lay their patterns over it.
    Color types[2];
};
constexpr AnimalColours kAnimalColours[] = {
    {"Lion", {Color::Hex(0xF4A259), Color::Hex(0xF3EFE6)}},
    {"Giraffe", {Color::Hex(0xF7D060), Color::Hex(0xC9A0FF)}},
    {"Elephant", {Color::Hex(0xA3B1C6), Color::Hex(0xFFB5C2)}},
    {"Crocodile", {Color::Hex(0x4CB944), Color::Hex(0x5CC8E6)}},  // the pipes app's crocodile
    {"Panda", {Color::Hex(0xFAFAFA), Color::Hex(0xE0703A)}},      // white, and a red panda
};
const char* const kTypeNames[2] = {"Sunny", "Snowy"};
// Dresses are numbered from 1, so dress d uses entry d - 1: dress 1 is plain, dress 2 has spots
// and dress 3 has stars.
const char* const kDressPatterns[3] = {"", "Spots", "Stars"};
const std::vector<int> kTypePrices = {0, 30};
const std::vector<int> kDressPrices = {0, 20, 60};

// The type comes in counted from 0 and is written from 1, while the dress is already counted from
// 1. Type 0 of "Lion" in dress 2 becomes AnimalsPathSet + "/Lion_1_2". The controller and the
// home's component get the part before the first "_" separately, so this format must not change
// alone.
std::string AnimalPath(const std::string& name, int type, int dress) {
    return std::string(WardrobeScenes::AnimalsPathSet) + "/" + name + "_" + std::to_string(type + 1) + "_" +
           std::to_string(dress);
}

// A button with its swatch, price, lock and selection frame, for a controller's row.
ui::Button& AddMarkedButton(Transform& parent, Component& control, const std::string& operation, const std::string& arg,
                            const std::string& caption, Vector2 at, Color swatch, const std::string& pattern,
                            ButtonState& state, const std::string& tag) {
    // Adds exactly one entry to each of the three lists in state, so the order of the calls
    // decides an item's position. The tag keeps names apart where several rows share a scene, as
    // in "Select_LionType0" and "Select_Lion1Dress2".
    auto& frame = ui::Create<ui::Panel>("Select_" + tag, parent);
    frame.Place({0.5f, 0.5f}, at, {150, 96});
    frame.color = Grass;
    frame.raycastTarget = false;
    frame.gameObject().SetActive(false);
    state.SelectState.push_back(&frame.gameObject());
    auto& button = AddCallButton(parent, control, operation, arg, "", {0.5f, 0.5f}, at, {136, 84}, swatch);
    // The button itself already has the swatch's colour, so only a patterned item needs a picture
    // on top, tinted with the same colour.
    if (!pattern.empty()) {
        auto& picture = ui::Create<ui::Image>("Swatch", button);
        picture.Stretch();
        picture.sprite = "Skins/" + pattern;
        picture.color = swatch;
        picture.raycastTarget = false;
    }
    AddLabel(button.transform(), "Caption", caption, {0.5f, 1}, {0, -22}, {130, 34}, 26).bold = true;
    auto& price = AddLabel(button.transform(), "Price_" + tag, "", {0.5f, 0}, {0, 18}, {130, 30}, 24);
    state.BuyPrice.push_back(&price);
    auto& lock = ui::Create<ui::Panel>("Lock_" + tag, button);
    lock.Place({1, 1}, {-14, -14}, {34, 34});
    lock.color = Ink;
    lock.raycastTarget = false;
    AddLabel(lock.transform(), "Coin", "$", {0.5f, 0.5f}, {0, 0}, {30, 30}, 24).color = Sun;
    state.BuyState.push_back(&lock.gameObject());
    return button;
}

// The fox's skins: each path has one "_" and the item's number behind it, the number of its eyes.
const std::vector<WardrobeScenes::Skin> kFoxSkins = {
    {"Flame", 0, "Fox/FoxSkin_1"}, {"Arctic", 25, "Fox/FoxSkin_2"}, {"Shadow", 45, "Fox/FoxSkin_3"},
    {"Tiger", 80, "Fox/FoxSkin_4"},
};
// In the order of kFoxSkins, since the panel's swatches are matched to the items by position.
const Look kFoxLooks[] = {
    {"Fox/FoxSkin_1", Color::Hex(0xFF7A1A), ""}, {"Fox/FoxSkin_2", Color::Hex(0xF3F6FA), ""},
    {"Fox/FoxSkin_3", Color::Hex(0x5A3A72), ""}, {"Fox/FoxSkin_4", Color::Hex(0xFFB066), "Tiger"},
};
// One pair of eyes for each fox skin, joined by the number: "Fox/FoxSkin_3" goes with "Eye/Eye_3".
// A fifth skin would need a fifth entry here.
const Look kEyeLooks[] = {
    {"Eye/Eye_1", Color::Hex(0x2B2D42), ""}, {"Eye/Eye_2", Color::Hex(0x1D6FE0), ""},
    {"Eye/Eye_3", Color::Hex(0x2BA84A), ""}, {"Eye/Eye_4", Color::Hex(0xE0A800), ""},
};
// The parrots' feathers: a folder each with "/Body", "/Wings" and "/Tail".
struct Feathers {
    const char* name;
    int price;
    // Serves both as the item's path and as the prefix of its three materials: "Parrots/Blue"
    // stands for "Parrots/Blue/Body", "Parrots/Blue/Wings" and "Parrots/Blue/Tail".
    const char* folder;
    Color body, wings, tail;
};
// Entry p is also the default of parrot p, so the first two must stay free and different for the
// pair to start out green and blue.
const Feathers kFeathers[] = {
    {"Green", 0, "Parrots/Green", Color::Hex(0x3DBE5B), Color::Hex(0x2A8F43), Color::Hex(0x1D6FE0)},
    {"Blue", 0, "Parrots/Blue", Color::Hex(0x3BA9FF), Color::Hex(0x1E7FD6), Color::Hex(0xFFD23F)},
    {"Sunset", 30, "Parrots/Sunset", Color::Hex(0xFF8C42), Color::Hex(0xE63946), Color::Hex(0xFFD23F)},
    {"Candy", 60, "Parrots/Candy", Color::Hex(0xFF8FB1), Color::Hex(0xB892FF), Color::Hex(0x7FD3FF)},
};
// The donkey's skins (items 0 to 2) and the pony's (3 to 5).
const std::vector<WardrobeScenes::Skin> kDonkeySkins = {
    {"Dusty", 0, "Donkey/Skin_1"}, {"Choco", 20, "Donkey/Skin_2"}, {"Spotty", 60, "Donkey/Skin_3"},
    {"Pony", 0, "Donkey/Skin_4"},  {"Cloud", 30, "Donkey/Skin_5"}, {"Starry", 90, "Donkey/Skin_6"},
};
// Same order as kDonkeySkins, so rows 0 to 2 belong to the donkey and rows 3 to 5 to the pony.
const Look kDonkeyLooks[] = {
    {"Donkey/Skin_1", Color::Hex(0x9E8C7A), ""}, {"Donkey/Skin_2", Color::Hex(0x7B4B2A), ""},
    {"Donkey/Skin_3", Color::Hex(0xE8DDD0), "Spots"}, {"Donkey/Skin_4", Color::Hex(0xFFB5C2), ""},
    {"Donkey/Skin_5", Color::Hex(0xF3F6FA), ""},    {"Donkey/Skin_6", Color::white(), "Stars"},
};
// The characters dressed by coats, each in its app's wardrobe: its own coat first and free,
// stored under the character's name.
constexpr PlayerType kCoatTypes[] = {PlayerType::Dog,           PlayerType::Mouse,    PlayerType::Giraffe,
                                     PlayerType::Tyrannosaurus, PlayerType::KingKong, PlayerType::Rabbit};
const char* const kCoatNames[4] = {"Own", "Cream", "Spotty", "Starry"};  // behind the character's name
// In step with kCoatNames and with the two arrays in CoatLook: coat 2 is "Spotty", costs 40 and
// has the "Spots" pattern.
const int kCoatPrices[4] = {0, 20, 40, 80};

// Coat i of `type`: its own fur, its belly's colour, spots on its fur, stars on its ears' colour.
Look CoatLook(PlayerType type, int i) {
    // i must be 0 to 3, as it indexes arrays of four. For the dog, coat 0 has the path
    // "Skins/Dog", and coat 3 has "Dog/DogSkin_4" with the ears' colour and "Stars". The number in
    // the path is i + 1, so no coat ends in "Skin_1".
    const std::string name = PlayerTypeName(type);
    const CharacterLook look = LookOf(type);
    const std::string path = i == 0 ? "Skins/" + name : name + "/" + name + "Skin_" + std::to_string(i + 1);
    const Color colours[4] = {look.fur, look.belly, look.fur, look.ears};
    const char* const patterns[4] = {"", "", "Spots", "Stars"};
    return {path, colours[i], patterns[i]};
}

// Builds a new list on each call. Callers pass it on as a temporary, which is fine because
// SkinShop and AddDressInit read it only before they return.
std::vector<WardrobeScenes::Skin> CoatSkins(PlayerType type) {
    std::vector<WardrobeScenes::Skin> skins;
    // Each character's own names ("DogStarry"): a coat bought for one is not bought for another.
    for (int i = 0; i < 4; ++i)
        skins.push_back({PlayerTypeName(type) + std::string(kCoatNames[i]), kCoatPrices[i], CoatLook(type, i).path});
    return skins;
}

// Same length and order as CoatSkins, which SkinShop relies on when it pairs swatches with items.
std::vector<Look> CoatLooks(PlayerType type) {
    std::vector<Look> looks;
    for (int i = 0; i < 4; ++i) looks.push_back(CoatLook(type, i));
    return looks;
}

// The characters dressed by types and dresses in their own apps, and their materials' names.
struct TypesName {
    PlayerType type;
    const char* name;
};
constexpr TypesName kTypesNames[] = {
    {PlayerType::Panda, "Panda"}, {PlayerType::ThreeLion, "Lion"}, {PlayerType::Elephant, "Elephant"}};
// The result chooses the row of kAnimalColours and goes into the material paths and the storage
// key, so ThreeLion has to come out as "Lion". A type that is not in the table keeps its
// PlayerTypeName.
std::string NameOfTypes(PlayerType type) {
    for (const TypesName& t : kTypesNames)
        if (t.type == type) return t.name;
    return PlayerTypeName(type);
}

// The girl's suits: piece k of suit i is the material at kGirlPieces[k] + (i + 1).
const char* const kGirlPieces[GirlDressSuit::Pieces] = {"Girl/EarRing_", "Girl/Eyes_",  "Girl/Hair_", "Girl/HairLock_",
                                                        "Girl/Trousers_", "Girl/Shoes_", "Girl/Top_",  "Girl/Scarf_"};
// One row for each suit, with its columns in the order of kGirlPieces. Column 6 is the top, whose
// colour BuildGirlDress also uses as the suit's swatch. Hair and hair lock are separate pieces but
// share a colour within each suit.
const Color kGirlSuits[3][GirlDressSuit::Pieces] = {
    {Color::Hex(0xFFD23F), Color::Hex(0x2B2D42), Color::Hex(0x8D5524), Color::Hex(0x8D5524), Color::Hex(0x4D96FF),
     Color::Hex(0xE91E63), Color::Hex(0xFF6FB5), Color::Hex(0xFFFFFF)},
    {Color::Hex(0xB8C2CC), Color::Hex(0x1D6FE0), Color::Hex(0xFFD23F), Color::Hex(0xFFD23F), Color::Hex(0x2BA84A),
     Color::Hex(0xFFFFFF), Color::Hex(0x7FD3FF), Color::Hex(0xE63946)},
    {Color::Hex(0xFF6F91), Color::Hex(0x2BA84A), Color::Hex(0x2B2D42), Color::Hex(0x2B2D42), Color::Hex(0x8E44D6),
     Color::Hex(0xFFD23F), Color::Hex(0xFFB5C2), Color::Hex(0x8BD346)},
};
const std::vector<int> kGirlPrices = {0, 30, 70};
const char* const kGirlSuitNames[3] = {"Party", "Winter", "Garden"};

// Taking the array by reference lets the compiler work out N, so a table can grow without a count
// to keep up to date.
template <size_t N>
std::vector<Look> Looks(const Look (&looks)[N]) {
    return {std::begin(looks), std::end(looks)};
}

std::vector<Look> CatLooks() { return {std::begin(kCatLooks), std::end(kCatLooks)}; }

// The eyes' lists, the left one first.
std::vector<MaterialSlots*> EyeSlots(GameObject& root) {
    // The body must already have both eyes at these paths, because what Find returns is used
    // without a check. Each call adds a MaterialSlots to each eye, so call it once for a
    // character.
    std::vector<MaterialSlots*> eyes;
    for (const char* name : {"Body/Head/EyeL", "Body/Head/EyeR"}) {
        GameObject& eye = root.transform().Find(name)->gameObject();
        auto& slots = eye.AddComponent<MaterialSlots>();
        slots.AddSlot("Eye", {eye.GetComponent<MeshRenderer>()});
        eyes.push_back(&slots);
    }
    return eyes;
}

// Leaves out a path that is not found or has no renderer, so the result can be shorter than paths,
// or empty. Its positions therefore do not line up with the paths.
std::vector<MeshRenderer*> Meshes(Transform& root, std::initializer_list<const char*> paths) {
    std::vector<MeshRenderer*> list;
    for (const char* p : paths)
        if (Transform* t = root.Find(p))
            if (auto* r = t->gameObject().GetComponent<MeshRenderer>()) list.push_back(r);
    return list;
}

// The girl's eight pieces as slots of one list (ear rings and a scarf added to her body), her suits and prices.
void DressGirl(DressControlGirl& control, GameObject& girl) {
    Transform& root = girl.transform();
    Transform& head = *root.Find("Body/Head");
    // Runs for side -1 and then 1, which puts the rings at x -0.5 and 0.5 of the head. They must
    // be made before the "EarRing" slot is filled, as Meshes passes over what does not exist yet.
    for (int side = -1; side <= 1; side += 2)
        CreatePrimitive(side < 0 ? "EarRingL" : "EarRingR", PrimitiveType::Sphere, &head, {0.5f * side, -0.15f, 0},
                        {0.12f, 0.12f, 0.12f});
    auto& scarf = CreatePrimitive("Scarf", PrimitiveType::Cylinder, root.Find("Body"), {0, 1.45f, -0.02f},
                                  {0.8f, 0.08f, 0.75f});
    auto& slots = girl.AddComponent<MaterialSlots>();
    // The slots are added in the order of kGirlPieces, so that slot k wears the material of piece
    // k. Moving one of these lines would put one piece's colours on another.
    slots.AddSlot("EarRing", Meshes(head, {"EarRingL", "EarRingR"}));
    slots.AddSlot("Eyes", Meshes(head, {"EyeL", "EyeR"}));
    slots.AddSlot("Hair", Meshes(head, {"HairTop"}));
    slots.AddSlot("HairLock", Meshes(head, {"HairL/Lock", "HairR/Lock"}));
    slots.AddSlot("Trousers", Meshes(root, {"Body/Leg/LegL", "Body/Leg/LegR"}));
    slots.AddSlot("Shoes", Meshes(root, {"Body/LeftFeet", "Body/RightFeet"}));
    slots.AddSlot("Top", Meshes(root, {"Body/Torso"}));
    slots.AddSlot("Scarf", {&scarf});
    control.Pieces = &slots;
    control.Scarf = &scarf.gameObject();
    for (int k = 0; k < GirlDressSuit::Pieces; ++k) control.DressSet.MaterialPath[size_t(k)] = kGirlPieces[k];
    // One flag for each suit: the first goes without the scarf, the other two wear it.
    control.DressSet.showScarf = {false, true, true};
    control.Price = kGirlPrices;
}

// Each parrot has a key of its own, so the two keep separate feathers. These keys and the two
// below are used by both the wardrobe and the home; changing one loses the link to choices stored
// under the old key.
const char* const ParrotKeys[2] = {"ParrotSkinOne", "ParrotSkinTwo"};
constexpr const char* FoxSkinKey = "FoxSkin";
constexpr const char* DonkeySkinKey = "DonkeySkin";

}  // namespace

namespace WardrobeScenes {

const std::vector<Skin>& CatSkins() { return kCatSkins; }

// Registers the materials of all the tables, whichever character is on stage, so a builder needs
// just one call before its first lookup. Another call makes new materials and adds them under the
// same paths.
void RegisterMaterials() {
    for (const Look& l : kCatLooks) Resources::Add(l.path, MaterialOf(l));
    for (const Look& l : kFoxLooks) Resources::Add(l.path, MaterialOf(l));
    for (const Look& l : kEyeLooks) Resources::Add(l.path, MaterialOf(l));
    for (const Look& l : kDonkeyLooks) Resources::Add(l.path, MaterialOf(l));
    for (const Feathers& f : kFeathers) {
        const std::string folder = f.folder;
        Resources::Add(folder + "/Body", MaterialOf({folder + "/Body", f.body, ""}));
        Resources::Add(folder + "/Wings", MaterialOf({folder + "/Wings", f.wings, ""}));
        Resources::Add(folder + "/Tail", MaterialOf({folder + "/Tail", f.tail, ""}));
    }
    // Suit i is written as i + 1: the top (k = 6) of suit 1 is added as "Girl/Top_2" in light
    // blue.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < GirlDressSuit::Pieces; ++k) {
            const std::string path = kGirlPieces[k] + std::to_string(i + 1);
            Resources::Add(path, MaterialOf({path, kGirlSuits[i][k], ""}));
        }
    for (PlayerType type : kCoatTypes)
        for (int i = 0; i < 4; ++i) Resources::Add(CoatLook(type, i).path, MaterialOf(CoatLook(type, i)));
    // Five animals with two types and three dresses make 30 materials. The elephant's type 1 in
    // dress 2, for example, ends in "/Elephant_2_2" and is pink with spots.
    for (const AnimalColours& a : kAnimalColours)
        for (int t = 0; t < 2; ++t)
            for (int d = 1; d <= 3; ++d) {
                const std::string path = AnimalPath(a.name, t, d);
                Resources::Add(path, MaterialOf({path, a.types[t], kDressPatterns[d - 1]}));
            }
}

// Makes the controller, its buttons and the component that dresses the animal, all for one animal.
// The ui, typeParent and animal pointers must be set, as they are used without a check. The result
// is a DressControl3 handed back as a Component, which BuildTypesDress relies on when it casts it
// back.
Component& AddAnimalWardrobe(const AnimalWardrobe& w) {
    RegisterMaterials();
    // A name that is not in the table keeps the first row. Only the buttons' colours come from
    // this row; the material paths are made from w.name.
    const AnimalColours* colours = &kAnimalColours[0];
    for (const AnimalColours& a : kAnimalColours)
        if (w.name == a.name) colours = &a;
    // One set of slots for both the controller and the component added at the end, so both dress
    // the same meshes.
    MaterialSlots& slots = SkinSlots(*w.animal, w.type);
    auto& control = GameObject::Create(w.name + "Wardrobe", w.ui).AddComponent<DressControl3>();
    control.AutoShowPanel = false;  // in the home: opened only by the chooser's "Dress"
    control.PlayerRender = &slots;
    control.PlayerName = w.name + "Dress";  // the key its home's applier reads
    // The start of what AnimalPath builds; adding "_1_2" to it names the material of type 0 in
    // dress 2.
    control.SaveName = std::string(AnimalsPathSet) + "/" + w.name;
    control.PlayerPrice = kTypePrices;
    control.DressPrice = kDressPrices;
    // Filled field by field and not with ShareShop, because the caller hands over an audio source
    // and a coin panel but no UIDress.
    control.Shop.AudioSet = w.audio;
    control.Shop.ClickAudio = Loader::LoadAudio("Click");
    control.Shop.BuyAudio = Loader::LoadAudio("Coin");
    control.Shop.AddCoinPanel = w.coinPanel;

    // The types, next to the animal's other choices.
    auto& types = ui::Create<ui::Widget>(w.name + "Types", *w.typeParent);
    types.Place({0.5f, 1}, {0, 60}, {340, 100});
    types.raycastTarget = false;
    control.TypePanel = &types.gameObject();
    for (int t = 0; t < 2; ++t) {
        // Each type gets a ButtonState of its own holding a single button, while each row of
        // dresses below has one holding three. The reference from back() is used only within the
        // call, so the list may grow on the next pass.
        control.PlayerButtonState.emplace_back();
        AddMarkedButton(types.transform(), control, "SelectPlayerType", std::to_string(t), kTypeNames[t],
                        {-80 + float(t) * 160, 0}, colours->types[t], "", control.PlayerButtonState.back(),
                        w.name + "Type" + std::to_string(t));
    }
    // One row of dresses per type, down the right edge, shown while the wardrobe is open.
    for (int t = 0; t < 2; ++t) {
        auto& row = ui::Create<ui::Panel>(w.name + "Dresses_" + std::to_string(t + 1), *w.ui);
        // Both rows take the same place and would cover each other if shown together, so they
        // start hidden and are listed in Dresses by type.
        row.Place({1, 0.5f}, {-320, 70}, {180, 340});
        row.color = Color::Hex(0xFFFFFF, 0.85f);
        row.gameObject().SetActive(false);
        control.Dresses.push_back(&row.gameObject());
        control.DressButtonState.emplace_back();
        // Both rows send "1" to "3", so the number does not tell which type is meant; the
        // controller has to know that from the type picked.
        for (int d = 1; d <= 3; ++d)
            AddMarkedButton(row.transform(), control, "ClickButton", std::to_string(d), "Dress " + std::to_string(d),
                            {0, 110 - float(d - 1) * 110}, colours->types[t], kDressPatterns[d - 1],
                            control.DressButtonState.back(), w.name + std::to_string(t + 1) + "Dress" + std::to_string(d));
    }

    // Goes on the animal itself and uses the same name, key and slots as the controller, so a
    // choice made here is what the component finds.
    DressInitThreeEle& init = AddTypesInit(*w.animal, w.name, w.type, slots);
    init.LionHair = w.mane;
    init.ElephantHair = w.hair;
    return control;
}

// Does not register any materials, so the caller must do that first. body has to be the slots of
// this same animal, with the coat meshes in it.
DressInitThreeEle& AddTypesInit(GameObject& animal, const std::string& name, PlayerType type, MaterialSlots& body) {
    auto& init = animal.AddComponent<DressInitThreeEle>();
    init.PathSet = AnimalsPathSet;
    init.PlayerName = name;                  // PathSet + "/" + PlayerName is the wardrobe's SaveName
    init.PlayerSaveName = name + "Dress";    // the wardrobe's PlayerName
    init.Body = &body;
    init.PlayerType = type;
    return init;
}

// Finds the coat by colour: a mesh belongs to it when its colour equals the look's fur exactly. It
// must therefore run while the meshes still have the colours they were built with, and hidden ones
// are searched too. It adds components, so call it once for a character. The returned list has the
// body; for ParrotCouple the wings and the tail are left out of it.
MaterialSlots& SkinSlots(GameObject& root, PlayerType type) {
    const CharacterLook look = LookOf(type);
    std::vector<MeshRenderer*> body, wings, tail;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        if (!(r->color == look.fur)) continue;
        // The two branches differ in type, so this makes a temporary string, which the const
        // reference keeps alive for the pass. A mesh without a parent gets an empty name and is
        // sorted by its own.
        const std::string& parent = r->transform().parent() ? r->transform().parent()->gameObject().name : "";
        if (parent == "ArmL" || parent == "ArmR")
            wings.push_back(r);
        else if (r->gameObject().name == "Tail" || parent == "Tail")
            tail.push_back(r);
        else
            body.push_back(r);
    }
    auto& slots = root.AddComponent<MaterialSlots>();
    if (type == PlayerType::ParrotCouple) {  // the wings and the tail have lists of their own
        slots.AddSlot("Body", body);
        // The meshes of both arms go into the one list on the left arm, so a single change colours
        // both wings. Callers fetch the wings from "Body/ArmL" and the tail from "Body/TailRoot"
        // after this call.
        if (Transform* arm = root.transform().Find("Body/ArmL")) arm->gameObject().AddComponent<MaterialSlots>().AddSlot("Wings", wings);
        if (Transform* t = root.transform().Find("Body/TailRoot")) t->gameObject().AddComponent<MaterialSlots>().AddSlot("Tail", tail);
    } else {
        // For other characters the arms and the tail wear the same coat as the body, so the three
        // groups become one slot.
        body.insert(body.end(), wings.begin(), wings.end());
        body.insert(body.end(), tail.begin(), tail.end());
        // The giraffe's coat is the second of its list: its hooves and nose come first.
        if (type == PlayerType::Giraffe) {
            // Added even when no mesh matches, so that "Body" is at index 1 for a giraffe and at
            // index 0 for the rest.
            std::vector<MeshRenderer*> hooves;
            for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true))
                if (r->color == look.feet) hooves.push_back(r);
            slots.AddSlot("Hooves", hooves);
        }
        slots.AddSlot("Body", body);
    }
    return slots;
}

void BuildCatDress() {
    Stage stage = BuildStage("Dress Up", Color::Hex(0xFFD6E8));
    GameObject& cat = PutOnTurntable(stage, PlayerType::Cat, "Cat");
    // SkinShop and SkinSlots work on different objects, so it does not matter which of the two
    // this statement runs first.
    SkinShop(stage, kCatSkins, CatSkinKey, CatLooks()).PlayerRender = &SkinSlots(cat, PlayerType::Cat);
    Backgrounds::AddRandomBackdrop();
}

// Uses the same key and list as BuildCatDress, which is what carries the choice from the wardrobe
// to the home.
void DressCatHome(HomeScene::Home& home) { AddDressInit(home, PlayerType::Cat, CatSkinKey, kCatSkins); }

void BuildFoxDress() {
    Stage stage = BuildStage("Dress Up", Color::Hex(0xFFE8C2));
    GameObject& fox = PutOnTurntable(stage, PlayerType::Fox, "Fox");
    DressControl2& control = SkinShop(stage, kFoxSkins, FoxSkinKey, Looks(kFoxLooks));
    control.PlayerRender = &SkinSlots(fox, PlayerType::Fox);
    // The fox has eye lists besides its coat, as each of its skins comes with eyes of the same
    // number.
    control.EyeRender = EyeSlots(fox);
}

void DressFoxHome(HomeScene::Home& home) {
    DressInit& init = AddDressInit(home, PlayerType::Fox, FoxSkinKey, kFoxSkins);
    // EyeSlots puts the left eye first, so entry 0 goes to EyeLeft and entry 1 to EyeRight.
    std::vector<MaterialSlots*> eyes = EyeSlots(home.character->gameObject());
    init.EyeLeft = eyes[0];
    init.EyeRight = eyes[1];
}

// type should be one of kCoatTypes, since RegisterMaterials adds coats for those only. The type's
// name serves both as the character's name and as the storage key.
void BuildCoatDress(PlayerType type) {
    Stage stage = BuildStage("Dress Up", Color::Hex(0xFFF0D6));
    GameObject& character = PutOnTurntable(stage, type, PlayerTypeName(type));
    DressControl2& control = SkinShop(stage, CoatSkins(type), PlayerTypeName(type), CoatLooks(type));
    control.PlayerRender = &SkinSlots(character, type);
    control.SkinRenderIndex = control.PlayerRender->IndexOf("Body");  // the giraffe's is its second
}

DressInit& DressCoatHome(HomeScene::Home& home) {
    const PlayerType type = home.character->CurrentPlayerType;
    // The key and the skins are worked out from the type just as in BuildCoatDress. The component
    // is returned so that a caller can still adjust it.
    return AddDressInit(home, type, PlayerTypeName(type), CoatSkins(type));
}

void BuildTypesDress(PlayerType type) {
    Stage stage = BuildStage("Dress Up", Color::Hex(0xE8F4FF));
    const std::string name = NameOfTypes(type);
    GameObject& animal = PutOnTurntable(stage, type, name);
    // An empty strip along the bottom that only holds the type buttons AddAnimalWardrobe puts in
    // it.
    auto& types = ui::Create<ui::Widget>("SelectButtons", *stage.ui);
    types.Place({0.5f, 0}, {0, 70}, {700, 100});
    types.raycastTarget = false;
    AnimalWardrobe w;
    w.ui = stage.ui;
    w.typeParent = &types.transform();
    w.animal = &animal;
    w.name = name;
    w.type = type;
    w.coinPanel = stage.menu->Shop.AddCoinPanel;
    w.audio = stage.audio;
    auto& control = static_cast<DressControl3&>(AddAnimalWardrobe(w));
    // Overrides the false set in AddAnimalWardrobe, because here the wardrobe is the whole scene
    // and no chooser opens it.
    control.AutoShowPanel = true;
    AddCallButton(*stage.ui, control, "ShowDress", "", "Dresses", {0, 0}, {110, 60}, {180, 80}, Sky);
    AddCallButton(*stage.ui, control, "HideDress", "", "Colours", {0, 0}, {110, 160}, {180, 80}, Sun);
    // The coin panel was made with the stage, before the rows and buttons. Moving it to the end
    // brings it in front of them, so they do not cover it when it opens.
    if (w.coinPanel) w.coinPanel->transform().SetAsLastSibling();
}

void DressTypesHome(HomeScene::Home& home) {
    RegisterMaterials();
    GameObject& animal = home.character->gameObject();
    const PlayerType type = home.character->CurrentPlayerType;
    // Uses the same NameOfTypes as the wardrobe, so the key and the paths agree, for example
    // "LionDress" for ThreeLion.
    AddTypesInit(animal, NameOfTypes(type), type, SkinSlots(animal, type));
}

void BuildParrotsDress() {
    // Must come before the loop below, which loads the feathers' materials at once and not when
    // they are first worn.
    RegisterMaterials();
    Stage stage = BuildStage("Dress Up", Color::Hex(0xD7F5FF));
    auto& control = GameObject::Create("DressControl", stage.ui).AddComponent<DressControl>();
    for (const Feathers& f : kFeathers) {
        const std::string folder = f.folder;
        // Here the tail comes before the wings, unlike in Feathers. The entries of Players below
        // use this order as well.
        control.DressSet.push_back({f.price, f.name, folder, Resources::Load<Material>(folder + "/Body"),
                                    Resources::Load<Material>(folder + "/Tail"),
                                    Resources::Load<Material>(folder + "/Wings")});
    }
    const char* names[2] = {"ParrotOne", "ParrotTwo"};
    for (int p = 0; p < 2; ++p) {
        GameObject& parrot = PutOnTurntable(stage, PlayerType::ParrotCouple, names[p]);
        Destroy(parrot.GetComponent<PlayerDressRotate>());  // the parrots stand still
        // The parrots start on the same spot and move 1.2 to either side of it.
        parrot.transform().localPosition += Vector3{p ? 1.2f : -1.2f, 0, 0};
        // A tap anywhere on the parrot finds it.
        auto& box = parrot.AddComponent<BoxCollider>();
        // Covers heights 0 to 2.4 above the parrot's origin and 0.65 to each side. With the
        // parrots 2.4 apart, a gap of 1.1 stays between the boxes, so a tap hits one parrot at
        // most.
        box.center = {0, 1.2f, 0};
        box.size = {1.3f, 2.4f, 1.2f};
        // Has to run before the next statement, because this call creates the tail and wing lists
        // that are fetched there.
        MaterialSlots& body = SkinSlots(parrot, PlayerType::ParrotCouple);
        control.Players[p] = {ParrotKeys[p], kFeathers[p].folder, &body,
                              parrot.transform().Find("Body/TailRoot")->gameObject().GetComponent<MaterialSlots>(),
                              parrot.transform().Find("Body/ArmL")->gameObject().GetComponent<MaterialSlots>()};
    }
    const Vector3 camera = Camera::main()->transform().localPosition;
    control.CameraSet = &Camera::main()->transform();
    // Position 0 shows both parrots; position p + 1 is for parrot p, shifted 1.2 to its side and
    // 2.2 along z.
    control.CameraPositions[0] = camera;
    control.CameraPositions[1] = camera + Vector3{-1.2f, 0, 2.2f};
    control.CameraPositions[2] = camera + Vector3{1.2f, 0, 2.2f};
    std::vector<Look> looks;
    for (const Feathers& f : kFeathers) looks.push_back({f.folder, f.body, ""});
    control.SelectPanel = &AddItemPanel(stage, control, looks, control.Buttons);
    control.SelectPanel->SetActive(false);
    // Works only after AddItemPanel, which makes this button.
    GameObject::Find("UI Root/SelectPlayer")->SetActive(false);  // a tap on a parrot opens the panel
    // Stands where the switched-off "Skins" button was, with the same size. It starts hidden, as
    // both parrots are in view at first.
    control.BackButton = &AddCallButton(*stage.ui, control, "ClickHideSelect", "", "Both", {0, 0}, {110, 60},
                                        {180, 80}, Sky).gameObject();
    control.BackButton->SetActive(false);
    control.NameLabel = &AddLabel(*stage.ui, "NameLabel", "", {0.5f, 0}, {0, 60}, {500, 70}, 48);
    control.NameLabel->bold = true;
    auto& guide = AddLabel(*stage.ui, "GuideLabel", "Tap a parrot!", {0.5f, 1}, {0, -140}, {700, 70}, 48);
    guide.bold = true;
    control.GuideLabel = &guide.gameObject();
    auto& hand = ui::Create<ui::Panel>("GuideHand", *stage.ui);
    hand.Place({0.5f, 0.5f}, {-150, 40}, {90, 90});
    hand.color = Berry;
    hand.raycastTarget = false;
    AddLabel(hand.transform(), "Tap", "Tap!", {0.5f, 0.5f}, {0, 0}, {90, 60}, 30).bold = true;
    control.GuideHand = &hand.gameObject();
    // The parrots' scene leaves by the controller's own buttons.
    ShareShop(control.Shop, *stage.menu);
    // These buttons were made to call the stage's menu. They must be pointed at the controller,
    // and the shop copied, before the menu is destroyed, or they would be left calling an object
    // that is gone.
    for (const char* op : {"ClickBackToHome", "ClickAddCoin", "WatchAds", "CloseAddCoin"}) Rewire(op, control, op);
    Destroy(&stage.menu->gameObject());
}

void DressParrotsHome(HomeScene::Home& home) {
    RegisterMaterials();
    GameObject& one = home.character->gameObject();
    // The home brings a single parrot, so the second is made here with just a body, placed 1.5 to
    // the side.
    GameObject& two = GameObject::Create("ParrotTwo");
    two.transform().localPosition = {1.5f, 0, 0.3f};
    BuildBody(two, LookOf(PlayerType::ParrotCouple));
    for (int p = 0; p < 2; ++p) {
        GameObject& parrot = p ? two : one;
        auto& init = parrot.AddComponent<DressInit>();
        init.PlayerType = PlayerType::ParrotCouple;
        init.PlayerName = ParrotKeys[p];
        init.DefaultSkinName = kFeathers[p].folder;
        // Comes before the two lines below, since it creates the lists that they look up on the
        // arm and the tail.
        init.Body = &SkinSlots(parrot, PlayerType::ParrotCouple);
        init.Wings = parrot.transform().Find("Body/ArmL")->gameObject().GetComponent<MaterialSlots>();
        init.Tail = parrot.transform().Find("Body/TailRoot")->gameObject().GetComponent<MaterialSlots>();
    }
}

void BuildDonkeyDress() {
    Stage stage = BuildStage("Dress Up", Color::Hex(0xE6F7D0));
    DressControl2& control = SkinShop(stage, kDonkeySkins, DonkeySkinKey, Looks(kDonkeyLooks));
    auto& pair = GameObject::Create("DressDonkey", stage.ui).AddComponent<DressDonkey>();
    pair.Control = &control;
    const char* names[2] = {"Donkey", "Pony"};
    // Both characters stand on the same spot of the turntable, and their slots go to the pair and
    // not to the control, because the item tapped decides which of the two is dressed.
    for (int p = 0; p < 2; ++p) pair.Players[p] = &SkinSlots(PutOnTurntable(stage, PlayerType::Donkey, names[p]), PlayerType::Donkey);
    // The item buttons go through the pair, which switches the character first.
    for (int i = 0; i < int(kDonkeySkins.size()); ++i)
        Rewire("ClickButton_" + std::to_string(i), pair, "ClickButton", std::to_string(i));
}

void BuildDonkeyHome() {
    RegisterMaterials();
    HomeScene::Home donkey = HomeScene::BuildFor(PlayerType::Donkey, false, "Donkey");
    HomeScene::Home pony = HomeScene::BuildFor(PlayerType::Donkey, false, "Pony");
    // The menu is built before the DressInitDonkey exists, so its callback gets this shared
    // holder, which is filled in later. Until then, and once the component is gone, the callback
    // returns null; the weak reference does not keep the component alive.
    auto picked = std::make_shared<engine::Weak<DressInitDonkey>>();
    HomeScene::BuildMenu(donkey, [picked] {
        DressInitDonkey* init = picked->get();
        return init ? init->current.get() : nullptr;
    });
    // Made after the menu, so that the menu is there when it hands the character on.
    auto* init = &GameObject::Create("DressInitDonkey").AddComponent<DressInitDonkey>();
    *picked = init;
    init->PlayerName = DonkeySkinKey;
    init->DefaultSkinName = kDonkeySkins.front().path;
    // Players and Bodies share their order, donkey 0 and pony 1, the same order in which their
    // skins stand in kDonkeySkins.
    init->Players[0] = donkey.character;
    init->Players[1] = pony.character;
    init->Bodies[0] = &SkinSlots(donkey.character->gameObject(), PlayerType::Donkey);
    init->Bodies[1] = &SkinSlots(pony.character->gameObject(), PlayerType::Donkey);
    // The picked one walks in: its entry walk listens from now on.
    init->Picked.Add(init, "InitPrologue", [](PlayerAniController* picked) {
        // The search includes inactive objects, and only the walk that belongs to the picked
        // character is started. Here picked is the controller passed in, not the holder of the
        // same name above, which this function does not capture.
        for (MovePrologueDonkey* p : GameObject::FindObjectsOfType<MovePrologueDonkey>(true))
            if (p->playerControl.get() == picked) p->Init();
    });
}

void BuildGirlDress() {
    RegisterMaterials();
    Stage stage = BuildStage("Dress Up", Color::Hex(0xFFE0F0));
    GameObject& girl = PutOnTurntable(stage, PlayerType::PrettyGirl, "PrettyGirl");
    auto& control = GameObject::Create("DressControlGirl", stage.ui).AddComponent<DressControlGirl>();
    DressGirl(control, girl);
    std::vector<Look> looks;
    // Column 6 is the top. The suit's name fills the path, which is harmless because these looks
    // are only drawn as swatches and never registered.
    for (int i = 0; i < 3; ++i) looks.push_back({kGirlSuitNames[i], kGirlSuits[i][6], ""});
    control.SelectPanel = &AddItemPanel(stage, control, looks, control.Buttons);
    ShareShop(control.Shop, *stage.menu);
}

void DressGirlHome(HomeScene::Home& home) {
    RegisterMaterials();
    auto& control = home.character->gameObject().AddComponent<DressControlGirl>();
    // The home uses the wardrobe's own controller class without a panel, buttons or shop, so the
    // flag has to tell it that this is not the store.
    control.InStoreScene = false;
    DressGirl(control, home.character->gameObject());
}

}  // namespace WardrobeScenes
