/*
 * Handles the line puzzle's buttons and the back key, from the leave question to the result panel
 * and out to the selector. A first press pauses the manager and asks; Yes swaps the question for
 * the run's totals, and a press from there leaves. Whether the result panel is active decides
 * between asking and leaving.
 */
#include "games/line/UIEvents.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/line/GameDrawLineData.h"
#include "games/line/GameManager.h"
#include "shell/LittleGameData.h"

using namespace engine;

Weak<UIEvents> UIEvents::instance;

UIEvents::UIEvents() {
    // Buttons call these methods by name, so the strings have to match the ones given to the
    // buttons.
    Bind("ButtonIsExitGame", &UIEvents::ButtonIsExitGame);
    Bind("ButtonYes", &UIEvents::ButtonYes);
    Bind("ButtonNo", &UIEvents::ButtonNo);
    Bind("BackTOSelectGameScene", &UIEvents::BackTOSelectGameScene);
    Bind("ExitLittleGame", &UIEvents::ExitLittleGame);
    Bind("LoadGameScene", &UIEvents::LoadGameScene);
    Bind("LoadNextScene", &UIEvents::LoadNextScene);
}

void UIEvents::Awake() {
    instance = this;
    if (GameObject* sources = GameObject::Find("AudioSources")) _audio = sources->GetComponent<AudioSource>();
}

void UIEvents::Click() {
    if (clickSFX && _audio) _audio->PlayOneShot(clickSFX);
}

void UIEvents::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) ButtonIsExitGame();
}

void UIEvents::ButtonIsExitGame() {
    Click();
    if (_obj_result && _obj_result->activeSelf()) {
        ExitLittleGame();
        return;
    }
    if (_manager) _manager->is_rune = false;
    if (_obj_isexit) _obj_isexit->SetActive(true);
}

void UIEvents::ButtonYes() {
    Click();
    // is_rune is not set back here, so this step does not resume the countdown behind the result
    // panel.
    if (_obj_isexit) _obj_isexit->SetActive(false);
    if (_obj_result) _obj_result->SetActive(true);
    if (resultCup) resultCup->text = std::to_string(GameDrawLineData::Current_Cup);
    if (resultCoin) resultCoin->text = std::to_string(GameDrawLineData::Current_Coin);
}

void UIEvents::ButtonNo() {
    Click();
    if (_manager) _manager->is_rune = true;
    if (_obj_isexit) _obj_isexit->SetActive(false);
}

void UIEvents::BackTOSelectGameScene() { ExitLittleGame(); }

void UIEvents::ExitLittleGame() {
    // A repeated press while leaving stops here, before another click sound, credit and change of
    // screen.
    if (_leave.leaving()) return;
    Click();
    AddHappyValue();
    // Only the coins of this run that no leave has added yet (the screen reloads every level).
    GameDrawLineData::Coin_Credit.Credit(GameDrawLineData::Current_Coin);
    _leave.ToSelector();
}

void UIEvents::AddHappyValue() { LittleGameData::Game_Start_Time = float(Time::time()); }

void UIEvents::LoadGameScene() {
    Click();
    SceneManager::LoadSceneAsync(GameDrawLine::GameManager::SceneName);
}

void UIEvents::LoadNextScene() { SceneManager::LoadSceneAsync(GameDrawLine::GameManager::SceneName); }
