// The characters' extras in their homes: special actions unlocked by a rewarded ad,
// the Christmas hat, the mouse's variants, the pretty girl's guessing games, the
// giraffe's maps, the crocodile's wardrobe, and the small props.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "character/FurForce.h"
#include "character/GirlButtonAction.h"
#include "character/PinchZoom.h"
#include "character/PlayerAniController.h"
#include "character/SnowMan.h"
#include "character/UIGiraffeBG.h"
#include "character/UIMouse.h"
#include "character/UIOtherAction.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

using engine::GameObject;
using engine::PlayerPrefs;
using AnimalsStates = RepeatStateMachine::AnimalsStates;

namespace {

// How the ad service answers in a case: none at all, none ready, or a show with a result.
enum class Ad { NoService, NotReady, Finished, Skipped, Failed };

// A home of `app` with the ad service as `ad` says, from its start (the service was there
// before the home, as the logo screen leaves it), the character entered and free.
struct ExtrasHome {
    ExtrasHome(const std::string& app, Ad ad) : game(Start(app)) {
        if (ad != Ad::NoService) {
            auto& service = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
            ads = std::make_shared<testing::ScriptedAdProvider>();
            ads->AllReady(ad != Ad::NotReady);
            ads->result = ad == Ad::Skipped ? ShowResult::Skipped : ad == Ad::Failed ? ShowResult::Failed : ShowResult::Finished;
            service.SetProvider(ads);
        }
        Reenter();  // the home again, now with the service
    }
    // Loads the home again and waits until the character has entered and is free.
    void Reenter() {
        engine::SceneManager::LoadScene("GameScene");
        game.RunFrames(2);
        moves.clear();
        character = GameObject::FindObjectOfType<PlayerAniController>();
        EXPECT_NE(character, nullptr);
        if (!character) return;
        character->MoveComplete.Add(nullptr, "record", [this](PlayerAniController*, int v) { moves.push_back(v); });
        for (int i = 0; i < 60 * 6 && !(IsTag("Idle") && character->repeatSet->currentState() == AnimalsStates::Idle); ++i)
            game.RunFrames(1);
    }
    static testing::Game Start(const std::string& app) {
        testing::Game::Options o;
        o.app = app;
        o.scene = "GameScene";
        o.clock = "2026-12-24T10:00:00";
        return testing::Game::Start(o);
    }
    bool IsTag(const std::string& tag) const {
        return character->playerAni->GetCurrentAnimatorStateInfo().IsTag(tag);
    }
    std::string State() const { return std::string(character->playerAni->GetCurrentAnimatorStateInfo().name); }
    int Count(int move) const { return int(std::count(moves.begin(), moves.end(), move)); }
    template <class T>
    T& Get() {
        T* t = GameObject::FindObjectOfType<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }

    testing::Game game;
    std::shared_ptr<testing::ScriptedAdProvider> ads;
    PlayerAniController* character = nullptr;
    std::vector<int> moves;
};

int Played(const std::string& clip) {
    int n = 0;
    for (const auto& r : engine::Mixer().Record()) n += r.clip == clip;
    return n;
}

const char* Name(Ad ad) {
    const char* names[] = {"no service", "not ready", "Finished", "Skipped", "Failed"};
    return names[int(ad)];
}

}  // namespace

// The mouse's variant action: with an ad ready the first press shows it and the reward
// comes whatever the result; without one the action plays at once and stays locked.
TEST(CharacterExtras, TheMousesActionIsUnlockedByAnyAdResultAndPlaysWithoutAnAd) {
    struct Row {
        Ad ad;
        bool badge, adShown, unlocked;
    };
    const Row rows[] = {
        {Ad::NoService, false, false, false}, {Ad::NotReady, false, false, false},
        {Ad::Finished, true, true, true},     {Ad::Skipped, true, true, true},
        {Ad::Failed, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Name(row.ad));
        ExtrasHome home("mouse", row.ad);
        EXPECT_EQ(home.game.Active("//AdsAction"), row.badge);
        home.moves.clear();
        home.game.Click("//ClickActionButton");
        EXPECT_EQ(home.ads ? home.ads->ShowCount(AdType::Rewarded) : 0, row.adShown ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("MouseAction0", 0), row.unlocked ? 1 : 0);
        EXPECT_EQ(home.Count(21), 1);  // the action plays either way
        EXPECT_FALSE(home.game.Active("//AdsAction"));
        home.game.RunSeconds(0.3);
        EXPECT_EQ(home.State(), "otherAction1");
        // Once unlocked, no more ads: the action plays at once.
        if (row.unlocked) {
            home.game.RunSeconds(3);
            home.game.Click("//ClickActionButton");
            EXPECT_EQ(home.ads->ShowCount(AdType::Rewarded), 1);
            EXPECT_EQ(home.Count(21), 2);
        }
    }
}

