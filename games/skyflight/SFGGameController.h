#pragma once
// The sky flight's run: the ground that leapfrogs under the bird, the limits
// it flies in, the steering from the finger (the pointer on a desktop) or the
// arrow keys, the first play's four-step tutorial, the ring placed ahead after
// each pass or miss, five lives, the continue offer bought with a rewarded ad,
// the result with five coins per ring, and the way home through an ad.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/CoinCredit.h"
#include "games/common/ScreenPanels.h"

namespace SkyFlightGame {

class SFGPlayerControls;
class SFGRing;

class SFGGameController : public engine::Component {
    ENGINE_TYPE(SFGGameController)
public:
    // content: the world
    engine::Weak<SFGPlayerControls> playerObject;       // the bird (gone 2 s after its death)
    SFGRing* ringObject = nullptr;                      // the ring
    float ringForwardOffset = 40;                       // next ring ahead; also the bird's sideways limit
    float ringSideOffset = 20;                          // largest sideways offset of a ring
    float ringHeight = 8;                               // height of every ring
    std::vector<engine::Transform*> groundSections;     // ground tiles laid along +z
    float sectionSize = 100;                            // length of one tile
    bool usingMouse = false;                            // not read
    float startDelay = 1;                               // seconds before the controller acts
    std::string mainMenuLevelName = "SFGMenu";          // scene of MainMenu()
    std::string confirmButton = "Submit";               // not read
    std::string pauseButton = "Cancel";                 // not read
    engine::Vector3 StartPoint;                         // not read
    // content: the screens
    engine::GameObject* gameCanvas = nullptr;           // in-game panel
    engine::GameObject* pauseCanvas = nullptr;          // pause panel
    engine::GameObject* gameOverCanvas = nullptr;       // result panel
    engine::GameObject* collisionCanvas = nullptr;      // shown for 1.5 s after an obstacle hit
    engine::GameObject* getLifePanel = nullptr;         // the continue offer
    engine::GameObject* getLifeBox = nullptr;           // its buttons
    engine::GameObject* SFGRingObj = nullptr;           // the ring's object, shown when rings begin
    engine::Transform* GuideArrow = nullptr;            // the tutorial's arrow
    engine::ui::Label* GuideLabel = nullptr;            // the tutorial's text
    std::vector<std::string> GuideString;               // the four tutorial texts
    engine::ui::Label* ScoreLabel = nullptr;            // result score
    engine::ui::Label* HighScoerLabel = nullptr;        // result best score
    engine::ui::Label* CoinLabel = nullptr;             // result coins
    engine::ui::Label* SecondsLabel = nullptr;          // the continue countdown
    std::vector<engine::GameObject*> Lives;             // one icon per life
    engine::AudioSource* SoundSet = nullptr;            // button click player
    std::shared_ptr<engine::AudioClip> ClickClip;       // button click

    // state
    int sectionIndex = 0;                               // the tile the bird is over
    float score = 1;                                    // number of the current ring
    float highScore = 0;                                // best score, loaded at the start
    bool isGameOver = false;
    bool isPaused = false;                              // stops the bird and the ring
    int CurrentLives = 5;                               // lives left
    int GuideIndex = 0;                                 // tutorial step 0 to 4
    bool IsGuide = false;                               // the tutorial is running
    bool IsMiss = false;                                // reason given to NoLife
    int DelaySeconds = 0;                               // the continue countdown

    SFGGameController();
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Publish(engine::Fields& f) const override;

    // Buttons.
    void Pause();
    void Unpause();
    void Restart();
    void MainMenu();
    // The back button and the back key: home through an ad, drawn video or interstitial first.
    void Exit();
    void BackToHome();
    void AdsHomeCall();
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

    // Rings and the tutorial.
    void CreateRing(bool IsGuide);
    void SetGuide();
    void DelayEndGuide();
    // A ring missed or an obstacle hit with lives left.
    void ResetLives();
    void ShowCollision();
    void HideCollision();
    // The bird flew into a trigger.
    void HitObstacle();

    // The continue offer.
    void NoLife(bool isMiss);
    void Cancel();
    void GetLife();
    void DelayContinue();

    // Ends the run `delay` seconds of game time from now.
    void GameOver(float delay);

    // The run's screens: flying, paused, the continue offer, the result.
    enum class Screen { Play, Paused, Offer, Result };
    void SetScreen(Screen screen);

    static constexpr const char* GuideKey = "HaveGuide";
    static constexpr const char* HomeScene = "GameScene";

private:
    void GiveControl();
    void AdvanceGround();
    void HoldInLimits();
    void Steer();
    void FollowTutorial(engine::Vector2 press);
    void ShowLives();
    std::string HighScoreKey() const;
    engine::Routine EndRun(float delay);

    ScreenPanels<Screen> _panels;
    CoinCredit _credit;                                 // the run's coins already in the balance
    bool _leaving = false;                              // Exit() has begun
};

}  // namespace SkyFlightGame
