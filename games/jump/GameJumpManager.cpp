/*
 * Drives a run of the jump game from loading to its end. Start resets the pools and launches
 * StartGame, which builds the first rows a frame apart and then raises Start. From there Update
 * builds one row per landing and retires an old one, until a fall or a call to SetGameOver ends
 * the run. Rows and coins are taken from parked ones first and created only when none is usable.
 * All handles to them are weak, so each is checked before use.
 */
#include "games/jump/GameJumpManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "games/jump/GoldController.h"
#include "games/jump/PlaneController.h"
#include "games/jump/PlayerController.h"
#include "games/jump/ScoreManager.h"
#include "games/jump/SoundManager.h"
#include "games/jump/SpawnerController.h"
#include "games/jump/UIManager.h"

using namespace engine;

namespace GameJump {

namespace {
constexpr int kPoolPlanes = 20, kPoolSpawners = 10;  // the pools' limits at the app's start
constexpr size_t kPoolCoins = 16;                    // coins parked at most
constexpr size_t kRowsReserved = 512;               // row lists grow by one a hop without allocating

void ResetStatics() {
    GameJumpManager::NewGameEvent.Clear();
    GameJumpManager::freePlanes.clear();
    GameJumpManager::freeSpawners.clear();
    // Start sets the limits to 0 for a manager without reuse and does not raise them again, so the
    // app's values come back here.
    GameJumpManager::maxFreePlanes = kPoolPlanes;
    GameJumpManager::maxFreeSpawners = kPoolSpawners;
}
// The comma expression makes the registration part of a static initialiser, so it runs once.
const bool registered = (Runtime::OnReset(ResetStatics), true);
}  // namespace

Event<GameEvent> GameJumpManager::NewGameEvent;
std::vector<Weak<PlaneController>> GameJumpManager::freePlanes;
std::vector<Weak<SpawnerController>> GameJumpManager::freeSpawners;
int GameJumpManager::maxFreePlanes = kPoolPlanes;
int GameJumpManager::maxFreeSpawners = kPoolSpawners;

GameJumpManager::GameJumpManager() {
    (void)registered;
    Bind("SetGameOver", &GameJumpManager::SetGameOver);
}

// An expired handle still counts in a pool's size until it is erased.
void GameJumpManager::CompactPools() {
    auto dead = [](const auto& w) { return !w; };
    freePlanes.erase(std::remove_if(freePlanes.begin(), freePlanes.end(), dead), freePlanes.end());
    freeSpawners.erase(std::remove_if(freeSpawners.begin(), freeSpawners.end(), dead), freeSpawners.end());
}

void GameJumpManager::Start() {
    gameOver = false;
    if (ScoreManager* score = ScoreManager::Instance.get()) score->Reset();
    if (!reuseObjects) maxFreePlanes = maxFreeSpawners = 0;
    // The pools are static and can still hold handles from an earlier run.
    freePlanes.clear();
    freeSpawners.clear();
    // Room for every parked object up front, so parking never allocates during play.
    freePlanes.reserve(size_t(std::max(maxFreePlanes, 0)) + 1);
    freeSpawners.reserve(size_t(std::max(maxFreeSpawners, 0)) + 1);
    _parkedCoins.reserve(kPoolCoins);
    leftSpawnerList.reserve(kRowsReserved);
    rightSpawnerList.reserve(kRowsReserved);
    StartCoroutine(StartGame(initialRows));
}

Routine GameJumpManager::StartGame(int rows) {
    if (uiManager) uiManager->ShowLoading();
    const float y = firstPlane ? firstPlane->transform().position().y : 0.f;
    // Left and right rows alternate along z: with a hop of 3 and three rows each, left ones stand
    // at 3, 9, 15 and right ones at 6, 12, 18. The next places are then 21 and 24.
    randomLeftPosition = {leftSpawnerX, y, jumpDistance};
    for (int i = 0; i < rows; ++i) {
        CreateSpawner(Direction::left);
        // One row per frame spreads the cost of building them.
        co_await WaitFrames(1);
    }
    randomRightPosition = {rightSpawnerX, y, 2 * jumpDistance};
    for (int i = 0; i < rows; ++i) {
        CreateSpawner(Direction::right);
        co_await WaitFrames(1);
    }
    co_await WaitForSeconds(1);
    if (uiManager) uiManager->FinishLoading();
    NewGameEvent.Raise(GameEvent::Start);
}

void GameJumpManager::CreateSpawner(Direction direction) {
    SpawnerController* row = nullptr;
    bool recycled = false;
    // Pops until a live row turns up; expired handles met on the way are dropped.
    while (!freeSpawners.empty() && !row) {
        row = freeSpawners.back().get();
        freeSpawners.pop_back();
        recycled = row != nullptr;
    }
    if (!row && spawnerPrefab) row = spawnerPrefab().GetComponent<SpawnerController>();
    // Without a row the place does not advance, so the next call tries the same spot.
    if (!row) return;
    const bool left = direction == Direction::left;
    Vector3& place = left ? randomLeftPosition : randomRightPosition;
    row->transform().SetPosition(place);
    (left ? leftSpawnerList : rightSpawnerList).push_back(row);
    row->planeMoveDirection = left ? Vector3(-1, 0, 0) : Vector3(1, 0, 0);
    place.z += 2 * jumpDistance;
    // Comes last, so a recycled row restarts with its new position and direction already set.
    if (recycled) row->Restart();
}

GameObject* GameJumpManager::TakeCoin() {
    for (size_t i = 0; i < _parkedCoins.size(); ++i) {
        GoldController* coin = _parkedCoins[i].get();
        if (coin && coin->parkedFrame == Time::frameCount()) continue;
        // Erasing moves the next handle into slot i, so i steps back for the loop's ++i to land on
        // it. At i = 0 the unsigned index wraps round and returns to 0.
        _parkedCoins.erase(_parkedCoins.begin() + long(i--));
        if (!coin) continue;
        coin->parked = coin->collected = false;
        GameObject& g = coin->gameObject();
        g.transform().localScale = coin->bornScale;
        // Hidden with the platform it was on when that one was parked.
        if (auto* r = g.GetComponent<MeshRenderer>()) r->visible = true;
        g.SetActive(true);
        return &g;
    }
    return gold ? &gold() : nullptr;
}

void GameJumpManager::RemoveCoin(GoldController& coin) {
    // Keeps a coin from entering the pool twice.
    if (coin.parked) return;
    // Expired handles go first, or they would take up some of the 16 places.
    std::erase_if(_parkedCoins, [](const auto& w) { return !w; });
    if (!reuseObjects || _parkedCoins.size() >= kPoolCoins) {
        Destroy(&coin.gameObject());
        return;
    }
    coin.parked = true;
    coin.parkedFrame = Time::frameCount();
    // Detached from its platform, so that removing the platform does not take the parked coin with
    // it.
    coin.transform().SetParent(nullptr);
    coin.gameObject().SetActive(false);
    _parkedCoins.push_back(&coin);
}

float GameJumpManager::SpawnInterval(float speed) const {
    const float span = maxSpeedOfPlane - minSpeedOfPlane;
    // Speeds 4 to 6 map to 0 to 1: speed 5 gives 0.5 and 1.3 - 0.35 * 0.5 = 1.125 seconds. With no
    // span the factor is 0, which gives the longest interval. Speeds outside the range are not
    // clamped.
    const float factor = span > 0 ? (speed - minSpeedOfPlane) / span : 0.f;
    return maxPlaneSpawningInterval + (minPlaneSpawningInterval - maxPlaneSpawningInterval) * factor;
}

void GameJumpManager::Update() {
    if (!gameOver && playerHasFallen) SetGameOver();
    if (!playerController) return;
    // isTouched can stay set for many frames; check lets only the first of them build a row, and
    // is cleared once the touch ends.
    if (playerController->isTouched && !check) {
        check = true;
        // An odd count builds left and an even one right, which continues the alternation. The
        // first retirements follow the same pattern: count 3 takes a left row, count 4 a right
        // one.
        const Direction built = playerController->count % 2 == 0 ? Direction::right : Direction::left;
        CreateSpawner(built);
        if (playerController->count >= 3) RetireOldest(built);
    }
    if (!playerController->isTouched) check = false;
}

void GameJumpManager::RetireOldest(Direction direction) {
    const bool left = direction == Direction::left;
    auto& list = left ? leftSpawnerList : rightSpawnerList;
    int& retired = left ? leftCount : rightCount;
    // The lists are never shortened here; the counter is the index of the oldest row not yet
    // retired.
    if (retired >= int(list.size())) return;
    if (SpawnerController* row = list[size_t(retired)].get()) row->Retire();
    // Advances even when the row is already gone, so an expired handle cannot block the ones after
    // it.
    ++retired;
}

void GameJumpManager::SetGameOver() {
    if (gameOver) return;
    // Set before the routine starts, so repeated calls do nothing and listeners to GameOver
    // already see the run as ended.
    gameOver = true;
    StartCoroutine(GameOverRoutine());
}

Routine GameJumpManager::GameOverRoutine() {
    if (SoundManager* s = SoundManager::Instance.get()) s->PlaySound(s->gameOver);
    NewGameEvent.Raise(GameEvent::GameOver);
    // Only a fall freezes platforms and spawning, for two seconds; a run ended in another way goes
    // on moving.
    if (playerHasFallen) {
        freezeAllMovement = true;
        co_await WaitForSeconds(2);
        freezeAllMovement = false;
    }
}

void GameJumpManager::Publish(Fields& f) const {
    f.Add("gameOver", gameOver);
    f.Add("freezeAllMovement", freezeAllMovement);
    f.Add("playerHasFallen", playerHasFallen);
    f.Add("leftRows", int(leftSpawnerList.size()));
    f.Add("rightRows", int(rightSpawnerList.size()));
    f.Add("leftCount", leftCount);
    f.Add("rightCount", rightCount);
    f.Add("freePlanes", int(freePlanes.size()));
    f.Add("freeSpawners", int(freeSpawners.size()));
    f.Add("maxFreePlanes", maxFreePlanes);
    f.Add("maxFreeSpawners", maxFreeSpawners);
}

}  // namespace GameJump
