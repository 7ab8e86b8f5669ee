/*
 * Builds the cat's dressing room in code and gives the cat at home its chosen skin. The room is
 * put together in order: materials, stage with menu and shop, character, controller, item buttons,
 * and last the shop copied to the controller. Both entry points register the same materials, sort
 * the body's renderers into slots with SkinSlots and use CatSkinKey, which ties the choice made in
 * one scene to the other. The two tables of skins and looks feed everything and are matched by
 * position and path.
 */
#include "games/wardrobe/WardrobeScenes.h"

#include "character/CharacterBody.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "games/wardrobe/DressControl2.h"
#include "games/wardrobe/DressInit.h"
#include "games/wardrobe/PlayerDressRotate.h"
#include "games/wardrobe/UIDress.h"
#include "games/wardrobe/UIDressButton.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;
using PlayerType = PlayerAniController::PlayerType;

namespace {

// A skin's look: a colour, or a pattern picture tinted by it.
struct Look {
    // The key the material is registered under; it equals the path of the matching skin.
    std::string path;
    Color color;
    std::string pattern;  // a picture under "Skins/", empty for none
};

// The material is named after its path too, so a material in use can be traced back to its skin.
std::shared_ptr<Material> MaterialOf(const Look& l) {
    auto m = std::make_shared<Material>();
    m->name = l.path;
    m->color = l.color;
    if (!l.pattern.empty()) m->texture = Resources::Load<Texture>("Skins/" + l.pattern);
    return m;
}

// Name, price and path. The first entry costs nothing and is the default in both scenes, so a free
// skin has to stay in front.
const std::vector<WardrobeScenes::Skin> kCatSkins = {
    {"Ginger", 0, "Skins/Cat_1"},  {"Snow", 20, "Skins/Cat_2"},   {"Night", 45, "Skins/Cat_3"},
    {"Tiger", 50, "Skins/Cat_4"},  {"Spots", 90, "Skins/Cat_5"},  {"Hearts", 120, "Skins/Cat_6"},
    {"Stars", 150, "Skins/Cat_7"},
};
// Entry i colours the swatch of button i, while entry i of kCatSkins becomes item i of DressSet,
// so a new skin goes into both tables at the same place. White leaves a pattern's own colours
// unchanged.
const Look kCatLooks[] = {
    {"Skins/Cat_1", Color::Hex(0xFFA94D), ""},         {"Skins/Cat_2", Color::Hex(0xF7F7F2), ""},
    {"Skins/Cat_3", Color::Hex(0x4A4E69), ""},         {"Skins/Cat_4", Color::white(), "Tiger"},
    {"Skins/Cat_5", Color::white(), "Spots"},          {"Skins/Cat_6", Color::white(), "Hearts"},
    {"Skins/Cat_7", Color::white(), "Stars"},
};

// The scene around a wardrobe: a bright room, the camera, a turntable and the menu.
struct Stage {
    // Borrowed pointers to what BuildStage creates; the stage itself is only a local of the scene
    // builder.
    Transform* ui = nullptr;
    UIDress* menu = nullptr;
    Transform* turntable = nullptr;
    AudioSource* audio = nullptr;
};

Stage BuildStage(const std::string& title, Color wall) {
    Stage s;
    GameObject& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 1.7f, -5.6f};
    cam.transform().LookAt({0, 1.1f, 0});
    auto& camera = cam.AddComponent<Camera>();
    camera.fieldOfView = 45;
    camera.backgroundColor = wall;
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
    auto& menu = GameObject::Create("UIDress", &t).AddComponent<UIDress>();
    s.menu = &menu;
    AddCallButton(t, menu, "ClickBackToHome", "", "Home", {0, 1}, {110, -60}, {180, 90}, Grass);
    auto& purse = ui::Create<ui::Panel>("CoinPanel", t);
    purse.Place({1, 1}, {-200, -60}, {220, 80});
    purse.color = Sun;
    purse.raycastTarget = false;
    auto& coins = AddLabel(purse.transform(), "CoinLabel", "", {0.5f, 0.5f}, {-20, 0}, {160, 70}, 44);
    coins.bold = true;
    AddCallButton(t, menu, "ClickAddCoin", "", "+", {1, 1}, {-60, -60}, {80, 80}, Berry);

