// The swipe dance as a child plays it: swipes read at the threshold, the six
// moves stepped through on the practice screen, the paid moves bought for the day
// or unlocked by an ad, the free dance's markers and coins, and the way in from
// the home and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "games/dance/DanceActionUI.h"
#include "games/dance/DanceSceneUI.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::SceneManager;

namespace {

// 2026 is no leap year, so 31 + 28 + 31 + 10 makes 10 April the 100th day. The unlock tests
// compare the stored day with that number, so another date here means other numbers there.
constexpr const char* kDay100 = "2026-04-10T10:00:00";  // day 100 of the year

// One running game per instance, driven through pointer commands and read back through fields.
// Tests that loop over cases build a new one for each case, so coins, unlocks, score and sound
// counts do not carry over.
struct SwipeDance {
    // 960 pixels wide: the swipe threshold is 19200 / 960 = 20 pixels.
    explicit SwipeDance(const std::string& scene, const std::string& clock = kDay100)
        : game(Start(scene, clock)) {
        game.RunSeconds(1);  // past the moment when the pointer guard still holds after the start
    }
    // Static because it runs in the constructor's initializer list, before `game` exists.
    static testing::Game Start(const std::string& scene, const std::string& clock) {
        testing::Game::Options o;
        o.scene = scene;
        o.width = 960;
        o.height = 540;
        o.clock = clock;
        return testing::Game::Start(o);
    }
    // Loads `scene` again (after stored values were changed) and lets it start.
    void Reload(const std::string& scene) {
        SceneManager::LoadScene(scene);
        game.RunFrames(2);
    }
    // The manager object and its provider are made on the first call and shared by later ones.
    // Until then the game runs without an ad service, so steps that test its absence have to come
    // before the first call.
    testing::ScriptedAdProvider& Ads() {
        if (!ads) {
            ads = std::make_shared<testing::ScriptedAdProvider>();
            GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>().SetProvider(ads);
        }
        return *ads;
    }
    // A finger put down in the middle, then seen at each offset in turn, then lifted.
    void Touch(std::initializer_list<engine::Vector2> offsets) {
        // Offsets count from this point and not from the one before: {19, -20} then {60, -60}
        // visits (499, 280) and (540, 240). Positive y is up. A failed ASSERT_TRUE leaves just
        // this function, and the calling test runs on.
        const engine::Vector2 from{480, 300};
        ASSERT_TRUE(game.Do("press 480 300")) << game.lastError();
        engine::Vector2 at = from;
        for (engine::Vector2 o : offsets) {
            at = from + o;
            ASSERT_TRUE(game.Do("move " + std::to_string(at.x) + " " + std::to_string(at.y))) << game.lastError();
        }
        ASSERT_TRUE(game.Do("release " + std::to_string(at.x) + " " + std::to_string(at.y))) << game.lastError();
        game.RunSeconds(0.25);  // the dancer is well into its move
    }
    // The dancer's animator state by name; Idle is what the tests expect when a swipe was refused
    // or not read.
    std::string Dancing() const { return game.Field("//Cat", "Animator.state"); }
    std::string State() const { return game.Field("//DanceSceneUI", "DanceSceneUI._current_state"); }
    // The selected move, 0 to 5. std::stoi throws if the field does not hold a number. Select
    // clicks forward until this matches and wraps from 5 to 0, so a move outside that range would
    // keep its loop running for ever.
    int Index() const { return std::stoi(game.Field("//DanceActionUI", "DanceActionUI.CurrentIndex")); }
    // Steps the practice screen to `move`.
    void Select(int move) {
        while (Index() != move) game.Click("//ChangeNext");
        game.RunSeconds(1.2);  // the move shown once is over
    }

    testing::Game game;
    // Null until Ads() is called, so a test may use it directly only after that. Holding it here
    // lets a test read the recorded calls after the scene has changed.
    std::shared_ptr<testing::ScriptedAdProvider> ads;
};

}  // namespace

