#include "shell/GamesScene.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "shell/MenuWidgets.h"
#include "shell/UIGames.h"
#include "shell/UIGamesPages.h"
#include "shell/UIMoreGames.h"
#include "shell/UIOutDoor.h"

using namespace engine;
using namespace MenuWidgets;

namespace {
constexpr float kTile = 200;        // a button's width and height
constexpr float kPitch = 220;       // from one button to the next
constexpr float kPicture = 150;     // the picture inside it
constexpr float kTop = 140;         // the title and the top buttons
constexpr float kNarrow = 1000;     // a screen narrower than this (canvas units) has the title under the buttons
constexpr float kTitleDrop = 100;   // how far the title goes down then

float TopOf(Vector2 size) { return size.x < kNarrow ? kTop + kTitleDrop : kTop; }
constexpr float kBottom = 110;      // the page arrows
constexpr float kSide = 20;

// A hidden panel of the maker's other games, each button opening its store page.
GameObject& AddMoreGamesPanel(Transform& parent) {
    auto& box = AddModal(parent, "MoreGamesPanel", {900, 520});
    GameObject& panel = box.transform().parent()->gameObject();
    auto& more = panel.AddComponent<UIMoreGames>();
    Transform& t = box.transform();
    AddLabel(t, "Title", "More Games", {0.5f, 1}, {0, -50}, {600, 60}, 44).bold = true;
    const std::vector<std::string> links = UIOutDoor::DefaultMoreApps();
    const std::vector<std::string> titles = UIOutDoor::DefaultMoreAppTitles();
    for (size_t i = 0; i < 6 && i < links.size(); ++i) {
        // Named by number: a store link does not fit in an object's name.
        AddButton(t, "ClickMoreApp_" + std::to_string(i), titles[i], {0.5f, 0.5f},
                  {-270 + float(i % 3) * 270, 70 - float(i / 3) * 130}, {240, 110}, i % 2 ? Sky : Sun)
            .AddCall(&more, "ClickMoreApp", links[i]);
    }
    AddCallButton(t, more, "CloseMoreApp", "", "Close", {0.5f, 0}, {0, 60}, {220, 80}, Berry);
    return panel;
}

// A game's button: its picture on a bright tile, the caption under it.
void AddGameButton(Transform& page, UIGames& games, const GamesScene::Entry& e, Vector2 at, Color color) {
    auto& button = AddCallButton(page, games, "SelectGames", e.scene, "", {0.5f, 0.5f}, at, {kTile, kTile}, color);
    auto& picture = ui::Create<ui::Image>("Picture", button);
    picture.Place({0.5f, 1}, {0, -12 - kPicture / 2}, {kPicture, kPicture});
    picture.sprite = e.picture;
    picture.raycastTarget = false;
    auto& caption = AddLabel(button.transform(), "Caption", e.title, {0.5f, 0}, {0, 22}, {kTile, 40}, 28);
    caption.bold = true;
    caption.raycastTarget = false;
}
}  // namespace

namespace GamesScene {

Grid GridFor(Vector2 size) {
    Grid g;
    g.columns = std::max(1, int((size.x - 2 * kSide - kTile) / kPitch) + 1);
    g.rows = std::max(1, int((size.y - TopOf(size) - kBottom - kTile) / kPitch) + 1);
    return g;
}

void Build(const std::vector<Entry>& entries) {
    auto& canvas = ui::CreateCanvas("UI Root");
    auto& backdrop = ui::Create<ui::Panel>("Background", canvas);
    backdrop.Stretch();
    backdrop.color = Sky;
    Transform& t = canvas.transform();
    auto& games = GameObject::Create("UIGames", &t).AddComponent<UIGames>();

    // As many buttons to a page as the screen holds, centred between the top and the arrows.
    const float k = canvas.scaleFactor();
    const Vector2 size{float(Screen::width()) / k, float(Screen::height()) / k};
    const float top = TopOf(size);
    AddLabel(t, "Title", "Mini Games", {0.5f, 1}, {0, -70 - (top - kTop)}, {800, 90}, 64).bold = true;
    const Grid grid = GridFor(size);
    const float middle = (kBottom - top) / 2;  // from the canvas's centre
    auto& pages = GameObject::Create("UIGamesPages", &t).AddComponent<UIGamesPages>();
    const size_t perPage = size_t(grid.perPage());
    for (size_t first = 0; first < entries.size(); first += perPage) {
        auto& page = ui::Create<ui::Widget>("Page_" + std::to_string(first / perPage + 1), t);
        page.Stretch();
        page.raycastTarget = false;
        pages.pages.push_back(&page.gameObject());
        const size_t count = std::min(perPage, entries.size() - first);
        const int rows = int((count + size_t(grid.columns) - 1) / size_t(grid.columns));
        for (size_t i = 0; i < count; ++i) {
            const int row = int(i) / grid.columns, column = int(i) % grid.columns;
            const int inRow = std::min(grid.columns, int(count) - row * grid.columns);
            const Vector2 at{(float(column) - float(inRow - 1) / 2) * kPitch,
                             middle + (float(rows - 1) / 2 - float(row)) * kPitch};
            AddGameButton(page.transform(), games, entries[first + i], at, (first + i) % 2 ? Sun : Berry);
        }
    }
    auto& previous = AddCallButton(t, pages, "PreviousPage", "", "<", {0.5f, 0}, {-200, 60}, {160, 90}, Grass);
    auto& next = AddCallButton(t, pages, "NextPage", "", ">", {0.5f, 0}, {200, 60}, {160, 90}, Grass);
    pages.previousButton = &previous.gameObject();
    pages.nextButton = &next.gameObject();
    pages.pageLabel = &AddLabel(t, "PageLabel", "", {0.5f, 0}, {0, 60}, {200, 70}, 44);
    pages.pageLabel->bold = true;
    pages.ShowPage(0);

    AddCallButton(t, games, "ExitGames", "", "Back", {0, 1}, {110, -70}, {180, 90}, Grass);
    auto& showMore = AddButton(t, "ShowMoreGames", "More games", {1, 1}, {-140, -70}, {240, 90}, Berry);
    GameObject& moreGames = AddMoreGamesPanel(t);  // over the buttons when open
    showMore.AddListener([&moreGames] { moreGames.SetActive(true); });
    auto& loading = ui::Create<ui::Panel>("LoadingPanel", t);
    loading.Stretch();
    loading.color = {0, 0, 0, 0.6f};
    AddLabel(loading.transform(), "LoadingText", "Loading...", {0.5f, 0.5f}, {0, 0}, {800, 90}, 64).color =
        Color::white();
    loading.gameObject().SetActive(false);
    games.LoadingPanel = &loading.gameObject();
}

}  // namespace GamesScene