// The special action of the dog (and the mouse) is unlocked only by an ad watched to its end;
// locked and without an ad the button is not there at all.
TEST(CharacterExtras, TheSpecialActionIsUnlockedOnlyByAFinishedAd) {
    struct Row {
        Ad ad;
        bool buttonShown, unlocked;
    };
    const Row rows[] = {
        {Ad::NoService, false, false}, {Ad::NotReady, false, false}, {Ad::Finished, true, true},
        {Ad::Skipped, true, false},    {Ad::Failed, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Name(row.ad));
        ExtrasHome home("dog", row.ad);
        EXPECT_EQ(home.game.Active("//ClickButton"), row.buttonShown);
        EXPECT_EQ(home.game.Active("//ButtonPoint"), row.buttonShown);
        if (!row.buttonShown) {
            home.Get<UIOtherAction>().ClickButton();  // even a press that gets there does nothing
            EXPECT_TRUE(home.moves.empty());
            continue;
        }
        home.moves.clear();
        home.game.Click("//ClickButton");
        EXPECT_EQ(home.ads->ShowCount(AdType::Rewarded), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("HaveBuyAction", 0), row.unlocked ? 1 : 0);
        EXPECT_EQ(home.Count(6), row.unlocked ? 1 : 0);  // action 6, through the home menu
        EXPECT_EQ(home.game.Active("//ButtonPoint"), !row.unlocked);
        EXPECT_EQ(home.game.Active("//UpgradeLight"), row.unlocked);
        home.game.RunSeconds(2.9);
        EXPECT_EQ(home.game.Active("//UpgradeLight"), row.unlocked);
        home.game.RunSeconds(0.2);
        EXPECT_FALSE(home.game.Active("//UpgradeLight"));
    }
    // Unlocked, the button is there even without any ad, with its unlocked picture.
    ExtrasHome again("dog", Ad::NoService);
    EXPECT_FALSE(again.game.Active("//ClickButton"));
    PlayerPrefs::SetInt("HaveBuyAction", 1);
    engine::SceneManager::LoadScene("GameScene");
    again.game.RunFrames(2);
    EXPECT_TRUE(again.game.Active("//ClickButton"));
    EXPECT_FALSE(again.game.Active("//ButtonPoint"));
    EXPECT_EQ(again.Get<UIOtherAction>().buttonBg->sprite, "Extras/ActionUnlocked");
}

TEST(CharacterExtras, TheSweetGirlsSpecialActionIsHerDanceScene) {
    ExtrasHome home("sweetgirl", Ad::Finished);
    home.game.Click("//ClickButton");
    home.game.RunFrames(2);
    EXPECT_EQ(home.game.SceneName(), "DanceScene");
    EXPECT_EQ(PlayerPrefs::GetInt("HaveBuyAction", 0), 1);
}

// Presses while the character comes in count for nothing, and an ad that ends after the
// child left the home rewards nothing there.
TEST(CharacterExtras, PressesWhileEnteringAndAdsEndingAfterTheHomeIsLeftDoNothing) {
    for (const char* app : {"mouse", "dog"}) {
        SCOPED_TRACE(app);
        ExtrasHome home(app, Ad::Finished);
        home.character->EnterScreen();
        home.game.RunFrames(2);
        ASSERT_TRUE(home.IsTag("EnterGame"));
        home.moves.clear();
        if (std::string(app) == "mouse")
            home.Get<UIMouse>().ClickActionButton();
        else
            home.Get<UIOtherAction>().ClickButton();
        EXPECT_TRUE(home.ads->shows.empty());
        EXPECT_TRUE(home.moves.empty());
    }
    // The rewarded ad of each special button, still showing when the child leaves the home.
    struct Row {
        const char* app;
        const char* button;
        const char* key;  // what the reward would store
    };
    const Row rows[] = {{"mouse", "//ClickActionButton", "MouseAction0"},
                        {"dog", "//ClickButton", "HaveBuyAction"},
                        {"sweetgirl", "//ClickButton", "HaveBuyAction"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.app);
        ExtrasHome home(row.app, Ad::Finished);
        home.ads->answerAtOnce = false;
        home.game.Click(row.button);
        ASSERT_EQ(home.ads->ShowCount(AdType::Rewarded), 1);
        home.game.Click("//GoDress");
        home.game.RunFrames(2);
        ASSERT_EQ(home.game.SceneName(), "DressScene");
        home.ads->FinishPending(ShowResult::Finished);
        home.game.RunFrames(2);
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, 0), 0);
        EXPECT_EQ(home.game.SceneName(), "DressScene");  // the sweet girl's dance is not loaded either
    }
}

