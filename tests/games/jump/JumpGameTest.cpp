// The jump game as a child plays it, opened from the selector: rows that
// slide and are built ahead and retired behind, hops that land and score or
// fall, parked rows and platforms that come back, coins credited once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/MobileAdsManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "games/jump/CoinManager.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/GoldController.h"
#include "games/jump/PlaneController.h"
#include "games/jump/PlayerController.h"
#include "games/jump/ScoreManager.h"
#include "games/jump/SpawnerController.h"
#include "games/jump/UIManager.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"
#include "tests/support/Selector.h"

using namespace GameJump;
using engine::GameObject;
using engine::Vector3;

namespace {

// The jump game opened from "Games", with handles on its parts.
struct Jump {
    // The pointers below belong to the scene that this game runs. After a restart has loaded the
    // scene again they must not be used; read the fields by path then, as the restart test does.
    testing::Game game;
    GameJumpManager* manager = nullptr;
    PlayerController* player = nullptr;

    explicit Jump(bool reuse = true) : game(testing::Game::Start("Games")) {
        game.RunSeconds(0.6);  // the selector takes its buttons after half a second
        testing::OpenFromSelector(game, "GameJump");
        manager = GameObject::FindObjectOfType<GameJumpManager>();
        player = GameObject::FindObjectOfType<PlayerController>();
        // The scene has not started yet: its content may still change.
        manager->reuseObjects = reuse;
    }

    // Runs until the start panel shows, presses Play and waits until taps are taken.
    void Play() {
        // Both waits are capped in frames, so a panel that never shows fails the assertion after
        // them and does not hang the test. A failed ASSERT leaves only this method; the calling
        // test goes on.
        for (int i = 0; i < 200 && !game.Active("//panelpause"); ++i) game.RunFrames(1);
        ASSERT_TRUE(game.Active("//panelpause"));
        game.Click("//HandlePlayButton");
        for (int i = 0; i < 300 && player->touchDisable; ++i) game.RunFrames(1);
        ASSERT_FALSE(player->touchDisable);
        game.RunSeconds(0.3);  // settled on the starting platform
    }

    void Tap() { game.Tap(640, 300); }

    // The live row whose z is `z`, or nullptr.
    SpawnerController* RowAt(float z) const {
        // The lists keep entries for retired rows, so a handle may be empty or name a row that is
        // on its way out. Both are passed over, or a hop could be prepared on a row that is
        // leaving.
        for (auto* list : {&manager->leftSpawnerList, &manager->rightSpawnerList})
            for (const auto& w : *list)
                if (SpawnerController* r = w.get())
                    if (std::fabs(r->transform().position().z - z) < 0.01f && !r->removing()) return r;
        return nullptr;
    }

    // Makes the next hop land on a still platform of `type`, or on nothing when `type` is null.
    PlaneController* Prepare(const PlaneType* type) {
        // The landing point is one jump distance ahead in z at the player's own x. A row must
        // stand at that depth, so call this only when the player is at rest on a platform.
        const Vector3 target = player->transform().position() + Vector3(0, 0, manager->jumpDistance);
        SpawnerController* row = RowAt(target.z);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The explicit
        // return below takes its place.
        EXPECT_NE(row, nullptr) << "no row at z " << target.z;
        if (!row) return nullptr;
        PlaneController* chosen = nullptr;
        for (auto* plane : row->GetComponentsInChildren<PlaneController>()) {
            // Each platform of the row is stopped, so the chosen one is still under the landing
            // point when the hop comes down.
            plane->stopMoving = true;
            if (type && !chosen) {
                chosen = plane;
                plane->type = *type;
                // Only x changes. The platform keeps its height and its row's depth.
                plane->transform().SetPosition({target.x, plane->transform().position().y, plane->transform().position().z});
            } else {
                plane->transform().SetPosition({100, 0, plane->transform().position().z});  // out past the end
            }
        }
        row->stopRandom = true;  // nothing new drifts in
        game.RunFrames(1);
        return chosen;
    }

