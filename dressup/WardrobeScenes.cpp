#include "dressup/WardrobeScenes.h"

#include "character/CharacterBody.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "dressup/DressControl2.h"
#include "dressup/DressControl3.h"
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
    std::string path;
    Color color;
    std::string pattern;  // a picture under "Skins/", empty for none
};

std::shared_ptr<Material> MaterialOf(const Look& l) {
    auto m = std::make_shared<Material>();
    m->name = l.path;
    m->color = l.color;
    if (!l.pattern.empty()) m->texture = Resources::Load<Texture>("Skins/" + l.pattern);
    return m;
}

const std::vector<WardrobeScenes::Skin> kCatSkins = {
    {"Ginger", 0, "Skins/Cat_1"},  {"Snow", 20, "Skins/Cat_2"},   {"Night", 45, "Skins/Cat_3"},
    {"Tiger", 50, "Skins/Cat_4"},  {"Spots", 90, "Skins/Cat_5"},  {"Hearts", 120, "Skins/Cat_6"},
    {"Stars", 150, "Skins/Cat_7"},
};
const Look kCatLooks[] = {
    {"Skins/Cat_1", Color::Hex(0xFFA94D), ""},         {"Skins/Cat_2", Color::Hex(0xF7F7F2), ""},
    {"Skins/Cat_3", Color::Hex(0x4A4E69), ""},         {"Skins/Cat_4", Color::white(), "Tiger"},
    {"Skins/Cat_5", Color::white(), "Spots"},          {"Skins/Cat_6", Color::white(), "Hearts"},
    {"Skins/Cat_7", Color::white(), "Stars"},
};

// The scene around a wardrobe: a bright room, the camera, a turntable and the menu.
struct Stage {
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

    DressShop& shop = menu.Shop;
    shop.AudioSet = s.audio;
    shop.ClickAudio = Loader::LoadAudio("Click");
    shop.BuyAudio = Loader::LoadAudio("Coin");
    shop.CoinLabel = &coins;
    shop.AddCoinPanel = &box.transform().parent()->gameObject();
    return s;
}

