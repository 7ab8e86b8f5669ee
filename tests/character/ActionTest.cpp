// Big actions asked for by the action buttons: their animation, sound and events,
// the ad pacing in front of them, and entering the scene.
#include <gtest/gtest.h>

#include <memory>

#include "ads/MobileAdsManager.h"
#include "engine/physics/DynamicBone.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/character/HomeGame.h"
#include "tests/support/ScriptedAdProvider.h"

using AnimalsStates = RepeatStateMachine::AnimalsStates;
using testing::HomeGame;

TEST(CharacterActions, AButtonPlaysItsActionWithItsSound) {
    HomeGame home;
    home.WaitUntilFree();
    // The entry has already played its greeting and raised its own events by now. Both records are
    // emptied so that the counts below cover the click alone.
    engine::Mixer().ClearRecord();
    home.events.clear();
    home.game.Click("//ClickPlayerAni_6");
    EXPECT_EQ(home.character->ActionNumber, 6);
    EXPECT_EQ(home.animator->GetInteger("ActionType"), 6);
    EXPECT_EQ(HomeGame::Played("DanceLoop"), 1);
    EXPECT_EQ(home.Count("MoveComplete", 6), 1);
    EXPECT_EQ(home.Count("ParticleSet", 0), 1);
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::PlayAction));
    EXPECT_TRUE(home.RunUntilState("action6", 0.5));
    EXPECT_TRUE(home.RunUntilState("action6_2", 2));  // the action's phases follow each other

    // Asking again for the action that plays: no sound and no event.
    home.events.clear();
    home.character->ClickAniButton("6");
    // The mixer's record was not cleared this time, so a count still at 1 means no second play.
    // The events were cleared, so there the same silence reads as 0.
    EXPECT_EQ(HomeGame::Played("DanceLoop"), 1);
    EXPECT_EQ(home.Count("MoveComplete", 6), 0);

    // Another action takes over from the running one (the cat restarts actions).
    home.character->ClickAniButton("1");
    EXPECT_TRUE(home.RunUntilState("action1", 0.5));
    EXPECT_EQ(home.Count("MoveComplete", 1), 1);
}

// Covers an empty text, letters, a digit with a letter after it, and a number too large for a
// 32-bit int. Each must leave a warning quoting the text, change no number and raise no event.
TEST(CharacterActions, ABadNumberIsIgnoredWithAWarning) {
    HomeGame home;
    home.WaitUntilFree();
    home.events.clear();
    for (const char* bad : {"", "six", "6x", "99999999999999"}) {
        home.character->ClickAniButton(bad);
        EXPECT_TRUE(engine::Log::Contains(std::string("'") + bad + "' is not an action number")) << bad;
    }
    EXPECT_EQ(home.character->ActionNumber, 1);
    EXPECT_TRUE(home.events.empty());
    // Spaces around a number are accepted, unlike the trailing letter in "6x".
    home.character->ClickAniButton(" 3 ");
    EXPECT_EQ(home.character->ActionNumber, 3);
    home.character->ClickAniButton("42");  // a number without a state or a sound: nothing breaks
    home.game.RunSeconds(1);
    EXPECT_EQ(home.Count("MoveComplete", 42), 1);
}

TEST(CharacterActions, AButtonDuringTheEntryOnlyRemembersTheNumber) {
    HomeGame home;
    home.game.RunFrames(5);
    ASSERT_EQ(home.State(), "enter");
    home.events.clear();
    home.character->ClickAniButton("4");
    EXPECT_EQ(home.character->ActionNumber, 4);
    EXPECT_TRUE(home.events.empty());
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 0);  // not even counted for the ads
    // The remembered 4 must not cut the entry short either: a moment later the animator is still
    // in the same state.
    home.game.RunSeconds(0.3);
    EXPECT_EQ(home.State(), "enter");
}

// The same number takes two routes. On the fox only the event goes out and ActionType stays 0, so
// the animator never leaves idle; on the rabbit the press drives the animator into action20.
TEST(CharacterActions, StoryActionsArePassedOnByCharactersThatHaveStories) {
    HomeGame fox("fox");
    fox.WaitUntilFree();
    fox.events.clear();
    fox.character->ClickAniButton("20");
    EXPECT_EQ(fox.Count("MoveComplete", 20), 1);
    EXPECT_EQ(fox.animator->GetInteger("ActionType"), 0);  // a story listener takes it from here
    fox.game.RunSeconds(0.5);
    EXPECT_EQ(fox.State(), "idle");

    HomeGame rabbit("rabbit");
    rabbit.WaitUntilFree();
    rabbit.character->ClickAniButton("20");
    EXPECT_TRUE(rabbit.RunUntilState("action20", 0.5));  // the rabbit plays it itself
}