    // Taps and runs until the hop has landed (or fallen).
    void Hop() {
        Tap();
        // The tap may not have started the hop yet, so hopping() alone could end the wait too
        // early; the loop also runs on until isTouched is set. That flag must therefore be clear
        // when the hop begins, which HopOnto sees to by waiting out the dip.
        for (int i = 0; i < 120 && (player->hopping() || !player->isTouched); ++i) game.RunFrames(1);
    }
    // Hops onto a platform of `type` and waits out its dip.
    void HopOnto(PlaneType type) {
        Prepare(&type);
        Hop();
        // A tap during the dip is ignored, so without this wait the next hop of a series would be
        // lost.
        for (int i = 0; i < 60 && player->isTouched; ++i) game.RunFrames(1);
    }
};

// Checks that each row stands at the side's x and returns the depths in list order, so a single
// comparison covers number, order and spacing. The handles are used unchecked: call it only while
// all the rows live.
std::vector<float> RowDepths(const std::vector<engine::Weak<SpawnerController>>& rows, float x) {
    std::vector<float> z;
    for (const auto& w : rows) {
        EXPECT_NEAR(w->transform().position().x, x, 1e-4f);
        z.push_back(w->transform().position().z);
    }
    return z;
}

}  // namespace

TEST(JumpRows, StartWithThreeRowsEachWayAtAlternatingDepths) {
    Jump j;
    j.game.RunSeconds(0.2);
    // The lists are named for the direction of travel, not for the side of the screen: left rows
    // start at x 20 and move toward negative x, right rows start at -30 and move toward positive
    // x. Taken together the depths run 3, 6, 9, 12, 15, 18, with the sides taking turns.
    EXPECT_EQ(RowDepths(j.manager->leftSpawnerList, 20), (std::vector<float>{3, 9, 15}));
    EXPECT_EQ(RowDepths(j.manager->rightSpawnerList, -30), (std::vector<float>{6, 12, 18}));
    EXPECT_FALSE(j.game.Active("//panelpause"));  // hidden while building
    j.game.RunSeconds(1);
    EXPECT_TRUE(j.game.Active("//panelpause"));
    EXPECT_FALSE(j.game.Active("//panelmain"));
    // Each row travels its own way, its platforms laid a spawn interval apart.
    for (const auto& w : j.manager->leftSpawnerList) EXPECT_EQ(w->planeMoveDirection, Vector3(-1, 0, 0));
    for (const auto& w : j.manager->rightSpawnerList) EXPECT_EQ(w->planeMoveDirection, Vector3(1, 0, 0));
    SpawnerController* row = j.manager->leftSpawnerList[0].get();
    // The speed differs from row to row, so the wait is compared with what the manager computes
    // for this row's own speed.
    EXPECT_FLOAT_EQ(row->waitTime, j.manager->SpawnInterval(row->planeSpeed));
    EXPECT_GE(row->planeSpeed, 4);
    EXPECT_LE(row->planeSpeed, 6);
}

TEST(JumpRows, FasterRowsSpawnMoreOften) {
    Jump j;
    struct Case {
        float speed, wait;
    };
    // The interval falls in a straight line from 1.3 at speed 4 to 0.95 at speed 6. Speed 5 is
    // halfway, so 1.3 - 0.35 / 2 = 1.125.
    for (Case c : {Case{4, 1.3f}, Case{6, 0.95f}, Case{5, 1.125f}})
        EXPECT_NEAR(j.manager->SpawnInterval(c.speed), c.wait, 1e-5f) << "speed " << c.speed;
    // With equal limits the range is 0, and an interpolation over it would divide by zero.
    j.manager->minSpeedOfPlane = j.manager->maxSpeedOfPlane = 5;  // no range: the slowest interval
    EXPECT_NEAR(j.manager->SpawnInterval(5), 1.3f, 1e-6f);
}

