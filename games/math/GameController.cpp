/*
 * Runs the math quiz as a small state machine: SetScreen switches the windows and decides whether
 * the bar runs. Update drains the bar and ends the run at zero. CheckAnswer leads to gotRight,
 * which scores and asks the next question, or to gotWrong, which keeps the same one. Coins are
 * counted during the run and credited on entering the result screen. The right answer sits first
 * in tempAnswers, and trueID names the button that shows it.
 */
#include "games/math/GameController.h"

#include <cmath>
#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "games/math/SoundController.h"
#include "shell/LittleGameData.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace GameMath {

namespace {
// A whole number from x to y, both included.
int From(int x, int y) { return Random::Range(x, y + 1); }

// A whole value in its shortest decimal form ("12", "-1").
std::string Text(float value) { return std::to_string(std::lround(value)); }

void SetText(ui::Label* l, const std::string& text) {
    if (l) l->text = text;
}
void SetText(ui::Label* l, int value) { SetText(l, std::to_string(value)); }

bool Contains(const std::vector<float>& list, float v) {
    for (float x : list)
        if (x == v) return true;
    return false;
}

SoundController* Sounds() { return SoundController::sound.get(); }
}  // namespace

// The names are those MathScene gives to its buttons, so both places have to change together.
GameController::GameController() {
    Bind("StartPlay", &GameController::StartPlay);
    Bind("CheckAnswer", [this](const std::string& arg) { CheckAnswer(std::atoi(arg.c_str())); });
    Bind("gotoMenu", &GameController::gotoMenu);
    Bind("ButtonIsExitGame", &GameController::ButtonIsExitGame);
    Bind("ButtonYes", &GameController::ButtonYes);
    Bind("ButtonNo", &GameController::ButtonNo);
    Bind("ExitLittleGame", &GameController::ExitLittleGame);
    Bind("BackTOSelectGameScene", &GameController::BackTOSelectGameScene);
    Bind("Restart", &GameController::Restart);
    Bind("goToUrl", &GameController::goToUrl);
}

void GameController::Awake() { _audio = GetComponent<AudioSource>(); }

void GameController::Start() {
    RegisterPanels();
    SetScreen(Screen::Menu);
}

void GameController::RegisterPanels() {
    _panels.Add(Screen::Menu, menuWindow);
    _panels.Add(Screen::Play, gameWindow);
    // The run's window is registered for the confirmation too, so the question appears over the
    // sum instead of replacing it.
    _panels.Add(Screen::Confirm, gameWindow);
    _panels.Add(Screen::Confirm, isexitWindow);
    _panels.Add(Screen::Result, failWindow);
}

void GameController::SetScreen(Screen screen) {
    _panels.Show(screen);
    switch (screen) {
        case Screen::Menu:
            isPlaying = false;
            inMenu = true;
            break;
        case Screen::Play:
            isPlaying = true;
            inMenu = false;
            break;
        case Screen::Confirm:
            isPlaying = false;  // the bar waits behind the question
            break;
        case Screen::Result:
            isPlaying = false;
            SetText(ResultScoreValue, score);
            SetText(ResultCoinValue, coin);
            EarnCoin();
            if (SoundController* s = Sounds()) s->playGameOver();
            break;
    }
}

void GameController::Update() {
    if (isPlaying && slider) {
        const float dt = Time::deltaTime();
        slider->SetValue(slider->value - dt / BarSeconds, false);
        if (slider->value <= 0) {
            GameOver();
        } else {
            // The ticks come faster as the bar empties.
            timer += dt;
            // The gap between ticks is the bar's value in seconds plus 0.06: about 1.06 s when
            // full and 0.56 s at half. The added 0.06 keeps a short pause even when the bar is
            // nearly empty.
            if (timer > slider->value + 0.06f) {
                if (_audio) _audio->Play();
                timer = 0;
            }
        }
    }
    if (Input::GetKeyDown(KeyCode::Escape)) ButtonIsExitGame();
}

// ---------------------------------------------------------------- a run

void GameController::StartPlay() {
    SetScreen(Screen::Play);
    // The credited amount belongs to the previous run and has to be cleared together with coin;
    // otherwise the new run's first coins would count as already added.
    _credit.Reset();
    if (slider) slider->SetValue(1, false);
    score = 0;
    SetText(scoreValue, "0");
    currentLevel = 1;
    bestScore = PlayerPrefs::GetInt(BestScoreKey, 0);
    SetText(bestScoreValue, bestScore);
    SetText(ResultHigthScoreValue, bestScore);
    coin = 0;
    SetText(coinValue, "0");
    Generate();
}