TEST(SwipeDanceReading, ASwipeIsReadOnceWhenItPassesTheThreshold) {
    struct Row {
        const char* what;
        // The offsets' backing arrays live as long as `rows`, because the table is
        // brace-initialized in place. A Row copied out to outlive the table would keep a dangling
        // path.
        std::initializer_list<engine::Vector2> path;
        const char* dance;  // the dancer's state afterwards
    };
    // The rows pin down the edges. Sideways, 20 pixels still waits and 21 is a move; up or down,
    // 20 already uses up the touch without a move and 21 is a move. Both axes past the threshold
    // on the way down give a diagonal, while on the way up the larger one wins: 30 left beats 25
    // up.
    const Row rows[] = {
        {"30 right, 30 down at once", {{30, -30}}, "RightDown"},
        {"30 left, 30 down, locked", {{-30, -30}}, "Idle"},
        {"19 right, 20 down: no move, the rest of the touch ignored", {{19, -20}, {60, -60}, {0, 80}}, "Idle"},
        {"exactly 20 sideways is not read yet", {{20, 0}, {21, 0}}, "Right"},
        {"exactly 20 up ends the swipe without a move", {{0, 20}, {0, 80}}, "Idle"},
        {"21 up", {{0, 21}}, "Up"},
        {"left beats a smaller rise", {{-30, 25}}, "Left"},
        {"down", {{5, -25}}, "Down"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SwipeDance d("DanceScene");
        // Stored after the scene has started, so the first row also shows that the purchase is
        // looked up when the swipe is made and not once at the start.
        PlayerPrefs::SetInt("DanceState_5", 1);  // only the right diagonal bought
        // The offsets in the table fit this threshold alone; at another screen width the rows at
        // 19, 20 and 21 would no longer sit on the edge.
        EXPECT_EQ(d.game.Field("//DanceAction", "DanceAction.MoveDistance"), "20");
        d.Touch(row.path);
        EXPECT_EQ(d.Dancing(), row.dance);
        const bool danced = std::string(row.dance) != "Idle";
        EXPECT_EQ(d.State(), danced ? "Dance" : "DanceReady");  // only a danced move starts the song
        EXPECT_EQ(d.game.Field("//DanceSceneUI", "DanceSceneUI.score"), danced ? "1" : "0");
        EXPECT_EQ(testing::Played("DanceSwipe"), danced ? 1 : 0);
    }
}

TEST(SwipeDancePractice, StepsThroughTheSixMovesAndDancesOnlyTheSelectedOne) {
    SwipeDance d("DanceAction");
    const char* names[] = {"Jump Up", "Squat Down", "Slide Left", "Slide Right", "Dip Left", "Dip Right"};
    // Starts from move 0 and makes one full round, so the sixth step is back at 0 and the first
    // step backwards below has to wrap to 5.
    for (int step = 1; step <= 6; ++step) {
        d.game.Click("//ChangeNext");
        const int move = step % 6;  // 5 goes round to 0
        SCOPED_TRACE(move);
        EXPECT_EQ(d.Index(), move);
        EXPECT_EQ(d.game.Field("//directionSprite", "Image.sprite"), "Direction" + std::to_string(move));
        // Moves share this picture in pairs: 0 and 1 show 3, 2 and 3 show 2, 4 and 5 show 1.
        EXPECT_EQ(d.game.Field("//additionSprite", "Image.sprite"),
                  std::string("Addition") + (move >= 4 ? "1" : move >= 2 ? "2" : "3"));
        // Moves 4 and 5 are the paid diagonals, and a new game has bought neither. The name goes
        // to a different label when the move is locked, hence the two cases below.
        EXPECT_EQ(d.game.Active("//lockPanel"), move >= 4);
        if (move < 4) EXPECT_EQ(d.game.Text("//actionUnlockLbl"), names[move]);
        else EXPECT_EQ(d.game.Text("//actionlockLbl"), names[move]);
    }
    d.game.Click("//ChangePrevious");
    EXPECT_EQ(d.Index(), 5);
    d.game.Click("//ChangePrevious");
    EXPECT_EQ(d.Index(), 4);

    // From 4 this takes five clicks forward, through 5 and 0. The 1.2 s that Select waits after
    // the last click and the 2 s below add up to 3.2 s, just past the hand's delay.
    d.Select(3);  // slide right
    EXPECT_FALSE(d.game.Active("//guideHand"));
    d.game.RunSeconds(2);  // 3 s after the step the hand shows the swipe
    EXPECT_TRUE(d.game.Active("//guideHand"));
    EXPECT_EQ(d.game.Field("//guideHand", "GuideHand.move"), "Right");
    EXPECT_TRUE(d.game.Do("expect log ==============StartGuide=============")) << d.game.lastError();

    // A full swipe up, which the free dance would accept; here it fails because move 3 is
    // selected. The single swipe sound counted below shows that it was silent too.
    d.Touch({{0, 40}});  // the wrong way: no dance, the hand again
    EXPECT_EQ(d.Dancing(), "Idle");
    d.Touch({{40, 0}});
    EXPECT_EQ(d.Dancing(), "Right");
    EXPECT_EQ(testing::Played("DanceSwipe"), 1);
}

TEST(SwipeDancePractice, ALockedMoveWobblesItsBuyButtonInsteadOfDancing) {
    SwipeDance d("DanceAction");
    d.Select(5);
    d.game.RunSeconds(1);
    // Down to the right is the very swipe move 5 asks for, so the lock is the one thing left to
    // stop the dance.
    d.Touch({{40, -40}});
    EXPECT_EQ(d.Dancing(), "Idle");
    // The wobble shows as the button's animator being in the state named Button.
    EXPECT_EQ(d.game.Field("//BuyUnlockAction", "Animator.state"), "Button");
    EXPECT_FALSE(d.game.Active("//FreeUnlockAction"));  // no rewarded ad ready
}

TEST(SwipeDanceUnlocks, BuyingNeedsThirtyCoinsAndLastsForTheDayOfTheYear) {
    for (int coins : {30, 29}) {
        SCOPED_TRACE(coins);
        SwipeDance d("DanceAction");
        // AddGameCoins takes a change, not a balance. From the 50 coins of a new game this adds
        // -20 or -21, leaving exactly 30 or 29, the two sides of the price.
        PlayerPrefsKey::AddGameCoins(coins - PlayerPrefsKey::GetGameCoins());
        d.Select(4);
        d.game.Click("//BuyUnlockAction");
        const bool bought = coins >= 30;
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), bought ? 0 : 29);
        EXPECT_EQ(PlayerPrefs::GetInt("DanceState_4", 0), bought ? 1 : 0);
        // The day is stored as its number in the year, without the year, and only when the
        // purchase went through.
        EXPECT_EQ(PlayerPrefs::GetInt("DanceUnLockDay", 0), bought ? 100 : 0);
        EXPECT_EQ(d.game.Active("//lockPanel"), !bought);
        EXPECT_EQ(d.game.Active("//Panel_NoCoin"), !bought);
        EXPECT_EQ(d.game.Text("//CoinLabel"), bought ? "0" : "29");
        EXPECT_EQ(testing::Played("DanceCoin"), bought ? 1 : 0);
        if (!bought) continue;
        EXPECT_FALSE(d.game.Active("//Panel_NoCoin"));
        d.game.RunSeconds(1.2);
        d.Touch({{-40, -40}});
        EXPECT_EQ(d.Dancing(), "LeftDown");

        // Day 100 of the next year still counts; the day after does not.
        for (auto [clock, locked] : {std::pair{"2027-04-10T09:00:00", false}, std::pair{"2027-04-11T09:00:00", true}}) {
            // 2027 is no leap year either, so 10 April is day 100 again and matches the stored
            // number, while 11 April is day 101. The stored values stay in place because the same
            // game runs on; the scene is loaded again so that its start meets the new date.
            ASSERT_TRUE(d.game.Do(std::string("clock ") + clock));
            d.Reload("DanceAction");
            d.Select(4);
            EXPECT_EQ(d.game.Active("//lockPanel"), locked) << clock;
        }
        d.Select(5);  // the other diagonal was never bought
        EXPECT_TRUE(d.game.Active("//lockPanel"));
    }
}

