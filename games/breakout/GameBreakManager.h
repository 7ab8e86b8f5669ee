#pragma once
// The brick breaker's controller: waits for the launching tap, plays until the
// last ball is gone (failed) or every block is (completed), keeps the score with
// its best, counts the coins and credits them once at the end; the leave
// confirmation pauses the board, the result panel leads back to "Games".
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/breakout/GameState.h"
#include "games/common/CoinCredit.h"
#include "games/common/LeaveOnce.h"
#include "games/common/ScreenPanels.h"

namespace GameBreak {

class Ball;
class Block;

class GameBreakManager : public engine::Component {
    ENGINE_TYPE(GameBreakManager)
public:
    // The controller of the scene, set when it wakes.
    static engine::Weak<GameBreakManager> instance;
    // The hit chain since the ball last touched a chain-resetting object; kept across scene loads.
    static bool is_touched;
    static int touch_count;

    // content: texts and sounds
    engine::ui::Label* FeedbackText = nullptr;
    std::string GameNotStartedText, GameCompletedText, GameFailedText;
    std::shared_ptr<engine::AudioClip> StartSound, FailedSound;
    std::shared_ptr<engine::AudioClip> ClickSound;  // the buttons' click
    // content: panels and labels
    engine::GameObject* _objresult = nullptr;       // result panel
    engine::GameObject* _objmain = nullptr;         // in-game panel
    engine::GameObject* _objissure = nullptr;       // leave confirmation
    engine::ui::Label* label_score = nullptr;
    engine::ui::Label* label_best_score = nullptr;
    engine::ui::Label* label_coin = nullptr;
    engine::ui::Label* win_you_score = nullptr;
    engine::ui::Label* win_you_coin = nullptr;
    engine::ui::Label* win_best_score = nullptr;

    // state
    GameState currentState = GameState::NotStarted;
    std::vector<engine::Weak<Block>> allBlocks;     // present when the scene started
    std::vector<engine::Weak<Ball>> allBalls;
    int coin = 0;
    int score = 0;
    int best_score = 0;                             // stored "GameBreakBestScore"

    GameBreakManager();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

    void SwitchTo(GameState newState);
    void InitData();
    void SetScore(int num);
    void SetCoin(int num);
    void EarnCoin();
    void FailedCall();
    void DisplayText(const std::string& text);
    // Plays the same board again.
    void Restart();
    // The leave button and the back key: from the result, back to "Games"; while playing, the confirmation.
    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    void ExitLittleGame();
    void BackTOSelectGameScene();
    void AddHappyValue() {}

    static constexpr const char* BestScoreKey = "GameBreakBestScore";

private:
    enum class Screen { Play, Confirm, Result };
    void SetScreen(Screen screen);
    void ShowResult();
    void RefreshScore();
    void Click();
    bool AnyBall() const;
    bool AllBlocksDestroyed() const;

    engine::AudioSource* _audio = nullptr;  // the controller's own sound player
    ScreenPanels<Screen> _panels;
    CoinCredit _credit;                     // coins of this run already in the balance
    LeaveOnce _leave;
};

}  // namespace GameBreak
