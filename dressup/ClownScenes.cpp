/*
 * Builds the clown's dress scene as a tree of objects and completes his home with the component
 * that dresses him. In the dress scene the body and its wardrobe come first, then the menu with
 * its shop, then the panels, whose buttons reach a component by the name of a call. The panel
 * helpers store pointers to their widgets in the component that later shows or hides them. The
 * shop's sounds and coin offer are handed on by assignment, so they must be set before the code
 * that copies them.
 */
#include "dressup/ClownScenes.h"

#include "character/CharacterBody.h"
#include "dressup/ClownDressControl.h"
#include "dressup/ClownPieces.h"
#include "dressup/ClownSelectControl.h"
#include "dressup/DressShopWidgets.h"
#include "dressup/Interactable.h"
#include "dressup/PlayerDressRotate.h"
#include "dressup/ReactionCollection.h"
#include "dressup/ReplacFurnitureReaction.h"
#include "dressup/SoundReaction.h"
#include "dressup/UIDress.h"
#include "dressup/UIFurnitureButton.h"
#include "dressup/UIFurnitureInfo.h"
#include "engine/anim/Animator.h"
#include "engine/render/MaterialSlots.h"
#include "engine/ui/UI.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;
using PlayerType = PlayerAniController::PlayerType;

namespace {

// Entry i belongs to FurnitureType(i), as AddCategories casts the index, so both lists must keep
// the order of that enum; a swapped entry would label another category's button.
const char* const kCaptions[] = {"Hats", "Face", "Ties", "Suits", "Shoes"};
const char* const kIcons[] = {"Clown/Icon_Hair", "Clown/Icon_Face", "Clown/Icon_Tie", "Clown/Icon_Suit",
                              "Clown/Icon_Shoes"};

// The pressed category button bobs up and down while it is the open one.
std::shared_ptr<AnimatorController> BobController() {
    auto c = std::make_shared<AnimatorController>();
    // The height goes from 0 to 8 at 0.4 seconds and back to 0 at 0.8. The state is also 0.8 long
    // and the curve's ends are equal, so the loop has no jump.
    AnimationCurve bob;
    bob.AddKey(0, 0);
    bob.AddKey(0.4f, 8);
    bob.AddKey(0.8f, 0);
    c->State("Bob", "", 0.8f).Loop().Motion(AnimationClip().Add("", AnimatedProperty::PositionY, bob));
    return c;
}

// The anchors each category puts its pieces on.
std::vector<Weak<GameObject>> AnchorsOf(FurnitureType type, GameObject& clown, const ClownPieces::Wardrobe& w) {
    // Hats and ties are objects hung on an anchor, while faces, skins and shoes change materials
    // on the body, so those categories get the clown himself. Both anchors must be set, as they
    // are dereferenced here. The references are weak because a category outlives the scene whose
    // objects it points to.
    switch (type) {
        case FurnitureType::Hair: return {&w.hairPoint->gameObject()};
        case FurnitureType::Tie: return {&w.tiePoint->gameObject()};
        default: return {&clown};
    }
}

// The piece panel along the bottom: previous, the piece's name and its chosen mark, next,
// then wear, buy (with its price and a grey cover while it is too dear) or the lock; and a close.
UIFurnitureInfo& AddPiecePanel(Transform& t, UIDress& menu, AudioSource* audio) {
    auto& info = GameObject::Create("UIFurnitureInfo", &t).AddComponent<UIFurnitureInfo>();
    auto& root = ui::Create<ui::Widget>("Panel_FurnitureInfo", t);
    root.Stretch();
    root.raycastTarget = false;
    info.panel = &root.gameObject();
    auto& pieces = ui::Create<ui::Panel>("PanelFurniture", root);
    pieces.Place({0.5f, 0}, {40, 95}, {860, 160});
    pieces.color = Color::Hex(0xFFFFFF, 0.92f);
    pieces.gameObject().SetActive(false);
    info.panelfurniture = &pieces.gameObject();
    Transform& c = pieces.transform();
    AddCallButton(c, info, "ButtonLeft", "", "<", {0, 0.5f}, {70, 0}, {110, 120}, Sky);
    AddCallButton(c, info, "ButtonRight", "", ">", {0.5f, 0.5f}, {85, 0}, {110, 120}, Sky);
    info.label_name = &AddLabel(c, "LabelName", "", {0.5f, 0.5f}, {-170, 22}, {300, 60}, 40);
    info.label_name->bold = true;
    auto& chosen = AddPanel(c, "LabelCurrent", {0.5f, 0.5f}, {-170, -40}, {180, 48}, Grass);
    AddLabel(chosen.transform(), "Text", "Wearing", {0.5f, 0.5f}, {}, {170, 44}, 32).color = Color::white();
    chosen.gameObject().SetActive(false);
    info.label_current = &chosen.gameObject();

    // Wear, buy and lock share one place and size, so no more than one of them should be visible
    // at a time. All three start hidden.
    auto& wear = AddCallButton(c, info, "ButtonOk", "", "Wear", {1, 0.5f}, {-170, 0}, {220, 120}, Grass);
    wear.gameObject().SetActive(false);
    info.buttonselect = &wear.gameObject();
    auto& buy = AddCallButton(c, info, "ButtonBuy", "", "", {1, 0.5f}, {-170, 0}, {220, 120}, Sun);
    auto& coin = AddPanel(buy.transform(), "Coin", {0.5f, 0.5f}, {-55, 0}, {56, 56}, Color::Hex(0xFFB703));
    AddLabel(coin.transform(), "Mark", "$", {0.5f, 0.5f}, {}, {50, 50}, 36).color = Color::white();
    AddLabel(buy.transform(), "Label", "", {0.5f, 0.5f}, {30, 0}, {110, 70}, 48).bold = true;
    // Made after the coin and the price and as large as the button, so the half clear grey lies
    // over both.
    auto& dear = AddPanel(buy.transform(), "SpriteBg", {0.5f, 0.5f}, {}, {220, 120}, Color::Hex(0x6B7280, 0.55f));
    dear.gameObject().SetActive(false);
    buy.gameObject().SetActive(false);
    info.buttonbuy = &buy.gameObject();
    // A tap on the lock makes the same ButtonBuy call as the buy button. The object is renamed so
    // that the two can be told apart by name.
    auto& lock = AddCallButton(c, info, "ButtonBuy", "", "", {1, 0.5f}, {-170, 0}, {220, 120}, Ink);
    lock.gameObject().name = "ButtonLock";
    AddLabel(lock.transform(), "Caption", "Level", {0.5f, 0.5f}, {-30, 0}, {120, 50}, 32).color = Sun;
    AddLabel(lock.transform(), "LabelNum", "", {0.5f, 0.5f}, {55, 0}, {70, 60}, 44).color = Sun;
    lock.gameObject().SetActive(false);
    info.buttonlock = &lock.gameObject();
    AddCallButton(c, info, "Buttonback", "", "X", {1, 1}, {-10, -10}, {70, 70}, Berry);

    auto& notUnlocked = AddModal(t, "PanelGoldNotUnlock", {640, 340});
    AddLabel(notUnlocked.transform(), "Question", "Not ready yet!", {0.5f, 1}, {0, -80}, {600, 70}, 50).bold = true;
    AddCallButton(notUnlocked.transform(), info, "ButtonCloseNotUnlock", "", "OK", {0.5f, 0}, {0, 90}, {240, 100}, Grass);
    // AddModal returns the inner box; its parent is the object to show and hide as a whole.
    info.panelgoldnotunlock = &notUnlocked.transform().parent()->gameObject();
    // Copied now, so AddCoinOffer must already have set this panel.
    info.panelgoldnotenough = menu.Shop.AddCoinPanel;
    info.audioSource = audio;
    info.clickClip = menu.Shop.ClickAudio;
    info.buyClip = menu.Shop.BuyAudio;
    return info;
}

// The five category buttons down the left edge ("Panel_Dress") and the outfits' button below them.
GameObject& AddCategories(Transform& t, GameObject& clown, const ClownPieces::Wardrobe& w, UIDress& menu,
                          ClownSelectControl& select) {
    auto& panel = ui::Create<ui::Widget>("Panel_Dress", t);
    panel.Stretch();
    panel.raycastTarget = false;
    ReactionCollection* collections[5] = {};
    for (int i = 0; i < 5; ++i) {
        const auto type = FurnitureType(i);
        std::shared_ptr<ReplacFurnitureReaction> category = ClownPieces::Category(type);
        // The category is kept for the whole run, so its anchors are replaced at each build; the
        // old ones would belong to an earlier scene.
        category->replacefurnitureparent = AnchorsOf(type, clown, w);
        auto& b = AddButton(panel.transform(), "ButtonClick_" + std::to_string(i), "", {0, 0.5f},
                            {125, 200 - float(i) * 90}, {200, 80}, Paper);
        auto& icon = ui::Create<ui::Image>("Icon", b);
        icon.Place({0, 0.5f}, {42, 0}, {64, 64});
        icon.sprite = kIcons[i];
        icon.raycastTarget = false;
        AddLabel(b.transform(), "Caption", kCaptions[i], {0.5f, 0.5f}, {30, 0}, {120, 60}, 34).color = Ink;
        auto& collection = b.gameObject().AddComponent<ReactionCollection>();
        // The category goes in first because ClownSelectControl looks only at the front reaction
        // of each collection.
        collection.reactions.push_back(category);
        collections[i] = &collection;
        auto& button = b.gameObject().AddComponent<UIFurnitureButton>();
        button.replacefurniture = &collection;
        button.audioSource = menu.Shop.AudioSet;
        button.clickClip = menu.Shop.ClickAudio;
        b.gameObject().AddComponent<Animator>().controller = BobController();
        b.AddCall(&button, "ButtonClick");
    }
    // The array is indexed by the enum values, so each field gets the collection built for its
    // type. Suits are the Skin type.
    select.HairReaction = collections[int(FurnitureType::Hair)];
    select.FaceReaction = collections[int(FurnitureType::Face)];
    select.TieReaction = collections[int(FurnitureType::Tie)];
    select.BodyReaction = collections[int(FurnitureType::Skin)];
    select.FeetReaction = collections[int(FurnitureType::Foot)];
    AddCallButton(panel.transform(), select, "ShowSelect", "", "Outfits", {0, 0.5f}, {125, -262}, {200, 84}, Berry);
    return panel.gameObject();
}

// The outfit panel on the right: a button per outfit with its name, its chosen frame, its lock and price.
void AddOutfits(Transform& t, ClownSelectControl& select) {
    auto& panel = ui::Create<ui::Panel>("Panel_Select", t);
    panel.Place({1, 0.5f}, {-235, 20}, {430, 450});
    panel.color = Color::Hex(0xFFFFFF, 0.88f);
    const auto& outfits = ClownPieces::Outfits();
    const Color colours[] = {Sun, Sky, Grass, Berry};
    for (int i = 0; i < int(outfits.size()); ++i) {
        // The remainder picks the column and the integer division the row: outfit 0 sits at (-100,
        // 108), outfit 1 at (100, 108) and outfit 3 at (100, -108).
        const Vector2 at{-100 + float(i % 2) * 200, 108 - float(i / 2) * 216};
        // The frame is 20 larger than the button each way and made before it, so it shows as a
        // border of 10 around the chosen outfit.
        auto& frame = AddPanel(panel.transform(), "Select_" + std::to_string(i), {0.5f, 0.5f}, at, {196, 210}, Grass);
        frame.gameObject().SetActive(false);
        select.Buttons.SelectState.push_back(&frame.gameObject());
        // The index travels as text, and ClickButton reads it back as a place in DressSet, which
        // BuildDress fills from the same list.
        auto& b = AddCallButton(panel.transform(), select, "ClickButton", std::to_string(i), "", {0.5f, 0.5f}, at,
                                {176, 190}, colours[i % 4]);
        AddLabel(b.transform(), "Name", outfits[size_t(i)].ItemName, {0.5f, 1}, {0, -30}, {170, 50}, 34).bold = true;
        auto& suit = ui::Create<ui::Image>("Suit", b);  // the outfit's suit, so it reads without words
        suit.Place({0.5f, 0.5f}, {0, 5}, {120, 56});
        suit.sprite = ClownPieces::SuitPicture(outfits[size_t(i)].BodyPath);
        suit.raycastTarget = false;
        auto& lock = AddPanel(b.transform(), "Lock_" + std::to_string(i), {0.5f, 0}, {0, 38}, {140, 56}, Ink);
        auto& price = AddLabel(lock.transform(), "Price_" + std::to_string(i), "", {0.5f, 0.5f}, {10, 0}, {110, 56}, 40);
        price.color = Sun;
        price.bold = true;
        AddLabel(lock.transform(), "Coin", "$", {0, 0.5f}, {22, 0}, {30, 50}, 36).color = Sun;
        // SelectState, BuyState and BuyPrice each grow by one per outfit, so one index finds the
        // frame, lock and price of the same outfit.
        select.Buttons.BuyState.push_back(&lock.gameObject());
        select.Buttons.BuyPrice.push_back(&price);
    }
    panel.gameObject().SetActive(false);
    select.Panel_Select = &panel.gameObject();
    // This button takes the exact place of the Outfits button. It hangs on the canvas rather than
    // on either panel, so ClownSelectControl must show and hide it separately.
    auto& back = AddCallButton(t, select, "ClickHideSelect", "", "Pieces", {0, 0.5f}, {125, -262}, {200, 84}, Sky);
    back.gameObject().SetActive(false);
    select.BackButton = &back.gameObject();
}

// A red nose button that honks the clown's horn, and he giggles after it.
void AddHonk(Transform& t, GameObject& clown, AudioSource* audio) {
    auto& collection = clown.AddComponent<ReactionCollection>();
    // The honk has no delay and the giggle 0.45 seconds, so the giggle comes second though both
    // sit in one collection.
    for (auto [clip, delay] : {std::pair{"Honk", 0.0f}, std::pair{"Giggle", 0.45f}}) {
        auto r = std::make_shared<SoundReaction>();
        r->audioSource = audio;
        r->clip = Loader::LoadAudio(clip);
        r->delay = delay;
        collection.reactions.push_back(r);
    }
    auto& interactable = clown.AddComponent<Interactable>();
    interactable.defaultReactionCollection = &collection;
    auto& honk = AddCallButton(t, interactable, "Interact", "", "", {1, 0}, {-80, 78}, {112, 112}, Color::Hex(0xE63946));
    honk.sprite = "Clown/Honk";
}

}  // namespace

