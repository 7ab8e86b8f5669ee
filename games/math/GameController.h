#pragma once
// The math quiz: one sum and four answer buttons against a ten-second bar.
// A right answer refills part of the bar, scores 10 points a level and earns a
// coin; a wrong one drains the bar; the level rises with the score and brings
// larger numbers and the other three operations. The run's coins are added to
// the app's coins when the run ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/CoinCredit.h"
#include "games/common/LeaveOnce.h"
#include "games/common/ScreenPanels.h"

namespace GameMath {

class GameController : public engine::Component {
    ENGINE_TYPE(GameController)
public:
    // content: screens
    engine::GameObject* menuWindow = nullptr;       // menu panel
    engine::GameObject* gameWindow = nullptr;       // game panel
    engine::GameObject* failWindow = nullptr;       // result panel
    engine::GameObject* isexitWindow = nullptr;     // leave confirmation
    engine::ui::Slider* slider = nullptr;           // time left, 1 is full
    engine::ui::Label* scoreValue = nullptr;
    engine::ui::Label* coinValue = nullptr;
    engine::ui::Label* bestScoreValue = nullptr;
    engine::ui::Label* ResultScoreValue = nullptr;
    engine::ui::Label* ResultCoinValue = nullptr;
    engine::ui::Label* ResultHigthScoreValue = nullptr;
    std::vector<engine::Color> randomColors;        // the first four colour the answer buttons
    engine::ui::Label* expression = nullptr;        // the sum asked
    std::vector<engine::ui::Label*> answers;        // four labels; each one's parent is its button

    // state
    int currentLevel = 1;
    int score = 0;
    int coin = 0;
    std::vector<float> tempAnswers;   // the right answer first, then the three wrong ones
    int trueID = 0;                   // the button holding the right answer
    int bestScore = 0;                // stored "bestScore"
    bool isPlaying = false;           // the bar runs
    bool inMenu = true;
    float timer = 1;                  // seconds since the last tick
    float lastTime = 0;               // game time of the last answer

    GameController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // A new run from level 1.
    void StartPlay();
    // A new question at the current level.
    void Generate();
    // The four buttons in a random order take the first four colours.
    void ChangeColors();
    // Judges the answer on button `asnwerID` (0 to 3); a second tap within 0.2 s counts as wrong.
    void CheckAnswer(int asnwerID);
    void gotRight();
    void gotWrong();
    void levelUp();
    // The run ends: the result panel shows and the run's coins are added.
    void GameOver();
    void EarnCoin();
    void gotoMenu();
    // The back key and the leave button: leaves from the menu or the result panel,
    // otherwise holds the bar behind the leave confirmation.
    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    // Leaves to the mini-game selector through an interstitial.
    void ExitLittleGame();
    void BackTOSelectGameScene() { ExitLittleGame(); }
    void AddHappyValue();
    // Reloads the scene (back to the menu).
    void Restart();
    void goToUrl(const std::string& url);
    // The quiz's screens: the menu, a run, the leave confirmation over a run, the result.
    enum class Screen { Menu, Play, Confirm, Result };
    void SetScreen(Screen screen);

    // The font size for an answer text of that length.
    static int GetFontSize(const std::string& answer);

    static constexpr const char* BestScoreKey = "bestScore";
    static constexpr float BarSeconds = 10;       // a full bar lasts this long
    static constexpr float AnswerSpacing = 0.2f;  // a second answer sooner than this is wrong
    static constexpr float WrongPenalty = 0.075f;

    // The score at which level `level` goes up a level.
    static int LevelUpScore(int level);

private:
    void ShowAnswers(float right);
    void RegisterPanels();
    engine::AudioSource* _audio = nullptr;  // plays the tick
    CoinCredit _credit;                     // coins of this run already added to the balance
    ScreenPanels<Screen> _panels;
    LeaveOnce _leave;
};

}  // namespace GameMath