TEST(SwipeDanceUnlocks, TheFreeUnlockAndTheAdCoinsComeOnlyWithAFinishedAd) {
    for (ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        SCOPED_TRACE(int(result));
        SwipeDance d("DanceAction");
        auto& ads = d.Ads();
        // Readiness and result are set before the move is selected, since which of the two unlock
        // buttons appears depends on an ad being ready.
        ads.SetReady(AdType::Rewarded, true);
        ads.result = result;
        d.Select(5);
        EXPECT_TRUE(d.game.Active("//FreeUnlockAction"));  // a ready ad shows the free button
        EXPECT_FALSE(d.game.Active("//BuyUnlockAction"));
        d.game.Click("//FreeUnlockAction");
        const bool finished = result == ShowResult::Finished;
        EXPECT_EQ(PlayerPrefs::GetInt("DanceState_5", 0), finished ? 1 : 0);
        EXPECT_EQ(d.game.Active("//lockPanel"), !finished);
        // The free unlock leaves the starting 50 coins untouched, whatever the ad's result.
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);  // free

        d.game.Click("//ClickAddCoin");
        EXPECT_TRUE(d.game.Active("//Panel_NoCoin"));
        d.game.Click("//WatchAds");
        // A finished ad is worth 20 coins: 50 + 20 = 70. Skipped and failed ones pay nothing.
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), finished ? 70 : 50);
        EXPECT_EQ(d.game.Text("//CoinLabel"), finished ? "70" : "50");
        d.game.Click("//CloseAddCoin");
        EXPECT_FALSE(d.game.Active("//Panel_NoCoin"));
        // One show for the unlock and one for the coins. Shows count whatever their result, so
        // this holds in all three rounds.
        EXPECT_EQ(ads.ShowCount(AdType::Rewarded), 2);
    }
}

