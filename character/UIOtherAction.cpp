/*
 * Runs an action button that an ad unlocks, and a hat that can be put on and taken off. Awake
 * prepares the hat and its tween for the characters that wear one, and OnEnable sets the button's
 * look from the stored unlock. ClickButton goes straight to StartAction once unlocked, otherwise
 * through an ad. StartAction asks the home menu for the action or, for one character type, loads a
 * scene.
 */
#include "character/UIOtherAction.h"

#include "character/RewardedUnlock.h"
#include "dressup/DressShop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"
#include "shell/UIOutDoor.h"

using engine::GameObject;
using engine::PlayerPrefs;
using PlayerType = PlayerAniController::PlayerType;

namespace {
constexpr float kHatPop = 0.5f;  // seconds for the hat to pop onto the head

// The request is dropped when there is no menu.
void AskMenu(const char* action) {
    if (UIOutDoor* menu = UIOutDoor::instance.get()) menu->ClickPlayerAni(action);
}
}  // namespace

UIOtherAction::UIOtherAction() {
    Bind("ClickButton", &UIOtherAction::ClickButton);
    Bind("StartAction", &UIOtherAction::StartAction);
    Bind("ChristmasButtonClick", &UIOtherAction::ChristmasButtonClick);
    Bind("HideLight", &UIOtherAction::HideLight);
}

PlayerAniController* UIOtherAction::Player() {
    // An empty reference is searched for again on the next call, so a character that was not there
    // in Awake can still be found later.
    if (!playerSet.get()) playerSet = GameObject::FindObjectOfType<PlayerAniController>();
    return playerSet.get();
}

bool UIOtherAction::WearsHat() {
    PlayerAniController* p = Player();
    return p && (p->CurrentPlayerType == PlayerType::Dog || p->CurrentPlayerType == PlayerType::Mouse);
}

void UIOtherAction::Awake() {
    if (!WearsHat()) return;
    if (!christmasHat)
        if (GameObject* item = GameObject::Find("ItemChristmasHat"); item && item->transform().childCount() > 0)
            christmasHat = &item->transform().GetChild(0)->gameObject();
    if (!christmasHat) return;
    if (!christmasTween.IsActive()) {
        engine::Transform& hat = christmasHat->transform();
        // The full size is read before the hat is shrunk, because it is the tween's target: a hat
        // of scale 2 starts at 0.2 and grows back to 2.
        const engine::Vector3 worn = hat.localScale;
        hat.localScale = worn * 0.1f;
        // Without auto-kill the tween outlives its first run, which ChristmasButtonClick needs to
        // play it again.
        christmasTween = engine::Tween::Scale(hat, worn, kHatPop).SetEase(engine::Ease::OutBack).SetAutoKill(false);
    }
    isShowChristmas = PlayerPrefs::GetInt(PrefKeys::ChristmasHat, 0) == 1;
    SetShown(christmasHat, isShowChristmas);
}

void UIOtherAction::OnEnable() {
    // The whole refresh, the glow included, depends on the button being set.
    if (!Button) return;
    const bool unlocked = PlayerPrefs::GetInt(HaveBuyAction, 0) == 1;
    const size_t sprite = unlocked ? 1 : 0;
    if (buttonBg && sprite < buttonSpriteName.size()) buttonBg->sprite = buttonSpriteName[sprite];
    if (unlocked) {
        SetShown(ButtonPoint, false);
        SetShown(&Button->gameObject(), true);
    } else {
        // While locked, the button is offered only with an ad ready, since a press could do
        // nothing without one. This is checked only on enabling.
        const bool ready = RewardedUnlock::RewardedReady();
        SetShown(ButtonPoint, ready);
        SetShown(&Button->gameObject(), ready);
    }
    SetShown(UpgradeLight, false);
}

void UIOtherAction::ClickButton() {
    if (RewardedUnlock::IsEntering(Player())) return;
    if (PlayerPrefs::GetInt(HaveBuyAction, 0) == 1) {
        StartAction();
        return;
    }
    RewardedUnlock::Show(*this, [this](ShowResult result) {
        // An ad that was not watched to its end leaves the action locked.
        if (result != ShowResult::Finished) return;
        // Stored before StartAction, which may leave the scene.
        PlayerPrefs::SetInt(HaveBuyAction, 1);
        StartAction();
        SetShown(ButtonPoint, false);
        if (buttonBg && buttonSpriteName.size() > 1) buttonBg->sprite = buttonSpriteName[1];
        SetShown(UpgradeLight, true);
        // The delayed call names the handler by the string bound in the constructor, so the two
        // must match.
        Invoke("HideLight", LightTime);
    });
}

void UIOtherAction::StartAction() {
    PlayerAniController* p = Player();
    if (p && p->CurrentPlayerType == PlayerType::SweetGirl) {
        if (_leaving) return;
        _leaving = true;
        RewardedUnlock::HideBanner();
        engine::SceneManager::LoadScene("DanceScene");
        return;
    }
    AskMenu("6");
}

void UIOtherAction::ChristmasButtonClick() {
    if (!christmasHat) return;
    if (AudioSet && HatAudio) AudioSet->PlayOneShot(HatAudio);
    if (isShowChristmas) {
        PlayerPrefs::SetInt(PrefKeys::ChristmasHat, 0);
        isShowChristmas = false;
        christmasTween.PlayBackwards();
        SetShown(christmasHat, false);
        return;
    }
    PlayerPrefs::SetInt(PrefKeys::ChristmasHat, 1);
    isShowChristmas = true;
    SetShown(christmasHat, true);
    // Starts again from the tenth-size hat, wherever the last run left the tween.
    christmasTween.Restart();
    AskMenu("7");
}

void UIOtherAction::HideLight() { SetShown(UpgradeLight, false); }

void UIOtherAction::Publish(engine::Fields& f) const {
    f.Add("isShowChristmas", isShowChristmas);
    f.Add("HaveBuyAction", PlayerPrefs::GetInt(HaveBuyAction, 0));
    f.Add("badge", ButtonPoint && ButtonPoint->activeSelf());
}