// Without an ad service the girls' dance buttons load their scenes at once: the pretty girl's
// practice and free dance, and the sweet girl's unlocked dance.
TEST(CharacterExtras, WithoutAnAdServiceTheGirlsDanceButtonsLoadTheirScenesAtOnce) {
    struct Row {
        const char* app;
        const char* open;  // what opens the button's group ("" for none)
        const char* button;
        const char* scene;
    };
    const Row rows[] = {{"prettygirl", "//ShowButtonGroup", "//GotoDanceActionScene", "DanceAction"},
                        {"prettygirl", "//ShowButtonGroup", "//GotoDanceScene", "DanceScene"},
                        {"sweetgirl", "", "//ClickButton", "DanceScene"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.app) + " " + row.button);
        ExtrasHome home(row.app, Ad::NoService);
        PlayerPrefs::SetInt("HaveBuyAction", 1);  // the sweet girl's dance, bought earlier
        home.Reenter();
        if (*row.open) home.game.Click(row.open);
        home.game.Click(row.button);
        home.game.RunFrames(2);
        EXPECT_EQ(home.game.SceneName(), row.scene);
    }
}

// Leaving the giraffe's home while the ad of closing its maps shows: the interstitial, or the
// video when no interstitial is ready. Neither the close handler nor the video's callback runs in
// the scene the child went to; in the home itself the video closes the maps when it ends.
TEST(CharacterExtras, TheGiraffesVideoWhenNoInterstitialIsReadyAndLeavingWhileAnAdShows) {
    struct Row {
        bool interstitial, video;  // ready
        AdType shown;
        bool leave;
    };
    const Row rows[] = {{false, true, AdType::Video, false},
                        {false, true, AdType::Video, true},
                        {true, true, AdType::Interstitial, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.shown == AdType::Video ? "video" : "interstitial") + (row.leave ? ", left" : ""));
        ExtrasHome home("giraffe", Ad::Finished);
        home.ads->AllReady(false);
        home.ads->SetReady(AdType::Interstitial, row.interstitial);
        home.ads->SetReady(AdType::Video, row.video);
        home.ads->answerAtOnce = false;
        auto& maps = home.Get<UIGiraffeBG>();
        // Closing the maps tries an ad one time in three: close until it does.
        for (int i = 0; i < 60 && home.ads->shows.empty(); ++i) {
            if (!home.game.Active("//PanelBG")) home.game.Click("//Show");
            home.game.Click("//HidePanel");
        }
        ASSERT_EQ(home.ads->shows.size(), 1u);
        EXPECT_EQ(home.ads->shows.front(), row.shown);
        EXPECT_TRUE(maps.adTried);
        EXPECT_TRUE(home.game.Active("//PanelBG"));  // it closes with the ad
        if (!row.leave) {
            home.ads->FinishPending(ShowResult::Skipped);  // whatever the result
            EXPECT_FALSE(home.game.Active("//PanelBG"));
            EXPECT_FALSE(home.character->isMove);
            continue;
        }
        // The maps' panel covers the menu; the home is left another way (the launcher's switch).
        engine::SceneManager::LoadScene("DressScene");
        home.game.RunFrames(2);
        ASSERT_EQ(home.game.SceneName(), "DressScene");
        engine::Log::Clear();
        if (row.shown == AdType::Interstitial)
            home.ads->CloseInterstitial();
        else
            home.ads->FinishPending(ShowResult::Finished);
        home.game.RunFrames(2);
        EXPECT_EQ(home.game.SceneName(), "DressScene");
        EXPECT_EQ(GameObject::FindObjectOfType<UIGiraffeBG>(), nullptr);
        EXPECT_EQ(GameObject::FindObjectOfType<MobileAdsManager>()->InterstitialClosed.Count(), 0);
        for (const engine::LogLine& line : engine::Log::Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    }
}

