/*
 * Runs the scene's interface as a small state machine. Start brings up the damage and mission
 * systems, hides the panels and hands over to the ad pacing, whose callback ShowControls enters
 * Playing. From then on the bound pause methods and the Escape key switch between Playing and
 * Paused. SetState keeps panels, touch controls and time scale in step, so a change of state
 * should go through it and not write the field directly.
 */
#include "games/rampage/UIDestroyScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "games/rampage/AreaDamageManager.h"
#include "games/rampage/DestructibleManager.h"
#include "games/rampage/MissionManager.h"
#include "shell/AdPacing.h"
#include "shell/PlayerPrefsKey.h"
#include "shell/SceneNames.h"

using namespace engine;

namespace DestroySpace {

void UIDestroyScene::Awake() {
    if (!AudioSet) AudioSet = GetComponent<AudioSource>();
    Bind("PauseGame", &UIDestroyScene::PauseGame);
    Bind("PauseResume", &UIDestroyScene::PauseResume);
    Bind("PauseExit", &UIDestroyScene::PauseExit);
}

void UIDestroyScene::Start() {
    DestructibleManager::Initialize();
    AreaDamageManager::Initialize();
    MissionManager::Initialize();
    // The callback captures this object, so OnDestroy has to remove it under the same owner and
    // name. The direct call that follows fills the label now, without waiting for the first change
    // of the balance.
    PlayerPrefsKey::OnCoinChange.Add(this, "RefreshCoins", [this] { RefreshCoins(); });
    RefreshCoins();
    if (CommonPanel) CommonPanel->SetActive(false);
    if (PausePanel) PausePanel->SetActive(false);
    TouchControls::SetButtonCaption(1, "Jump");
    TouchControls::SetButtonCaption(2, "Swipe");
    TouchControls::SetButtonCaption(3, "Stomp");
    // Touch input stays off until the ad pacing calls back, so this comes before the pacing
    // starts.
    TouchControls::SetEnabled(false);
    AdPacing::RunDestroyAdsPacing(this, [this] { ShowControls(); });
}

void UIDestroyScene::OnDestroy() { PlayerPrefsKey::OnCoinChange.Remove(this, "RefreshCoins"); }

void UIDestroyScene::Update() {
    // While the state is WaitingForAd the key does nothing, so it cannot skip the ad step.
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (state == State::Paused)
        PauseResume();
    else if (state == State::Playing)
        PauseGame();
}

void UIDestroyScene::SetState(State next) {
    state = next;
    switch (next) {
        case State::WaitingForAd:
            if (CommonPanel) CommonPanel->SetActive(false);
            TouchControls::SetEnabled(false);
            break;
        case State::Playing:
            // Set on each entry to Playing, both the first one and a resume, which undoes the 0
            // that Paused leaves behind.
            Time::SetTimeScale(1);
            if (PausePanel) PausePanel->SetActive(false);
            if (CommonPanel) CommonPanel->SetActive(true);
            TouchControls::SetEnabled(true);
            break;
        case State::Paused:
            if (PausePanel) PausePanel->SetActive(true);
            TouchControls::SetEnabled(false);
            Time::SetTimeScale(0);
            break;
    }
}

void UIDestroyScene::ShowControls() { SetState(State::Playing); }

void UIDestroyScene::Click() {
    if (AudioSet && ClickClip) AudioSet->PlayOneShot(ClickClip);
}

void UIDestroyScene::SetExpProgress(float value) {
    if (ExpPro) ExpPro->fillAmount = value;
}

void UIDestroyScene::SetLevel(int Level) {
    if (LevelText) LevelText->text = std::to_string(Level);
    if (LevelAni) LevelAni->SetTrigger("Upgrade");
}

void UIDestroyScene::PauseGame() {
    Click();
    SetState(State::Paused);
}

void UIDestroyScene::PauseResume() {
    Click();
    SetState(State::Playing);
}

void UIDestroyScene::PauseExit() {
    Click();
    // The time scale is global and Paused has set it to 0; without this the next scene would begin
    // with time standing still.
    Time::SetTimeScale(1);
    SceneManager::LoadScene(SceneNames::Home);
}

void UIDestroyScene::RefreshCoins() {
    if (CoinText) CoinText->text = std::to_string(PlayerPrefsKey::GetGameCoins());
}

void UIDestroyScene::Publish(Fields& f) const {
    // Indexed by the value of State, so the names must keep the order of the enum.
    const char* names[] = {"WaitingForAd", "Playing", "Paused"};
    f.Add("state", names[int(state)]);
    f.Add("ExpPro", ExpPro ? ExpPro->fillAmount : 0.f);
    f.Add("CoinText", CoinText ? CoinText->text : std::string());
    f.Add("LevelText", LevelText ? LevelText->text : std::string());
}

}  // namespace DestroySpace
