/*
 * Lays out a grid of picture buttons, one per app of the family, and switches the running program
 * to the app that is tapped. Build takes the list from Entries and gives each button its app's
 * name as the argument of StartApp, which looks the name up among the registered apps. The apps
 * must therefore be registered before a tap can start one.
 */
#include "app/FamilyLauncher.h"

#include "app/Homes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "games/Catalogue.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;

namespace {
constexpr int kColumns = 6;
constexpr float kTile = 196;  // a picture button's width
constexpr float kTileHeight = 190;
constexpr float kPitchX = 206, kPitchY = 200;
constexpr float kPicture = 136;
// With five colours on six columns, the tile one row down takes the next colour of the list.
const Color kTiles[] = {Sun, Berry, Grass, Sky, Color::Hex(0xB892FF)};
}  // namespace

FamilyLauncher::FamilyLauncher() { Bind("StartApp", &FamilyLauncher::StartApp); }

std::vector<FamilyLauncher::Entry> FamilyLauncher::Entries() {
    std::vector<Entry> entries = {
        {Catalogue::PetsApp, "Kitty"}, {Catalogue::AnimalsApp, "Animals"}, {Catalogue::PipesApp, "Pipes"}};
    for (const Homes::Sibling& s : Homes::Siblings()) entries.push_back({s.app, s.title});
    return entries;
}

void FamilyLauncher::StartApp(const std::string& app) {
    if (!_starting.empty()) return;  // a second tap while the first app starts
    const AppDefinition* def = SceneManager::FindApp(app);
    // A refused name leaves _starting empty, so the next tap is still heard.
    if (!def || def->scenes.empty() || app == SceneManager::app().name) {
        Log::Warning("FamilyLauncher: no app " + app);
        return;
    }
    _starting = app;
    // Copied before the switch, so the load does not depend on `def` once another app is in use.
    const std::string start = def->scenes.front();
    SceneManager::UseApp(app);
    SceneManager::LoadScene(start);
}

void FamilyLauncher::Publish(Fields& f) const { f.Add("starting", _starting); }

void FamilyLauncher::Build() {
    auto& canvas = ui::CreateCanvas("UI Root");
    auto& back = ui::Create<ui::Panel>("Background", canvas);
    back.Stretch();
    back.color = Color::Hex(0xEAF6FF);
    Transform& t = canvas.transform();
    AddLabel(t, "Title", "Who do you want to play with?", {0.5f, 1}, {0, -55}, {1100, 80}, 56).bold = true;
    auto& launcher = GameObject::Create("FamilyLauncher", &t).AddComponent<FamilyLauncher>();

    const std::vector<Entry> entries = Entries();
    // Rounds up: 18 entries give (18 + 5) / 6 = 3 rows.
    const int rows = (int(entries.size()) + kColumns - 1) / kColumns;
    for (int i = 0; i < int(entries.size()); ++i) {
        const Entry& e = entries[size_t(i)];
        const int row = i / kColumns, column = i % kColumns;
        // A short last row is centred by its own count: four tiles stand at x = -309, -103, 103
        // and 309, six run from -515 to 515.
        const int inRow = std::min(kColumns, int(entries.size()) - row * kColumns);
        const Vector2 at{(float(column) - float(inRow - 1) / 2) * kPitchX,
                         -45 + (float(rows - 1) / 2 - float(row)) * kPitchY};
        auto& button = AddCallButton(t, launcher, "StartApp", e.app, "", {0.5f, 0.5f}, at, {kTile, kTileHeight},
                                     kTiles[size_t(i) % std::size(kTiles)]);
        auto& picture = ui::Create<ui::Image>("Picture", button);
        picture.Place({0.5f, 1}, {0, -8 - kPicture / 2}, {kPicture, kPicture});
        picture.sprite = "Family/" + e.app;
        // The picture and the caption let taps through to the button under them.
        picture.raycastTarget = false;
        auto& caption = AddLabel(button.transform(), "Caption", e.title, {0.5f, 0}, {0, 24}, {kTile, 40}, 30);
        caption.bold = true;
        caption.raycastTarget = false;
    }
}