// Variant v plays StartOtherAction(21 + v) and the trigger "OtherAction_" + (v + 1) over its own
// background; the chooser stores the variant and opens the home again.
TEST(CharacterExtras, EachMouseVariantHasItsActionAndBackground) {
    ExtrasHome home("mouse", Ad::NoService);
    for (int v = 0; v < 7; ++v) {
        SCOPED_TRACE(v);
        home.game.Click("//ShowChooser");
        home.game.Click("//SelectMouse_" + std::to_string(v));
        home.game.RunFrames(3);
        EXPECT_EQ(PlayerPrefs::GetInt("MouseType", 0), v);
        auto& mouse = home.Get<UIMouse>();
        EXPECT_EQ(mouse.PlayerType, v);
        EXPECT_EQ(GameObject::FindWithTag("BG")->GetComponent<engine::SpriteRenderer>()->sprite, "BG/bg" + std::to_string(v));
        auto* character = GameObject::FindObjectOfType<PlayerAniController>();
        std::vector<int> moves;
        character->MoveComplete.Add(nullptr, "record", [&moves](PlayerAniController*, int n) { moves.push_back(n); });
        for (int i = 0; i < 60 * 6 && !character->playerAni->GetCurrentAnimatorStateInfo().IsTag("Idle"); ++i)
            home.game.RunFrames(1);
        engine::Mixer().ClearRecord();
        home.game.Click("//ClickActionButton");
        EXPECT_EQ(moves, std::vector<int>{21 + v});
        home.game.RunSeconds(0.3);
        EXPECT_EQ(std::string(character->playerAni->GetCurrentAnimatorStateInfo().name), "otherAction" + std::to_string(v + 1));
        EXPECT_FALSE(engine::Mixer().Record().empty());  // with its voice
    }
    // A stored number outside the seven shows the first mouse's home, with a warning, and
    // leaves the store alone.
    PlayerPrefs::SetInt("MouseType", 9);
    engine::SceneManager::LoadScene("GameScene");
    home.game.RunSeconds(3);
    EXPECT_EQ(home.Get<UIMouse>().PlayerType, 0);
    EXPECT_EQ(home.Get<UIMouse>().BGSp->sprite, "BG/bg0");
    EXPECT_EQ(PlayerPrefs::GetInt("MouseType", 0), 9);
}

// The hat: on, with the silly action 7 and a pop onto the head; off again; kept across visits.
TEST(CharacterExtras, TheChristmasHatGoesOnWithActionSevenAndStaysOnAtTheNextVisit) {
    for (const char* app : {"dog", "mouse"}) {
        SCOPED_TRACE(app);
        ExtrasHome home(app, Ad::NoService);
        EXPECT_FALSE(home.game.Active("//ChristmasHat"));
        engine::Mixer().ClearRecord();
        home.game.Click("//ChristmasButtonClick");
        EXPECT_TRUE(home.game.Active("//ChristmasHat"));
        EXPECT_EQ(PlayerPrefs::GetInt("ChristmasHat", 0), 1);
        EXPECT_EQ(home.Count(7), 1);
        EXPECT_GE(Played("Jingle"), 1);
        GameObject* hat = home.game.Find("//ChristmasHat");
        const float small = hat->transform().localScale.x;
        home.game.RunSeconds(0.7);
        EXPECT_GT(hat->transform().localScale.x, small * 3);  // it popped onto the head

        engine::SceneManager::LoadScene("GameScene");
        home.game.RunFrames(2);
        EXPECT_TRUE(home.game.Active("//ChristmasHat"));
        EXPECT_TRUE(home.game.Do("expect field * UIOtherAction.isShowChristmas true")) << home.game.lastError();
        home.game.Click("//ChristmasButtonClick");
        EXPECT_FALSE(home.game.Active("//ChristmasHat"));
        EXPECT_EQ(PlayerPrefs::GetInt("ChristmasHat", 1), 0);
    }
}

