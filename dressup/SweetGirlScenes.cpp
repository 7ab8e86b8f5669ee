/*
 * Builds the girl's clothes from coloured primitives and sets up the dress scene around her.
 * Garment makes one hidden object with its variants, MakeCategory groups garments into a
 * ClothSystem, and AddSwapper moves the finished list into a Swapper on the girl. DressHome and
 * BuildDress both go through AddSwapper, so home and dress scene have the same clothes and the
 * same key prefix. BuildDress then creates the menu and links it and the swapper to each other.
 */
#include "dressup/SweetGirlScenes.h"

#include "character/CharacterBody.h"
#include "dressup/DressShopWidgets.h"
#include "dressup/PlayerDressRotate.h"
#include "dressup/Swapper.h"
#include "dressup/UIDressGirl.h"
#include "engine/data/Resources.h"
#include "engine/render/MaterialSlots.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;
using PlayerType = PlayerAniController::PlayerType;

namespace {

std::shared_ptr<Material> Colour(std::uint32_t hex) {
    auto m = std::make_shared<Material>();
    m->color = Color::Hex(hex);
    return m;
}

struct Variant {
    const char* name;
    std::uint32_t colour;
    int price;
};

// A garment: its shapes under `parent` (one slot "Cloth" over all of them), hidden until worn.
struct Piece {
    PrimitiveType shape;
    Vector3 at, size;
};

// The shapes become children of one new object, so hiding or showing that object covers the whole
// garment. The order of `variants` is kept in clothInfos, and a variant's position there is part
// of how a choice is numbered.
ClothItem Garment(Transform& parent, const std::string& name, std::initializer_list<Piece> shapes,
                  std::initializer_list<Variant> variants) {
    GameObject& g = GameObject::Create(name, &parent);
    std::vector<MeshRenderer*> parts;
    for (const Piece& p : shapes)
        parts.push_back(&CreatePrimitive(name + "Part", p.shape, &g.transform(), p.at, p.size, Color::white()));
    auto& slots = g.AddComponent<MaterialSlots>();
    // One slot spans all the parts, so a single material recolours them together, such as the
    // waist and both legs of the trousers.
    slots.AddSlot("Cloth", parts);
    g.SetActive(false);
    ClothItem item;
    item.obj = &g;
    item.renderer = &slots;
    item.materialsId = 0;
    for (const Variant& v : variants) item.clothInfos.push_back({Colour(v.colour), v.name, v.price});
    return item;
}

ClothSystem MakeCategory(const std::string& name, bool defaultShow, std::vector<ClothItem> items) {
    ClothSystem c;
    c.name = name;
    c.defaultShow = defaultShow;
    // Counts variants, not garments: Top has 3 T-shirts and 2 blouses, so allNum is 5. This has to
    // happen before the list is moved away below.
    for (const ClothItem& i : items) c.allNum += int(i.clothInfos.size());
    c.clothItems = std::move(items);
    return c;
}

}  // namespace