TEST(SwipeDanceUnlocks, WithoutAReadyAdTheRewardButtonsDoNothing) {
    SwipeDance d("DanceAction");
    d.Ads();  // the service is there, no ad ready
    d.Select(4);
    // Called directly, because the free button is hidden while no ad is ready. This checks that
    // the methods themselves refuse, not just that the button is out of reach.
    GameObject::FindObjectOfType<DanceActionUI>()->FreeUnlockAction();
    GameObject::FindObjectOfType<DanceActionUI>()->WatchAds();
    EXPECT_EQ(PlayerPrefs::GetInt("DanceState_4", 0), 0);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
    EXPECT_EQ(d.ads->ShowCount(AdType::Rewarded), 0);
}

TEST(SwipeDanceHome, TheHomeLocksThePaidMovesAgainOnAnotherDay) {
    // The clock stands at day 100, so 99 is yesterday's unlock and 100 is today's.
    for (int unlockDay : {99, 100}) {
        SCOPED_TRACE(unlockDay);
        SwipeDance d("DanceAction");
        PlayerPrefs::SetInt("DanceUnLockDay", unlockDay);
        PlayerPrefs::SetInt("DanceState_4", 1);
        PlayerPrefs::SetInt("DanceState_5", 1);
        d.Reload("GameScene");
        const int kept = unlockDay == 100 ? 1 : 0;
        // The default of -1 tells a stored 0 from an absent key: on another day the home has to
        // write 0, not merely delete the entry.
        EXPECT_EQ(PlayerPrefs::GetInt("DanceState_4", -1), kept);
        EXPECT_EQ(PlayerPrefs::GetInt("DanceState_5", -1), kept);
    }
}