// Which hand: the child is right exactly when the draw is below 70, whichever hand it
// points at; the camera comes in and goes back, the hand buttons wait for the sweet.
TEST(CharacterExtras, WhichHandIsRightExactlyOnADrawBelowSeventyForEitherHand) {
    ExtrasHome home("prettygirl", Ad::NoService);
    auto& games = home.Get<GirlButtonAction>();
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    int right[2] = {0, 0}, wrong[2] = {0, 0};
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        const bool left = round % 2 == 0;
        home.game.Click("//ShowActionList");
        home.game.Click("//GirlGuessHaneButtonClick");
        EXPECT_TRUE(home.game.Active("//DropItem"));
        home.game.RunSeconds(1.05);
        EXPECT_LT(engine::Vector3::Distance(camera->transform().position(), GirlButtonAction::CameraIn), 0.01f);
        home.game.RunSeconds(1.8);
        EXPECT_FALSE(home.game.Active("//handSelect"));  // not before 3 s
        home.game.RunSeconds(0.3);
        ASSERT_TRUE(home.game.Active("//handSelect"));
        engine::Mixer().ClearRecord();
        home.game.Click(left ? "//SelectHand_1" : "//SelectHand_0");
        home.game.RunSeconds(1.1);
        ASSERT_GE(games.lastDraw, 0);
        ASSERT_LT(games.lastDraw, 100);
        EXPECT_EQ(games.childRight, games.lastDraw < 70) << games.lastDraw;
        EXPECT_EQ(Played(games.childRight ? "Yay" : "UhOh"), 1);
        (games.childRight ? right : wrong)[left]++;
        home.game.RunSeconds(5.5);
        EXPECT_FALSE(games.playing);
        EXPECT_LT(engine::Vector3::Distance(camera->transform().position(), GirlButtonAction::CameraOut), 0.01f);
    }
    EXPECT_GT(right[0] + right[1], wrong[0] + wrong[1]);
    EXPECT_GT(wrong[0] + wrong[1], 0);
}

// Rock, paper, scissors: the girl's sign is never the child's, any other tag counts as rock,
// and she laughs when her sign beats the child's and cries when it loses.
TEST(CharacterExtras, RockPaperScissorsNeverDrawsAndFollowsTheWinRule) {
    struct Rule {
        GirlButtonAction::Sign a, b;
        bool aWins;
    };
    using S = GirlButtonAction::Sign;
    const Rule rules[] = {{S::Shitou, S::Jiandao, true}, {S::Jiandao, S::Bu, true}, {S::Bu, S::Shitou, true},
                          {S::Jiandao, S::Shitou, false}, {S::Bu, S::Jiandao, false}, {S::Shitou, S::Bu, false}};
    for (const Rule& r : rules) EXPECT_EQ(GirlButtonAction::Beats(r.a, r.b), r.aWins) << r.a << " " << r.b;

    ExtrasHome home("prettygirl", Ad::NoService);
    auto& games = home.Get<GirlButtonAction>();
    const char* tags[] = {"Shitou", "Bu", "Jiandao", "Rock", ""};
    const int child[] = {0, 1, 2, 0, 0};
    int girlWins = 0, games_played = 0;
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        const int t = round % 5;
        home.game.Click("//ShowActionList");
        home.game.Click("//GirlFingerGameButtonClick");
        ASSERT_TRUE(home.game.Active("//fingerSelect"));
        if (t < 3)
            home.game.Click(std::string("//SelectFinger_") + tags[t]);
        else
            games.SelectFinger(tags[t]);
        EXPECT_EQ(games.childSign, child[t]);
        EXPECT_NE(games.girlSign, games.childSign);
        EXPECT_EQ(games.girlWon, GirlButtonAction::Beats(S(games.girlSign), S(games.childSign)));
        home.game.RunSeconds(2.9);
        EXPECT_TRUE(home.game.Active("//PlayerFinger"));
        engine::Mixer().ClearRecord();
        home.game.RunSeconds(1.5);
        EXPECT_FALSE(home.game.Active("//PlayerFinger"));
        EXPECT_EQ(Played(games.girlWon ? "Laugh2" : "Cry"), 1);
        home.game.RunSeconds(2.5);
        EXPECT_FALSE(games.playing);
        girlWins += games.girlWon;
        ++games_played;
    }
    EXPECT_GT(girlWins, 0);
    EXPECT_LT(girlWins, games_played);
}