    auto& box = AddModal(t, "AddCoinPanel", {700, 400});
    AddLabel(box.transform(), "Question", "Not enough coins!", {0.5f, 1}, {0, -70}, {660, 60}, 48).bold = true;
    AddLabel(box.transform(), "Offer", "Watch a video for 20 coins?", {0.5f, 1}, {0, -150}, {660, 60}, 38);
    AddCallButton(box.transform(), menu, "WatchAds", "", "Watch", {0.5f, 0}, {-140, 90}, {240, 100}, Grass);
    AddCallButton(box.transform(), menu, "CloseAddCoin", "", "Close", {0.5f, 0}, {140, 90}, {240, 100}, Berry);

    // A reference to the menu's own shop, filled in completely here because ShareShop later copies
    // it as a whole.
    DressShop& shop = menu.Shop;
    shop.AudioSet = s.audio;
    shop.ClickAudio = Loader::LoadAudio("Click");
    shop.BuyAudio = Loader::LoadAudio("Coin");
    shop.CoinLabel = &coins;
    // The box's parent is handed over, not the box, so switching the panel off takes everything
    // inside that parent along.
    shop.AddCoinPanel = &box.transform().parent()->gameObject();
    return s;
}

// The character on the turntable, turned by the child's finger.
GameObject& PutOnTurntable(Stage& s, PlayerType type, const std::string& name) {
    GameObject& root = GameObject::Create(name);
    // The table's centre is at y 0.06, so the character's root ends up at 0.12.
    root.transform().localPosition = s.turntable->localPosition + Vector3{0, 0.06f, 0};
    // The body has to exist before SkinSlots is called on this root, since that searches its
    // renderers.
    BuildBody(root, LookOf(type));
    root.AddComponent<PlayerDressRotate>();
    return root;
}

// The item buttons in a panel along the right edge ("SelectPanel"), each with a swatch,
// its price, its lock and its selection frame; a button hides the panel, another shows it.
GameObject& AddItemPanel(Stage& s, Component& control, const std::vector<Look>& looks, ButtonState& state) {
    // Fills the three lists of `state` in step: index i in SelectState, BuyPrice and BuyState
    // belongs to look i, and the button sends the same i as text with "ClickButton". Skipping an
    // entry in one list would shift the others against it.
    Transform& t = *s.ui;
    auto& panel = ui::Create<ui::Panel>("SelectPanel", t);
    panel.Place({1, 0.5f}, {-230, -40}, {420, 560});
    panel.color = Color::Hex(0xFFFFFF, 0.85f);
    auto& pictures = GameObject::Create("UIDressButton", &panel.transform()).AddComponent<UIDressButton>();
    const int columns = 3;
    for (int i = 0; i < int(looks.size()); ++i) {
        // Three columns, 130 apart, and rows 150 apart going down. Item 4 is column 1, row 1, at
        // (0, 50); item 6 starts the third row at (-130, -100).
        const Vector2 at{-130 + float(i % columns) * 130, 200 - float(i / columns) * 150};
        auto& frame = ui::Create<ui::Panel>("Select_" + std::to_string(i), panel);
        // The frame is 14 larger than the button each way and centred on the same point, which
        // leaves a rim of 7 around it.
        frame.Place({0.5f, 0.5f}, at, {126, 140});
        frame.color = Grass;
        // The decorations here take no raycasts, so a tap on a swatch, lock or frame isn't caught
        // before it reaches the button.
        frame.raycastTarget = false;
        frame.gameObject().SetActive(false);
        state.SelectState.push_back(&frame.gameObject());
        auto& button = AddCallButton(panel.transform(), control, "ClickButton", std::to_string(i), "", {0.5f, 0.5f},
                                     at, {112, 126}, Paper);
        auto& picture = ui::Create<ui::Image>("ButtonPicture", button);
        picture.Stretch();
        picture.raycastTarget = false;
        pictures.Buttons.push_back(&picture);
        auto& swatch = ui::Create<ui::Image>("Swatch", button);
        swatch.Place({0.5f, 1}, {0, -48}, {84, 84});
        swatch.color = looks[size_t(i)].color;
        // The same "Skins/" path that MaterialOf loads, so the swatch shows the pattern the
        // character will wear.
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
    // Hangs on the canvas and not on the panel, so it's still there to bring the panel back once
    // that is hidden.
    AddCallButton(t, control, "SelectPlayer", "", "Skins", {0, 0}, {110, 60}, {180, 80}, Sky);
    return panel.gameObject();
}

// The same panel, sound and coin label for the controller's shop as for the menu's.
void ShareShop(DressShop& shop, const UIDress& menu) { shop = menu.Shop; }

std::vector<Look> CatLooks() { return {std::begin(kCatLooks), std::end(kCatLooks)}; }

}  // namespace

