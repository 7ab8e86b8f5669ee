#pragma once
// The jump game's panels: the start panel (its Play button lets the character
// appear), the in-game bar with the score, best and coins, and the result panel
// a second after the run ends. Leaving adds the run's coins to the app's once:
// the back button and the back key through an interstitial, the result's
// "Games" button at once; a restart adds them and plays again.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/CoinCredit.h"
#include "games/common/LeaveOnce.h"
#include "games/common/ScreenPanels.h"

namespace GameJump {

class GameJumpManager;

class UIManager : public engine::Component {
    ENGINE_TYPE(UIManager)
public:
    // content
    GameJumpManager* manager = nullptr;
    engine::ui::Label* score = nullptr;        // in-game score
    engine::ui::Label* bestScore = nullptr;    // in-game best
    engine::ui::Label* gold = nullptr;         // in-game coins
    engine::ui::Label* youscore = nullptr;     // the result's score
    engine::ui::Label* youcoin = nullptr;      // the result's coins
    engine::GameObject* panelpause = nullptr;  // the start panel
    engine::GameObject* panelmain = nullptr;   // in-game
    engine::GameObject* panelgameover = nullptr;

    // state
    static bool firstLoad;                     // the start button has not been pressed in this scene
    bool hasCheckedGameOver = false;

    // Which panels show.
    enum class Screen { Loading, Start, Playing, Over };
    void SetScreen(Screen screen);

    UIManager();
    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void HandlePlayButton();
    void ShowButtons();
    void ShowLoading();
    void FinishLoading();
    void ShowGameOver();
    void GameMainClose();
    void GameMainRestart();
    void EarnCoin();
    void BackTOSelectGameScene();
    void ExitLittleGame();

private:
    void Reload();
    void Click();
    ScreenPanels<Screen> _panels;
    CoinCredit _credit;        // the run's coins already in the app's balance
    LeaveOnce _leave;
    int _shownScore = -1, _shownBest = -1, _shownCoins = -1;  // what the labels show
};

}  // namespace GameJump