// The two paid dance moves unlocked for a day are locked again when the home starts on another day.
TEST(CharacterExtras, TheGirlsPaidDanceMovesLockAgainOnANewDayOnly) {
    struct Row {
        int unlockDay;
        bool locked;
    };
    const Row rows[] = {{358, false}, {357, true}, {0, true}};  // 2026-12-24 is day 358
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unlockDay);
        auto game = ExtrasHome::Start("prettygirl");
        PlayerPrefs::SetInt(PrefKeys::DanceUnLockDay, row.unlockDay);
        PlayerPrefs::SetInt(PrefKeys::DanceState(4), 1);
        PlayerPrefs::SetInt(PrefKeys::DanceState(5), 1);
        engine::SceneManager::LoadScene("GameScene");
        game.RunFrames(2);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::DanceState(4), 1), row.locked ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::DanceState(5), 1), row.locked ? 0 : 1);
        EXPECT_TRUE(game.Active("//ShowButtonGroup"));  // the dance floor's button
    }
}

// The giraffe's maps: the panel picks one, closing it shows it, and an ad comes on one close in three.
TEST(CharacterExtras, TheGiraffesMapsAndTheAdOnOneCloseInThree) {
    ExtrasHome home("giraffe", Ad::Finished);
    auto& maps = home.Get<UIGiraffeBG>();
    EXPECT_TRUE(home.game.Active("//Map0"));
    EXPECT_FALSE(home.game.Active("//Map1"));
    home.game.Click("//Show");
    EXPECT_TRUE(home.game.Active("//PanelBG"));
    EXPECT_TRUE(home.character->isMove);
    EXPECT_EQ(home.character->repeatSet->currentState(), AnimalsStates::Stop);
    EXPECT_FALSE(home.game.Active("//SelectMap_0"));
    home.game.Click("//SelectMap_1");
    EXPECT_EQ(PlayerPrefs::GetInt("GiraffeBG", 0), 1);
    EXPECT_TRUE(home.game.Active("//SelectMap_0"));
    EXPECT_FALSE(home.game.Active("//SelectMap_1"));
    int tried = 0, closes = 0;
    for (int i = 0; i < 30; ++i) {
        if (!home.game.Active("//PanelBG")) home.game.Click("//Show");
        const int before = int(home.ads->shows.size());
        home.game.Click("//HidePanel");
        ++closes;
        tried += maps.adTried;
        EXPECT_EQ(int(home.ads->shows.size()) - before, maps.adTried ? 1 : 0);
        if (home.ads->interstitialOpen) {
            EXPECT_TRUE(home.game.Active("//PanelBG"));  // it closes with the ad
            home.ads->CloseInterstitial();
        }
        home.game.RunFrames(1);
        EXPECT_FALSE(home.game.Active("//PanelBG"));
        EXPECT_FALSE(home.character->isMove);
    }
    EXPECT_TRUE(home.game.Active("//Map1"));
    EXPECT_FALSE(home.game.Active("//Map0"));
    EXPECT_GT(tried, 3);
    EXPECT_LT(tried, 18);
    EXPECT_EQ(GameObject::FindObjectOfType<MobileAdsManager>()->InterstitialClosed.Count(), 0);

    // Without an ad service every close is at once.
    ExtrasHome plain("giraffe", Ad::NoService);
    for (int i = 0; i < 6; ++i) {
        plain.game.Click("//Show");
        plain.game.Click("//HidePanel");
        EXPECT_FALSE(plain.game.Active("//PanelBG"));
    }
}

// A scene's short lists are never read past their end.
TEST(CharacterExtras, ShortListsAreSkippedWithAWarning) {
    ExtrasHome home("giraffe", Ad::NoService);
    auto& maps = home.Get<UIGiraffeBG>();
    maps.SelectButton.resize(1);
    maps.AniSet.clear();
    maps.Maps.resize(1);
    engine::Log::Clear();
    maps.Show();
    maps.SelectMap("1");
    maps.HidePanel();
    EXPECT_TRUE(engine::Log::Contains("UIGiraffeBG: SelectButton has no item 1"));
    EXPECT_TRUE(engine::Log::Contains("UIGiraffeBG: AniSet has no item"));
    EXPECT_TRUE(engine::Log::Contains("UIGiraffeBG: Maps has no item 1"));
    maps.SelectMap("7");
    EXPECT_TRUE(engine::Log::Contains("UIGiraffeBG: no map 7"));
    EXPECT_EQ(PlayerPrefs::GetInt("GiraffeBG", 0), 1);
}

