// The memory card game as a child plays it: decks that grow, pairs that stay
// up or turn back, moves that run out, coins credited once, and decks that are
// replaced while their cards still move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/MobileAdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/memory/MemoryTable.h"
#include "tests/support/ScriptedAdProvider.h"

using engine::GameObject;
using testing::MemoryTable;
using testing::Played;

namespace {

// How many cards stand in each column, left to right, and whether every short
// column is filled from the bottom.
struct Columns {
    std::vector<int> counts;
    bool bottomUp = true;
};
Columns ColumnsOnTable() {
    std::map<long, std::vector<float>> byX;
    for (GameObject* c : MemoryTable::Cards()) {
        engine::Vector3 p = c->transform().position();
        byX[std::lround(p.x * 1000)].push_back(p.y);
    }
    std::vector<float> rowsY;  // the heights of the fullest column
    Columns out;
    for (auto& [x, ys] : byX) {
        std::sort(ys.begin(), ys.end());
        out.counts.push_back(int(ys.size()));
        if (ys.size() > rowsY.size()) rowsY = ys;
    }
    for (auto& [x, ys] : byX)
        for (size_t i = 0; i < ys.size(); ++i) out.bottomUp = out.bottomUp && std::fabs(ys[i] - rowsY[i]) < 1e-3f;
    return out;
}

// True when every card's back lies on the screen below the top bar (100 px of 720).
bool DeckOnScreen() {
    const engine::Camera* cam = engine::Camera::main();
    for (GameObject* c : MemoryTable::Cards()) {
        auto* back = c->transform().Find("CardBack")->gameObject().GetComponent<engine::SpriteRenderer>();
        engine::Vector3 s = c->transform().lossyScale();
        engine::Vector3 half{back->size.x * s.x / 2, back->size.y * s.y / 2, 0};
        engine::Vector3 lo = cam->WorldToScreenPoint(c->transform().position() - half);
        engine::Vector3 hi = cam->WorldToScreenPoint(c->transform().position() + half);
        if (lo.x < 0 || lo.y < 0 || hi.x > 1280 || hi.y > 620) return false;
    }
    return true;
}

// Taps `card` in the first frame the game takes a tap again.
void TapWhenTaken(MemoryTable& t, GameObject* card) {
    for (int i = 0; i < 240 && (t.memory->isUncovering || t.memory->uncoveredCards >= 2 || t.memory->isDealing); ++i)
        t.game.RunFrames(1);
    t.Tap(card);
}

// Runs until the failed move has ended and the two cards have begun to turn back.
void WaitForTurnBack(MemoryTable& t) {
    for (int i = 0; i < 240 && (t.memory->uncoveredCards > 0 || t.memory->isUncovering); ++i) t.game.RunFrames(1);
}

MobileAdsManager& AddAdService(std::shared_ptr<testing::ScriptedAdProvider> provider) {
    auto& ads = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    ads.SetProvider(std::move(provider));
    return ads;
}

}  // namespace

TEST(MemoryDeck, GrowsEveryThreeDecksToSevenPairsAndKeepsItsSizeThroughARestart) {
    MemoryTable t;
    const std::vector<int> expected = {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7};
    std::vector<int> sizes;
    for (size_t deck = 0; deck < expected.size(); ++deck) {
        t.WaitIdle();
        sizes.push_back(t.memory->pairCount);
        EXPECT_EQ(int(MemoryTable::Cards().size()), 2 * t.memory->pairCount);
        if (deck == 4) {
            t.game.Click("//RestartGame");  // a new game deals the next deck at the size reached
            t.game.RunFrames(1);
            EXPECT_EQ(t.memory->score, 0);
            continue;
        }
        t.SolveDeck();
    }
    EXPECT_EQ(sizes, expected);
}

TEST(MemoryDeck, LaysEachSizeOutInColumnsFilledBottomUpThatFitTheScreen) {
    // cards -> cards per column, left to right
    const std::map<int, std::vector<int>> layouts = {
        {4, {2, 2}},          {6, {2, 2, 2}},       {8, {2, 2, 2, 2}},
        {10, {3, 3, 3, 1}},   {12, {3, 3, 3, 3}},   {14, {3, 3, 3, 3, 2}},
    };
    MemoryTable t;
    std::map<int, std::vector<int>> seen;
    while (seen.size() < layouts.size()) {
        t.WaitIdle();
        const int cards = int(MemoryTable::Cards().size());
        if (!seen.count(cards)) {
            Columns columns = ColumnsOnTable();
            seen[cards] = columns.counts;
            EXPECT_TRUE(columns.bottomUp) << cards << " cards";
            EXPECT_TRUE(DeckOnScreen()) << cards << " cards";
        }
        t.SolveDeck();
    }
    EXPECT_EQ(seen, layouts);
}

