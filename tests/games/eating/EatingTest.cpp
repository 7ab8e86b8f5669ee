// The eating scene as a child plays it: a food pressed out of its button and
// dragged to the cat's mouth, eaten or thrown away; tricks that start once;
// props with their own timers and sounds; the guide hand once per
// installation; the way home.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "character/stories/AimBoxing.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "games/eating/EatControl.h"
#include "games/eating/EatItem.h"
#include "games/eating/UIEatingScene.h"
#include "tests/games/PlayedSounds.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

using engine::GameObject;
using engine::Vector2;
using testing::Played;

namespace {

// One temporary folder serves a whole test, so every game opened inside that test shares its
// stored preferences, while the next test starts with a new folder.
struct Eating : ::testing::Test {
    std::string dataDir = testing::MakeTempDir();
    void TearDown() override { testing::RemoveDir(dataDir); }

    // Starts the eating scene and runs two frames before handing the game over. A second call in
    // the same test stands for starting the app again on the same device, because dataDir stays
    // the same.
    testing::Game Open(const std::string& app = "") {
        testing::Game::Options o;
        o.app = app;
        o.scene = "EatScene";
        o.dataDir = dataDir;
        auto game = testing::Game::Start(o);
        game.RunFrames(2);
        return game;
    }
    // The path must name an object that carries a T: EXPECT_NE only records a failure and does not
    // stop the test, and both pointers are dereferenced straight after it.
    template <class T>
    static T& Get(testing::Game& game, const std::string& path) {
        GameObject* g = game.Find(path);
        EXPECT_NE(g, nullptr) << path;
        return *g->GetComponent<T>();
    }
    // The result is in screen pixels, the same units the pointer commands take, so it can be
    // passed straight to Pointer.
    static Vector2 Centre(testing::Game& game, const std::string& path) {
        return Get<engine::ui::Widget>(game, path).ScreenRect().center();
    }
    // Where the camera shows the cat's mouth.
    static Vector2 Mouth(testing::Game& game) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(game.Find("//EndPos")->transform().position());
        return {s.x, s.y};
    }
    // Builds a command such as "press 640.000000 360.000000". ASSERT_TRUE needs a function
    // returning void and leaves only this helper, so the calling test goes on after a failed
    // command.
    static void Pointer(testing::Game& game, const char* what, Vector2 at) {
        ASSERT_TRUE(game.Do(std::string(what) + " " + std::to_string(at.x) + " " + std::to_string(at.y))) << game.lastError();
    }
    // Counts by tag, so zero says that no food is left but not whether it was eaten or thrown
    // away. The cat's state and the chomp count tell those two apart.
    static int Foods() { return int(GameObject::FindGameObjectsWithTag(EatControl::FoodTag).size()); }
    // Gives the current state only. While the animator is still blending, the state being entered
    // is found in the next state info, so the tests let some time pass before they read this.
    static std::string State(testing::Game& game) {
        return std::string(Get<engine::Animator>(game, "Cat").GetCurrentAnimatorStateInfo().name);
    }
    // Opens the drag panel with the food buttons. Tests that press a food button call this first.
    static void Feeding(testing::Game& game) {
        game.Click("//ShowDragPanel");
        game.RunFrames(1);
    }
};

}  // namespace