namespace WardrobeScenes {

const std::vector<Skin>& CatSkins() { return kCatSkins; }

// Called first by both entry points, as either scene may be the first to need the paths.
void RegisterMaterials() {
    for (const Look& l : kCatLooks) Resources::Add(l.path, MaterialOf(l));
}

// Adds a MaterialSlots to the root and returns it, so call it once for a body, after BuildBody.
MaterialSlots& SkinSlots(GameObject& root, PlayerType type) {
    const CharacterLook look = LookOf(type);
    std::vector<MeshRenderer*> body, wings, tail;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        // Fur is recognised by exact colour, which leaves parts of another colour out of the
        // slots. It works only while the renderers still carry the colour from LookOf.
        if (!(r->color == look.fur)) continue;
        // The conditional makes a temporary string, and binding it to the const reference keeps it
        // alive for this pass of the loop.
        const std::string& parent = r->transform().parent() ? r->transform().parent()->gameObject().name : "";
        // Only the direct parent's name counts: a fur part nested deeper inside an arm goes to the
        // body.
        if (parent == "ArmL" || parent == "ArmR")
            wings.push_back(r);
        else if (r->gameObject().name == "Tail" || parent == "Tail")
            tail.push_back(r);
        else
            body.push_back(r);
    }
    auto& slots = root.AddComponent<MaterialSlots>();
    // The parrots get three slots that can be dressed separately. Other types get a single "Body"
    // slot, with the wing and tail lists appended so those parts change along with the rest.
    if (type == PlayerType::ParrotCouple) {
        slots.AddSlot("Body", body);
        slots.AddSlot("Wings", wings);
        slots.AddSlot("Tail", tail);
    } else {
        body.insert(body.end(), wings.begin(), wings.end());
        body.insert(body.end(), tail.begin(), tail.end());
        slots.AddSlot("Body", body);
    }
    return slots;
}

void BuildCatDress() {
    RegisterMaterials();
    Stage stage = BuildStage("Dress Up", Color::Hex(0xFFD6E8));
    GameObject& cat = PutOnTurntable(stage, PlayerType::Cat, "Cat");
    auto& control = GameObject::Create("DressControl2", stage.ui).AddComponent<DressControl2>();
    // DressSet wants the price first, unlike Skin, which starts with the name.
    for (const Skin& s : kCatSkins) control.DressSet.push_back({s.price, s.name, s.path});
    control.PlayerRender = &SkinSlots(cat, PlayerType::Cat);
    control.PlayerName = CatSkinKey;
    // The name here, "Ginger", whereas DressCatHome passes the path, "Skins/Cat_1".
    control.DefaultMaterialName = kCatSkins.front().name;
    // Also fills control.Buttons while it builds the panel.
    control.SelectPanel = &AddItemPanel(stage, control, CatLooks(), control.Buttons);
    // Replaces the controller's whole shop, so anything set in control.Shop earlier would be lost.
    ShareShop(control.Shop, *stage.menu);
}

void DressCatHome(HomeScene::Home& home) {
    RegisterMaterials();
    // The character already stands in the home scene; only the component and the slots are added
    // to it.
    auto& init = home.character->gameObject().AddComponent<DressInit>();
    init.PlayerType = PlayerType::Cat;
    init.PlayerName = CatSkinKey;
    init.DefaultSkinName = kCatSkins.front().path;
    init.Body = &SkinSlots(home.character->gameObject(), PlayerType::Cat);
}

}  // namespace WardrobeScenes
