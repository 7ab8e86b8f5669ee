// The home menu as a child meets it: the back key over open panels, the buttons
// that leave the home scene (with and without ads), the photo, and the
// three-animal choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/MobileAdsManager.h"
#include "ads/MoreAppsHandler.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Png.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"
#include "shell/ScreenShotControl.h"
#include "shell/UIChangeScene.h"
#include "shell/UIOutDoor.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Shared start for the home menu tests: Home opens the scene at a fixed clock, Expect and Get look
// into the running game, and Ads adds a scripted ad service. Call Ads only after Home, because it
// creates its object in the running game.
struct HomeMenu : ::testing::Test {
    // No test reaches out of the machine: the catalogue's address is a closed local port.
    void SetUp() override { MoreAppsHandler::CatalogUrlOverride = "http://127.0.0.1:9/adsMore.json"; }
    void TearDown() override { MoreAppsHandler::CatalogUrlOverride.clear(); }

    static testing::Game Home(const std::string& app = "") {
        testing::Game::Options o;
        o.app = app;
        o.scene = "GameScene";
        o.clock = "2026-12-24T10:00:00";
        auto game = testing::Game::Start(o);
        game.RunSeconds(0.6);  // past the start's half second of the more-apps guard
        return game;
    }
    // Runs one driver line as a check, and shows the driver's own message when it fails.
    static void Expect(testing::Game& game, const std::string& line) { EXPECT_TRUE(game.Do(line)) << game.lastError(); }
    template <class T>
    static T& Get(testing::Game& game, const std::string& path) {
        // The path must name an object that carries a T, as the result is a reference and cannot
        // stand for "none".
        GameObject* g = game.Find(path);
        EXPECT_NE(g, nullptr) << path;
        return *g->GetComponent<T>();
    }
    // An ad service with a scripted provider, as the logo screen would have left it.
    static testing::ScriptedAdProvider& Ads() {
        // The local pointer ends with this call, so the returned reference lives only as long as
        // the service keeps the provider.
        auto& service = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
        auto provider = std::make_shared<testing::ScriptedAdProvider>();
        service.SetProvider(provider);
        return *provider;
    }
};

}  // namespace

// The first four rows drop the topmost panel one at a time, which fixes the order more apps, rate,
// exit, screenshot. The last two put _moreAppsPanel and FullScreenMorePanel above MoreAppPanel.
TEST_F(HomeMenu, TheBackKeyClosesTheTopmostOpenPanelFirst) {
    struct Row {
        std::vector<std::string> open;
        std::string closes;
    };
    const Row rows[] = {
        {{"MoreAppPanel", "RatePanel", "ExitPanel", "ScreenShotPanel"}, "MoreAppPanel"},
        {{"RatePanel", "ExitPanel", "ScreenShotPanel"}, "RatePanel"},
        {{"ExitPanel", "ScreenShotPanel"}, "ExitPanel"},
        {{"ScreenShotPanel"}, "ScreenShotPanel"},
        {{"_moreAppsPanel", "MoreAppPanel"}, "_moreAppsPanel"},
        {{"FullScreenMorePanel", "MoreAppPanel", "ExitPanel"}, "FullScreenMorePanel"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.closes);
        // A new game for each row, so panels left open by the row before cannot change which one
        // is on top.
        auto game = Home();
        // The panels are switched on directly, so the rows can combine them freely without going
        // through the menu's buttons.
        for (const std::string& panel : row.open) game.Find("//" + panel)->SetActive(true);
        game.Back();
        Expect(game, "expect active //" + row.closes + " false");
        // One press closes one panel; those beneath must still be open.
        for (const std::string& panel : row.open)
            if (panel != row.closes) Expect(game, "expect active //" + panel + " true");
    }

    // With nothing open the back key asks whether to leave, and freezes the game meanwhile.
    auto game = Home();
    game.Back();
    Expect(game, "expect active //ExitPanel true");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(game.Do("click //HideExitPanel")) << game.lastError();
    Expect(game, "expect active //ExitPanel false");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(game.Do("click //ShowExitPanel")) << game.lastError();
    // The result is left unchecked because the quit is reported through it; the flag below is what
    // counts.
    game.Do("click //Exit");  // the driver reports the quit
    EXPECT_TRUE(Application::quitRequested());
}