void GameController::Generate() {
    tempAnswers.clear();
    const int L = currentLevel;
    // Level 1 only adds. Range excludes its upper end, so later levels draw 0 to 3.
    const int operation = L == 1 ? 0 : Random::Range(0, 4);
    // Ten possible values that move up by five a level: 0 to 9 at level 1, 5 to 14 at level 2.
    const int a = From(5 * L - 5, 5 * L + 4);
    int first = a, second = 0;
    const char* sign = "+";
    float answer = 0;
    switch (operation) {
        case 0: {  // addition
            const int b = From(1, 5 * L + 4);
            second = b;
            answer = float(a + b);
            tempAnswers.push_back(answer);
            // The difference serves as a wrong answer unless a is 0, when it equals the sum. For
            // 0+4 the 4 is replaced by 8; for 0+1 the replacement 2 is also answer + 1, so the
            // step after it takes 3.
            if (a >= b)
                tempAnswers.push_back(float(a - b));
            else
                tempAnswers.push_back(float(b - a) == answer ? 2 * answer : float(b - a));
            tempAnswers.push_back(Contains(tempAnswers, answer + 1) ? answer + 2 : answer + 1);
            tempAnswers.push_back(answer - 1);
            break;
        }
        case 1: {  // subtraction
            // b never exceeds a, so the result is not negative, though the wrong answer below it
            // can be -1. This case needs level 2 or higher, where a is at least 5 and the range is
            // not empty.
            const int b = From(1, a);
            second = b;
            sign = "-";
            answer = float(a - b);
            tempAnswers.insert(tempAnswers.end(), {answer, answer + 1, answer - 1, float(a + b)});
            break;
        }
        case 2: {  // multiplication
            const int b = From(1, 2 * L);
            second = b;
            sign = "\xC3\x97";  // ×
            answer = float(a * b);
            // answer + b is the product for a + 1: 6 times 3 offers 18, 21, 17 and 19.
            tempAnswers.insert(tempAnswers.end(), {answer, answer + float(b), answer - 1, answer + 1});
            break;
        }
        default: {  // division, always whole
            // Choosing the quotient and the divisor first makes the division exact. Two of the
            // wrong answers can hit the quotient and are then swapped: 4÷2 has 4 - 2 = 2, so 6 is
            // used, and a divisor of 1 makes q * d * d equal q, so twice the quotient is used.
            const int q = From(1, 2 * L);
            const int d = From(1, 2 * L);
            first = q * d;
            second = d;
            sign = "\xC3\xB7";  // ÷
            answer = float(q);
            tempAnswers.push_back(answer);
            tempAnswers.push_back(float(q * d - d) == answer ? float(q * d + d) : float(q * d - d));
            tempAnswers.push_back(answer + 1);
            tempAnswers.push_back(float(q * d * d) == answer ? 2 * answer : float(q * d * d));
            break;
        }
    }
    SetText(expression, std::to_string(first) + sign + std::to_string(second));
    ShowAnswers(answer);
    ChangeColors();
}

void GameController::ShowAnswers(float right) {
    trueID = From(0, 3);
    // The wrong answers are drawn from this copy and removed, so an entry is used at most once and
    // tempAnswers stays whole for Publish.
    std::vector<float> left(tempAnswers.begin() + 1, tempAnswers.end());
    for (int i = 0; i < int(answers.size()); ++i) {
        std::string text;
        if (i == trueID) {
            text = Text(right);
        } else if (!left.empty()) {
            const int k = Random::Range(0, int(left.size()));
            text = Text(left[size_t(k)]);
            left.erase(left.begin() + k);
        }
        if (ui::Label* label = answers[size_t(i)]) {
            label->text = text;
            label->fontSize = GetFontSize(text);
        }
    }
}

int GameController::GetFontSize(const std::string& answer) {
    switch (answer.size()) {
        case 1: return 210;
        case 2: return 200;
        case 3: return 140;
        case 4: return 100;
        default: return 75;
    }
}