TEST(JumpRows, EachHopBuildsARowAndFromTheThirdRetiresTheOldestOfThatSide) {
    Jump j;
    j.Play();
    struct After {
        size_t left, right;
        int leftCount, rightCount;
        float newestZ;
    };
    // The first and third hops build on the left, the second and fourth on the right, each 3
    // further on. The lists grow to 5 even after a row has retired, as entries are not erased;
    // leftCount and rightCount go up when their side retires its first row.
    const std::vector<After> steps = {{4, 3, 0, 0, 21}, {4, 4, 0, 0, 24}, {5, 4, 1, 0, 27}, {5, 5, 1, 1, 30}};
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k + 1);
        // Taken before the hop, because the hop may retire it. Index 0 is right for all four
        // steps, since no side retires more than one row here.
        SpawnerController* oldest = k % 2 == 0 ? j.manager->leftSpawnerList[0].get() : j.manager->rightSpawnerList[0].get();
        j.HopOnto(PlaneType::One);
        EXPECT_EQ(j.player->count, int(k) + 1);
        EXPECT_EQ(j.manager->leftSpawnerList.size(), steps[k].left);
        EXPECT_EQ(j.manager->rightSpawnerList.size(), steps[k].right);
        EXPECT_EQ(j.manager->leftCount, steps[k].leftCount);
        EXPECT_EQ(j.manager->rightCount, steps[k].rightCount);
        const auto& built = k % 2 == 0 ? j.manager->leftSpawnerList : j.manager->rightSpawnerList;
        EXPECT_FLOAT_EQ(built.back()->transform().position().z, steps[k].newestZ);
        if (k >= 2) {
            EXPECT_TRUE(oldest->stopRandom);
            for (auto* p : oldest->GetComponentsInChildren<PlaneController>()) EXPECT_TRUE(p->stopMoving);
        }
    }
    // The retired rows slide back and are parked once behind.
    j.game.RunSeconds(2);
    // One row from each side was retired, on the third and the fourth hop.
    EXPECT_EQ(GameJumpManager::freeSpawners.size(), 2u);
    // The entry is still in the list and its handle still valid; only the object has been switched
    // off.
    EXPECT_FALSE(j.manager->leftSpawnerList[0]->gameObject().activeSelf());
}

TEST(JumpHop, TapsBeforeTheStartDuringAHopOrTheDipAndAfterTheEndDoNothing) {
    Jump j;
    j.game.RunSeconds(1.5);
    j.game.Tap(300, 450);  // the start panel is up
    j.game.RunFrames(2);
    EXPECT_EQ(j.player->count, 0);
    j.Play();
    const PlaneType two = PlaneType::Two;
    j.Prepare(&two);
    j.Tap();
    j.game.RunFrames(5);
    j.Tap();  // mid-hop
    j.game.RunFrames(2);
    // Still 1, although two taps were made. The count goes up when a hop starts, not when it
    // lands: further down it is 2 just one frame after the tap.
    EXPECT_EQ(j.player->count, 1);
    for (int i = 0; i < 60 && j.player->hopping(); ++i) j.game.RunFrames(1);
    j.Tap();  // landed, the platform still dips
    j.game.RunFrames(1);
    EXPECT_EQ(j.player->count, 1);
    // The dip takes 0.14 s, so 0.15 s is just enough. The tap that follows shows that the block
    // really ends.
    j.game.RunSeconds(0.15);  // the dip (2 x 0.07 s) is over
    EXPECT_FALSE(j.player->isTouched);
    j.Prepare(&two);
    j.Tap();
    j.game.RunFrames(1);
    EXPECT_EQ(j.player->count, 2);
    for (int i = 0; i < 60 && j.player->isTouched; ++i) j.game.RunFrames(1);
    j.game.Click("//GameMainClose");
    j.game.RunFrames(1);
    j.Tap();
    j.game.RunFrames(2);
    EXPECT_EQ(j.player->count, 2);
}

