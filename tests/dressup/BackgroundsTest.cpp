// The home's background chooser and the random backdrop, through the cat's home and
// dress scene: choosing stores "BGIndex" and changes the backdrop and the walk
// button's picture, every background has its walk scene, the toggle slides the
// chooser down and up, bad numbers change nothing and make no sound, and the
// choice is still there at the next start.
#include <gtest/gtest.h>

#include <string>

#include "dressup/BGManager.h"
#include "dressup/UISelectBG.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {

struct Backgrounds : ::testing::Test {
    // Two calls with the same dataDir act as two starts of one installation: the second reads what
    // the first stored. The 0.6 s let the home settle before a test presses anything.
    static testing::Game Home(const std::string& dataDir = "") {
        testing::Game::Options o;
        o.scene = "GameScene";
        o.dataDir = dataDir;
        auto game = testing::Game::Start(o);
        game.RunSeconds(0.6);
        return game;
    }
    // What the child sees: the backdrop's picture and the walk button's.
    static std::string Backdrop(testing::Game& game) { return game.Field("//Backdrop", "SpriteRenderer.sprite"); }
    static std::string WalkPicture(testing::Game& game) { return game.Field("//GoWalkScene", "Button.sprite"); }
    // The y grows upwards, so a chooser that has slid down has the smaller value.
    static float ChooserY(testing::Game& game) {
        return game.Find("//SelectBGPanel")->GetComponent<ui::Widget>()->anchoredPosition.y;
    }
};

TEST_F(Backgrounds, AFreshHomeShowsTheDefaultAndChoosingTwoStoresAndShowsIt) {
    auto game = Home();
    EXPECT_EQ(Backdrop(game), "Backgrounds/BG_0");
    EXPECT_EQ(WalkPicture(game), "Backgrounds/Walk_0");
    EXPECT_EQ(game.Find("//Backdrop")->tag, "BG");
    game.Click("//ChangeState");
    game.RunSeconds(0.6);
    game.Click("//SelectBG_2");
    game.RunFrames(1);
    // The number in the button's name is the index that is stored, and the same number picks both
    // pictures, "BG_2" and "Walk_2".
    EXPECT_EQ(PlayerPrefs::GetInt("BGIndex"), 2);
    EXPECT_EQ(Backdrop(game), "Backgrounds/BG_2");
    EXPECT_EQ(WalkPicture(game), "Backgrounds/Walk_2");
    // "Walk" takes the child to the walk scene of the new background.
    game.Click("//GoWalkScene");
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "WalkScene");
}

TEST_F(Backgrounds, EveryBackgroundOnOfferTakesWalkToTheWalkScene) {
    auto game = Home();
    // The count is read from the chooser's own list, so a background added there is tested too. It
    // then needs a "SelectBG_" button with its number and a walk scene.
    const int offered = int(game.Find("//UISelectBG")->GetComponent<UISelectBG>()->SpriteSet.size());
    // With an empty list the loop would not run at all and the test would pass without having
    // checked anything.
    ASSERT_GT(offered, 0);
    for (int i = 0; i < offered; ++i) {
        SCOPED_TRACE(i);
        game.Click("//ChangeState");
        game.RunSeconds(0.6);
        game.Click("//SelectBG_" + std::to_string(i));
        game.RunFrames(1);
        // A wrong index ends the test here, since the walk that follows would then belong to some
        // other background.
        ASSERT_EQ(PlayerPrefs::GetInt("BGIndex"), i);
        game.Click("//GoWalkScene");
        game.RunFrames(2);
        EXPECT_EQ(game.SceneName(), "WalkScene");
        game.Click("//ExitThemePark");
        game.RunFrames(2);
        // The next round presses the home's buttons, so there is no point in going on from any
        // other scene.
        ASSERT_EQ(game.SceneName(), "GameScene");
        game.RunSeconds(0.6);
    }
}

TEST_F(Backgrounds, TheToggleSlidesTheChooserDownWithMoveAndUpWithBack) {
    auto game = Home();
    float up = ChooserY(game);
    // The button's picture shows what the next press will do: "BGDown" while the chooser is up and
    // "BGUp" while it is down.
    EXPECT_EQ(game.Field("//ChangeState", "Button.sprite"), "Backgrounds/BGDown");
    game.Click("//ChangeState");
    game.RunSeconds(0.6);
    EXPECT_EQ(game.Field("//UISelectBG", "UISelectBG.IsDown"), "true");
    EXPECT_EQ(game.Field("//ChangeState", "Button.sprite"), "Backgrounds/BGUp");
    // The slide is 130 units long and must be finished within the 0.6 s, give or take one unit.
    EXPECT_NEAR(ChooserY(game), up - 130, 1);
    game.Click("//ChangeState");
    game.RunSeconds(0.6);
    EXPECT_EQ(game.Field("//UISelectBG", "UISelectBG.IsDown"), "false");
    EXPECT_EQ(game.Field("//ChangeState", "Button.sprite"), "Backgrounds/BGDown");
    EXPECT_NEAR(ChooserY(game), up, 1);
}