TEST(MemoryPlay, FirstDeckInTwoMovesScores63AndTwoCoinsAndDealsTheNext) {
    MemoryTable t;
    t.SolveDeck();
    EXPECT_EQ(t.game.Text("//label_socre"), "63");
    EXPECT_EQ(t.game.Text("//label_coin"), "2");
    EXPECT_EQ(t.game.Text("//label_bestscore"), "63");
    EXPECT_TRUE(t.game.Do("expect pref Memory_Score 63")) << t.game.lastError();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins);  // credited only at game over
    EXPECT_EQ(t.memory->level_add, 2);
    EXPECT_EQ(t.game.Text("//label_step"), "4");
    EXPECT_GE(Played("Whoosh"), 8);  // a deal sound per card of both decks
    EXPECT_EQ(Played("Match"), 2);
    EXPECT_EQ(Played("NoMatch"), 0);
}

TEST(MemoryPlay, TappingATurnedOrSolvedCardDoesNothing) {
    MemoryTable t;
    t.WaitIdle();
    GameObject* a = MemoryTable::CardOf(0, 0);
    t.Tap(a);
    t.game.RunSeconds(0.5);
    t.Tap(a);
    EXPECT_EQ(t.memory->uncoveredCards, 1);
    t.Tap(MemoryTable::CardOf(0, 1));
    t.WaitIdle();
    ASSERT_TRUE(MemoryTable::Props(a).solved);
    t.Tap(a);
    t.game.RunSeconds(0.5);
    EXPECT_EQ(t.memory->uncoveredCards, 0);
    EXPECT_EQ(t.memory->step, 3);
    EXPECT_TRUE(MemoryTable::FaceUp(a));
}

TEST(MemoryPlay, AFailedPairStaysUpHalfASecondThenTurnsBackAndCostsAMove) {
    MemoryTable t;
    t.WaitIdle();
    GameObject* a = MemoryTable::CardOf(0);
    GameObject* b = MemoryTable::CardOf(1);
    t.Tap(a);
    t.game.RunSeconds(0.3);
    t.Tap(b);           // b starts to turn in the frame of the press; a flip lasts 15 frames
    t.game.RunFrames(38);  // 0.4 s after b is face up
    EXPECT_TRUE(MemoryTable::FaceUp(a));
    EXPECT_TRUE(MemoryTable::FaceUp(b));
    EXPECT_EQ(t.game.Text("//label_step"), "4");
    EXPECT_EQ(Played("NoMatch"), 1);
    t.game.RunFrames(10);  // 0.55 s after: turning back, and the move is counted
    EXPECT_EQ(t.game.Text("//label_step"), "3");
    EXPECT_EQ(t.game.Field("//slider_step", "Slider.value"), "0.75");
    t.game.RunFrames(20);
    EXPECT_FALSE(MemoryTable::FaceUp(a));
    EXPECT_FALSE(MemoryTable::FaceUp(b));
    EXPECT_FALSE(MemoryTable::Props(a).selected || MemoryTable::Props(b).selected);
    EXPECT_EQ(t.memory->totalMoves, 1);
}

TEST(MemoryPlay, ClearingTheDeckWithTheLastMoveScoresInsteadOfEndingTheGame) {
    MemoryTable t;
    t.SolveDeck();  // 63
    t.FailMove();
    t.FailMove();
    t.SolveDeck();  // the fourth and last move clears it: 21 x (4 moves + 1)
    EXPECT_FALSE(t.memory->is_gameover);
    EXPECT_EQ(t.memory->score, 63 + 105);
    EXPECT_EQ(t.memory->coin, 4);
    EXPECT_EQ(t.memory->step, 4);  // the next deck's budget
}