TEST(JumpHop, LandingsScoreByThePlatformsKindAndTheBestIsStoredAtOnce) {
    Jump j;
    j.Play();
    // Empties the record, so the sound counts below cover these three hops and nothing from the
    // start of the game.
    engine::Mixer().ClearRecord();
    int total = 0;
    struct Case {
        PlaneType type;
        int points;
    };
    // The running totals are 1, 3 and 6. The stored best is compared after each landing, so saving
    // it only at the end of the game would fail at the first case.
    for (Case c : {Case{PlaneType::One, 1}, Case{PlaneType::Two, 2}, Case{PlaneType::Three, 3}}) {
        j.HopOnto(c.type);
        total += c.points;
        EXPECT_EQ(j.game.Field("//ScoreManager", "ScoreManager.Score"), std::to_string(total));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("HIGHSCORE", 0), total);
        EXPECT_NE(j.player->transform().parent(), nullptr);  // rides its platform
        EXPECT_EQ(j.player->transform().parent()->gameObject().tag, "Plane");
    }
    EXPECT_EQ(testing::Played("Hop"), 3);
    EXPECT_EQ(testing::Played("Land"), 3);
    j.game.RunFrames(2);
    EXPECT_EQ(j.game.Text("//score"), "6");
    EXPECT_EQ(j.game.Text("//bestScore"), "6");
}

TEST(JumpEnd, AFallFreezesTheRowsForTwoSecondsAndTheResultShowsASecondAfterTheEnd) {
    Jump j;
    j.Play();
    // Gives the result panel a score of 3 to show, so a panel that always said 0 would be noticed.
    j.HopOnto(PlaneType::Three);
    engine::Mixer().ClearRecord();
    j.Prepare(nullptr);
    j.Hop();
    EXPECT_TRUE(j.manager->playerHasFallen);
    // The fall is noted first; the end of the game is checked a frame later.
    j.game.RunFrames(1);
    EXPECT_TRUE(j.manager->gameOver);
    EXPECT_TRUE(j.manager->freezeAllMovement);
    EXPECT_EQ(testing::Played("GameOver"), 1);
    // The newest row on the right lies farther ahead than the row that Prepare has just stopped.
    // Its platforms would still drift, so only the freeze can hold this one in place.
    SpawnerController* row = j.manager->rightSpawnerList.back().get();
    auto* plane = row->GetComponentInChildren<PlaneController>();
    const Vector3 still = plane->transform().position();
    // Counted from the fall, the checks come at about 0.9 s with no panel, at 1.1 s with the
    // panel, and at 2.1 s with the freeze over.
    j.game.RunSeconds(0.9);
    EXPECT_EQ(plane->transform().position(), still);  // frozen
    EXPECT_FALSE(j.game.Active("//panelgameover"));
    j.game.RunSeconds(0.2);
    EXPECT_TRUE(j.game.Active("//panelgameover"));
    EXPECT_EQ(j.game.Text("//youscore"), "3");
    j.game.RunSeconds(1);
    EXPECT_FALSE(j.manager->freezeAllMovement);
    EXPECT_LT(j.player->transform().position().y, -3);  // gone below
}

TEST(JumpPools, PlatformsPastEitherEndAreParkedAndComeBackInAnotherRow) {
    Jump j;
    j.game.RunSeconds(1.5);
    // Empties the pool, so that the size of 2 below counts just the two platforms parked here.
    GameJumpManager::freePlanes.clear();
    auto* toRight = j.manager->rightSpawnerList[0]->GetComponentInChildren<PlaneController>();
    auto* toLeft = j.manager->leftSpawnerList[2]->GetComponentInChildren<PlaneController>();
    // Each platform is put a little over one unit beyond the x where the opposite rows start, 20
    // and -30, on the side it travels toward. The next frame should then find it past its end.
    toRight->transform().SetPosition({21.05f, 0, 6});
    toLeft->transform().SetPosition({-31.05f, 0, 15});
    j.game.RunFrames(1);
    for (auto* p : {toRight, toLeft}) {
        EXPECT_TRUE(p->parked());
        EXPECT_FALSE(p->GetComponent<engine::MeshRenderer>()->visible);  // hidden at once
        EXPECT_LT(p->transform().position().y, -100);                   // and out of every landing's way
    }
    EXPECT_EQ(GameJumpManager::freePlanes.size(), 2u);
    // The next platforms any row places are these two.
    for (int i = 0; i < 200 && !GameJumpManager::freePlanes.empty(); ++i) j.game.RunFrames(1);
    for (auto* p : {toRight, toLeft}) {
        // Parking hid the platform and took it out of play, and each of those changes has to be
        // undone. Otherwise a row would place one that is invisible or never moves.
        EXPECT_TRUE(p->GetComponent<engine::MeshRenderer>()->visible);
        EXPECT_FALSE(p->parked());
        EXPECT_FALSE(p->stopMoving);
    }
}