TEST(SwipeDanceHome, TheDanceFloorGroupLeadsToBothScenesAndEachLeadsBack) {
    struct Row {
        const char* button;
        const char* scene;
    };
    for (bool withService : {false, true}) {
        for (const Row& row : {Row{"//GotoDanceActionScene", "DanceAction"}, Row{"//GotoDanceScene", "DanceScene"}}) {
            for (bool backKey : {false, true}) {
                SCOPED_TRACE(std::string(row.button) + (withService ? " with the ad service" : "") +
                             (backKey ? " back key" : ""));
                SwipeDance d("GameScene");
                // No ad is set ready, so with the service present the way back still goes straight
                // home.
                if (withService) d.Ads();
                EXPECT_FALSE(d.game.Active("//danceButtonGroup"));
                d.game.Click("//ShowButtonGroup");
                EXPECT_TRUE(d.game.Active("//danceButtonGroup"));
                d.game.Click("//HideButtonGroup");
                EXPECT_FALSE(d.game.Active("//danceButtonGroup"));
                d.game.Click("//ShowButtonGroup");
                // Counted before the click, so banner calls made by the home itself are left out
                // and bannerCalls[banners] is the first call the button caused. The size is
                // compared first because there may be no such call.
                const size_t banners = withService ? d.ads->bannerCalls.size() : 0;
                d.game.Click(row.button);
                if (withService) {
                    const bool hid = d.ads->bannerCalls.size() > banners && d.ads->bannerCalls[banners] == "hide";
                    EXPECT_EQ(hid, std::string(row.scene) == "DanceAction");  // the practice hides the banner
                }
                d.game.RunFrames(2);
                ASSERT_EQ(d.game.SceneName(), row.scene);
                d.game.RunSeconds(1);
                if (backKey)
                    d.game.Back();
                else
                    d.game.Click("//ClickBackToHome");
                d.game.RunFrames(3);
                EXPECT_EQ(d.game.SceneName(), "GameScene");
                EXPECT_GE(testing::Played("DanceClick"), 1);
            }
        }
    }
}

TEST(SwipeDanceHome, WithAReadyInterstitialTheWayHomeWaitsForIt) {
    SwipeDance d("DanceScene");
    auto& ads = d.Ads();
    // Both kinds are ready, yet the two taps may lead to one show in total.
    ads.SetReady(AdType::Interstitial, true);
    ads.SetReady(AdType::Video, true);
    d.game.Click("//ClickBackToHome");
    d.game.Click("//ClickBackToHome");  // a second tap starts nothing more
    d.game.RunFrames(2);
    EXPECT_EQ(ads.shows.size(), 1u);
    // Only if the show is an interstitial does it stay open until the test closes it; for that
    // time the scene must not change.
    if (ads.interstitialOpen) {
        EXPECT_EQ(d.game.SceneName(), "DanceScene");
        ads.CloseInterstitial();
    }
    d.game.RunFrames(2);
    EXPECT_EQ(d.game.SceneName(), "GameScene");
}

namespace {
// A free dance with a song `seconds` long, so that its end comes soon.
struct FreeDance : SwipeDance {
    // The clip is swapped after the scene has started but before any swipe, because the first
    // danced move starts the song. For 9 s that is 9 * 22050 = 198450 samples on one channel.
    explicit FreeDance(float seconds) : SwipeDance("DanceScene") {
        screen = GameObject::FindObjectOfType<DanceSceneUI>();
        screen->danceChip = engine::AudioClip::Create("ShortSong", int(seconds * 22050), 1, 22050);
    }
    // Found in the loaded scene and not owned here, so it is good only while that DanceScene stays
    // loaded.
    DanceSceneUI* screen = nullptr;
};
}  // namespace

