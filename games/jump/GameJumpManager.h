#pragma once
// The jump game's run: builds the first rows of platforms on both sides, builds
// a row ahead and retires the oldest behind at every hop, ends the run when the
// character falls, and keeps the parked rows and platforms for reuse in two
// static pools (weak handles, so nothing parked is touched once it is gone).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "games/jump/Template.h"

namespace GameJump {

class PlayerController;
class UIManager;
class SpawnerController;
class PlaneController;
class GoldController;

enum class GameEvent { Start = 0, Paused = 1, GameOver = 2 };

// Which way a row's platforms travel.
enum class Direction { left, right };

class GameJumpManager : public engine::Component {
    ENGINE_TYPE(GameJumpManager)
public:
    // content
    PlayerController* playerController = nullptr;  // the character
    UIManager* uiManager = nullptr;                // the panels
    Template spawnerPrefab;                        // a row
    Template gold;                                 // a coin
    engine::GameObject* firstPlane = nullptr;      // the starting platform
    std::vector<Template> planes;                  // the platform kinds
    float jumpDistance = 3;                        // one hop along z
    float minSpeedOfPlane = 4;                     // slowest row's platform speed
    float maxSpeedOfPlane = 6;                     // fastest row's
    float maxPlaneSpawningInterval = 1.3f;         // seconds between platforms of the slowest row
    float minPlaneSpawningInterval = 0.95f;        // of the fastest row
    float goldFrequency = 0;                       // chance that a platform carries a coin
    int initialRows = 3;                           // rows of each direction at the start
    float leftSpawnerX = 20;                       // x of the rows travelling left
    float rightSpawnerX = -30;                     // x of the rows travelling right
    int disappearZ = -20;                          // rows and platforms behind it are retired
    bool reuseObjects = false;                     // recycle rows and platforms

    // state
    bool gameOver = false;
    bool freezeAllMovement = false;                // platforms and spawning stand still
    bool playerHasFallen = false;
    std::vector<engine::Weak<SpawnerController>> leftSpawnerList, rightSpawnerList;  // in creation order
    engine::Vector3 randomLeftPosition, randomRightPosition;                          // where the next rows go
    int leftCount = 0, rightCount = 0;             // rows of each direction already retired
    bool check = false;                            // the current hop has been handled

    // Raised with Start when the start panel shows, with GameOver when the run ends.
    static engine::Event<GameEvent> NewGameEvent;
    // Parked platforms and rows, and how many each pool may hold (0 without reuse).
    static std::vector<engine::Weak<PlaneController>> freePlanes;
    static std::vector<engine::Weak<SpawnerController>> freeSpawners;
    static int maxFreePlanes, maxFreeSpawners;

    GameJumpManager();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // Ends the run.
    void SetGameOver();
    // Builds a row (or recycles a parked one) at the next place of that direction.
    void CreateSpawner(Direction direction);
    // Seconds between a row's platforms at `speed`: faster rows spawn more often.
    float SpawnInterval(float speed) const;
    // Drops expired handles from both pools.
    static void CompactPools();
    // A coin at the scene's root: one parked in an earlier frame when there is one, else a new one
    // from `gold` (nullptr without it).
    engine::GameObject* TakeCoin();
    // Takes a coin out of play: with `reuseObjects` and room in the pool it is switched off and
    // parked at the scene's root, otherwise destroyed.
    void RemoveCoin(GoldController& coin);

private:
    // Parked coins; one parked this frame waits for the frame's end, where its view
    // calls see it switched off, so that it comes back as unseen as a new one.
    std::vector<engine::Weak<GoldController>> _parkedCoins;
    engine::Routine StartGame(int rows);
    engine::Routine GameOverRoutine();
    void RetireOldest(Direction direction);
};

}  // namespace GameJump