TEST(CharacterActions, ThePrettyGirlsGuessingGameTakesTheButton) {
    HomeGame girl("prettygirl");
    girl.WaitUntilFree();
    girl.animator->SetTrigger("GuessHand");
    // The press has to land while the animator is in guessHand, because that state is what diverts
    // it.
    ASSERT_TRUE(girl.RunUntilState("guessHand", 0.5));
    girl.events.clear();
    girl.character->ClickAniButton("2");
    // Button 2 is reported as 33 and not under its own number, so listeners to action 2 hear
    // nothing while the game is on.
    EXPECT_EQ(girl.Count("MoveComplete", 33), 1);
    EXPECT_EQ(girl.Count("MoveComplete", 2), 0);
    girl.game.RunSeconds(0.3);
    EXPECT_EQ(girl.State(), "guessHand");
    girl.character->StopBigAction();
    // The events were not cleared since the press, so 2 is the one from the button plus one more
    // from stopping.
    EXPECT_EQ(girl.Count("MoveComplete", 33), 2);
}

TEST(CharacterActions, TheGirlsHairHoldsStillDuringHerFourthAction) {
    HomeGame girl("prettygirl");
    girl.WaitUntilFree();
    auto bones = girl.character->gameObject().GetComponentsInChildren<engine::DynamicBone>(true);
    // Without this check the loops below would pass on an empty list.
    ASSERT_EQ(bones.size(), 2u);
    girl.character->ClickAniButton("4");
    for (auto* b : bones) EXPECT_FALSE(b->enabled());
    // The two waits bracket the moment the hair is released: still held at 9.5 s, free again by
    // 10.1 s after the press.
    girl.game.RunSeconds(9.5);
    for (auto* b : bones) EXPECT_FALSE(b->enabled());
    girl.game.RunSeconds(0.6);
    for (auto* b : bones) EXPECT_TRUE(b->enabled());
}

TEST(CharacterActions, TheTyrannosaurusClosesItsEyesForItsNap) {
    HomeGame dino("tyrannosaurus");
    dino.WaitUntilFree();
    engine::MeshRenderer* face = dino.character->BlendShapes.get();
    ASSERT_NE(face, nullptr);
    dino.character->ClickAniButton("3");
    ASSERT_TRUE(dino.RunUntilState("action3_1", 3));
    // Blend shape "7" goes to 100 in the nap phase, action3_1, and must be back at 0 once the
    // animator has returned to idle by itself.
    EXPECT_EQ(face->GetBlendShapeWeight("7"), 100);
    ASSERT_TRUE(dino.RunUntilState("idle", 6));
    EXPECT_EQ(face->GetBlendShapeWeight("7"), 0);
    // Any other action wakes it at once.
    dino.character->ClickAniButton("3");
    ASSERT_TRUE(dino.RunUntilState("action3_1", 3));
    dino.character->ClickAniButton("1");
    // No frame runs between the press and this check, so the weight has to be reset inside the
    // press itself and not by a later update.
    EXPECT_EQ(face->GetBlendShapeWeight("7"), 0);
}

// With an ad ready every time: the first two presses play at once, the third shows
// the interstitial and plays the action when the child closes it.
TEST(CharacterActions, TheThirdPressWaitsForTheInterstitial) {
    HomeGame home;
    auto& service = engine::GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    // The test keeps its own share of the provider, so it can close ads and read the list of shows
    // after the service has been given it.
    auto ads = std::make_shared<testing::ScriptedAdProvider>();
    ads->AllReady(true);
    service.SetProvider(ads);
    home.WaitUntilFree();

    home.character->ClickAniButton("1");
    ASSERT_TRUE(home.RunUntilState("action1", 0.5));
    home.WaitUntilFree(10);
    home.character->ClickAniButton("2");
    ASSERT_TRUE(home.RunUntilState("action2", 0.5));
    home.WaitUntilFree(10);
    EXPECT_TRUE(ads->shows.empty());

    home.events.clear();
    home.character->ClickAniButton("5");
    EXPECT_EQ(ads->ShowCount(AdType::Interstitial), 1);
    // A full second passes with the ad open to show that the action is held back: the character
    // stays idle and no event goes out.
    home.game.RunSeconds(1);
    EXPECT_EQ(home.State(), "idle");
    EXPECT_EQ(home.Count("MoveComplete", 5), 0);
    ads->CloseInterstitial();
    // The event is expected with no frame in between, so closing the ad starts the action directly
    // from the close callback.
    EXPECT_EQ(home.Count("MoveComplete", 5), 1);
    EXPECT_TRUE(home.RunUntilState("action5", 0.5));
    EXPECT_EQ(service.InterstitialClosed.Count(), 0);  // the handler took itself off
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 3);
}