// The song is 9 s long and the end pose comes 5 s before its end, at 4 s. The five touches take a
// little over 1.25 s, so they all fall within the dance.
TEST(SwipeDanceFree, EachMoveClassLightsOneMarkerPaidFiveSecondsAfterTheEndPose) {
    FreeDance d(9);  // the end pose at 4 s into the song
    PlayerPrefs::SetInt("DanceState_4", 1);
    d.Touch({{40, 0}});     // sideways: starts the song
    EXPECT_EQ(d.State(), "Dance");
    EXPECT_TRUE(d.game.Active("//topAddition2"));
    EXPECT_FALSE(d.game.Active("//guideHand"));
    d.Touch({{-40, 0}});    // sideways again: nothing more
    d.Touch({{0, -40}});    // down
    d.Touch({{-40, -40}});  // the left diagonal, bought
    d.Touch({{40, -40}});   // the right diagonal, locked: ignored
    // The score counts move classes, not moves: the two sideways swipes make one, down and the
    // left diagonal one each, and the locked diagonal none.
    EXPECT_EQ(d.game.Field("//DanceSceneUI", "DanceSceneUI.score"), "3");
    EXPECT_EQ(d.Dancing(), "LeftDown");

    // The limit on frames makes a dance that does not end fail at the ASSERT below instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && d.State() == "Dance"; ++frame) d.game.RunFrames(1);
    ASSERT_EQ(d.State(), "DanceEndReady");
    EXPECT_NEAR(d.screen->GetCurrentMusicTime(), 4, 0.05);  // 5 s before the song's end
    EXPECT_FALSE(d.game.Active("//playPanel"));
    EXPECT_EQ(d.game.Field("//Cat", "Animator.End"), "true");
    d.Touch({{40, 0}});  // no swipes in the end pose
    // Right, left, down and the left diagonal each sounded once. The locked swipe and the one in
    // the end pose added nothing.
    EXPECT_EQ(testing::Played("DanceSwipe"), 4);
    // The touch above used up about 0.3 s of the end pose, so this stops at about 4.9 s and the
    // 0.2 s further down crosses the 5 s mark at which the coins are paid.
    d.game.RunSeconds(4.9 - 0.3);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);  // not yet
    EXPECT_FALSE(d.game.Active("//endPanel"));
    d.game.RunSeconds(0.2);
    EXPECT_EQ(d.State(), "DanceEnd");
    EXPECT_TRUE(d.game.Active("//endPanel"));
    // 30 coins for each lit marker: 3 * 30 = 90.
    EXPECT_EQ(d.game.Text("//coinsLbl"), "90");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50 + 90);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(d.game.Active("//endAddition" + std::to_string(k)));

    d.game.Click("//DoubleCoin");  // no ad service: nothing
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50 + 90);
    auto& ads = d.Ads();
    ads.SetReady(AdType::Rewarded, true);
    d.game.Click("//DoubleCoin");
    EXPECT_EQ(d.game.Text("//coinsLbl"), "180");
    EXPECT_FALSE(d.game.Active("//DoubleCoin"));
    // The 90 were paid at the end of the dance and the ad adds the 180 now on the label: 50 + 90 +
    // 180 = 320.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50 + 270);
    // Called directly because the button is hidden by now; the ad is still set ready, so the
    // method itself must refuse a second payment.
    d.screen->DoubleCoin();  // once only
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50 + 270);
}

// The way the child meets the reward: from the home's dance floor to the free dance, two move
// classes danced to the pay-out, and home again, where the balance shows the 60 coins.
TEST(SwipeDanceFree, TheHomesBalanceShowsTheCoinsTheFreeDancePaid) {
    SwipeDance d("GameScene");
    EXPECT_EQ(d.game.Text("//CoinLabel"), "50");
    d.game.Click("//ShowButtonGroup");
    d.game.Click("//GotoDanceScene");
    d.game.RunFrames(2);
    ASSERT_EQ(d.game.SceneName(), "DanceScene");
    // Has to happen before the first swipe, which starts the song. The scene was reached from the
    // home, so its screen is looked up here and not by FreeDance.
    GameObject::FindObjectOfType<DanceSceneUI>()->danceChip =
        engine::AudioClip::Create("ShortSong", 9 * 22050, 1, 22050);  // the end pose 4 s into the song
    d.game.RunSeconds(1);
    d.Touch({{40, 0}});  // sideways
    d.Touch({{0, 40}});  // up
    // The song's 4 s and the end pose's 5 s make 9 s, which leaves room within the limit of 720
    // frames.
    for (int frame = 0; frame < 60 * 12 && d.State() != "DanceEnd"; ++frame) d.game.RunFrames(1);
    ASSERT_EQ(d.State(), "DanceEnd");
    EXPECT_EQ(d.game.Text("//coinsLbl"), "60");
    d.game.Click("//ClickBackToHome#1");  // the end panel's
    d.game.RunFrames(3);
    ASSERT_EQ(d.game.SceneName(), "GameScene");
    // Two move classes at 30 coins each on top of the starting 50: 50 + 60 = 110.
    EXPECT_EQ(d.game.Text("//CoinLabel"), "110");
}

