/*
 * Applies the stored mouse variant to the home and plays its special action. Start loads the
 * variant, which then selects the background, the unlock flag, the voice clip and the animator
 * trigger. ClickActionButton puts an ad before StartAction when the action is locked and the badge
 * is up. SelectMouse only stores a new number and reloads the scene, leaving the rest to the next
 * Start.
 */
#include "character/UIMouse.h"

#include "character/RewardedUnlock.h"
#include "dressup/DressShop.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;
using engine::PlayerPrefs;

UIMouse::UIMouse() {
    Bind("ClickActionButton", &UIMouse::ClickActionButton);
    Bind("StartAction", &UIMouse::StartAction);
    Bind("ShowChooser", &UIMouse::ShowChooser);
    Bind("HideChooser", &UIMouse::HideChooser);
    Bind("SelectMouse", &UIMouse::SelectMouse);
}

void UIMouse::Start() {
    PlayerControl = GameObject::FindObjectOfType<PlayerAniController>();
    PlayerType = PlayerPrefs::GetInt(MouseType, 0);
    if (PlayerType < 0 || PlayerType >= Variants) {
        // A stored number that names no mouse: the first home, and the store left as it is.
        engine::Log::Warning("UIMouse: no mouse " + std::to_string(PlayerType) + " to show; showing mouse 0");
        PlayerType = 0;
    }
    if (!BGSp)
        if (GameObject* bg = GameObject::FindWithTag("BG")) BGSp = bg->GetComponent<engine::SpriteRenderer>();
    if (BGSp) BGSp->sprite = "BG/bg" + std::to_string(PlayerType);
    // Ad readiness is sampled once here, so the badge can be up when Show later finds no ad.
    SetShown(AdsAction, RewardedUnlock::RewardedReady() && PlayerPrefs::GetInt(MouseAction(PlayerType), 0) == 0);
}

void UIMouse::ClickActionButton() {
    if (RewardedUnlock::IsEntering(PlayerControl.get())) return;
    const bool locked = PlayerPrefs::GetInt(MouseAction(PlayerType), 0) == 0;
    // Show is reached only for a locked variant with its badge up. If it returns true the callback
    // starts the action; in every other case the press falls through and starts it now.
    if (locked && AdsAction && AdsAction->activeSelf() &&
        RewardedUnlock::Show(*this, [this](ShowResult) {
            SetShown(AdsAction, false);
            PlayerPrefs::SetInt(MouseAction(PlayerType), 1);
            StartAction();
        }))
        return;
    StartAction();
}

void UIMouse::StartAction() {
    PlayerAniController* mouse = PlayerControl.get();
    if (!mouse || PlayerType < 0 || PlayerType >= Variants) return;
    // Both numbers follow the variant: mouse 0 gives action 21 and "OtherAction_1", mouse 6 gives
    // 27 and "OtherAction_7".
    mouse->StartOtherAction(21 + PlayerType);
    // The remainder lets a short list wrap: with 3 clips, mouse 4 plays clip 1.
    if (!ActionClips.empty()) mouse->PlayAudio(ActionClips[size_t(PlayerType) % ActionClips.size()], true, false);
    if (engine::Animator* a = mouse->playerAni.get()) a->SetTrigger("OtherAction_" + std::to_string(PlayerType + 1));
}

void UIMouse::Click() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
}

void UIMouse::ShowChooser() {
    Click();
    SetShown(Chooser, true);
}

void UIMouse::HideChooser() {
    Click();
    SetShown(Chooser, false);
}

void UIMouse::SelectMouse(const std::string& v) {
    int n = -1;
    try {
        size_t used = 0;
        n = std::stoi(v, &used);
        // stoi stops at the first character it can't use, so "3x" gives 3 with one character used
        // and is refused here. Text with no number or one too large throws and leaves n at -1.
        if (used != v.size()) n = -1;
    } catch (...) {
    }
    if (n < 0 || n >= Variants) {
        engine::Log::Warning("UIMouse: no mouse " + v);
        return;
    }
    if (_leaving) return;
    _leaving = true;
    Click();
    PlayerPrefs::SetInt(MouseType, n);
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void UIMouse::Publish(engine::Fields& f) const {
    f.Add("PlayerType", PlayerType);
    f.Add("badge", AdsAction && AdsAction->activeSelf());
    f.Add("background", BGSp ? BGSp->sprite : std::string());
}
