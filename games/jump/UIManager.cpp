/*
 * Switches the jump game's panels, refreshes its counters and handles its buttons. Update polls
 * the manager for the end of the run and the score and coin managers for their values, so those
 * classes need no link to the labels. The button handlers click first, then change the panel, end
 * the run or credit the coins and load another scene. A missing score or coin manager counts as 0.
 */
#include "games/jump/UIManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "games/jump/CoinManager.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/ScoreManager.h"
#include "games/jump/SoundManager.h"
#include "shell/SceneNames.h"

using namespace engine;

namespace GameJump {

namespace {
constexpr float kGameOverDelay = 1;   // the result panel follows the end by this much
constexpr float kReloadDelay = 0.2f;
const bool registered = (Runtime::OnReset([] { UIManager::firstLoad = true; }), true);

// Rewrites the text only when the value changes. The cached values start at -1, so a first value
// of 0 is still written.
void Show(ui::Label* label, int value, int& shown) {
    if (!label || value == shown) return;
    shown = value;
    label->text = std::to_string(value);
}
}  // namespace

bool UIManager::firstLoad = true;

UIManager::UIManager() {
    (void)registered;
    // Invoke below uses the names "ShowGameOver" and "Reload", so a name changed here must change
    // there too.
    Bind("HandlePlayButton", &UIManager::HandlePlayButton);
    Bind("ShowGameOver", &UIManager::ShowGameOver);
    Bind("GameMainClose", &UIManager::GameMainClose);
    Bind("GameMainRestart", &UIManager::GameMainRestart);
    Bind("BackTOSelectGameScene", &UIManager::BackTOSelectGameScene);
    Bind("ExitLittleGame", &UIManager::ExitLittleGame);
    Bind("Reload", &UIManager::Reload);
}

void UIManager::Awake() {
    // Loading gets no panel of its own here.
    _panels.Add(Screen::Start, panelpause);
    _panels.Add(Screen::Playing, panelmain);
    _panels.Add(Screen::Over, panelgameover);
}

// The flag is static and outlives a reload, so each new scene has to raise it again after a Play
// press lowered it.
void UIManager::Start() { firstLoad = true; }

void UIManager::SetScreen(Screen screen) {
    _panels.Show(screen);
    switch (screen) {
        case Screen::Loading:
        case Screen::Start:
            break;
        case Screen::Playing:
            firstLoad = false;
            break;
        case Screen::Over: {
            const ScoreManager* s = ScoreManager::Instance.get();
            const CoinManager* c = CoinManager::Instance.get();
            if (youscore) youscore->text = std::to_string(s ? s->Score : 0);
            if (youcoin) youcoin->text = std::to_string(c ? c->Coins : 0);
            break;
        }
    }
}

void UIManager::HandlePlayButton() {
    Click();
    SetScreen(Screen::Playing);
}
void UIManager::ShowButtons() { SetScreen(Screen::Start); }
void UIManager::ShowLoading() { SetScreen(Screen::Loading); }
void UIManager::FinishLoading() { SetScreen(Screen::Start); }
void UIManager::ShowGameOver() { SetScreen(Screen::Over); }

void UIManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) BackTOSelectGameScene();
    if (manager && manager->gameOver && !hasCheckedGameOver) {
        // Set before the delayed call, because gameOver may stay true for many frames and the
        // panel should be queued once.
        hasCheckedGameOver = true;
        Invoke("ShowGameOver", kGameOverDelay);
    }
    const ScoreManager* s = ScoreManager::Instance.get();
    const CoinManager* c = CoinManager::Instance.get();
    Show(score, s ? s->Score : 0, _shownScore);
    Show(bestScore, s ? s->HighScore : 0, _shownBest);
    Show(gold, c ? c->Coins : 0, _shownCoins);
}

void UIManager::GameMainClose() {
    Click();
    // The result panel is not opened here; Update does that when it sees gameOver.
    if (manager) manager->SetGameOver();
}

void UIManager::GameMainRestart() {
    Click();
    EarnCoin();
    // A second press within the 0.2 seconds queues no second reload.
    if (!IsInvoking("Reload")) Invoke("Reload", kReloadDelay);
}

void UIManager::Reload() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

void UIManager::EarnCoin() {
    const CoinManager* c = CoinManager::Instance.get();
    // Passes the run's total, not an increase, so _credit has to keep track of what was already
    // added.
    _credit.Credit(c ? c->Coins : 0);
}

void UIManager::BackTOSelectGameScene() {
    // Escape and the back button both land here; once leaving has begun, further presses neither
    // click nor credit.
    if (_leave.leaving()) return;
    Click();
    EarnCoin();
    _leave.ToSelector();
}

void UIManager::ExitLittleGame() {
    Click();
    EarnCoin();
    SceneManager::LoadScene(SceneNames::Games);
}

void UIManager::Click() {
    if (SoundManager* s = SoundManager::Instance.get()) s->PlaySound(s->button);
}

void UIManager::Publish(Fields& f) const {
    f.Add("firstLoad", firstLoad);
    f.Add("hasCheckedGameOver", hasCheckedGameOver);
    f.Add("coinsCredited", _credit.credited());
}

}  // namespace GameJump
