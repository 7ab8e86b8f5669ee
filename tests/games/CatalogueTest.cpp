// The catalogue of mini-games against the apps: every game's scenes are in
// each of its apps and open there, the selector shows its games with their
// pictures, and every stand-in leads back where its game says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/ui/UI.h"
#include "games/Catalogue.h"
#include "shell/SceneNames.h"
#include "tests/support/Game.h"
#include "tests/support/Selector.h"

using namespace engine;

namespace {
// Both catalogue-wide tests loop over this list, so an app left out of it is not checked by
// either.
const char* const kApps[] = {Catalogue::PetsApp, Catalogue::AnimalsApp, Catalogue::PipesApp};

// Gives false for an app that is not registered as well as for a missing scene, so it is only
// meaningful once a game has been started.
bool InApp(const std::string& app, const std::string& scene) {
    const AppDefinition* a = SceneManager::FindApp(app);
    return a && std::find(a->scenes.begin(), a->scenes.end(), scene) != a->scenes.end();
}

// Where a stand-in's way back leads.
std::string WayBackOf(const Catalogue::MiniGame& game, const std::string& scene) {
    // A game's inner scenes lead back to its opening scene; only the opening scene leaves the
    // game, to Home or to the selector.
    if (scene != game.scene()) return game.scene();
    return game.wayBack == Catalogue::WayBack::Home ? SceneNames::Home : SceneNames::Games;
}
}  // namespace

TEST(GameCatalogue, EveryGamesScenesAreInItsAppsOnlyAndEveryStandInLeadsBackByItsButtonAndTheBackKey) {
    auto started = testing::Game::Start("Games");  // registers the apps
    for (const Catalogue::MiniGame& entry : Catalogue::All()) {
        for (const char* app : kApps) {
            for (const Catalogue::GameScene& scene : entry.scenes) {
                SCOPED_TRACE(std::string(app) + " " + scene.name);
                // The comparison below works both ways: a scene missing from its own app fails,
                // and so does one that turns up in an app the game does not belong to.
                const bool own = entry.In(app);
                // "Main" is the loading screen in the apps without the pipe puzzle.
                if (own || scene.name != SceneNames::Main) {
                    EXPECT_EQ(InApp(app, scene.name), own);
                }
                // A game built for the app, or a scene the app fills its own way, has tests of its own.
                if (!own || !entry.standIn || scene.perApp.count(app)) continue;
                // Each way out gets a freshly started game, because taking one leaves the scene
                // under test.
                for (bool backKey : {false, true}) {
                    testing::Game::Options o;
                    o.app = app;
                    o.scene = scene.name;
                    auto game = testing::Game::Start(o);
                    EXPECT_TRUE(game.Active("//SceneLabel"));
                    // The scene name sits in the loop condition, so inner scenes skip the loop. On
                    // the opening scene of a game with three scenes it looks for the buttons of
                    // scenes[1] and scenes[2].
                    for (size_t i = 1; scene.name == entry.scene() && i < entry.scenes.size(); ++i)
                        EXPECT_TRUE(game.Active("//Open_" + entry.scenes[i].name));
                    if (backKey) {
                        game.RunFrames(1);
                        game.Back();
                    } else {
                        // Must pick by the same two conditions as WayBackOf, which gives the scene
                        // expected after the click.
                        const char* button = scene.name != entry.scene()           ? "//BackToMenu"
                                             : entry.wayBack == Catalogue::WayBack::Home ? "//BackToChatty"
                                                                                         : "//BackToGames";
                        game.Click(button);
                    }
                    // The scene change gets a few frames to happen before the name is read.
                    game.RunFrames(3);
                    EXPECT_EQ(game.SceneName(), WayBackOf(entry, scene.name));
                }
            }
        }
    }
}

TEST(GameCatalogue, TheSelectorOfEachAppHasAPictureButtonForEachOfItsShownGamesInOrder) {
    for (const char* app : kApps) {
        SCOPED_TRACE(app);
        testing::Game::Options o;
        o.app = app;
        o.scene = SceneNames::Games;
        auto game = testing::Game::Start(o);
        const auto shown = Catalogue::Shown(app);
        // Without this, an app showing no games would compare two empty lists further down and
        // pass.
        ASSERT_FALSE(shown.empty());
        std::vector<std::string> buttons;
        // Collects live objects whose name starts with the prefix, in the order AllObjects gives
        // them; that order is part of what is compared.
        for (GameObject* g : AllObjects())
            if (g->alive() && g->name.rfind("SelectGames_", 0) == 0) buttons.push_back(g->name);
        std::vector<std::string> expected;
        for (const Catalogue::MiniGame* entry : shown) {
            expected.push_back("SelectGames_" + entry->scene());
            EXPECT_NE(Resources::Load<Texture>(entry->picture()), nullptr) << entry->picture();
            GameObject* button = game.Find("//SelectGames_" + entry->scene());
            // A null here ends the whole test, later apps included, since the next line
            // dereferences the button.
            ASSERT_NE(button, nullptr);
            Transform* caption = button->transform().Find("Caption");
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->gameObject().GetComponent<ui::Label>()->text, entry->title);
        }
        // Comparing whole lists also catches extra, repeated or misplaced buttons, which the
        // lookups by name above would miss.
        EXPECT_EQ(buttons, expected);
    }
}

TEST(GameCatalogue, ThePipePuzzlesBuildStartsAtItsMenuWhoseScreensLeadBackAndItsSelectorOpensAGame) {
    testing::Game::Options o;
    o.app = Catalogue::PipesApp;
    auto game = testing::Game::Start(o);
    game.RunSeconds(5.2);  // the logo
    EXPECT_EQ(game.SceneName(), SceneNames::Main);
    game.Click("//LoadMissionsScene");
    game.RunFrames(3);
    EXPECT_EQ(game.SceneName(), "Missions");
    game.Back();
    game.RunFrames(3);
    EXPECT_EQ(game.SceneName(), SceneNames::Main);

    SceneManager::LoadScene(SceneNames::Games);
    // Longer than the first half second, in which the selector ignores presses.
    game.RunSeconds(0.6);
    testing::OpenFromSelector(game, "GameJump");
}
