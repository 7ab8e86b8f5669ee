// The selector's pages: thirty games fit at a landscape and at a portrait
// screen, every button lies on the screen, and the last one is reached by
// touch, with the arrows and with a swipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "games/Catalogue.h"
#include "shell/GamesScene.h"
#include "shell/SceneNames.h"
#include "tests/support/Game.h"
#include "tests/support/Selector.h"

using namespace engine;

namespace {
struct Size {
    int width, height;
};
const Size kSizes[] = {{1280, 720}, {720, 1280}, {1920, 1080}, {1080, 1920}};

// A selector of `count` made-up games ("Test1" ...), in place of the app's.
testing::Game ManyGames(Size size, int count) {
    testing::Game::Options o;
    o.scene = SceneNames::Games;
    o.width = size.width;
    o.height = size.height;
    auto game = testing::Game::Start(o);
    std::vector<GamesScene::Entry> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back({"Test" + std::to_string(i), "Game " + std::to_string(i), "Selector/GameMemory"});
    SceneManager::Register(SceneNames::Games, [entries] { GamesScene::Build(entries); });
    SceneManager::LoadSceneNow(SceneNames::Games);
    game.RunSeconds(0.6);  // the selector ignores its buttons for the first half second of a run
    return game;
}

bool OnScreen(testing::Game& game, const std::string& path) {
    auto* w = game.Find(path)->GetComponent<ui::Widget>();
    const Rect r = w->ScreenRect();
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= float(Screen::width()) && r.y + r.height <= float(Screen::height());
}
}  // namespace

TEST(SelectorPages, ThirtyGamesFitOnPagesWhoseEveryButtonIsOnTheScreenAndTheLastIsReachedByTouch) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        auto game = ManyGames(size, 30);
        const int pages = std::stoi(game.Field("//UIGamesPages", "UIGamesPages.pages"));
        EXPECT_LE(pages, 3);  // at least ten to a page
        EXPECT_TRUE(game.Active("//SelectGames_Test1"));
        EXPECT_FALSE(game.Active("//PreviousPage"));
        EXPECT_EQ(game.Text("//PageLabel"), "1 / " + std::to_string(pages));
        // Page by page, each of its buttons shows whole, and no button shows on two pages.
        int seen = 0;
        for (int page = 0; page < pages; ++page) {
            for (int i = 1; i <= 30; ++i) {
                const std::string button = "//SelectGames_Test" + std::to_string(i);
                if (!game.Active(button)) continue;
                ++seen;
                EXPECT_TRUE(OnScreen(game, button)) << button;
            }
            EXPECT_TRUE(OnScreen(game, page + 1 < pages ? "//NextPage" : "//PreviousPage"));
            if (page + 1 < pages) game.Click("//NextPage");
            game.RunFrames(1);
        }
        EXPECT_EQ(seen, 30);
        EXPECT_FALSE(game.Active("//NextPage"));

        ASSERT_TRUE(testing::PageToGame(game, "Test30"));
        game.Click("//SelectGames_Test30");
        EXPECT_EQ(game.Field("//UIGames", "UIGames.loading"), "Test30");
        EXPECT_TRUE(game.Active("//LoadingPanel"));
    }
}

TEST(SelectorPages, ASidewaysSwipeTurnsThePageAndATapOrAShortMoveDoesNot) {
    auto game = ManyGames({1280, 720}, 30);
    const auto page = [&] { return game.Field("//UIGamesPages", "UIGamesPages.page"); };
    game.Swipe({900, 360}, {300, 380}, 0.3);  // to the left: the next page
    game.RunFrames(1);
    EXPECT_EQ(page(), "1");
    game.Swipe({500, 650}, {450, 650}, 0.2);  // too short (above the buttons: a short move on one is a tap)
    game.Swipe({640, 600}, {700, 200}, 0.2);  // mostly up and down
    game.RunFrames(1);
    EXPECT_EQ(page(), "1");
    game.Swipe({300, 360}, {900, 360}, 0.3);  // to the right: back
    game.RunFrames(1);
    EXPECT_EQ(page(), "0");
    game.Swipe({300, 360}, {900, 360}, 0.3);  // no page before the first
    game.RunFrames(1);
    EXPECT_EQ(page(), "0");
    EXPECT_EQ(game.SceneName(), SceneNames::Games);  // no game was opened on the way
    EXPECT_EQ(game.Field("//UIGames", "UIGames.loading"), "");
}

TEST(SelectorPages, TheFirstPageHoldsTodaysNineGamesInTheirOrderAtEitherOrientation) {
    const char* const nine[] = {"GameMemory", "GameMath",         "GameDrawLine", "PuzzleMenu", "SFGMenu",
                                "GameZigzag", "GameRoadCrossing", "GameBreakOut", "GameJump"};
    for (const Size size : {Size{1280, 720}, Size{720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        testing::Game::Options o;
        o.scene = SceneNames::Games;
        o.width = size.width;
        o.height = size.height;
        auto game = testing::Game::Start(o);
        const auto shown = Catalogue::Shown(Catalogue::PetsApp);
        ASSERT_GE(shown.size(), 9u);
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(shown[i]->scene(), nine[i]);
            EXPECT_TRUE(game.Active(std::string("//SelectGames_") + nine[i])) << nine[i];
            EXPECT_TRUE(OnScreen(game, std::string("//SelectGames_") + nine[i])) << nine[i];
        }
    }
}
