/*
 * Builds the home scene of the three animals: their bodies, the chooser that switches between
 * them, a wardrobe for each and the usual home menu on top. One index, 0 to 2, ties together
 * names, colours, types and the chooser's lists, so these must all keep the same order. Hair comes
 * before the wardrobes, which are given it, and the menu comes before its "Dress" button is
 * redirected to the chooser.
 */
#include "shell/MenuScenes.h"

#include "character/CharacterBody.h"
#include "character/HomeScene.h"
#include "dressup/WardrobeScenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "shell/HomeMenu.h"
#include "shell/MenuWidgets.h"
#include "shell/UIChangePlayer.h"
#include "shell/UIOutDoor.h"

using namespace engine;
using namespace MenuWidgets;

namespace {

// The three animals of the animals' build, index as in "CurrentPlayer".
const char* const kAnimalNames[3] = {"Lion", "Giraffe", "Elephant"};
// Same order as the names; these colour the buttons that pick an animal.
constexpr Color kAnimalColors[3] = {Color::Hex(0xF4A259), Color::Hex(0xF7D060), Color::Hex(0xA3B1C6)};

}  // namespace

namespace MenuScenes {

void BuildAnimalsHome() {
    // The animals stand on the grass in front of the camera; the chooser's panels are over them.
    HomeScene::AddCamera(Sky);
    CreatePrimitive("Ground", PrimitiveType::Plane, nullptr, {0, 0, 4}, {3, 1, 3}, Grass);
    // One audio source is shared by all three wardrobes.
    auto& sound = GameObject::Create("DressAudio").AddComponent<AudioSource>();

    auto& canvas = ui::CreateCanvas("AnimalRoot");
    Transform& t = canvas.transform();
    auto& chooser = GameObject::Create("UIChangePlayer", &t).AddComponent<UIChangePlayer>();
    auto& coins = AddModal(t, "AddCoinPanel", {700, 360});
    AddLabel(coins.transform(), "Question", "Not enough coins!", {0.5f, 1}, {0, -70}, {660, 60}, 48).bold = true;
    AddLabel(coins.transform(), "Note", "Play the games to earn more.", {0.5f, 1}, {0, -150}, {660, 60}, 38);
    // The surrounding object is what gets hidden, not just the box. The listener's capture refers
    // to the object itself, so it stays usable after this function returns, for as long as the
    // panel exists.
    GameObject& coinPanel = coins.transform().parent()->gameObject();
    AddButton(coins.transform(), "CloseAddCoin", "OK", {0.5f, 0}, {0, 80}, {240, 100}, Grass)
        .AddListener([&coinPanel] { coinPanel.SetActive(false); });

    const auto& names = kAnimalNames;
    const auto& colors = kAnimalColors;
    const PlayerAniController::PlayerType types[3] = {PlayerAniController::PlayerType::ThreeLion,
                                                      PlayerAniController::PlayerType::ThreeGiraffe,
                                                      PlayerAniController::PlayerType::ThreeElephant};
    // Kept by animal index, so that each wardrobe below can put its types into the right panel.
    std::vector<GameObject*> panels;
    for (int i = 0; i < 3; ++i) {
        // The chooser shows the stored one when the scene starts.
        GameObject& animal = GameObject::Create(names[i]);
        BuildBody(animal, LookOf(types[i]));
        // Bodies and panels all start hidden, which leaves it to the chooser to show a single
        // animal with its own panel.
        animal.SetActive(false);
        chooser.Players.push_back(&animal);

        auto& panel = ui::Create<ui::Widget>(std::string(names[i]) + "Panel", t);
        panel.Place({0.5f, 0}, {0, 190}, {900, 90});
        panel.raycastTarget = false;
        panel.gameObject().SetActive(false);
        chooser.SelectPanels.push_back(&panel.gameObject());
        panels.push_back(&panel.gameObject());
        // Argument "0" is "Mane" at x = -110 and "1" is "No mane" at x = 110. The giraffe, index
        // 1, has no hair buttons.
        if (i == 0)
            for (int n = 0; n < 2; ++n)
                AddCallButton(panel.transform(), chooser, "SetLionHair", std::to_string(n), n ? "No mane" : "Mane",
                              {0.5f, 0.5f}, {-110 + float(n) * 220, 0}, {200, 80});
        // Nine buttons from x = -400 to 400, 90 wide at steps of 100, just fit the 900 wide panel.
        // The argument is the index into ElephantHair filled below.
        if (i == 2)
            for (int n = 0; n < 9; ++n)
                AddCallButton(panel.transform(), chooser, "SetElephantHair", std::to_string(n),
                              "Hair " + std::to_string(n), {0.5f, 0.5f}, {-400 + float(n) * 100, 0}, {90, 80});
    }
    // Find's result is dereferenced at once, so BuildBody must have made a "Body/Head" under the
    // animal. The same holds for the elephant.
    Transform& lionHead = *chooser.Players[0]->transform().Find("Body/Head");
    chooser.LionHair = &CreatePrimitive("LionMane", PrimitiveType::Sphere, &lionHead, {0, 0, 0.3f}, {1.5f, 1.5f, 0.4f},
                                        Color::Hex(0xA4582A)).gameObject();
    Transform& elephantHead = *chooser.Players[2]->transform().Find("Body/Head");
    const Color hairColors[3] = {Color::Hex(0xFF6F91), Color::Hex(0xFFD23F), Color::Hex(0x7FD3FF)};
    // Nine styles from three shapes in three sizes: n % 3 picks shape and colour, n / 3 the size.
    // For n = 7 that is a box in the second colour, scaled by 1 + 0.15 * 2 = 1.3 to 0.325 x 0.26 x
    // 0.325.
    for (int n = 0; n < 9; ++n) {
        const PrimitiveType shape = n % 3 == 0 ? PrimitiveType::Sphere : n % 3 == 1 ? PrimitiveType::Box : PrimitiveType::Capsule;
        auto& hair = CreatePrimitive("ElephantHair" + std::to_string(n), shape, &elephantHead, {0, 0.55f, 0},
                                     Vector3{0.25f, 0.2f, 0.25f} * (1 + 0.15f * float(n / 3)), hairColors[n % 3]);
        // Each style starts hidden, unlike the lion's mane, which shows with the lion.
        hair.gameObject().SetActive(false);
        chooser.ElephantHair.push_back(&hair.gameObject());
    }
    // Each animal's wardrobe: its types next to its choices, its dresses opened by "Dress".
    for (int i = 0; i < 3; ++i) {
        // Only the lion's wardrobe gets a mane and only the elephant's gets hair; the giraffe's
        // keeps the defaults for both.
        WardrobeScenes::AnimalWardrobe w;
        w.ui = &t;
        w.typeParent = &panels[size_t(i)]->transform();
        w.animal = chooser.Players[size_t(i)];
        w.name = names[i];
        w.type = types[i];
        w.coinPanel = &coinPanel;
        w.audio = &sound;
        if (i == 0) w.mane = chooser.LionHair;
        if (i == 2) w.hair = chooser.ElephantHair;
        chooser.DressControl.push_back(&WardrobeScenes::AddAnimalWardrobe(w));
    }
    // The animals' panels joined the canvas after the coin panel, so it is moved behind them in
    // the child order to lie over them.
    coinPanel.transform().SetAsLastSibling();

    auto& buttons = ui::Create<ui::Widget>("SelectButtons", t);
    buttons.Place({0.5f, 0}, {0, 80}, {1000, 100});
    buttons.raycastTarget = false;
    chooser.SelectButtons = &buttons.gameObject();
    // The three picks stand at x = -330, -110 and 110, and "Dress" continues the row at 330, with
    // 20 units between buttons.
    for (int i = 0; i < 3; ++i) {
        auto& pick = AddCallButton(buttons.transform(), chooser, "SelectPlayer", std::to_string(i), names[i],
                                   {0.5f, 0.5f}, {-330 + float(i) * 220, 0}, {200, 90}, colors[i]);
        // A small bar on the button's top edge that marks the chosen animal. It starts hidden and
        // is a child of the button, so it moves with it.
        auto& mark = ui::Create<ui::Panel>(std::string(names[i]) + "Toggle", pick);
        mark.Place({0.5f, 1}, {0, 8}, {60, 16});
        mark.color = Berry;
        mark.gameObject().SetActive(false);
        chooser.SelectToggles.push_back(&mark.gameObject());
    }
    AddCallButton(buttons.transform(), chooser, "SelectDress", "", "Dress", {0.5f, 0.5f}, {330, 0}, {200, 90}, Berry);
    // "Done" takes the same spot as the button row, hence it starts hidden. It hangs on the canvas
    // rather than in the row, so it can show while the row is hidden.
    auto& done = AddCallButton(t, chooser, "HideDress", "", "Done", {0.5f, 0}, {0, 80}, {220, 90}, Grass);
    done.gameObject().SetActive(false);
    chooser.ButtonBack = &done.gameObject();

    // Built with no character, so there are no story buttons. It has to precede Rewire, because
    // the "GoDress" button does not exist until now.
    UIOutDoor& menu = HomeMenu::Build();
    // The animals dress here: the menu's "Dress" opens the chosen animal's dresses like the
    // chooser's own button, and the back key closes them before the menu offers to leave.
    MenuWidgets::Rewire("GoDress", chooser, "SelectDress");
    menu.CloseOnBack(chooser.ButtonBack, [&chooser] { chooser.HideDress(); });
}

}  // namespace MenuScenes
