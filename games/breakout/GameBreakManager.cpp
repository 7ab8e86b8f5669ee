/*
 * Runs one round as a state machine. Start() collects the blocks and balls, Update() goes from
 * NotStarted to Playing on a tap and from there to Failed or Completed, and SwitchTo() does what
 * entering a state needs: sound, text and, at both ends, ShowResult(). The screen is kept apart
 * from the state and set through SetScreen(), so the leave confirmation can lie over a waiting or
 * running round. Coins reach the controller through the static instance and go to the balance when
 * the result is shown.
 */
#include "games/breakout/GameBreakManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "games/breakout/Ball.h"
#include "games/breakout/Block.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace GameBreak {

Weak<GameBreakManager> GameBreakManager::instance;
bool GameBreakManager::is_touched = false;
int GameBreakManager::touch_count = 0;

namespace {
// Statics outlive a scene, so a runtime reset has to put them back; the comma expression registers
// the hook while this constant is initialised.
const bool registered = (Runtime::OnReset([] {
                             GameBreakManager::instance.reset();
                             GameBreakManager::is_touched = false;
                             GameBreakManager::touch_count = 0;
                         }),
                         true);

void SetText(ui::Label* label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::NotStarted: return "NotStarted";
        case GameState::Playing: return "Playing";
        case GameState::Completed: return "Completed";
        case GameState::Failed: return "Failed";
    }
    return "";
}

GameBreakManager::GameBreakManager() {
    (void)registered;
    // Buttons call an operation by its string, so a name changed here must also change where the
    // button is built.
    Bind("Restart", &GameBreakManager::Restart);
    Bind("ButtonIsExitGame", &GameBreakManager::ButtonIsExitGame);
    Bind("ButtonYes", &GameBreakManager::ButtonYes);
    Bind("ButtonNo", &GameBreakManager::ButtonNo);
    Bind("ExitLittleGame", &GameBreakManager::ExitLittleGame);
    Bind("BackTOSelectGameScene", &GameBreakManager::BackTOSelectGameScene);
    Bind("AddHappyValue", &GameBreakManager::AddHappyValue);
}

void GameBreakManager::Awake() {
    instance = this;
    _audio = GetComponent<AudioSource>();
}

void GameBreakManager::OnDestroy() {
    // Cleared only while it still points here, so a controller that has woken since keeps its
    // place.
    if (instance.get() == this) instance.reset();
}

void GameBreakManager::Start() {
    // The confirmation sets the scale to 0, and ButtonYes() followed by Restart() loads the scene
    // with it still there.
    Time::SetTimeScale(1);
    for (Block* b : GameObject::FindObjectsOfType<Block>()) allBlocks.emplace_back(b);
    for (Ball* b : GameObject::FindObjectsOfType<Ball>()) allBalls.emplace_back(b);
    _panels.Add(Screen::Play, _objmain);
    // The in-game panel is listed for Confirm too, so it stays visible together with the question.
    _panels.Add(Screen::Confirm, _objmain);
    _panels.Add(Screen::Confirm, _objissure);
    _panels.Add(Screen::Result, _objresult);
    SwitchTo(GameState::NotStarted);
    SetScreen(Screen::Play);
    InitData();
}

void GameBreakManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) ButtonIsExitGame();
    switch (currentState) {
        case GameState::NotStarted:
            // A press over the UI does not launch, so a tap on a button is not also taken as the
            // launching tap.
            if (Input::GetMouseButtonDown(0) && !PlayerPrefsKey::IsMouseOveUGUI()) {
                for (const auto& ball : allBalls)
                    if (Ball* b = ball.get()) b->Launch();
                // Needed after ButtonNo(), which returns to NotStarted with the scale at 0.
                Time::SetTimeScale(1);
                SwitchTo(GameState::Playing);
            }
            break;
        case GameState::Playing:
            // The ball test first: a run whose last ball and last block go together has failed,
            // and the block test is skipped once it has.
            if (!AnyBall()) SwitchTo(GameState::Failed);
            if (currentState == GameState::Playing && AllBlocksDestroyed()) SwitchTo(GameState::Completed);
            break;
        case GameState::Completed:
        case GameState::Failed:
            break;
    }
}

// Searches the scene instead of allBalls, which Start() fills, so a ball made by ExtraBall during
// play also keeps the run alive.
bool GameBreakManager::AnyBall() const { return GameObject::FindObjectOfType<Ball>() != nullptr; }

// A block counts as destroyed once its object is gone or its BlockIsDestroyed flag is set. An
// empty list gives true.
bool GameBreakManager::AllBlocksDestroyed() const {
    for (const auto& block : allBlocks)
        if (Block* b = block.get(); b && !b->BlockIsDestroyed) return false;
    return true;
}

