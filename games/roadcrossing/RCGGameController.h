#pragma once
// The road crossing's game: lanes laid ahead of the camera as the character
// advances, the moves (buttons, swipes), the camera and the death line that
// follow it, score and level-ups, lives with a rewarded ad, powerups, the end
// of a run (game over or victory) with its coins and best score, and the
// start/pause panel the game waits behind.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/CoinCredit.h"
#include "games/common/ScreenPanels.h"
#include "games/roadcrossing/RCGSounds.h"
#include "games/roadcrossing/RCGTypes.h"

enum class ShowResult;

namespace RoadCrossing {

class RCGGameController : public engine::Component {
    ENGINE_TYPE(RCGGameController)
public:
    // content: the character
    std::vector<engine::GameObject*> playerObjects;  // one is shown
    int currentPlayer = 0;                    // index of the shown one; the stored "CurrentPlayer" at start
    int lives = 1;
    engine::ui::Label* livesText = nullptr;
    float respawnTime = 1.2f;                 // seconds from the respawn object's showing to the character's return
    engine::GameObject* respawnObject = nullptr;  // stands in while the character comes back
    // content: camera and controls
    engine::GameObject* cameraObject = nullptr;   // the camera rig; absent: the object tagged "MainCamera"
    engine::GameObject* moveButtonsObject = nullptr;
    bool swipeControls = false;               // swipes move the character (the move buttons hide)
    float swipeDistance = 10;                 // pixels a swipe exceeds on both axes
    float swipeTimeout = 1;                   // seconds within which a swipe ends
    // content: powerups
    std::vector<Types::Powerup> powerups;
    bool stopPowerupsOnDeath = false;
    // content: lanes and items
    std::vector<Types::Lane> lanes;
    std::string victoryLane;                  // template of the last lane
    int lanesToVictory = 0;                   // ordinary lanes before it
    std::vector<Types::ObjectDrop> objectDrops;
    bool dropInSequence = true;               // items in list order instead of drawn
    int objectDropOffset = 4;                 // bound of an item's z offset
    int precreateLanes = 20;                  // lanes made at start, and how far ahead lanes must exist
    float nextLanePosition = 1;               // x of the next lane
    // content: score and pace
    engine::ui::Label* scoreText = nullptr;
    int scoreMultiplier = 1;
    std::string coinsPlayerPrefs = "Coins";   // not read: the coins are the app's balance
    float gameSpeed = 1;                      // the time scale while the game runs
    int levelUpEveryCoins = 5;                // score change per level-up
    engine::GameObject* deathLineObject = nullptr;
    float deathLineSpeed = 1;                 // advance of the line's target, units per second
    float deathLineSpeedIncrease = 1;         // added at a level-up
    float deathLineSpeedMax = 1.5f;           // bound of the speed
    // content: panels and sounds
    engine::GameObject* gameCanvas = nullptr;
    engine::GameObject* pauseCanvas = nullptr;     // also the start panel
    engine::GameObject* gameOverCanvas = nullptr;
    engine::GameObject* victoryCanvas = nullptr;
    std::string mainMenuLevelName = "MainMenu";
    Clip soundLevelUp, soundGameOver, soundVictory;
    std::string soundSourceTag = "GameController";
    std::string confirmButton = "Submit";
    std::string pauseButton = "Cancel";

    // state
    std::vector<Types::Lane> lanesList;        // lanes, each as often as its weight
    std::vector<std::string> objectDropList;   // items, each as often as its weight
    int lanesCreated = 0;
    int currentDrop = -1;                      // the last item taken in order
    engine::Vector3 swipeStart, swipeEnd;
    float swipeTimeoutCount = 0;
    int score = 0;
    int highScore = 0;
    int increaseCount = 0;                     // score change towards the next level-up
    float deathLineTargetPosX = 0;
    bool isGameOver = false;
    bool isPaused = false;

    RCGGameController();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // The operations buttons and scene objects call.
    void Pause();
    void Unpause();
    void MovePlayer(const std::string& moveDirection);
    void ChangeScore(float changeValue);
    void SetScoreMultiplier(float setValue);
    void LevelUp();
    void ChangeLives(float changeValue);
    void SpawnPlayer();
    void GameOver(float delay);
    void GameOverSet();
    void Victory(float delay);
    void Restart();
    void MainMenu();
    void SetPlayer(int playerNumber);
    void SetGameSpeed(float setValue);
    void SetPlayerSpeed(float setValue);
    void ResetDeathLine();
    void ActivatePowerup(int powerupIndex);
    void HandleShowResult(ShowResult result);
    // Places the next lane (and maybe an item on it).
    void CreateLane();

    // The best score's key: the scene's name + "_HighScore".
    static std::string HighScoreKey();

    // Waiting behind the pause (start) panel, playing, the end of a run.
    enum class Screen { Paused, Playing, GameOver, Victory };
    void SetScreen(Screen screen);

private:
    engine::Routine SpawnRoutine();
    engine::Routine GameOverRoutine(float delay);
    engine::Routine VictoryRoutine(float delay);
    engine::Routine PowerupRoutine(int powerupIndex);
    void EndRun(engine::GameObject* panel, int paid, bool showCoin);
    void StopPowerups();
    bool MayCreateLane() const;
    void ReadSwipes();
    void FollowWithCamera();
    void MoveDeathLine();
    // The shown character, or nullptr.
    engine::GameObject* ShownPlayer() const;
    // The shown character, else the shown respawn object, else nullptr.
    engine::GameObject* MovingObject() const;
    void Play(const Clip& clip) const;

    ScreenPanels<Screen> _panels;
    CoinCredit _credit;                        // coins of this run already in the balance
};

}  // namespace RoadCrossing