// Two fingers apart narrow the view, together widen it, within 0.1 to 179.9 degrees.
TEST(CharacterExtras, TwoFingersApartZoomInWithinTheLimits) {
    ExtrasHome home("giraffe", Ad::NoService);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera->GetComponent<PinchZoom>(), nullptr);
    const float start = camera->fieldOfView;
    auto pinch = [&](float from, float to, int steps) {
        engine::InputFeed::Press(0, {640 - from, 360});
        engine::InputFeed::Press(1, {640 + from, 360});
        home.game.RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            const float d = from + (to - from) * float(i) / float(steps);
            engine::InputFeed::Move(0, {640 - d, 360});
            engine::InputFeed::Move(1, {640 + d, 360});
            home.game.RunFrames(1);
        }
        engine::InputFeed::Release(0, {640 - to, 360});
        engine::InputFeed::Release(1, {640 + to, 360});
        home.game.RunFrames(1);
    };
    pinch(50, 60, 2);  // 20 pixels apart: 10 degrees narrower
    EXPECT_NEAR(camera->fieldOfView, start - 10, 0.01f);
    pinch(50, 600, 10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, PinchZoom::MinFieldOfView);
    pinch(600, 20, 10);
    pinch(600, 20, 10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, PinchZoom::MaxFieldOfView);
    // One finger alone does nothing.
    home.game.Swipe({200, 200}, {900, 500}, 0.3);
    EXPECT_FLOAT_EQ(camera->fieldOfView, PinchZoom::MaxFieldOfView);
}

// The crocodile's home: its wardrobe opens in the home, the pipes are one button away.
TEST(CharacterExtras, TheCrocodilesHomeOpensItsWardrobeAndLeadsToThePipes) {
    ExtrasHome home("pipes", Ad::NoService);
    EXPECT_EQ(home.character->CurrentPlayerType, PlayerAniController::PlayerType::Crocodile);
    EXPECT_FALSE(home.game.Active("//HideDress"));
    EXPECT_FALSE(home.game.Active("//CrocodileDresses_1"));
    home.game.Click("//SelectDress");
    EXPECT_TRUE(home.game.Active("//HideDress"));
    EXPECT_TRUE(home.game.Active("//CrocodileDresses_1"));
    EXPECT_FALSE(home.game.Active("//SelectButtons"));
    PlayerPrefs::SetInt(PrefKeys::GameCoins, 100);
    home.game.Click("//ClickButton_2");
    EXPECT_EQ(PlayerPrefs::GetInt("CrocodileDressDressIndex", 1), 2);
    home.game.Click("//HideDress");
    EXPECT_TRUE(home.game.Active("//SelectButtons"));
    EXPECT_FALSE(home.game.Active("//CrocodileDresses_1"));
    // The menu's "Dress" opens the same wardrobe here, and the back key closes it.
    home.game.Click("//GoDress");
    home.game.RunFrames(2);
    EXPECT_EQ(home.game.SceneName(), "GameScene");
    EXPECT_TRUE(home.game.Active("//HideDress"));
    EXPECT_TRUE(home.game.Active("//CrocodileDresses_1"));
    home.game.Back();
    home.game.RunFrames(1);
    EXPECT_FALSE(home.game.Active("//CrocodileDresses_1"));
    EXPECT_TRUE(home.game.Active("//SelectButtons"));
    EXPECT_EQ(home.game.SceneName(), "GameScene");
    home.game.Click("//LoadPipesScene");
    home.game.RunFrames(2);
    EXPECT_EQ(home.game.SceneName(), "Main");
}