// Checks the rate panel's freeze and release of time, then the links and the shared text, and last
// the numbers given to ClickMoreApp. Links are read from what Application recorded.
TEST_F(HomeMenu, RateShareAndTheMoreAppsPanelOpenTheirLinks) {
    auto game = Home();
    game.Click("//ShowRatePanel");
    Expect(game, "expect active //RatePanel true");
    EXPECT_EQ(Time::timeScale(), 0);
    game.Click("//Rate");
    Expect(game, "expect link market://details?id=com.chatty.pets");
    Expect(game, "expect active //RatePanel false");
    EXPECT_EQ(Time::timeScale(), 1);

    game.Click("//ShowRatePanel");
    game.Click("//Share");
    ASSERT_FALSE(Application::sharedTexts().empty());
    EXPECT_EQ(Application::sharedTexts().back(),
              "I find a cool Chatty Game, the link is market://details?id=com.chatty.pets . Wish play with you.Come "
              "join me! ");

    game.Click("//ShowMoreApp");
    Expect(game, "expect active //MoreAppPanel true");
    Expect(game, "expect active //_moreAppsBtn false");  // hidden with the ads while a panel is open
    // The highest number that names a link; 27 is refused further down.
    game.Click("//ClickMoreApp_26");
    EXPECT_EQ(Application::openedLinks().back(), UIOutDoor::DefaultMoreApps()[26]);
    game.Click("//CloseMoreApp");
    Expect(game, "expect active //MoreAppPanel false");
    Expect(game, "expect active //_moreAppsBtn true");

    // Numbers that name no link are ignored.
    auto& menu = Get<UIOutDoor>(game, "//UIOutDoor");
    // The count is taken first, so a link opened by any of the bad inputs shows as a difference.
    // They cover empty text, text that is no number, one past the end, a negative number and one
    // too large for a 32-bit int.
    size_t links = Application::openedLinks().size();
    for (const char* bad : {"", "x", "27", "-1", "99999999999"}) menu.ClickMoreApp(bad);
    EXPECT_EQ(Application::openedLinks().size(), links);
}

TEST_F(HomeMenu, TheRatePanelsQuestionClearsItsCloseButtonAndItsTwoButtonsAreCentredUnderIt) {
    auto game = Home();
    game.Click("//ShowRatePanel");
    // Screen rectangles are compared, so the check covers the layout as finally placed, not the
    // numbers it was built from.
    auto rect = [&](const std::string& path) { return Get<ui::Widget>(game, path).ScreenRect(); };
    const std::string box = "UIReplace/UI Root/RatePanel/Box";
    const Rect panel = rect(box), question = rect(box + "/Question"), close = rect(box + "/CloseRatePanel");
    const Rect rate = rect(box + "/Rate"), share = rect(box + "/Share");
    // Two rectangles are apart when one lies wholly to one side of the other on either axis. Edges
    // that just touch count as apart, and the test holds whichever way y runs.
    const bool apart = question.x + question.width <= close.x || close.x + close.width <= question.x ||
                       question.y + question.height <= close.y || close.y + close.height <= question.y;
    EXPECT_TRUE(apart) << "the question runs under the close button";
    // The middle between the two button centres must match the panel's within 1: buttons centred
    // at 300 and 500 suit a panel centred at 400.
    EXPECT_NEAR((rate.center().x + share.center().x) / 2, panel.center().x, 1);
    EXPECT_NEAR(question.center().x, panel.center().x, 1);
}

TEST_F(HomeMenu, ActionButtonsReachTheCharacterExceptJustAfterTheMoreAppsPageClosed) {
    auto game = Home();
    std::vector<std::string> asked;
    // A recorder takes the place of the character's handler, so the list holds exactly the numbers
    // the menu passed on.
    Get<UIOutDoor>(game, "//UIOutDoor").clickAniButton = [&](const std::string& n) { asked.push_back(n); };
    game.Click("//ClickPlayerAni_3");
    EXPECT_EQ(asked, std::vector<std::string>{"3"});

    game.Click("//_moreAppsBtn");
    Expect(game, "expect active //_moreAppsPanel true");
    Expect(game, "expect field //AppsList ListView.count 4");  // the built-in apps
    game.Click("//HideMoreApp");
    game.Click("//ClickPlayerAni_5");  // the closing tap's neighbour: ignored
    // Once this half second has passed the buttons work again, so 6 arrives while 5 never does.
    game.RunSeconds(0.5);
    game.Click("//ClickPlayerAni_6");
    EXPECT_EQ(asked, (std::vector<std::string>{"3", "6"}));

    // Without a character the buttons do nothing, and a number that does not parse is ignored.
    auto& menu = Get<UIOutDoor>(game, "//UIOutDoor");
    menu.ClickPlayerAni("two");
    EXPECT_EQ(asked.size(), 2u);
    // Nothing is compared after this; the click only has to get through with no handler set.
    menu.clickAniButton = nullptr;
    game.Click("//ClickPlayerAni_1");
}