// The entry actions run on each call, even when the state does not change. Entering an end state
// again credits only the coins earned since the last time.
void GameBreakManager::SwitchTo(GameState newState) {
    currentState = newState;
    switch (newState) {
        case GameState::NotStarted:
            DisplayText(GameNotStartedText);
            break;
        case GameState::Playing:
            if (_audio && StartSound) _audio->PlayOneShot(StartSound);
            DisplayText("");
            break;
        case GameState::Completed:
            if (_audio && StartSound) _audio->PlayOneShot(StartSound);
            DisplayText(GameCompletedText);
            ShowResult();
            break;
        case GameState::Failed:
            if (_audio && FailedSound) _audio->PlayOneShot(FailedSound);
            FailedCall();
            break;
    }
}

void GameBreakManager::FailedCall() {
    DisplayText(GameFailedText);
    ShowResult();
}

// The best score needs no update here, because RefreshScore() keeps win_best_score current. With 7
// coins the panel shows 7 and EarnCoin() passes on that total.
void GameBreakManager::ShowResult() {
    SetScreen(Screen::Result);
    SetText(win_you_coin, coin);
    SetText(win_you_score, score);
    EarnCoin();
}

// Only Confirm touches the time scale. Going back to Play does not restore it; the launching tap
// does.
void GameBreakManager::SetScreen(Screen screen) {
    _panels.Show(screen);
    switch (screen) {
        case Screen::Play: break;
        case Screen::Confirm: Time::SetTimeScale(0); break;  // the board stands still while asked
        case Screen::Result: break;
    }
}

void GameBreakManager::InitData() {
    coin = 0;
    score = 0;
    best_score = PlayerPrefs::GetInt(BestScoreKey, 0);
    // Must go with coin = 0: with 5 still marked as credited, a run of 3 coins would change the
    // balance by 3 - 5 = -2.
    _credit.Reset();
    RefreshScore();
    SetText(label_coin, coin);
}

// With a best of 100 and a score of 95, SetScore(10) gives 105, which becomes the new best and is
// stored before the labels are refreshed.
void GameBreakManager::SetScore(int num) {
    score += num;
    // Stored at once, ties too, so the best survives a run that is never finished.
    if (score >= best_score) {
        best_score = score;
        PlayerPrefs::SetInt(BestScoreKey, best_score);
    }
    RefreshScore();
}

void GameBreakManager::RefreshScore() {
    SetText(label_score, score);
    SetText(label_best_score, best_score);
    SetText(win_best_score, best_score);
}

void GameBreakManager::SetCoin(int num) {
    coin += num;
    SetText(label_coin, coin);
}

void GameBreakManager::EarnCoin() { _credit.Credit(coin); }

void GameBreakManager::DisplayText(const std::string& text) {
    if (FeedbackText) FeedbackText->text = text;
}

void GameBreakManager::Restart() {
    Click();
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

// The result screen is tested first, because there the same button leaves at once. Elsewhere only
// a waiting or running round can ask for confirmation.
void GameBreakManager::ButtonIsExitGame() {
    if (_panels.current() == Screen::Result) {
        ExitLittleGame();
        return;
    }
    if (currentState != GameState::NotStarted && currentState != GameState::Playing) return;
    // Pressing the back key again while the question is up makes no second click.
    if (_panels.current() != Screen::Confirm) Click();
    SetScreen(Screen::Confirm);
}

// Agreeing ends the round as Completed instead of leaving directly, so the result panel appears
// and the coins are credited. ButtonIsExitGame() then leads out.
void GameBreakManager::ButtonYes() {
    Click();
    SetScreen(Screen::Play);
    SwitchTo(GameState::Completed);
}

void GameBreakManager::ButtonNo() {
    Click();
    SetScreen(Screen::Play);
    // The time scale stays 0: the board waits for the next launching tap.
    SwitchTo(GameState::NotStarted);
}

void GameBreakManager::ExitLittleGame() {
    // Tested before ToSelector(), which sets the leaving flag; the other way round the first press
    // would be silent.
    if (!_leave.leaving()) Click();
    _leave.ToSelector();
}

void GameBreakManager::BackTOSelectGameScene() { ExitLittleGame(); }

void GameBreakManager::Click() {
    if (_audio && ClickSound) _audio->PlayOneShot(ClickSound);
}

void GameBreakManager::Publish(Fields& f) const {
    f.Add("currentState", GameStateName(currentState));
    f.Add("score", score);
    f.Add("coin", coin);
    f.Add("best_score", best_score);
    f.Add("is_touched", is_touched);
    f.Add("touch_count", touch_count);
    // Stays 0 until EarnCoin() runs, while coin already counts up during play.
    f.Add("coinCredited", _credit.credited());
}

}  // namespace GameBreak