TEST(MemoryGameOver, OutOfMovesCreditsTheCoinsOnceThenShowsTheResult) {
    MemoryTable t;
    t.SolveDeck();
    for (int i = 0; i < 4; ++i) t.FailMove();
    t.game.RunSeconds(1);  // the last pair's turns end after the game is over
    EXPECT_TRUE(t.memory->is_gameover);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 2);
    EXPECT_TRUE(t.game.Active("//gameads"));
    EXPECT_FALSE(t.game.Active("//gamemain"));
    EXPECT_FALSE(t.game.Active("//ShowRewardedAd"));  // no rewarded ad is ready
    t.Tap(MemoryTable::CardOf(0));                     // the table takes no taps now
    EXPECT_EQ(t.memory->uncoveredCards, 0);

    t.game.Click("//CloseGameAds");
    EXPECT_TRUE(t.game.Active("//gameover"));
    EXPECT_EQ(t.game.Text("//label_youscore"), "63");
    EXPECT_EQ(t.game.Text("//label_youcoin"), "2");

    t.game.Click("//RestartGame");
    t.game.RunFrames(1);
    EXPECT_TRUE(t.game.Active("//gamemain"));
    EXPECT_EQ(t.memory->score, 0);
    EXPECT_EQ(t.game.Text("//label_bestscore"), "63");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 2);
}

TEST(MemoryGameOver, AFinishedRewardedAdContinuesAndTheNextGameOverCreditsOnlyTheNewCoins) {
    struct Case {
        ShowResult result;
        bool continues;
    };
    for (Case c : {Case{ShowResult::Finished, true}, Case{ShowResult::Skipped, false}, Case{ShowResult::Failed, false}}) {
        SCOPED_TRACE(int(c.result));
        MemoryTable t;
        auto provider = std::make_shared<testing::ScriptedAdProvider>();
        provider->SetReady(AdType::Rewarded, true);
        provider->result = c.result;
        AddAdService(provider);
        t.SolveDeck();
        for (int i = 0; i < 4; ++i) t.FailMove();
        t.game.RunSeconds(1);
        ASSERT_TRUE(t.game.Active("//ShowRewardedAd"));
        t.game.Click("//ShowRewardedAd");
        EXPECT_EQ(provider->ShowCount(AdType::Rewarded), 1);
        EXPECT_EQ(t.game.Active("//gamemain"), c.continues);
        EXPECT_EQ(t.game.Active("//gameads"), !c.continues);
        if (!c.continues) continue;
        EXPECT_EQ(t.game.Text("//label_step"), "4");  // the whole budget again
        t.SolveDeck();                                // +2 coins
        for (int i = 0; i < 4; ++i) t.FailMove();
        t.game.RunSeconds(1);
        EXPECT_TRUE(t.memory->is_gameover);
        EXPECT_EQ(t.memory->coin, 4);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 4);
    }
}

// The last pair is judged while cards still move: the first card of the final
// move is tapped again while it turns back from a failed move, so two turns run
// at once. The pair is judged once, when its second card is up, and the next
// deck replaces the old one only after every turn of it has stopped.
TEST(MemoryMends, TheLastPairFoundWhileCardsStillTurnDealsTheNextDeckSafely) {
    MemoryTable t;
    t.WaitIdle();
    GameObject* a = MemoryTable::CardOf(0, 0);
    GameObject* b = MemoryTable::CardOf(0, 1);
    GameObject* c = MemoryTable::CardOf(1, 0);
    GameObject* d = MemoryTable::CardOf(1, 1);
    t.Tap(a);
    TapWhenTaken(t, c);        // a and c differ
    WaitForTurnBack(t);
    t.Tap(a);                  // a turns up again while it still turns back
    TapWhenTaken(t, b);        // taken once the turns back have ended, while a still turns
    TapWhenTaken(t, c);
    TapWhenTaken(t, d);
    t.WaitIdle();
    EXPECT_EQ(t.memory->pairCount, 2);
    EXPECT_EQ(t.memory->level_add, 2);     // the second deck is on the table
    EXPECT_EQ(t.memory->score, 21 * (3 + 1));  // three moves, each counted once
    EXPECT_EQ(t.memory->coin, 2);
    EXPECT_EQ(int(MemoryTable::Cards().size()), 4);
    t.SolveDeck();  // and the new deck plays
    EXPECT_EQ(t.memory->level_add, 3);
}