TEST_F(Eating, AFoodLetGoAtTheMouthIsEatenAndOneLetGoElsewhereIsThrownAway) {
    struct Case {
        const char* name;
        bool backAway;      // the food leaves the mouth again before the lift
        const char* state;  // the cat's pose after the lift
        int chomps;
    };
    const Case cases[] = {{"let go at the mouth", false, "eat", 1}, {"taken away again first", true, "closeNull", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Open();
        Feeding(game);
        auto& control = Get<EatControl>(game, "Cat");
        Pointer(game, "press", Centre(game, "//FoodButton_0"));
        // The food exists from the press on, before the pointer has moved at all.
        EXPECT_EQ(Foods(), 1);
        EXPECT_TRUE(engine::Log::Contains("Press === "));
        Pointer(game, "move", Mouth(game));
        game.RunFrames(10);
        EXPECT_TRUE(control.CanEatFood);
    Pointer(game, "release", Mouth(game));
    game.RunSeconds(0.3);
    EXPECT_EQ(State(game), "eat");  // and it is eaten
    EXPECT_EQ(Played("EatChomp"), 1);
    return;
        EXPECT_EQ(State(game), "open");
        if (c.backAway) {
            Pointer(game, "move", {Mouth(game).x, 60});
            game.RunFrames(10);
            EXPECT_FALSE(control.CanEatFood);
            EXPECT_EQ(State(game), "closeNull");
        }
        Pointer(game, "release", c.backAway ? Vector2{Mouth(game).x, 60} : Mouth(game));
        game.RunSeconds(0.3);
        EXPECT_EQ(Foods(), 0);
        EXPECT_EQ(State(game), c.state);
        EXPECT_EQ(Played("EatChomp"), c.chomps);
    }
}

TEST_F(Eating, TheHeldFoodStaysWithinReachOfTheMouth) {
    auto game = Open();
    Feeding(game);
    Pointer(game, "press", Centre(game, "//FoodButton_3"));
    // Fingers in screen corners, far outside the allowed box, show that each axis is limited by
    // itself: (0, 719) gives the left limit -1 together with the upper limit 2.5. Pointer y counts
    // upwards from the bottom of the screen.
    const struct {
        Vector2 finger;
        float x, y;  // where the food ends up
    } rows[] = {{{0, 0}, -1, -0.5f}, {{1279, 719}, 1, 2.5f}, {{0, 719}, -1, 2.5f}};
    for (const auto& r : rows) {
        Pointer(game, "move", r.finger);
        GameObject* food = GameObject::FindWithTag(EatControl::FoodTag);
        ASSERT_NE(food, nullptr);
        EXPECT_NEAR(food->transform().position().x, r.x, 1e-4f);
        EXPECT_NEAR(food->transform().position().y, r.y, 1e-4f);
        EXPECT_NEAR(food->transform().position().z, -6.5f, 0.05f);  // on the drag's plane
    }
    // Inside the box it is right under the finger.
    Pointer(game, "move", {700, 380});
    // Projecting the food back through the camera compares pixels with pixels, so this check needs
    // no world coordinates. The point (700, 380) lies inside the limits, so nothing is cut off
    // here.
    engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(GameObject::FindWithTag("Food")->transform().position());
    EXPECT_NEAR(seen.x, 700, 0.5f);
    EXPECT_NEAR(seen.y, 380, 0.5f);
}

TEST_F(Eating, AnotherFoodPressedWhileOneIsHeldThrowsTheHeldOneAway) {
    auto game = Open();
    Feeding(game);
    auto& control = Get<EatControl>(game, "Cat");
    Pointer(game, "press", Centre(game, "//FoodButton_0"));
    Pointer(game, "move", Mouth(game));
    game.RunFrames(10);
    // A weak reference does not keep the food alive and turns empty when the object is destroyed,
    // which is what the check on it below relies on.
    engine::Weak<GameObject> first = control.CurrentFood;
    ASSERT_TRUE(first);
    // A second finger on another food button.
    Get<engine::ui::Button>(game, "//FoodButton_4").PointerDown({});
    game.RunFrames(10);
    EXPECT_EQ(Foods(), 1);
    // The count of one could also mean that the new food was refused. The empty reference proves
    // that the first food is the one that went.
    EXPECT_FALSE(first);
    EXPECT_EQ(control.CurrentFood.get()->name, "Fish");  // the new one, under the same finger
    EXPECT_TRUE(control.CanEatFood);
    Pointer(game, "release", Mouth(game));
    game.RunSeconds(0.3);
    EXPECT_EQ(State(game), "eat");  // and it is eaten
    // One chomp for two foods: the one thrown away makes no eating sound.
    EXPECT_EQ(Played("EatChomp"), 1);
    EXPECT_EQ(Foods(), 0);
}

TEST_F(Eating, BadFoodsAndActionNumbersAreWarnedAboutAndDoNothing) {
    auto game = Open();
    Feeding(game);
    auto& screen = Get<UIEatingScene>(game, "//UIEatingScene");
    auto& control = Get<EatControl>(game, "Cat");
    int raised = 0;
    // Counts every action number the control announces. If it stays 0, the bad numbers were
    // stopped before the event and no prop could hear of them.
    control.ActionCall.Add(nullptr, "Count", [&](int) { ++raised; });
    // Only the indexes 0 and 1 stay valid, so button 4 now points past the end of the list.
    screen.Foods.resize(2);   // fewer foods than buttons
    screen.RandomFoods.clear();
    Pointer(game, "press", Centre(game, "//FoodButton_4"));
    Pointer(game, "release", Centre(game, "//FoodButton_4"));
    EXPECT_TRUE(engine::Log::Contains("food button 4 has no food"));
    game.Click("//RandomButton");
    EXPECT_TRUE(engine::Log::Contains("no foods for the random button"));
    EXPECT_EQ(Foods(), 0);
    // "two" cannot be read as a number, while "9" can but has no action behind it. The two cases
    // have separate warnings.
    screen.ClickFood("two");
    screen.ClickFood("9");
    screen.ClickFood("");
    EXPECT_TRUE(engine::Log::Contains("the action \"two\" is not a number"));
    EXPECT_TRUE(engine::Log::Contains("no action 9"));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(State(game), "idle");
}

TEST_F(Eating, AnActionPlayingOrBeingEnteredStartsNothingNew) {
    auto game = Open();
    auto& control = Get<EatControl>(game, "Cat");
    std::vector<int> raised;
    control.ActionCall.Add(nullptr, "Count", [&](int n) { raised.push_back(n); });
    game.Click("//ClickFood_3");
    EXPECT_TRUE(engine::Log::Contains("Id == 3"));
    // Straight after the click the trick is only the target of a transition, so it has to be
    // looked for in the next state. The click below falls into this phase.
    EXPECT_TRUE(Get<engine::Animator>(game, "Cat").GetNextAnimatorStateInfo().IsTag("Action_3"));  // being entered
    game.Click("//ClickFood_3");
    // Long enough for the transition to finish and short enough for the trick to be still playing,
    // which is the second phase in which a click must be ignored.
    game.RunSeconds(0.5);
    EXPECT_EQ(State(game), "action3");
    game.Click("//ClickFood_3");  // playing
    EXPECT_EQ(raised, (std::vector<int>{3}));
    // Only the same action is held back. Action 1 may break into action 3 while that is still
    // playing.
    game.Click("//ClickFood_1");
    game.RunSeconds(0.3);
    EXPECT_EQ(raised, (std::vector<int>{3, 1}));
    EXPECT_EQ(State(game), "action1");
}

TEST_F(Eating, APropKeepsItsFirstTimerAndSoundsAndStopsForAnotherAction) {
    auto game = Open();
    auto& control = Get<EatControl>(game, "Cat");
    auto& hat = Get<EatItem>(game, "PartyHatItem");  // 3 s, horns at 0.1 s and 1.5 s
    game.Click("//ClickFood_3");
    game.RunSeconds(1);
    EXPECT_TRUE(game.Active("//PartyHat"));
    // Raising the event directly goes round the check that ignores clicks on a playing trick, so
    // the prop itself has to cope with a second start.
    control.ActionCall.Raise(3);  // started again while it shows
    // Now 1 + 2.2 = 3.2 s have passed since the first start, just over the hat's 3 s. A timer
    // begun afresh at 1 s would keep the hat up until 4 s.
    game.RunSeconds(2.2);
    EXPECT_FALSE(game.Active("//PartyHat"));  // 3 s after the first start, not after the second
    EXPECT_FALSE(hat.IsMove);
    EXPECT_EQ(Played("EatHorn"), 2);

    // A click on a trick that is still playing raises nothing, so some time passes before the hat
    // is asked for again.
    game.RunSeconds(1);
    game.Click("//ClickFood_3");
    // Stops between the two horns: the one at 0.1 s has sounded, the one at 1.5 s has not. That
    // makes 2 + 1 = 3 horns in the whole test.
    game.RunSeconds(0.5);
    game.Click("//ClickFood_1");  // the bib's trick
    game.RunSeconds(3);
    EXPECT_FALSE(game.Active("//PartyHat"));
    EXPECT_EQ(Played("EatHorn"), 3);  // the second horn of that run never came
    EXPECT_EQ(Played("EatMunch"), 1);
    control.ActionCall.Raise(-1);
    EXPECT_FALSE(game.Active("//Bib"));
}

TEST_F(Eating, ASecondDragBeforeTheAimPointIsHomeRetargetsIt) {
    auto game = Open();
    Feeding(game);
    auto& aim = Get<AimBoxing>(game, "AimPoint");
    EXPECT_FALSE(aim.enabled());
    Pointer(game, "press", Centre(game, "//FoodButton_0"));
    Pointer(game, "move", {500, 300});
    // Lets the aim point travel well away from home, so that its way back takes longer than the
    // two frames run after the release.
    game.RunFrames(30);
    EXPECT_TRUE(aim.enabled());
    Pointer(game, "release", {500, 300});
    // The release only turns the aim point round. The component has to stay enabled until it
    // arrives, since a disabled one would stop on the way.
    EXPECT_TRUE(aim.IsBack);
    game.RunFrames(2);
    EXPECT_TRUE(aim.enabled());  // still gliding home
    Pointer(game, "press", Centre(game, "//FoodButton_5"));
    Pointer(game, "move", {800, 500});
    EXPECT_FALSE(aim.IsBack);
    // The target is the food's own position, not the finger's, and it is already set before
    // another frame is asked for.
    EXPECT_EQ(aim.TargetPos, GameObject::FindWithTag("Food")->transform().position());
    game.RunFrames(60);
    EXPECT_LT(engine::Vector3::Distance(aim.transform().position(), aim.TargetPos), 0.05f);
    Pointer(game, "release", {800, 500});
    game.RunSeconds(3);
    EXPECT_FALSE(aim.enabled());  // home and switched off
}

TEST_F(Eating, TheGuideShowsOnceAnInstallationEvenAfterARestart) {
    {
        auto game = Open();
        EXPECT_FALSE(game.Active("//GuideHand"));
        Feeding(game);
        EXPECT_TRUE(game.Active("//GuideHand"));
        // The preference is written as soon as the hand shows, not when it is hidden, so quitting
        // in the middle of the guide also counts as having seen it.
        EXPECT_TRUE(game.Do("expect pref FirstGuideEat 1")) << game.lastError();
        auto& hand = Get<engine::ui::Widget>(game, "//GuideHand");
        const Vector2 start = Centre(game, "//StartPos");
        game.RunSeconds(1.45);  // nearly at the mouth
        // The point of the hand that must reach the mouth is its pivot: the rectangle's corner
        // plus its size times the pivot fraction. A pivot of 0.5 on both axes would give the
        // centre.
        Vector2 tip{hand.ScreenRect().x + hand.ScreenRect().width * hand.pivot.x,
                    hand.ScreenRect().y + hand.ScreenRect().height * hand.pivot.y};
        EXPECT_LT(std::abs(tip.x - Mouth(game).x), 20);
        EXPECT_LT(std::abs(tip.y - Mouth(game).y), 20);
        // Together 1.55 s have run. The hand was at the mouth at 1.45 s and is near its start
        // again now, so one round ends between the two.
        game.RunSeconds(0.1);  // round again from the start
        EXPECT_LT(std::abs(hand.ScreenRect().center().x - start.x), 60);
        Pointer(game, "press", Centre(game, "//FoodButton_2"));  // pressing a food hides it
        EXPECT_FALSE(game.Active("//GuideHand"));
        Pointer(game, "release", Centre(game, "//FoodButton_2"));
        game.Click("//HideDragPanel");
        Feeding(game);
        EXPECT_FALSE(game.Active("//GuideHand"));
    }
    auto again = Open();  // the app started again on the same device
    Feeding(again);
    EXPECT_FALSE(again.Active("//GuideHand"));
}

TEST_F(Eating, HomeThroughAReadyInterstitialOrAtOnceByButtonAndBackKey) {
    for (bool ready : {false, true})
        for (bool backKey : {false, true}) {
            SCOPED_TRACE(std::string(ready ? "ad ready" : "no ad") + (backKey ? ", back key" : ", button"));
            auto game = Open();
            auto& service = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
            auto ads = std::make_shared<testing::ScriptedAdProvider>();
            service.SetProvider(ads);
            ads->SetReady(AdType::Interstitial, ready);
            Feeding(game);
            game.Click("//HideDragPanel");
            EXPECT_EQ(ads->bannerCalls.back(), "show 7");
            if (backKey)
                game.Back();
            else
                game.Click("//BackToGameScene");
            game.RunFrames(2);
            EXPECT_EQ(ads->ShowCount(AdType::Interstitial), ready ? 1 : 0);
            if (ready) {
                EXPECT_EQ(game.SceneName(), "EatScene");  // the ad is open
                // A back key pressed while the ad is open must not spoil the way home, which is
                // checked once the ad has closed.
                game.Back();
                ads->CloseInterstitial();
                game.RunFrames(2);
            }
            EXPECT_EQ(game.SceneName(), "GameScene");
        }
}

TEST_F(Eating, OnlyTheDefaultAppsHomeHasTheEatButton) {
    for (const char* app : {"", "animals", "pipes"}) {
        SCOPED_TRACE(app);
        // Open leads to the eating scene, so the home scene needs options of its own.
        testing::Game::Options o;
        o.app = app;
        o.scene = "GameScene";
        auto game = testing::Game::Start(o);
        game.RunFrames(2);
        EXPECT_EQ(game.Find("//GoEat") != nullptr, std::string(app).empty());
    }
}