TEST(JumpPools, NeverHoldMoreThanTheirLimitsAndRemoveTheRest) {
    Jump j;
    j.game.RunSeconds(1.5);
    std::vector<PlaneController*> planes = GameObject::FindObjectsOfType<PlaneController>();
    // The pool holds 20, so the test means something only with clearly more platforms than that.
    ASSERT_GT(planes.size(), 25u);
    j.manager->freezeAllMovement = true;  // nothing is placed or drifts meanwhile
    for (auto* p : planes)
        if (!p->parked()) p->Retire();
    // The limit holds at once, while the platforms above it are given a moment to be removed.
    EXPECT_EQ(GameJumpManager::freePlanes.size(), 20u);
    j.game.RunSeconds(0.25);
    EXPECT_EQ(GameObject::FindObjectsOfType<PlaneController>(true).size(), 20u);  // the rest are gone

    j.manager->freezeAllMovement = false;
    // Twelve new rows and the first three make 15 on the left, five more than the pool may hold.
    for (int i = 0; i < 12; ++i) j.manager->CreateSpawner(Direction::left);
    j.game.RunFrames(1);
    for (const auto& w : j.manager->leftSpawnerList) w->Retire();
    // Retired rows slide back before they are parked, so this takes far longer than it does for
    // platforms.
    j.game.RunSeconds(6);
    EXPECT_EQ(GameJumpManager::freeSpawners.size(), 10u);
    EXPECT_EQ(GameObject::FindObjectsOfType<SpawnerController>(true).size(), 10u + 3u);  // parked + the right rows
}

TEST(JumpPools, WithoutReuseRetiredPlatformsAndRowsAreRemoved) {
    Jump j(false);
    j.game.RunSeconds(1.5);
    // Limits of 0 are how reuse is switched off: the pools stay in place but accept nothing.
    EXPECT_EQ(GameJumpManager::maxFreePlanes, 0);
    EXPECT_EQ(GameJumpManager::maxFreeSpawners, 0);
    auto* plane = j.manager->rightSpawnerList[0]->GetComponentInChildren<PlaneController>();
    // The weak handle tells whether the object still exists. The plain pointer may be used only
    // until the wait below, after which the platform has been removed.
    engine::Weak<PlaneController> gone(plane);
    plane->transform().SetPosition({21.05f, 0, 6});
    j.game.RunFrames(1);
    EXPECT_FALSE(plane->gameObject().activeSelf());  // hidden at once
    EXPECT_TRUE(GameJumpManager::freePlanes.empty());
    j.game.RunSeconds(0.25);
    EXPECT_FALSE(gone);
    engine::Weak<SpawnerController> row(j.manager->leftSpawnerList[0].get());
    row->Retire();
    j.game.RunSeconds(2);
    EXPECT_FALSE(row);
    EXPECT_TRUE(GameJumpManager::freeSpawners.empty());
}