TEST(SwipeDanceFree, TheWaitingMusicLoopsAndTheHandHintsEveryFiveSecondsUntilTheFirstMove) {
    FreeDance d(30);
    EXPECT_EQ(d.game.Field("//musicPlayer", "AudioSource.loop"), "true");
    // The constructor has already run 1 s, so this reaches 3.1 s, and the 5 s after it reach 8.1
    // s: just past the first hint at 3 s and the second at 8 s.
    d.game.RunSeconds(2.1);  // 3 s after the start
    EXPECT_TRUE(d.game.Active("//guideHand"));
    EXPECT_EQ(d.game.Field("//guideHand", "GuideHand.move"), "Up");
    d.game.RunSeconds(5);
    EXPECT_EQ(d.game.Field("//guideHand", "GuideHand.move"), "Down");
    d.Touch({{0, 40}});
    EXPECT_EQ(d.game.Field("//musicPlayer", "AudioSource.loop"), "false");
    EXPECT_EQ(d.game.Field("//DanceSceneUI", "DanceSceneUI.a"), "2");
    // Long enough for two more hints at one every 5 s, had the first move not stopped them.
    d.game.RunSeconds(10);
    EXPECT_EQ(d.game.Field("//DanceSceneUI", "DanceSceneUI.a"), "2");  // no more hints while dancing
    EXPECT_FALSE(d.game.Active("//guideHand"));
}

TEST(SwipeDanceFree, ABackgroundColourOutOfTheListDoesNothing) {
    SwipeDance d("DanceScene");
    auto* wall = GameObject::Find("Wall")->GetComponent<engine::MeshRenderer>();
    const engine::Color before = wall->color;
    // An index past the end, a negative one and text that is no number: all three must leave the
    // wall alone and not stop the game.
    for (const char* tag : {"9", "-1", "x"}) GameObject::FindObjectOfType<DanceSceneUI>()->SetBackgroundColor(tag);
    EXPECT_EQ(wall->color, before);
    EXPECT_TRUE(d.game.Do("expect log \"DanceSceneUI: no background colour\"")) << d.game.lastError();
    // A valid index after the bad ones shows that the wall does take a colour from the list, so
    // the unchanged colour above means something.
    d.game.Click("//SetBackgroundColor_2");
    EXPECT_EQ(wall->color, GameObject::FindObjectOfType<DanceSceneUI>()->backgroundColors[2]);
}

TEST(SwipeDancePractice, AMoveWithoutANameKeepsTheLabelsAndWarns) {
    SwipeDance d("DanceAction");
    auto* screen = GameObject::FindObjectOfType<DanceActionUI>();
    // Leaves names for moves 0 and 1, so the second click reaches the first move without one.
    screen->actionName.resize(2);
    d.game.Click("//ChangeNext");
    d.game.Click("//ChangeNext");
    EXPECT_EQ(d.Index(), 2);
    // Still the name of move 1, while the index and the direction picture have gone on to move 2:
    // just the label is held back.
    EXPECT_EQ(d.game.Text("//actionUnlockLbl"), "Squat Down");
    EXPECT_EQ(d.game.Field("//directionSprite", "Image.sprite"), "Direction2");
    EXPECT_TRUE(d.game.Do("expect log DanceActionUI: no name for move 2")) << d.game.lastError();
}