namespace SweetGirlScenes {

// The body must already be built, with "Body" under the girl and "ArmR" under that, because both
// lookups are dereferenced at once.
Swapper& AddSwapper(GameObject& girl) {
    Transform& body = *girl.transform().Find("Body");
    using P = PrimitiveType;
    // The order of the push_back calls gives each category its number, and it must match the
    // Category enum: the menu's buttons send these numbers, and hideCloth and showCloth refer to
    // them.
    std::vector<ClothSystem> cloths;
    cloths.push_back(MakeCategory("Top", true, {
        Garment(body, "TShirt", {{P::Sphere, {0, 1.08f, -0.02f}, {1.18f, 0.85f, 1.16f}}},
                {{"Pink T-shirt", 0xFF8FB1, 0}, {"Blue T-shirt", 0x4D96FF, 10}, {"Sun T-shirt", 0xFFD23F, 20}}),
        Garment(body, "Blouse", {{P::Sphere, {0, 1.02f, -0.02f}, {1.22f, 1.0f, 1.18f}}},
                {{"Mint blouse", 0x7FE0C0, 30}, {"Purple blouse", 0xB892FF, 60}})}));
    cloths.push_back(MakeCategory("Trousers", true, {
        Garment(body, "Trousers", {{P::Sphere, {0, 0.6f, 0}, {1.14f, 0.6f, 1.0f}},
                                   {P::Capsule, {-0.18f, 0.35f, -0.1f}, {0.24f, 0.22f, 0.24f}},
                                   {P::Capsule, {0.18f, 0.35f, -0.1f}, {0.24f, 0.22f, 0.24f}}},
                {{"Blue jeans", 0x3A5BA0, 5}, {"Red trousers", 0xE63946, 15}, {"Green trousers", 0x4CB944, 25}})}));
    cloths.push_back(MakeCategory("Dress", false, {
        Garment(body, "OnePiece", {{P::Sphere, {0, 0.85f, -0.03f}, {1.32f, 1.35f, 1.24f}}},
                {{"Rose dress", 0xFF4F9A, 40}, {"Sky dress", 0x7FD3FF, 55}, {"Gold dress", 0xFFB703, 80}})}));
    // back() is the dress only until the next push_back, so both lists are filled here. They hold
    // numbers, not pointers, which is why Bag (5) can be named before its category exists.
    cloths.back().hideCloth = {Top, Trousers};
    cloths.back().showCloth = {Bag};  // a dress comes with a little bag
    cloths.push_back(MakeCategory("Shoes", true, {
        Garment(body, "Shoes", {{P::Sphere, {-0.3f, 0.14f, -0.2f}, {0.46f, 0.3f, 0.64f}},
                                {P::Sphere, {0.3f, 0.14f, -0.2f}, {0.46f, 0.3f, 0.64f}}},
                {{"Red shoes", 0xE63946, 0}, {"White shoes", 0xFFFFFF, 10}, {"Night shoes", 0x2B2D42, 20}})}));
    cloths.push_back(MakeCategory("Hair", false, {
        Garment(body, "HairBow", {{P::Box, {0, 2.5f, 0.05f}, {0.6f, 0.24f, 0.2f}}},
                {{"Pink bow", 0xFF6FB5, 0}, {"Star bow", 0xFFD23F, 35}}),
        Garment(body, "SunHat", {{P::Cylinder, {0, 2.55f, 0.05f}, {1.0f, 0.08f, 1.0f}},
                              {P::Cylinder, {0, 2.7f, 0.05f}, {0.6f, 0.16f, 0.6f}}},
                {{"Sun hat", 0xF2D49B, 45}})}));
    // In her right hand, so that it swings with her arm.
    Transform& hand = *body.Find("ArmR");
    // The positions are relative to the arm, not the body, hence the negative heights.
    cloths.push_back(MakeCategory("Bag", false, {
        Garment(hand, "Handbag", {{P::Box, {0.3f, -0.8f, -0.12f}, {0.42f, 0.34f, 0.16f}},
                                  {P::Box, {0.3f, -0.56f, -0.12f}, {0.24f, 0.16f, 0.05f}}},
                {{"Lilac bag", 0xB892FF, 0}, {"Sky bag", 0x7FD3FF, 15}, {"Gold bag", 0xFFB703, 30}})}));

    // The component is added first and filled afterwards, so whatever runs inside AddComponent
    // still sees an empty Cloths.
    auto& swapper = girl.AddComponent<Swapper>();
    // The prefix and the category names are parts of the stored keys: "SweetGirlTop" holds the
    // worn top, "SweetGirlTop3" whether choice 3 is owned, and "SweetGirlUnlockTop" the number
    // bought. Renaming either one loses what players have stored.
    swapper.SavePath = "SweetGirl";
    swapper.Cloths = std::move(cloths);
    return swapper;
}

// No menu or labels are attached here, so the swapper's SelectSet, ShowLabel and buttons stay null
// at home.
void DressHome(HomeScene::Home& home) { AddSwapper(home.character->gameObject()); }

void BuildDress() {
    HomeScene::AddCamera(Color::Hex(0xFFE1F0));
    CreatePrimitive("Floor", PrimitiveType::Plane, nullptr, {0, 0, 3}, {3, 1, 3}, Color::Hex(0xFFF1D6));
    auto& table = CreatePrimitive("Turntable", PrimitiveType::Cylinder, nullptr, {0, 0.06f, 0}, {2.2f, 0.06f, 2.2f},
                                  Color::Hex(0xB892FF));
    GameObject& girl = GameObject::Create("SweetGirl");
    // The table's centre is at height 0.06 and she is raised by another 0.06, so she stands at
    // 0.12, above the middle of the table.
    girl.transform().localPosition = table.transform().localPosition + Vector3{0, 0.06f, 0};
    // Has to come before AddSwapper, which looks up the parts of the body made here.
    BuildBody(girl, LookOf(PlayerType::SweetGirl));
    girl.AddComponent<PlayerDressRotate>();
    Swapper& swapper = AddSwapper(girl);

    auto& canvas = ui::CreateCanvas("UI Root", {1280, 720}, 5);
    Transform& t = canvas.transform();
    AddLabel(t, "Title", "Dress Up", {0.5f, 1}, {0, -50}, {600, 70}, 52).bold = true;
    auto& menu = GameObject::Create("UIDressGirl", &t).AddComponent<UIDressGirl>();
    // The link is needed both ways: the menu passes presses on through DressControl, and the
    // swapper reaches the menu through SelectSet.
    menu.DressControl = &swapper;
    swapper.SelectSet = &menu;
    DressShopWidgets::AddTopBar(t, menu, menu.Shop);

    // The categories down the left edge.
    auto& select = ui::Create<ui::Widget>("SelectPanel", t);
    select.Stretch();
    // The panel is stretched over its whole parent, so it must not catch presses meant for what
    // lies around the buttons.
    select.raycastTarget = false;
    menu.SelectPanel = &select.gameObject();
    const char* captions[] = {"Tops", "Trousers", "Dress", "Shoes", "Hair", "Bag"};
    const Color colours[] = {Berry, Sky, Sun, Grass, Paper, Berry};
    // The button's number travels as text and is parsed again in ClickClothes. Rows are 92 apart
    // with buttons 82 high, leaving gaps of 10: row 0 sits at 195 and row 5 at 195 - 460 = -265.
    // Both arrays above need an entry for every category up to Bag.
    for (int i = 0; i <= Bag; ++i)
        AddCallButton(select.transform(), menu, "ClickClothes", std::to_string(i), captions[i], {0, 0.5f},
                      {120, 195 - float(i) * 92}, {200, 82}, colours[i]);

    // The clothes panel along the bottom: previous, the choice's name and price, next, wear, buy.
    auto& clothes = ui::Create<ui::Panel>("ClothesPanel", t);
    clothes.Place({0.5f, 0}, {60, 90}, {900, 150});
    clothes.color = Color::Hex(0xFFFFFF, 0.9f);
    menu.ClothesPanel = &clothes.gameObject();
    Transform& c = clothes.transform();
    AddCallButton(c, menu, "ChangePrevious", "", "<", {0, 0.5f}, {70, 0}, {110, 110}, Sky);
    AddCallButton(c, menu, "ChangeNext", "", ">", {1, 0.5f}, {-70, 0}, {110, 110}, Sky);
    swapper.ShowLabel = &AddLabel(c, "ShowLabel", "", {0.5f, 0.5f}, {-150, 25}, {340, 60}, 40);
    swapper.CoinLabel = &AddLabel(c, "ClothPrice", "", {0.5f, 0.5f}, {-150, -35}, {200, 50}, 36);
    auto& toggle = ui::Create<ui::Slider>("ClickConfirm", c);
    toggle.Place({0.5f, 0.5f}, {130, 0}, {170, 100});
    toggle.color = Grass;
    // 1 is the not-worn end, in step with the picture set below; later changes go through
    // ChangeSliderStatus, which sets both.
    toggle.value = 1;
    // A fully transparent button stretched over the slider takes the press and calls ClickConfirm,
    // which then sets the slider from code.
    auto& wear = ui::Create<ui::Button>("WearButton", toggle);
    wear.Stretch();
    wear.color = Color::Hex(0xFFFFFF, 0);
    wear.AddCall(&menu, "ClickConfirm");
    auto& look = ui::Create<ui::Image>("ToggleSprite", toggle);
    look.Place({0.5f, 0.5f}, {}, {90, 90});
    // The picture is created after the button and lies over its middle, so it has to let presses
    // through.
    look.raycastTarget = false;
    look.sprite = UIDressGirl::NotWornSprite;
    AddLabel(toggle.transform(), "Caption", "Wear", {0.5f, 0}, {0, -20}, {170, 40}, 30);
    menu.ToggleSlider = &toggle;
    menu.ToggleSprite = &look;
    swapper.ConfirmButton = &toggle.gameObject();
    // Has the same place and size as the wear toggle, so only one of the two may be shown at a
    // time: the toggle for an owned choice, this one otherwise.
    auto& buy = AddCallButton(c, menu, "ClickBuy", "", "Buy", {0.5f, 0.5f}, {130, 0}, {170, 100}, Sun);
    swapper.BuyButton = &buy.gameObject();

    GameObject& sound = GameObject::Create("DressAudio");
    DressShopWidgets::AddCoinOffer(t, menu, menu.Shop, &sound.AddComponent<AudioSource>());
}

}  // namespace SweetGirlScenes