void GameController::ChangeColors() {
    std::vector<int> buttons;
    for (int i = 0; i < int(answers.size()); ++i) buttons.push_back(i);
    // Colour i goes to a randomly drawn button: draws 2, 0, 3, 1 give button 2 the first colour
    // and button 0 the second. A missing label still uses up its colour.
    for (size_t i = 0; !buttons.empty(); ++i) {
        const int k = Random::Range(0, int(buttons.size()));
        ui::Label* label = answers[size_t(buttons[size_t(k)])];
        buttons.erase(buttons.begin() + k);
        if (!label || i >= randomColors.size()) continue;
        if (Transform* parent = label->transform().parent())
            if (auto* image = parent->gameObject().GetComponent<ui::Widget>()) image->color = randomColors[i];
    }
}

// ---------------------------------------------------------------- answers

void GameController::CheckAnswer(int asnwerID) {
    const float now = float(Time::time());
    // lastTime moves on after wrong answers as well, so with taps at 1.0, 1.15 and 1.3 s the
    // second and third are wrong whichever button they hit.
    if (now - lastTime > AnswerSpacing && asnwerID == trueID)
        gotRight();
    else
        gotWrong();
    lastTime = now;
}

int GameController::LevelUpScore(int level) {
    switch (level) {
        case 1: return 50;
        case 2: return 300;
        case 3: return 500;
        // Thresholds are totals for the run, since score is not reset on a level up: level 4 ends
        // at 800, level 5 at 1500.
        default: return level * (level - 2) * 100;
    }
}

void GameController::gotRight() {
    const int L = currentLevel;
    // The refill shrinks with the level: 0.17, or 1.7 s, at level 1 and 0.10 at level 11.
    if (slider) slider->SetValue(slider->value + 0.17f - 0.007f * float(L - 1), false);
    score += 10 * L;
    SetText(scoreValue, score);
    coin += 1;
    SetText(coinValue, coin);
    // Equalling the record counts too. It is stored at once, so it survives a run dropped by
    // Restart.
    if (score >= bestScore) {
        bestScore = score;
        PlayerPrefs::SetInt(BestScoreKey, bestScore);
        if (SoundController* s = Sounds()) s->playbestScore();
        SetText(ResultHigthScoreValue, bestScore);
    }
    SetText(bestScoreValue, bestScore);
    // Comes before Generate, so the next question already uses the new level's ranges. One answer
    // raises the level by at most one.
    if (score >= LevelUpScore(L)) levelUp();
    Generate();
}

void GameController::gotWrong() {
    // Takes 0.75 s off the bar; the run itself is ended by Update once it finds the bar empty.
    if (slider) slider->SetValue(slider->value - WrongPenalty, false);
    if (SoundController* s = Sounds()) s->playWrong();
}

void GameController::levelUp() {
    currentLevel += 1;
    if (SoundController* s = Sounds()) s->playlevelUp();
}

void GameController::GameOver() { SetScreen(Screen::Result); }

void GameController::EarnCoin() { _credit.Credit(coin); }

// ---------------------------------------------------------------- menus and leaving

void GameController::gotoMenu() { SetScreen(Screen::Menu); }

void GameController::ButtonIsExitGame() {
    if (inMenu || (failWindow && failWindow->activeSelf())) {
        ExitLittleGame();
        return;
    }
    SetScreen(Screen::Confirm);
}

// Yes ends the run instead of leaving, so its coins are credited and its score is shown first.
void GameController::ButtonYes() { GameOver(); }

// Returns to the same question with the bar where it stopped, because StartPlay is not involved.
void GameController::ButtonNo() { SetScreen(Screen::Play); }

void GameController::ExitLittleGame() {
    if (_leave.leaving()) return;
    AddHappyValue();
    _leave.ToSelector();
}

void GameController::AddHappyValue() { LittleGameData::Game_Start_Time = float(Time::time()); }

void GameController::Restart() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

void GameController::goToUrl(const std::string& url) { Application::OpenURL(url); }

void GameController::Publish(Fields& f) const {
    const char* state = inMenu ? "menu"
                        : (failWindow && failWindow->activeSelf()) ? "result"
                        : (isexitWindow && isexitWindow->activeSelf()) ? "confirm"
                                                                       : "playing";
    f.Add("state", state);
    f.Add("currentLevel", currentLevel);
    f.Add("score", score);
    f.Add("coin", coin);
    f.Add("bestScore", bestScore);
    f.Add("trueID", trueID);
    f.Add("isPlaying", isPlaying);
    f.Add("inMenu", inMenu);
    f.Add("bar", slider ? slider->value : 0.f);
    std::string values;
    for (float v : tempAnswers) {
        if (!values.empty()) values += ',';
        values += Text(v);
    }
    f.Add("tempAnswers", values);
}

}  // namespace GameMath