// Two turns of one move can end at different times; only the move's second card
// judges the pair, so a failed move costs one move, not two.
TEST(MemoryMends, AFailedMoveWhoseTurnsOverlapIsJudgedOnce) {
    MemoryTable t;
    for (int deck = 0; deck < 3; ++deck) t.SolveDeck();  // the fourth deck has 3 pairs
    t.WaitIdle();
    ASSERT_EQ(t.memory->pairCount, 3);
    GameObject* a = MemoryTable::CardOf(0, 0);
    const int before = Played("NoMatch");
    t.Tap(a);
    TapWhenTaken(t, MemoryTable::CardOf(1, 0));
    WaitForTurnBack(t);
    t.Tap(a);                                     // up again while turning back
    TapWhenTaken(t, MemoryTable::CardOf(2, 0));   // a different picture, while a still turns
    t.WaitIdle();
    t.game.RunSeconds(1);
    EXPECT_EQ(t.memory->totalMoves, 2);
    EXPECT_EQ(t.memory->step, 4);
    EXPECT_EQ(Played("NoMatch") - before, 2);
}

TEST(MemoryMends, ARestartStopsTheOldDecksDealingAndTurning) {
    struct Case {
        const char* when;
        std::function<void(MemoryTable&)> before;
    };
    const Case cases[] = {
        {"while dealing", [](MemoryTable& t) { t.game.RunSeconds(0.4); }},
        {"while a card turns",
         [](MemoryTable& t) {
             t.WaitIdle();
             t.Tap(MemoryTable::CardOf(0));
             t.game.RunFrames(3);
         }},
        {"while a failed pair waits",
         [](MemoryTable& t) {
             t.WaitIdle();
             t.Tap(MemoryTable::CardOf(0));
             TapWhenTaken(t, MemoryTable::CardOf(1));
             t.game.RunSeconds(0.4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        MemoryTable t;
        c.before(t);
        t.game.Click("//RestartGame");
        // Four cards take 4 x (1/4 s + a frame) to deal; the old deck's routine must not end it early.
        t.game.RunSeconds(0.9);
        EXPECT_TRUE(t.memory->isDealing);
        EXPECT_EQ(t.memory->uncoveredCards, 0);
        t.game.RunSeconds(0.4);
        EXPECT_FALSE(t.memory->isDealing);
        EXPECT_FALSE(t.memory->isUncovering);
        EXPECT_EQ(int(MemoryTable::Cards().size()), 4);
        for (GameObject* card : MemoryTable::Cards()) EXPECT_FALSE(MemoryTable::FaceUp(card));
        t.SolveDeck();
        EXPECT_EQ(t.memory->score, 63);
    }
}

TEST(MemoryLeaving, TheBackKeyLeavesForTheSelectorWithoutCreditingTheGame) {
    MemoryTable t;
    t.SolveDeck();
    t.game.Back();
    t.game.RunFrames(2);
    EXPECT_EQ(t.game.SceneName(), "Games");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins);
}

TEST(MemoryLeaving, TheBackButtonGoesThroughAnInterstitial) {
    MemoryTable t;
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    provider->SetReady(AdType::Interstitial, true);
    AddAdService(provider);
    t.WaitIdle();
    t.game.Click("//BackTOSelectGameScene");
    t.game.RunFrames(2);
    EXPECT_EQ(provider->ShowCount(AdType::Interstitial), 1);
    EXPECT_EQ(t.game.SceneName(), "GameMemory");  // while the ad is open
    provider->CloseInterstitial();
    t.game.RunFrames(2);
    EXPECT_EQ(t.game.SceneName(), "Games");
}

TEST(MemoryContent, WithoutItsPicturesAndSoundsTheGameStillDealsAndScoresInSilence) {
    MemoryTable t;
    const std::string empty = testing::MakeTempDir();
    engine::Resources::Clear();
    engine::Resources::SetAssetsFolder(empty);
    engine::SceneManager::LoadScene("GameMemory");
    t.game.RunFrames(2);
    t.memory = GameObject::FindObjectOfType<GameMemeoyController>();
    engine::Mixer().ClearRecord();
    t.SolveDeck();
    EXPECT_EQ(t.memory->score, 63);
    EXPECT_TRUE(engine::Mixer().Record().empty());
    EXPECT_TRUE(DeckOnScreen());
    testing::RemoveDir(empty);
}