namespace ClownScenes {

void DressHome(HomeScene::Home& home) {
    ClownPieces::RegisterPieces();
    GameObject& clown = home.character->gameObject();
    ClownPieces::Wardrobe w = ClownPieces::AddWardrobe(clown);
    // The control gets the anchors and body slots made just above, so AddWardrobe has to run
    // first.
    auto& control = clown.AddComponent<ClownDressControl>();
    control.HairPoint = w.hairPoint;
    control.TiePoint = w.tiePoint;
    control.BodyRender = w.body;
}

void BuildDress() {
    ClownPieces::RegisterPieces();
    HomeScene::AddCamera(Color::Hex(0xFFF0B3));
    CreatePrimitive("Floor", PrimitiveType::Plane, nullptr, {0, 0, 3}, {3, 1, 3}, Color::Hex(0xFFE8C2));
    auto& table = CreatePrimitive("Turntable", PrimitiveType::Cylinder, nullptr, {0, 0.06f, 0}, {2.2f, 0.06f, 2.2f},
                                  Color::Hex(0x7FD3FF));
    GameObject& clown = GameObject::Create("Clown");
    // The turntable's centre is at 0.06 and another 0.06 is added, so the clown stands at height
    // 0.12, on top of it.
    clown.transform().localPosition = table.transform().localPosition + Vector3{0, 0.06f, 0};
    BuildBody(clown, LookOf(PlayerType::Clown));
    clown.AddComponent<PlayerDressRotate>();
    ClownPieces::Wardrobe w = ClownPieces::AddWardrobe(clown);
    GameObject& sound = GameObject::Create("DressAudio");
    AudioSource* audio = &sound.AddComponent<AudioSource>();

    auto& canvas = ui::CreateCanvas("UI Root", {1280, 720}, 5);
    Transform& t = canvas.transform();
    AddLabel(t, "Title", "Clown Dress Up", {0.5f, 1}, {0, -50}, {600, 70}, 52).bold = true;
    auto& menu = GameObject::Create("UIDress", &t).AddComponent<UIDress>();
    DressShopWidgets::AddTopBar(t, menu, menu.Shop);

    auto& select = GameObject::Create("ClownSelectControl", &t).AddComponent<ClownSelectControl>();
    select.DressSet = ClownPieces::Outfits();
    select.ClownRender = w.body;
    select.HairPoint = w.hairPoint;
    select.TiePoint = w.tiePoint;
    AddHonk(t, clown, audio);
    // The offer is made before the panels that use it and drawn over them (moved last below).
    DressShopWidgets::AddCoinOffer(t, menu, menu.Shop, audio);
    select.Panel_Dress = &AddCategories(t, clown, w, menu, select);
    UIFurnitureInfo& info = AddPiecePanel(t, menu, audio);
    // This is the full root, not the strip inside it, so hiding it hides the strip whatever state
    // the strip is in.
    select.Panel_FurnitureInfo = info.panel;
    AddOutfits(t, select);
    // Shop is copied by value, so this comes after the top bar and the coin offer have been given
    // the menu's shop; a later change there would not reach the outfits.
    select.Shop = menu.Shop;
    menu.Shop.AddCoinPanel->transform().SetAsLastSibling();
    // Moved after the coin offer, so it ends up on top even of that.
    if (Transform* locked = t.Find("PanelGoldNotUnlock")) locked->SetAsLastSibling();
}

}  // namespace ClownScenes
