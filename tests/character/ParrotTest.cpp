// The parrots' home: the second parrot mirrors what the first one does (its
// actions, touches, listening and speaking) with its perch joining in, and the
// parrots' buttons lead to the wardrobe and the flying scene.
#include <gtest/gtest.h>

#include <memory>

#include "ads/MobileAdsManager.h"
#include "character/ParrotPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "tests/character/HomeGame.h"
#include "tests/support/ScriptedAdProvider.h"

using engine::GameObject;
using testing::HomeGame;

namespace {
struct Parrots {
    Parrots() {
        mirror = GameObject::FindObjectOfType<ParrotPlayer>();
        EXPECT_NE(mirror, nullptr);
        if (!mirror) return;
        two = mirror->PlayerAni.get();
        stick = mirror->StickAni.get();
        home.WaitUntilFree();
    }
    HomeGame home{"parrots"};
    ParrotPlayer* mirror = nullptr;
    engine::Animator* two = nullptr;
    engine::Animator* stick = nullptr;
};
}  // namespace

TEST(SecondParrot, StandsAtTheFirstParrotsSpotAndPlaysItsActionOnThePerch) {
    Parrots p;
    ASSERT_TRUE(p.mirror);
    EXPECT_LT(engine::Vector3::Distance(p.mirror->transform().position(), HomeGame::IdleSpot()), 1e-4f);
    EXPECT_EQ(p.mirror->transform().rotation(), engine::Quaternion{});
    p.home.game.Click("//ClickPlayerAni_1");  // the first parrot's first action
    p.home.game.RunSeconds(0.3);
    EXPECT_EQ(std::string(p.two->GetCurrentAnimatorStateInfo().name), "action1");
    EXPECT_EQ(std::string(p.stick->GetCurrentAnimatorStateInfo().name), "rock");
}

// What the second parrot and its perch do for each event of the first parrot.
TEST(SecondParrot, TheMirroringTable) {
    struct Case {
        const char* event;
        int value;
        const char* parameter;  // the second parrot's parameter that changes ("" none)
        int expected;           // its value (bools as 0 and 1)
        const char* trigger;    // the second parrot's trigger set ("" none)
        const char* perch;      // the perch's trigger set ("" none)
    } cases[] = {
        {"MoveComplete", 1, "ActionType", 1, "EnterAction", "action_1"},
        {"MoveComplete", 3, "ActionType", 3, "EnterAction", ""},
        {"MoveComplete", 5, "ActionType", 5, "EnterAction", "action_5"},
        {"MoveComplete", 0, "ActionType", -1, "", ""},
        {"MoveComplete", 20, "ActionType", -1, "", ""},
        {"TouchCall", 1, "TouchType", 1, "EnterTouch", ""},
        {"TouchCall", 7, "TouchType", 7, "EnterTouch", ""},
        {"TouchCall", 8, "TouchType", -1, "", ""},
        {"ListenCall", 0, "Listen", 1, "", ""},
        {"ListenCall", 1, "Listen", 0, "", ""},
        {"ListenCall", 2, "Speak", 1, "", ""},
        {"ListenCall", 3, "Speak", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.value));
        Parrots p;
        ASSERT_TRUE(p.two);
        const std::string param = c.parameter;
        const bool isBool = param == "Listen" || param == "Speak";
        auto read = [&] { return isBool ? int(p.two->GetBool(param)) : p.two->GetInteger(param); };
        if (isBool) p.two->SetBool(param, c.expected == 0);  // from the other side
        else p.two->SetInteger(param, -1);
        PlayerAniController* first = p.home.character;
        auto& event = std::string(c.event) == "MoveComplete" ? first->MoveComplete
                      : std::string(c.event) == "TouchCall"  ? first->TouchCall
                                                              : first->ListenCall;
        event.Raise(first, c.value);
        EXPECT_EQ(read(), c.expected);
        for (const char* t : {"EnterAction", "EnterTouch"}) EXPECT_EQ(p.two->IsTriggerSet(t), std::string(c.trigger) == t) << t;
        for (const char* t : {"action_1", "action_5"}) EXPECT_EQ(p.stick->IsTriggerSet(t), std::string(c.perch) == t) << t;
    }
}

TEST(SecondParrot, ABusyParrotTakesTheNumberButNotAnotherEntry) {
    Parrots p;
    ASSERT_TRUE(p.two);
    p.home.character->MoveComplete.Raise(p.home.character, 1);
    p.home.game.RunSeconds(0.4);  // in its first action now, the perch rocking
    ASSERT_TRUE(p.two->GetCurrentAnimatorStateInfo().IsTag("BigAction"));
    p.home.character->MoveComplete.Raise(p.home.character, 4);
    EXPECT_FALSE(p.two->IsTriggerSet("EnterAction"));
    EXPECT_EQ(p.two->GetInteger("ActionType"), 4);
    EXPECT_TRUE(p.stick->IsTriggerSet("idle"));  // the perch leaves its rocking for its rest
}

TEST(ParrotButtons, LeadToTheWardrobeAndTheFlyingSceneHidingTheBannerWhenThereAreAds) {
    for (bool service : {false, true}) {
        for (const char* button : {"//GoDress", "//GoFly"}) {
            SCOPED_TRACE(std::string(button) + (service ? " with ads" : " without ads"));
            HomeGame home("parrots");
            testing::ScriptedAdProvider* ads = nullptr;
            if (service) {
                auto provider = std::make_shared<testing::ScriptedAdProvider>();
                GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>().SetProvider(provider);
                ads = provider.get();
            }
            home.WaitUntilFree();
            engine::Mixer().ClearRecord();
            home.game.Click(button);
            EXPECT_EQ(HomeGame::Played("Click"), 1);  // each button clicks as it leads away
            home.game.RunFrames(2);
            EXPECT_EQ(home.game.SceneName(), std::string(button) == "//GoDress" ? "DressScene" : "FlyScene");
            if (ads) {
                EXPECT_EQ(ads->bannerCalls.empty() ? "" : ads->bannerCalls.back(), "hide");
            }
        }
    }
}