TEST(JumpPools, HandlesOfObjectsThatAreGoneAreSkippedAndAFreshRunStartsWithTheDefaults) {
    {
        Jump j;
        j.game.RunSeconds(1.5);
        auto* plane = j.manager->rightSpawnerList[0]->GetComponentInChildren<PlaneController>();
        const size_t before = GameJumpManager::freePlanes.size();
        plane->Retire();
        ASSERT_EQ(GameJumpManager::freePlanes.size(), before + 1);
        // The pool now has a handle to an object that no longer exists. While the rows go on
        // taking platforms, that handle has to be dropped and not handed out.
        engine::Destroy(&plane->gameObject());  // gone while parked
        j.game.RunSeconds(3);                   // the rows go on placing and parking platforms
        for (const auto& w : GameJumpManager::freePlanes) EXPECT_TRUE(w);
        // From here on the statics are deliberately left different from their defaults: limits of
        // 0 and firstLoad false.
        GameJumpManager::maxFreePlanes = GameJumpManager::maxFreeSpawners = 0;
        j.game.Click("//HandlePlayButton");
        EXPECT_FALSE(UIManager::firstLoad);
        plane = j.manager->rightSpawnerList[0]->GetComponentInChildren<PlaneController>();
        plane->Retire();
    }
    Jump fresh;
    EXPECT_EQ(GameJumpManager::maxFreePlanes, 20);
    EXPECT_EQ(GameJumpManager::maxFreeSpawners, 10);
    EXPECT_TRUE(GameJumpManager::freePlanes.empty());
    EXPECT_TRUE(UIManager::firstLoad);
}

TEST(JumpCoins, ACoinTouchedOnLandingCountsOnceWithItsSoundAndSparkle) {
    Jump j;
    j.Play();
    const PlaneType one = PlaneType::One;
    PlaneController* plane = j.Prepare(&one);
    ASSERT_NE(plane, nullptr);
    // A platform may carry coins of its own. They are removed so that the count of 1 can come only
    // from the coin placed next.
    for (auto* g : plane->GetComponentsInChildren<GoldController>()) engine::Destroy(&g->gameObject());
    GameObject& coin = j.manager->gold();
    // The coin hangs 1.9 above the platform, where the player meets it on landing.
    coin.transform().SetPosition(plane->transform().position() + Vector3(0, 1.9f, 0));
    coin.transform().SetParent(&plane->transform());
    engine::Mixer().ClearRecord();
    j.Hop();
    j.game.RunSeconds(0.2);
    EXPECT_EQ(j.game.Field("//CoinManager", "CoinManager.Coins"), "1");
    EXPECT_EQ(testing::Played("Coin"), 1);
    EXPECT_TRUE(j.game.Find("//CoinSparkle"));
    EXPECT_EQ(j.game.Text("//gold"), "1");
    j.game.RunSeconds(1);
    EXPECT_FALSE(j.game.Find("//CoinSparkle"));
}

// A coin seen, then parked with its platform (which hides it), comes back as a new one would:
// shown, not collected, and left in play out of view until it has been seen again; one parked
// in this frame is not handed out before the frame's end.
TEST(JumpCoins, AParkedCoinComesBackAsANewOne) {
    Jump j;
    j.Play();
    GameObject* coin = j.manager->TakeCoin();
    ASSERT_NE(coin, nullptr);
    auto* gold = coin->GetComponent<GoldController>();
    coin->transform().SetPosition(j.player->transform().position() + Vector3(2, 1, 0));  // in view, out of reach
    j.game.RunFrames(1);
    ASSERT_TRUE(gold->isVisible());
    // Sets by hand what collecting a coin would leave behind, collected and hidden, so that there
    // is something for TakeCoin to undo.
    gold->collected = true;
    coin->GetComponent<engine::MeshRenderer>()->visible = false;
    j.manager->RemoveCoin(*gold);
    EXPECT_FALSE(coin->activeSelf());
    GameObject* fresh = j.manager->TakeCoin();
    EXPECT_NE(fresh, coin);
    // The spare coin is removed so that it plays no part in the rest, and the frame after it makes
    // the parked coin available.
    engine::Destroy(fresh);
    j.game.RunFrames(1);

    ASSERT_EQ(j.manager->TakeCoin(), coin);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_FALSE(gold->collected);
    EXPECT_TRUE(coin->GetComponent<engine::MeshRenderer>()->visible);
    // Far out of view. Had the coin kept the memory of being seen in its earlier life, it would
    // now count as left behind and be taken away within these frames.
    coin->transform().SetPosition({1000, 0, 0});
    j.game.RunFrames(3);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_TRUE(coin->alive());
}

