#pragma once
// The zigzag runner: builds a road of square tiles ahead of the car that turns
// alternately forward (+z) and right (+x), turns the car at each tap, scores
// what the car touches (a coin per scoring touch), raises the game speed in
// steps, keeps the best score, and ends the run with a result panel when the
// car leaves the road. The run's coins go to the app's coins when the child
// leaves or plays again.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/CoinCredit.h"
#include "games/common/ScreenPanels.h"
#include "games/zigzag/ZIRTypes.h"

class ZIRGameController : public engine::Component {
    ENGINE_TYPE(ZIRGameController)
public:
    // content: the world
    engine::GameObject* cameraObject = nullptr;        // absent: the object tagged "MainCamera"
    std::vector<engine::GameObject*> playerObjects;    // the cars; one is shown
    int currentPlayer = 0;                             // the car used
    std::string turnButton = "Submit";                 // not read
    engine::GameObject* groundObject = nullptr;        // a large plane that follows the camera
    std::vector<std::string> groundDetails;            // decoration templates beside the road
    float detailsOffset = 4;                           // extra sideways spread of decoration
    engine::Weak<engine::GameObject> nextRoadSection;  // the last tile placed (the scene's first tile at the start)
    std::vector<float> turnDirections{0, 90};          // headings the taps cycle through
    int defaultRoadSize = 2;                           // edge of a tile
    std::string roadStraight, roadTurn;                // tile templates
    engine::Vector2 roadSectionLength{0, 5};           // range of tiles in a straight run
    int precreateRoads = 20;                           // sections built at the start
    std::vector<Zigzag::Types::ItemDrop> itemDrops;
    float itemDropOffset = 0.5f;                       // largest sideways offset of an item
    int scoreToWin = 0;                                // not read
    int levelUpEveryScore = 500;                       // score per speed step
    float levelUpSpeedIncrease = 0.1f;
    std::vector<std::string> levelUpMessages;          // one shows at each step
    engine::GameObject* messageObject = nullptr;       // follows the car; its "Base/Text" shows the message
    std::string mainMenuLevelName = "MainMenu";
    std::shared_ptr<engine::AudioClip> soundLevelUp, soundGameOver, soundVictory;  // soundVictory is not played
    std::string soundSourceTag = "GameController";
    std::string confirmButton = "Submit", pauseButton = "Cancel";  // read, with no effect
    // content: panels
    engine::GameObject* gameCanvas = nullptr;        // the score bar of a run
    engine::GameObject* canvesgame = nullptr;        // the tap area and the pause button
    engine::GameObject* pauseCanvas = nullptr;       // the start and pause panel
    engine::GameObject* gameresultCanvas = nullptr;  // the result
    engine::GameObject* gameisexitCanvas = nullptr;  // the leave confirmation
    engine::GameObject* adsCanvase = nullptr;        // the ad offer
    engine::ui::Label *label_score = nullptr, *label_bestscore = nullptr, *label_coin = nullptr;
    engine::ui::Label *youscore = nullptr, *youbestcoin = nullptr, *youcoin = nullptr;

    // state
    engine::Vector3 playerPos, playerPrevPos;  // the camera's position this frame and the last
    float turnDirection = 0;                   // heading last sent to the car
    int turnDirectionIndex = 0;
    float roadDirection = 0;                   // heading of the road being built: 0 or 90
    bool previousWasATurn = false;
    std::vector<std::string> itemDropList;     // each drop, as often as its weight
    int score = 0, highScore = 0, coin = 0;
    float gameSpeed = 1;                       // time scale while the run goes
    int increaseCount = 0;                     // score towards the next speed step
    bool isGameOver = false, isPaused = false, gameStart = false;

    ZIRGameController();
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Publish(engine::Fields& f) const override;

    // Builds `count` sections of road: straight runs and turns in turn.
    void createSection(int count);

    void Pause();
    void Unpause();
    // The tap: the car turns to the next heading.
    void TurnPlayer();
    void ChangeScore(int changeValue);
    void LevelUp();
    void LevelUpEffect();
    // The run ends after `delay` seconds of game time.
    void GameOver(float delay);
    // The back key and the leave button: from the result panel the child leaves, else is asked.
    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    // Adds the run's coins and loads "Games" at once.
    void ExitLittleGame();
    void BackTOSelectGameScene() { ExitLittleGame(); }
    void EarnCoin();
    void GameMainRestart();
    // Reloads the scene; the run's coins are not added.
    void Restart();
    void MainMenu();
    // Shows car `playerNumber` alone; an index with no car is ignored.
    void SetPlayer(int playerNumber);
    void ShowRewardedAd();
    void VedioAdsClose();
    // Continue after a crash, from the pause panel.
    void RewardResumeGame();
    void ResultCall();
    void ResultAdsCall();

    // The run's screens: the start or pause panel, the leave question over it,
    // a run, a run ended and not yet judged, the result.
    enum class Screen { Paused, Confirm, Play, Ending, Result };
    void SetScreen(Screen screen);
    Screen screen() const { return _panels.current(); }

    // The best score's key in the preference store.
    static std::string HighScoreKey();

private:
    engine::Routine RunEnd(float delay);
    engine::GameObject* CurrentCar() const;
    float NextHeading();
    void StraightRun();
    void Turn();
    engine::GameObject* PlaceTile(const std::string& path, engine::Vector3 position, engine::Quaternion rotation);
    void RefreshLabels();

    ScreenPanels<Screen> _panels;
    CoinCredit _credit;      // the run's coins already in the balance
    int _runEnd = 0;         // the pending run end's routine
};