TEST_F(Backgrounds, NumbersThatNameNoBackgroundChangeNothingStoreNothingAndMakeNoSound) {
    // Counts the "Click" sounds played since the record was last cleared.
    auto clicks = [] {
        int n = 0;
        for (const PlayRecord& r : Mixer().Record()) n += r.clip == "Click";
        return n;
    };
    // "5" comes right after the highest number chosen in these tests, 4. "2x" starts with a good
    // number: reading only its leading digit would select background 2, and the checks for 3 below
    // would fail.
    for (const char* arg : {"5", "-1", "two", "", "2x"}) {
        SCOPED_TRACE(arg);
        auto game = Home();
        Mixer().ClearRecord();
        // Background 3 is chosen first because it is not the default, so a fall back to 0 would
        // show up just as clearly as a wrong choice.
        game.Click("//SelectBG_3");
        game.RunFrames(1);
        // This also proves that the counter hears a choice, which gives the 0 at the end its
        // meaning.
        EXPECT_EQ(clicks(), 1);  // a choice clicks
        Mixer().ClearRecord();
        int warnings = Log::Count("UISelectBG");
        // The method is called directly, so no button press can add a click of its own to the
        // record.
        game.Find("//UISelectBG")->GetComponent<UISelectBG>()->SelectBG(arg);
        game.RunFrames(1);
        EXPECT_EQ(PlayerPrefs::GetInt("BGIndex"), 3);
        EXPECT_EQ(Backdrop(game), "Backgrounds/BG_3");
        EXPECT_EQ(WalkPicture(game), "Backgrounds/Walk_3");
        EXPECT_GT(Log::Count("UISelectBG"), warnings);
        EXPECT_EQ(clicks(), 0);
    }
}

TEST_F(Backgrounds, AStoredIndexOutOfRangeIsWarnedAboutAndTheHomeShowsTheDefaultBackground) {
    for (int stored : {7, -2}) {
        SCOPED_TRACE(stored);
        std::string dir = testing::MakeTempDir();
        {
            auto game = Home(dir);
            // The home is already up when the value is written, so it is the second start that has
            // to cope with it.
            PlayerPrefs::SetInt("BGIndex", stored);  // another scene wrote it
        }
        {
            auto game = Home(dir);
            EXPECT_EQ(Backdrop(game), "Backgrounds/BG_0");
            EXPECT_EQ(WalkPicture(game), "Backgrounds/Walk_0");
            // The chooser works with 0 in place of the bad number, while the store keeps the
            // number it had.
            EXPECT_EQ(game.Field("//UISelectBG", "UISelectBG.BGIndex"), "0");
            EXPECT_EQ(PlayerPrefs::GetInt("BGIndex"), stored);  // never written back
            EXPECT_GE(Log::Count("UISelectBG: stored BGIndex"), 1);
        }
        // The folder is removed only after both games have gone out of scope, as they work in it.
        testing::RemoveDir(dir);
    }
}

TEST_F(Backgrounds, TheChosenBackgroundIsStillThereAtTheNextStart) {
    std::string dir = testing::MakeTempDir();
    {
        auto game = Home(dir);
        game.Click("//ChangeState");
        game.RunSeconds(0.6);
        game.Click("//SelectBG_4");
        game.RunFrames(1);
    }
    {
        auto game = Home(dir);
        // The index 4 is not the default, so these pictures can only come from the stored choice.
        EXPECT_EQ(Backdrop(game), "Backgrounds/BG_4");
        EXPECT_EQ(WalkPicture(game), "Backgrounds/Walk_4");
    }
    testing::RemoveDir(dir);
}

TEST_F(Backgrounds, TheDressSceneGetsARandomBackdropAndAManagerWithoutPicturesWarns) {
    testing::Game::Options o;
    o.scene = "DressScene";
    auto game = testing::Game::Start(o);
    game.RunFrames(2);
    std::string shown = game.Field("//RandomBackdrop", "BGManager.background");
    // The pick is random, so only the start of the name is checked: rfind with position 0 can
    // match nowhere but at the very beginning.
    EXPECT_EQ(shown.rfind("Backgrounds/BG_", 0), 0u) << shown;
    EXPECT_EQ(game.Field("//RandomBackdrop", "SpriteRenderer.sprite"), shown);

    {
        BuildScope scope;
        GameObject::Create("Empty").AddComponent<BGManager>();  // neither renderer nor pictures
        auto& g = GameObject::Create("NoPictures");
        // This one has a renderer but no pictures, while "Empty" has neither. Lacking the pictures
        // alone is therefore enough for a warning.
        g.AddComponent<BGManager>().backgroundRenderer = &g.AddComponent<SpriteRenderer>();
    }
    game.RunFrames(1);
    // One warning for each of the two objects; a third would mean that the scene's own backdrop
    // had complained or that a warning was repeated.
    EXPECT_EQ(Log::Count("[BGManager] Missing background or no sprites assigned!"), 2);
    EXPECT_EQ(game.Field("//NoPictures", "SpriteRenderer.sprite"), "");
}

}  // namespace