TEST(JumpLeaving, EveryWayOutAddsTheCoinsOnceAndArrivesWhereItShould) {
    struct Case {
        std::string how;
        bool throughAd;
    };
    for (const Case& c : {Case{"//BackTOSelectGameScene", true}, Case{"back", true}, Case{"//ExitLittleGame", false}}) {
        SCOPED_TRACE(c.how);
        Jump j;
        auto provider = std::make_shared<testing::ScriptedAdProvider>();
        // An ad is ready in all three cases, so when the exit from the result panel shows none,
        // that is not for want of one.
        provider->SetReady(AdType::Interstitial, true);
        GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>().SetProvider(provider);
        j.Play();
        CoinManager::Instance->AddCoins(4);
        if (c.how == "//ExitLittleGame") {
            j.game.Click("//GameMainClose");
            // The result panel comes up a second after the end, so the wait is slightly longer
            // before its button is pressed.
            j.game.RunSeconds(1.1);
        }
        // "back" stands for the back key; the other names are paths of buttons to click.
        auto leave = [&] { c.how == "back" ? j.game.Back() : j.game.Click(c.how); };
        leave();
        j.game.RunFrames(2);
        if (c.throughAd) {
            EXPECT_EQ(provider->ShowCount(AdType::Interstitial), 1);
            // The scene must not change while the ad is up. It is left only once the ad has
            // closed.
            EXPECT_EQ(j.game.SceneName(), "GameJump");
            j.game.Back();  // again while the ad is up
            j.game.RunFrames(2);
            EXPECT_EQ(provider->ShowCount(AdType::Interstitial), 1);
            provider->CloseInterstitial();
            j.game.RunFrames(2);
        } else {
            EXPECT_EQ(provider->ShowCount(AdType::Interstitial), 0);
        }
        EXPECT_EQ(j.game.SceneName(), "Games");
        // The default plus 4, not plus 8: the second press during the ad must not credit the coins
        // again.
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 4);
    }
}

TEST(JumpLeaving, ARestartAddsTheCoinsAndPlaysAgainFromNothing) {
    Jump j;
    j.Play();
    j.HopOnto(PlaneType::Two);
    CoinManager::Instance->AddCoins(3);
    j.game.Click("//GameMainClose");
    j.game.RunSeconds(1.1);
    ASSERT_TRUE(j.game.Active("//panelgameover"));
    EXPECT_EQ(j.game.Text("//youcoin"), "3");
    j.game.Click("//GameMainRestart");
    // The second click comes before any frame has run. The coins must still be added once, giving
    // 3 more and not 6.
    j.game.Click("//GameMainRestart");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 3);
    j.game.RunSeconds(0.3);
    EXPECT_EQ(j.game.SceneName(), "GameJump");
    j.game.RunSeconds(1.5);
    EXPECT_TRUE(j.game.Active("//panelpause"));  // the start panel again
    EXPECT_EQ(j.game.Field("//CoinManager", "CoinManager.Coins"), "0");
    EXPECT_EQ(j.game.Field("//ScoreManager", "ScoreManager.Score"), "0");
    // The best score comes back from storage, while the score and the coins of the run begin at 0.
    EXPECT_EQ(j.game.Field("//ScoreManager", "ScoreManager.HighScore"), "2");
    EXPECT_EQ(j.game.Field("//Player", "PlayerController.count"), "0");
    // Checked again after the new start, which must not credit the old coins a second time.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 3);
}

TEST(JumpSound, TheMuteSwitchIsStoredAndSilencesTheGame) {
    Jump j;
    j.game.RunSeconds(1.5);
    j.game.Click("//ToggleMute");
    // Muted is stored as 1 and unmuted as -1, so 0 can only mean that nothing has been stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MutePreference", 0), 1);
    engine::Mixer().ClearRecord();
    j.game.Click("//HandlePlayButton");
    EXPECT_EQ(testing::Played("Click"), 0);
    j.game.Click("//ToggleMute");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MutePreference", 0), -1);
    // The click that lifts the mute is itself heard, so the switch takes effect before its sound
    // is played. The record was last cleared before the silent Play click, which therefore added
    // nothing.
    EXPECT_EQ(testing::Played("Click"), 1);
}
