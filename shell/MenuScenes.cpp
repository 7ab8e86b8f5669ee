#include "shell/MenuScenes.h"

#include "engine/core/Scene.h"
#include "shell/HomeMenu.h"
#include "shell/MenuWidgets.h"
#include "shell/UIChangePlayer.h"

using namespace engine;
using namespace MenuWidgets;

namespace {

// The three animals of the animals' build, index as in "CurrentPlayer".
const char* const kAnimalNames[3] = {"Lion", "Giraffe", "Elephant"};
constexpr Color kAnimalColors[3] = {Color::Hex(0xF4A259), Color::Hex(0xF7D060), Color::Hex(0xA3B1C6)};

// Animal `i` as a coloured card with its name, hidden until it is chosen.
ui::Panel& AddAnimal(Transform& parent, int i, Vector2 position, Vector2 size) {
    auto& animal = ui::Create<ui::Panel>(kAnimalNames[i], parent);
    animal.Place({0.5f, 0.5f}, position, size);
    animal.color = kAnimalColors[i];
    AddLabel(animal.transform(), "Name", kAnimalNames[i], {0.5f, 0}, {0, 40}, {size.x, 60}, 44).bold = true;
    animal.gameObject().SetActive(false);
    return animal;
}

}  // namespace

namespace MenuScenes {

void BuildAnimalsHome() {
    auto& canvas = ui::CreateCanvas("AnimalRoot");
    auto& back = ui::Create<ui::Panel>("Background", canvas);
    back.Stretch();
    back.color = Sky;
    Transform& t = canvas.transform();
    auto& chooser = GameObject::Create("UIChangePlayer", &t).AddComponent<UIChangePlayer>();

    const auto& names = kAnimalNames;
    const auto& colors = kAnimalColors;
    for (int i = 0; i < 3; ++i) {
        // The chooser shows the stored one when the scene starts.
        chooser.Players.push_back(&AddAnimal(t, i, {0, 20}, {300, 360}).gameObject());

        auto& panel = ui::Create<ui::Widget>(std::string(names[i]) + "Panel", t);
        panel.Place({0.5f, 0}, {0, 190}, {900, 90});
        panel.raycastTarget = false;
        panel.gameObject().SetActive(false);
        chooser.SelectPanels.push_back(&panel.gameObject());
        if (i == 0)
            for (int n = 0; n < 2; ++n)
                AddCallButton(panel.transform(), chooser, "SetLionHair", std::to_string(n), n ? "No mane" : "Mane",
                              {0.5f, 0.5f}, {-110 + float(n) * 220, 0}, {200, 80});
        if (i == 2)
            for (int n = 0; n < 9; ++n)
                AddCallButton(panel.transform(), chooser, "SetElephantHair", std::to_string(n),
                              "Hair " + std::to_string(n), {0.5f, 0.5f}, {-400 + float(n) * 100, 0}, {90, 80});
    }
    auto& mane = ui::Create<ui::Panel>("LionMane", *chooser.Players[0]->GetComponent<ui::Panel>());
    mane.Place({0.5f, 1}, {0, 10}, {340, 120});
    mane.color = Color::Hex(0xA4582A);
    chooser.LionHair = &mane.gameObject();
    for (int n = 0; n < 9; ++n) {
        auto& hair = ui::Create<ui::Label>("ElephantHair" + std::to_string(n),
                                           *chooser.Players[2]->GetComponent<ui::Panel>());
        hair.Place({0.5f, 1}, {0, -40}, {300, 60});
        hair.text = "Hair piece " + std::to_string(n);
        hair.fontSize = 32;
        hair.gameObject().SetActive(false);
        chooser.ElephantHair.push_back(&hair.gameObject());
    }

    auto& buttons = ui::Create<ui::Widget>("SelectButtons", t);
    buttons.Place({0.5f, 0}, {0, 80}, {1000, 100});
    buttons.raycastTarget = false;
    chooser.SelectButtons = &buttons.gameObject();
    for (int i = 0; i < 3; ++i) {
        auto& pick = AddCallButton(buttons.transform(), chooser, "SelectPlayer", std::to_string(i), names[i],
                                   {0.5f, 0.5f}, {-330 + float(i) * 220, 0}, {200, 90}, colors[i]);
        auto& mark = ui::Create<ui::Panel>(std::string(names[i]) + "Toggle", pick);
        mark.Place({0.5f, 1}, {0, 8}, {60, 16});
        mark.color = Berry;
        mark.gameObject().SetActive(false);
        chooser.SelectToggles.push_back(&mark.gameObject());
    }
    AddCallButton(buttons.transform(), chooser, "SelectDress", "", "Dress", {0.5f, 0.5f}, {330, 0}, {200, 90}, Berry);
    auto& done = AddCallButton(t, chooser, "HideDress", "", "Done", {0.5f, 0}, {0, 80}, {220, 90}, Grass);
    done.gameObject().SetActive(false);
    chooser.ButtonBack = &done.gameObject();

    HomeMenu::Build();
}

}  // namespace MenuScenes
