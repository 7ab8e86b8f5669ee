// The three-animal home: which animal and which hair the stored keys bring back,
// and what the child's choices store.
#include <gtest/gtest.h>

#include "ads/MoreAppsHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "shell/UIChangePlayer.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {
struct Animals : ::testing::Test {
    void SetUp() override { MoreAppsHandler::CatalogUrlOverride = "http://127.0.0.1:9/adsMore.json"; }
    void TearDown() override { MoreAppsHandler::CatalogUrlOverride.clear(); }

    // Starts the animals' home with `prefs` ("CurrentPlayer 2") stored before it starts.
    static testing::Game Start(const std::vector<std::string>& prefs) {
        testing::Game::Options o;
        o.app = "animals";
        o.scene = "GameScene";
        auto game = testing::Game::Start(o);
        for (const std::string& p : prefs) EXPECT_TRUE(game.Do("set pref " + p)) << game.lastError();
        game.RunSeconds(0.6);
        return game;
    }
    static std::string Shown(testing::Game& game) {
        for (const char* name : {"Lion", "Giraffe", "Elephant"})
            if (game.Active("//" + std::string(name))) return name;
        return "none";
    }
    static int HairShown(testing::Game& game) {
        int shown = -1;
        for (int n = 0; n < 9; ++n)
            if (game.Find("//ElephantHair" + std::to_string(n))->activeSelf()) shown = n;
        return shown;
    }
};
}  // namespace

TEST_F(Animals, TheStoredChoiceComesBackAndOutOfRangeValuesAreLeftAlone) {
    struct Row {
        std::vector<std::string> prefs;
        std::string animal;
        int hair;                 // the elephant's piece shown
        bool mane;
        int storedPlayer;         // "CurrentPlayer" afterwards
        int storedHair;           // "ElephantHairState" afterwards (-1: absent)
    };
    const Row rows[] = {
        {{}, "Lion", 8, true, 0, -1},
        {{"CurrentPlayer 2", "ElephantHairState 3"}, "Elephant", 3, true, 2, 3},
        {{"CurrentPlayer 1", "LionHairState 1"}, "Giraffe", 8, false, 1, -1},
        {{"CurrentPlayer 7"}, "Lion", 8, true, 7, -1},               // another game's value: lion, untouched
        {{"CurrentPlayer 2", "ElephantHairState 12"}, "Elephant", -1, true, 2, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.animal + " " + std::to_string(row.storedPlayer));
        auto game = Start(row.prefs);
        EXPECT_EQ(Shown(game), row.animal);
        EXPECT_EQ(HairShown(game), row.hair);
        EXPECT_EQ(game.Find("//LionMane")->activeSelf(), row.mane);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer", -1), row.storedPlayer);
        EXPECT_EQ(PlayerPrefs::GetInt("ElephantHairState", -1), row.storedHair);
        EXPECT_TRUE(game.Active("//" + row.animal + "Panel"));
        EXPECT_TRUE(game.Active("//" + row.animal + "Toggle"));
    }
}

TEST_F(Animals, TheChildsChoicesAreShownAndStored) {
    auto game = Start({});
    PlayerPrefs::DeleteKey("CurrentPlayer");
    game.Click("//SelectPlayer_0");  // already shown: nothing changes, nothing is stored
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentPlayer"));

    game.Click("//SelectPlayer_2");
    EXPECT_EQ(Shown(game), "Elephant");
    EXPECT_FALSE(game.Active("//LionPanel"));
    EXPECT_FALSE(game.Active("//LionToggle"));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer", -1), 2);
    game.Click("//SetElephantHair_4");
    EXPECT_EQ(HairShown(game), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("ElephantHairState", -1), 4);

    game.Click("//SelectPlayer_0");
    game.Click("//SetLionHair_1");
    EXPECT_FALSE(game.Find("//LionMane")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("LionHairState", -1), 1);

    // Numbers that do not parse or name nothing change nothing.
    auto& chooser = *game.Find("//UIChangePlayer")->GetComponent<UIChangePlayer>();
    chooser.SelectPlayer("elephant");
    chooser.SelectPlayer("3");
    chooser.SetElephantHair("9");
    EXPECT_EQ(Shown(game), "Lion");
    EXPECT_EQ(PlayerPrefs::GetInt("ElephantHairState", -1), 4);

    // The dress button opens the shown animal's wardrobe; "Done" closes it.
    game.Click("//SelectDress");
    EXPECT_TRUE(game.Active("//LionDresses_1"));
    EXPECT_FALSE(game.Active("//LionTypes"));
    EXPECT_TRUE(game.Active("//HideDress"));
    EXPECT_FALSE(game.Active("//SelectButtons"));
    game.Click("//HideDress");
    EXPECT_FALSE(game.Active("//LionDresses_1"));
    EXPECT_TRUE(game.Active("//SelectButtons"));
    // The animals' build has the whole home menu too; its "Dress" opens the same wardrobe here
    // (there is no dress scene to go to), and the back key closes it before anything else.
    EXPECT_TRUE(game.Do("expect active //MainPanel true")) << game.lastError();
    game.Click("//GoDress");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameScene");
    EXPECT_TRUE(game.Active("//LionDresses_1"));
    EXPECT_TRUE(game.Active("//HideDress"));
    EXPECT_TRUE(game.Do("key back")) << game.lastError();
    game.RunSeconds(0.2);
    EXPECT_FALSE(game.Active("//LionDresses_1"));
    EXPECT_TRUE(game.Active("//SelectButtons"));
    for (const auto& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(Animals, TheChosenAnimalAndItsButtonsComeAlongToThePark) {
    // The park's follow camera follows and looks at the chosen animal, no other walks there.
    auto expectInPark = [&](testing::Game& game, const std::string& animal) {
        ASSERT_EQ(game.SceneName(), "WalkScene");
        EXPECT_EQ(Shown(game), animal);
        EXPECT_EQ(game.Field("//FollowCamera", "VirtualCamera.Follow"), animal);
        EXPECT_EQ(game.Field("//FollowCamera", "VirtualCamera.LookAt"), animal);
        EXPECT_EQ(game.Field("//FollowCamera", "VirtualCamera.followOffset"), "0 1.3 -4");
        EXPECT_EQ(game.Field("//FollowCamera", "VirtualCamera.trackedObjectOffset"), "0 0.8 0");
        EXPECT_EQ(game.Find("UIReplace"), nullptr);
    };

    // The giraffe chosen at home goes to the park through the tips screen, and comes home again.
    auto game = Start({});
    game.Click("//SelectPlayer_1");
    game.Click("//ChangeScene_WalkScene");
    game.RunSeconds(1);
    expectInPark(game, "Giraffe");
    game.Click("//ExitThemePark");
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "GameScene");
    EXPECT_EQ(Shown(game), "Giraffe");

    // A stored choice, by the direct walk button; another game's value shows the lion.
    struct Row {
        const char* pref;
        std::string animal;
    };
    for (const Row& row : {Row{"CurrentPlayer 0", "Lion"}, Row{"CurrentPlayer 2", "Elephant"},
                           Row{"CurrentPlayer 7", "Lion"}}) {
        SCOPED_TRACE(row.pref);
        auto again = Start({row.pref});
        again.Click("//GoWalkScene");
        again.RunFrames(2);
        expectInPark(again, row.animal);
    }
}
