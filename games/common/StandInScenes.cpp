/*
 * Puts together a placeholder scene from a Settings value: backdrop, title, note, buttons to other
 * screens and a way back, where the buttons call "Open" and "GoBack" by name on the one
 * StandInScreen component made here.
 */
#include "games/common/StandInScenes.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/StandInScreen.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;

namespace StandInScenes {

void Build(const Settings& s) {
    auto& canvas = ui::CreateCanvas("UI Root");
    auto& back = ui::Create<ui::Panel>("Background", canvas);
    back.Stretch();
    back.color = s.color;
    Transform& t = canvas.transform();
    AddLabel(t, "SceneLabel", s.title, {0.5f, 0.62f}, {0, 0}, {1100, 110}, 80).bold = true;
    const std::string note = s.showSceneName ? "Coming soon (" + s.scene + ")" : "Coming soon";
    AddLabel(t, "Note", note, {0.5f, 0.51f}, {0, 0}, {900, 60}, 40);

    auto& screen = GameObject::Create("StandInScreen", &t).AddComponent<StandInScreen>();
    screen.backScene = s.backScene;
    screen.throughAd = s.throughAd;
    // Three to a row, so that they fit a portrait screen too.
    const size_t n = s.others.size();
    for (size_t i = 0; i < n; ++i) {
        // A short last row is centred by its own count: with five screens, i = 3 gives inRow = 2
        // and x = -105, and i = 4 gives x = 105, both at y = -90.
        const size_t inRow = std::min<size_t>(3, n - i / 3 * 3);
        const float x = (float(i % 3) - float(inRow - 1) / 2) * 210;
        const float y = -float(i / 3) * 90;
        AddCallButton(t, screen, "Open", s.others[i], s.others[i], {0.5f, 0.4f}, {x, y}, {200, 80}, Sun);
    }
    AddButton(t, s.backButton, s.backCaption, {0.5f, 0.14f}, {0, 0}, {260, 100}, Grass)
        .AddCall(&screen, "GoBack", "");
}

}  // namespace StandInScenes