// The fur's sway reaches its material as "_ForceGlobal", never longer than 1.
TEST(CharacterExtras, TheDogsTailSwaysThroughItsMaterial) {
    ExtrasHome home("dog", Ad::NoService);
    auto& fur = home.Get<FurForce>();
    home.game.RunSeconds(2);
    auto* renderer = fur.GetComponent<engine::MeshRenderer>();
    const engine::Vector4 v = renderer->MaterialInstance().GetVector(FurForce::ForceName);
    EXPECT_EQ(v.w, 0);
    EXPECT_LT(v.y, 0);  // gravity pulls it down
    EXPECT_LE(engine::Vector3(v.x, v.y, v.z).magnitude(), 1.0001f);
    EXPECT_GT(engine::Vector3(v.x, v.y, v.z).magnitude(), 0.05f);
    EXPECT_FALSE(renderer->sharedMaterial() && renderer->sharedMaterial()->HasVector(FurForce::ForceName));

    // On screen: the same frame drawn with the force one way and the other way moves the
    // tail's pixels, and only around the tail (its tip goes, its root stays).
    fur.SetEnabled(false);
    auto drawn = [&](engine::Vector4 force) {
        renderer->MaterialInstance().SetVector(FurForce::ForceName, force);
        engine::Image img;
        EXPECT_TRUE(engine::RenderToImage(img, 640, 360));
        return img;
    };
    const engine::Image left = drawn({-1, 0, 0, 0}), still = drawn({}), right = drawn({1, 0, 0, 0});
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Transform& tail = renderer->transform();
    const float toImage = 640.f / float(camera->pixelWidth());
    const engine::Vector3 root = camera->WorldToScreenPoint(tail.TransformPoint({0, -0.8f, 0})) * toImage;
    const engine::Vector3 tip = camera->WorldToScreenPoint(tail.TransformPoint({0, 1, 0})) * toImage;
    const engine::Vector3 along = engine::Vector3{tip.x - root.x, tip.y - root.y, 0};
    const float reach = along.magnitude() * 0.6f + 8;  // the sway and the tail's thickness
    // How far image point (x, y), rows from the top, lies from the tail's line on screen.
    auto fromTail = [&](int x, int y) {
        const engine::Vector3 at{float(x) - root.x, float(359 - y) - root.y, 0};
        const float k = std::clamp(engine::Vector3::Dot(at, along) / engine::Vector3::Dot(along, along), 0.f, 1.f);
        return (at - along * k).magnitude();
    };
    const engine::Vector3 tipAt{tip.x - root.x, tip.y - root.y, 0};
    for (const engine::Image* bent : {&left, &right}) {
        // A pixel that now shows something else (not the same surface shaded a little differently).
        int changed = 0, farAway = 0, nearTip = 0, nearRoot = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 640; ++x) {
                const engine::Pixel a = still.Get(x, y), b = bent->Get(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30) continue;
                ++changed;
                if (fromTail(x, y) > reach) ++farAway;
                const engine::Vector3 at{float(x) - root.x, float(359 - y) - root.y, 0};
                if (at.magnitude() < along.magnitude() * 0.2f) ++nearRoot;
                if ((at - tipAt).magnitude() < along.magnitude() * 0.6f) ++nearTip;
            }
        EXPECT_GT(changed, 20);
        EXPECT_EQ(farAway, 0);   // only the tail moved
        EXPECT_GT(nearTip, 20);  // its tip went with the force
        EXPECT_LT(nearRoot * 50, nearTip);  // its root stayed (an edge pixel may flip)
    }
}

// It snows by the snowman while the cat walks past it on its walk to the butterfly.
TEST(CharacterExtras, ItSnowsWhileTheCatWalksPastTheSnowman) {
    ExtrasHome home("pets", Ad::NoService);
    auto& snow = home.Get<SnowMan>();
    EXPECT_FALSE(snow.Partic1->isPlaying());
    home.character->ClickAniButton("20");  // the walk
    bool snowed = false;
    for (int i = 0; i < 60 * 3 && !snowed; ++i) {
        home.game.RunFrames(1);
        snowed = snow.Partic1->isPlaying();
    }
    EXPECT_TRUE(snowed);
    for (int i = 0; i < 60 * 12 && snow.Partic1->isPlaying(); ++i) home.game.RunFrames(1);
    EXPECT_FALSE(snow.Partic1->isPlaying());  // it stops once the cat has gone by
}

// The back key closes an extra's open panel first, as its own close button does; only then
// does the menu offer to leave.
TEST(CharacterExtras, TheBackKeyClosesAnExtrasPanelBeforeOfferingToLeave) {
    struct Row {
        const char* app;
        const char* open;
        const char* panel;
    };
    const Row rows[] = {
        {"mouse", "//ShowChooser", "//MouseChooser"},
        {"giraffe", "//Show", "//PanelBG"},
        {"prettygirl", "//ShowActionList", "//actionListObj"},
        {"prettygirl", "//ShowButtonGroup", "//danceButtonGroup"},
        {"pets", "//ShowButtonGroup", "//danceButtonGroup"},  // the cat's dance floor
        {"pipes", "//SelectDress", "//CrocodileDresses_1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.app) + " " + row.panel);
        ExtrasHome home(row.app, Ad::NoService);
        home.game.RunSeconds(0.6);
        home.game.Click(row.open);
        ASSERT_TRUE(home.game.Active(row.panel));
        home.game.Back();
        EXPECT_FALSE(home.game.Active(row.panel));
        EXPECT_FALSE(home.game.Active("//ExitPanel"));
        home.game.Back();
        EXPECT_TRUE(home.game.Active("//ExitPanel"));
    }
}