// The character on the turntable, turned by the child's finger.
GameObject& PutOnTurntable(Stage& s, PlayerType type, const std::string& name) {
    GameObject& root = GameObject::Create(name);
    root.transform().localPosition = s.turntable->localPosition + Vector3{0, 0.06f, 0};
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
    auto& pictures = GameObject::Create("UIDressButton", &panel.transform()).AddComponent<UIDressButton>();
    const int columns = 3;
    for (int i = 0; i < int(looks.size()); ++i) {
        const Vector2 at{-130 + float(i % columns) * 130, 200 - float(i / columns) * 150};
        auto& frame = ui::Create<ui::Panel>("Select_" + std::to_string(i), panel);
        frame.Place({0.5f, 0.5f}, at, {126, 140});
        frame.color = Grass;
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
    AddCallButton(t, control, "SelectPlayer", "", "Skins", {0, 0}, {110, 60}, {180, 80}, Sky);
    return panel.gameObject();
}

// The same panel, sound and coin label for the controller's shop as for the menu's.
void ShareShop(DressShop& shop, const UIDress& menu) { shop = menu.Shop; }

// The animals' types (colours) and dresses (patterns over them), and their prices.
struct AnimalColours {
    const char* name;
    Color types[2];
};
constexpr AnimalColours kAnimalColours[] = {
    {"Lion", {Color::Hex(0xF4A259), Color::Hex(0xF3EFE6)}},
    {"Giraffe", {Color::Hex(0xF7D060), Color::Hex(0xC9A0FF)}},
    {"Elephant", {Color::Hex(0xA3B1C6), Color::Hex(0xFFB5C2)}},
};
const char* const kTypeNames[2] = {"Sunny", "Snowy"};
const char* const kDressPatterns[3] = {"", "Spots", "Stars"};
const std::vector<int> kTypePrices = {0, 30};
const std::vector<int> kDressPrices = {0, 20, 60};

std::string AnimalPath(const std::string& name, int type, int dress) {
    return std::string(WardrobeScenes::AnimalsPathSet) + "/" + name + "_" + std::to_string(type + 1) + "_" +
           std::to_string(dress);
}

// A button with its swatch, price, lock and selection frame, for a controller's row.
ui::Button& AddMarkedButton(Transform& parent, Component& control, const std::string& operation, const std::string& arg,
                            const std::string& caption, Vector2 at, Color swatch, const std::string& pattern,
                            ButtonState& state, const std::string& tag) {
    auto& frame = ui::Create<ui::Panel>("Select_" + tag, parent);
    frame.Place({0.5f, 0.5f}, at, {150, 96});
    frame.color = Grass;
    frame.raycastTarget = false;
    frame.gameObject().SetActive(false);
    state.SelectState.push_back(&frame.gameObject());
    auto& button = AddCallButton(parent, control, operation, arg, "", {0.5f, 0.5f}, at, {136, 84}, swatch);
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

std::vector<Look> CatLooks() { return {std::begin(kCatLooks), std::end(kCatLooks)}; }

}  // namespace

namespace WardrobeScenes {

const std::vector<Skin>& CatSkins() { return kCatSkins; }

void RegisterMaterials() {
    for (const Look& l : kCatLooks) Resources::Add(l.path, MaterialOf(l));
    for (const AnimalColours& a : kAnimalColours)
        for (int t = 0; t < 2; ++t)
            for (int d = 1; d <= 3; ++d) {
                const std::string path = AnimalPath(a.name, t, d);
                Resources::Add(path, MaterialOf({path, a.types[t], kDressPatterns[d - 1]}));
            }
}

Component& AddAnimalWardrobe(const AnimalWardrobe& w) {
    RegisterMaterials();
    const AnimalColours* colours = &kAnimalColours[0];
    for (const AnimalColours& a : kAnimalColours)
        if (w.name == a.name) colours = &a;
    MaterialSlots& slots = SkinSlots(*w.animal, w.type);
    auto& control = GameObject::Create(w.name + "Wardrobe", w.ui).AddComponent<DressControl3>();
    control.AutoShowPanel = false;  // in the home: opened only by the chooser's "Dress"
    control.PlayerRender = &slots;
    control.PlayerName = w.name + "Dress";
    control.SaveName = std::string(AnimalsPathSet) + "/" + w.name;
    control.PlayerPrice = kTypePrices;
    control.DressPrice = kDressPrices;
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
        control.PlayerButtonState.emplace_back();
        AddMarkedButton(types.transform(), control, "SelectPlayerType", std::to_string(t), kTypeNames[t],
                        {-80 + float(t) * 160, 0}, colours->types[t], "", control.PlayerButtonState.back(),
                        w.name + "Type" + std::to_string(t));
    }
    // One row of dresses per type, down the right edge, shown while the wardrobe is open.
    for (int t = 0; t < 2; ++t) {
        auto& row = ui::Create<ui::Panel>(w.name + "Dresses_" + std::to_string(t + 1), *w.ui);
        row.Place({1, 0.5f}, {-320, 70}, {180, 340});
        row.color = Color::Hex(0xFFFFFF, 0.85f);
        row.gameObject().SetActive(false);
        control.Dresses.push_back(&row.gameObject());
        control.DressButtonState.emplace_back();
        for (int d = 1; d <= 3; ++d)
            AddMarkedButton(row.transform(), control, "ClickButton", std::to_string(d), "Dress " + std::to_string(d),
                            {0, 110 - float(d - 1) * 110}, colours->types[t], kDressPatterns[d - 1],
                            control.DressButtonState.back(), w.name + std::to_string(t + 1) + "Dress" + std::to_string(d));
    }

    auto& init = w.animal->AddComponent<DressInitThreeEle>();
    init.PathSet = AnimalsPathSet;
    init.PlayerName = w.name;                // PathSet + "/" + PlayerName is the controller's SaveName
    init.PlayerSaveName = control.PlayerName;
    init.Body = &slots;
    init.PlayerType = w.type;
    init.LionHair = w.mane;
    init.ElephantHair = w.hair;
    return control;
}

MaterialSlots& SkinSlots(GameObject& root, PlayerType type) {
    const CharacterLook look = LookOf(type);
    std::vector<MeshRenderer*> body, wings, tail;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        if (!(r->color == look.fur)) continue;
        const std::string& parent = r->transform().parent() ? r->transform().parent()->gameObject().name : "";
        if (parent == "ArmL" || parent == "ArmR")
            wings.push_back(r);
        else if (r->gameObject().name == "Tail" || parent == "Tail")
            tail.push_back(r);
        else
            body.push_back(r);
    }
    auto& slots = root.AddComponent<MaterialSlots>();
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
    for (const Skin& s : kCatSkins) control.DressSet.push_back({s.price, s.name, s.path});
    control.PlayerRender = &SkinSlots(cat, PlayerType::Cat);
    control.PlayerName = CatSkinKey;
    control.DefaultMaterialName = kCatSkins.front().name;
    control.SelectPanel = &AddItemPanel(stage, control, CatLooks(), control.Buttons);
    ShareShop(control.Shop, *stage.menu);
}

void DressCatHome(HomeScene::Home& home) {
    RegisterMaterials();
    auto& init = home.character->gameObject().AddComponent<DressInit>();
    init.PlayerType = PlayerType::Cat;
    init.PlayerName = CatSkinKey;
    init.DefaultSkinName = kCatSkins.front().path;
    init.Body = &SkinSlots(home.character->gameObject(), PlayerType::Cat);
}

}  // namespace WardrobeScenes
