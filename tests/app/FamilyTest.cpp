// The family of apps: one app per character, each with its home and the common
// menu, and the launcher that starts any of them from one window.
#include <gtest/gtest.h>

#include <string>

#include "ads/MoreAppsHandler.h"
#include "app/FamilyLauncher.h"
#include "app/Homes.h"
#include "character/PlayerAniController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "games/Catalogue.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {
// The override is static and outlives each test, so it is set before every one and cleared after
// it. It points at this machine, which keeps the apps from asking an outside server for the
// catalogue.
struct Family : ::testing::Test {
    void SetUp() override { MoreAppsHandler::CatalogUrlOverride = "http://127.0.0.1:9/adsMore.json"; }
    void TearDown() override { MoreAppsHandler::CatalogUrlOverride.clear(); }

    static testing::Game Start(const std::string& app, const std::string& scene = "") {
        testing::Game::Options o;
        o.app = app;
        o.scene = scene;
        return testing::Game::Start(o);
    }
};
}  // namespace

TEST_F(Family, EveryCharacterAppHasItsCharacterAtHomeWithTheMenuAndAWayToItsWardrobe) {
    // The loop below sees only what Siblings lists, so the sizes are compared first: a character
    // app missing from that list fails here instead of going untested.
    ASSERT_EQ(Homes::Siblings().size(), std::size(Catalogue::CharacterApps));
    for (const Homes::Sibling& sibling : Homes::Siblings()) {
        SCOPED_TRACE(sibling.app);
        auto game = Start(sibling.app, "GameScene");
        auto* character = GameObject::FindObjectOfType<PlayerAniController>();
        // An assertion, not an expectation, because the next line follows the pointer.
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->CurrentPlayerType, sibling.type);
        EXPECT_TRUE(game.Active("//MainPanel"));  // the panda keeps it inside its own "Panel_Main"
        game.Click("//GoDress");
        game.RunFrames(2);
        EXPECT_EQ(game.SceneName(), "DressScene");
    }
}

TEST_F(Family, TheLauncherShowsEveryAppAndATapStartsItFromItsLogo) {
    {
        auto game = Start("characters");
        EXPECT_EQ(game.SceneName(), "Family");
        for (const FamilyLauncher::Entry& e : FamilyLauncher::Entries()) {
            SCOPED_TRACE(e.app);
            EXPECT_NE(SceneManager::FindApp(e.app), nullptr);
            EXPECT_TRUE(game.Active("//StartApp_" + e.app));
            EXPECT_NE(Resources::Load<Texture>("Family/" + e.app), nullptr);  // its picture is there
        }
        // Together with the FindApp check in the loop, the count catches an app that was added
        // without an entry in the launcher.
        EXPECT_EQ(FamilyLauncher::Entries().size(), SceneManager::AppNames().size() - 1);  // all but the launcher

        auto* launcher = GameObject::FindObjectOfType<FamilyLauncher>();
        launcher->StartApp("rabbit");
        launcher->StartApp("fox");  // a second tap in the same frame
        // The app changes within the call, but the scene only when the next frame runs. In
        // between, a second tap can still arrive, and the first one must win.
        EXPECT_EQ(SceneManager::app().name, "rabbit");
            game.RunFrames(1);
        EXPECT_EQ(game.SceneName(), "Logo");
        EXPECT_EQ(SceneManager::app().name, "rabbit");
        // Long enough for the logo to give way to the home, where the character must be the chosen
        // app's.
        game.RunSeconds(8);
        EXPECT_EQ(game.SceneName(), "GameScene");
        EXPECT_EQ(GameObject::FindObjectOfType<PlayerAniController>()->CurrentPlayerType,
                  PlayerAniController::PlayerType::Rabbit);
    }
    // A tap on a picture does the same.
    auto game = Start("characters");
    // The first game ended with its block, so this one starts again from the launcher, and the
    // choice goes through the button instead of a direct call.
    game.Click("//StartApp_fox");
    game.RunFrames(1);
    EXPECT_EQ(game.SceneName(), "Logo");
    EXPECT_EQ(SceneManager::app().name, "fox");
    game.RunSeconds(8);
    EXPECT_EQ(game.SceneName(), "GameScene");
    auto* fox = GameObject::FindObjectOfType<PlayerAniController>();
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(fox->CurrentPlayerType, PlayerAniController::PlayerType::Fox);
}

TEST_F(Family, TheLauncherRefusesAnAppThatIsNotThere) {
    auto game = Start("characters");
    // Emptied first, so that the message found below can come only from this attempt.
    Log::Clear();
    GameObject::FindObjectOfType<FamilyLauncher>()->StartApp("unicorn");
    // A start that was accepted would show after one frame, as above; two frames make sure the
    // launcher really stayed.
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "Family");
    EXPECT_TRUE(Log::Contains("no app unicorn"));
}