// Presses each button twice over, without and with an ad service, and follows the scene to its
// end. The walk and rampage scenes are also left again, which must lead back to the home scene.
TEST_F(HomeMenu, EveryWayOutOfTheHomeSceneArrives) {
    struct Row {
        const char* button;
        const char* first;  // the scene right after the press
        const char* last;   // where it ends up
    };
    const Row rows[] = {
        {"//SmallGames", "Games", "Games"},
        {"//GoDress", "DressScene", "DressScene"},
        {"//GoEat", "EatScene", "EatScene"},
        {"//ChangeScene_WalkScene", "LoadingTips", "WalkScene"},
        {"//GoWalkScene", "WalkScene", "WalkScene"},  // no tips screen on the way
        {"//ChangeScene_DestroyScene", "LoadingTips", "DestroyScene"},
    };
    for (bool withService : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.button) + (withService ? " with the ad service" : " without it"));
            auto game = Home();
            // The service gets no provider here, so the scene change has to arrive without an ad
            // being shown.
            if (withService) GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
            game.Click(row.button);
            // One frame is enough to see the first scene; the following second lets LoadingTips
            // hand over to the real one. Buttons without a tips screen name the same scene twice.
            game.RunFrames(1);
            EXPECT_EQ(game.SceneName(), row.first);
            game.RunSeconds(1);
            EXPECT_EQ(game.SceneName(), row.last);
            if (std::string(row.last) == "WalkScene") {
                game.Click("//ExitThemePark");
                game.RunFrames(2);
                EXPECT_EQ(game.SceneName(), "GameScene");
            }
            if (std::string(row.last) == "DestroyScene") {
                // The rampage town leaves through its pause panel.
                game.Click("//PauseGame");
                game.Click("//PauseExit");
                game.RunFrames(2);
                EXPECT_EQ(game.SceneName(), "GameScene");
            }
        }
    }
}

// The scene may change only after the interstitial has closed, so each half checks the old scene
// while the ad is open and the new one after CloseInterstitial.
TEST_F(HomeMenu, TheSelectorAndTheWayHomeWaitForAReadyInterstitial) {
    auto game = Home();
    auto& ads = Ads();
    ads.SetReady(AdType::Interstitial, true);
    game.Click("//SmallGames");
    game.RunFrames(2);
    EXPECT_EQ(ads.ShowCount(AdType::Interstitial), 1);
    EXPECT_EQ(game.SceneName(), "GameScene");  // the ad is open
    ads.CloseInterstitial();
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "Games");

    // The walk scene's way home goes through the same kind of ad.
    game.Do("set pref BGIndex 0");
    // Loaded directly, so that only the way home can bring up the next ad. The provider was set
    // ready above and nothing has undone that.
    SceneManager::LoadScene("WalkScene");
    game.RunFrames(2);
    game.Click("//ExitThemePark");
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "WalkScene");
    ads.CloseInterstitial();
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "GameScene");
    game.RunFrames(1);
    EXPECT_EQ(ads.bannerCalls.back(), "show 7");  // the home menu shows its banner again
}

TEST_F(HomeMenu, AWalkSceneIsChosenByTheBackgroundOnlyWhenOneBelongsToIt) {
    struct Row {
        int background;
        std::string scene;  // "" : the button does nothing
    };
    // With the two names set below, 0 finds a scene, 1 finds an empty name, and 5 and -1 lie
    // outside the list. All but the first must leave the child at home.
    for (const Row& row : {Row{0, "WalkScene"}, Row{1, ""}, Row{5, ""}, Row{-1, ""}}) {
        SCOPED_TRACE(row.background);
        auto game = Home();
        auto& change = Get<UIChangeScene>(game, "//WalkChange");
        // Set before the press, in place of the scene's own list, so the rows do not depend on
        // which backgrounds the app has.
        change.WalkSceneNames = {"WalkScene", ""};
        PlayerPrefs::SetInt("BGIndex", row.background);
        game.Click("//GoWalkScene");
        game.RunFrames(1);
        EXPECT_EQ(game.SceneName(), row.scene.empty() ? "GameScene" : row.scene);
        EXPECT_EQ(PlayerPrefs::GetInt("BGIndex"), row.background);  // never written back
    }
}