TEST(CharacterActions, AnAdClosingAfterTheCharacterIsGoneCallsNothing) {
    HomeGame home;
    auto& service = engine::GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    auto ads = std::make_shared<testing::ScriptedAdProvider>();
    ads->AllReady(true);
    // Keeps the video's answer pending until FinishPending, so that it can arrive after the
    // character has been destroyed.
    ads->answerAtOnce = false;
    service.SetProvider(ads);
    home.WaitUntilFree();
    // Setting the counter to 2 makes the next press the third, which is the one that asks for an
    // ad, without playing two actions first.
    PlayerPrefsKey::GameSceneAdsShowNum = 2;
    home.character->ClickAniButton("1");  // an interstitial
    ads->SetReady(AdType::Interstitial, false);
    PlayerPrefsKey::GameSceneAdsShowNum = 5;
    home.character->ClickAniButton("2");  // a video, answered later
    // Both ads must be open with their answers outstanding, or the silence checked at the end
    // would prove nothing.
    ASSERT_EQ(ads->shows.size(), 2u);
    home.events.clear();
    engine::Destroy(&home.character->gameObject());
    // One frame passes after Destroy so that the character is gone before either ad answers.
    home.game.RunFrames(1);
    ads->CloseInterstitial();
    ads->FinishPending(ShowResult::Finished);
    // The event list belongs to the test's HomeGame and outlives the character, so an action
    // started by either late answer would show up here.
    EXPECT_TRUE(home.events.empty());
}

TEST(CharacterActions, EnteringGreetsExceptInTheKitchen) {
    HomeGame home;
    home.game.RunFrames(1);  // the scene starts
    EXPECT_EQ(HomeGame::Played("Hello"), 1);
    std::vector<std::pair<std::string, int>> entry = {{"MoveComplete", -1}, {"MovePrologue", 0}, {"ParticleSet", 0}};
    // The whole list is compared, so the order counts too: MoveComplete with -1 marks an entry and
    // comes before MovePrologue.
    EXPECT_EQ(home.events, entry);
    EXPECT_TRUE(home.game.Do("expect field //Cat Animator.state enter")) << home.game.lastError();
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::PlayAction));
    EXPECT_TRUE(engine::Screen::neverSleep());

    home.WaitUntilFree();
    home.character->CurrentScene = PlayerAniController::SceneType::KitchenRoom;
    engine::Mixer().ClearRecord();
    home.character->EnterScreen();
    // The kitchen drops only the greeting; the entry animation and the repeat state are the same
    // as elsewhere.
    EXPECT_EQ(HomeGame::Played("Hello"), 0);
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::PlayAction));
    EXPECT_TRUE(home.RunUntilState("enter", 0.5));
}

// A prologue listens to both entry events but starts once per entry.
TEST(CharacterActions, APrologueStartsOncePerEntry) {
    HomeGame home;
    int seen = 0, starts = 0;
    auto start = [&](PlayerAniController* c, int) {
        if (c->ClaimEntry(seen)) ++starts;
    };
    home.character->MoveComplete.Add(nullptr, "prologue", [&](PlayerAniController* c, int v) {
        // MoveComplete also carries the numbers of ordinary actions, so only -1, the entry's
        // value, may start the prologue.
        if (v == -1) start(c, v);
    });
    home.character->MovePrologue.Add(nullptr, "prologue", start);
    home.character->EnterScreen();
    EXPECT_EQ(starts, 1);
    home.character->EnterScreen();
    EXPECT_EQ(starts, 2);
}

TEST(CharacterActions, HiddenAndShownAgainTheCharacterMovesOn) {
    HomeGame home;
    home.WaitUntilFree();
    home.character->ClickAniButton("5");
    ASSERT_TRUE(home.RunUntilState("action5", 0.5));
    home.character->gameObject().SetActive(false);
    EXPECT_FALSE(home.animator->enabled());
    home.game.RunSeconds(0.5);
    home.character->gameObject().SetActive(true);
    EXPECT_TRUE(home.animator->enabled());
    // Reaching action5_1 shows that the action goes on to its next phase after being shown again
    // and does not stay stuck where it was hidden.
    EXPECT_TRUE(home.RunUntilState("action5_1", 1));
}
