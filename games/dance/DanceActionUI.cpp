/*
 * Runs the practice screen around CurrentIndex, the selected move. Stepping or unlocking ends in
 * ShowAction, which redraws the panels from the stored lock state and has DanceAction demonstrate
 * the move. DanceAction in turn calls back here for the guide hand, the locked button's wobble and
 * the effect burst. Coins and unlocks live in the stored preferences, so the screen rereads them
 * instead of keeping copies.
 */
#include "games/dance/DanceActionUI.h"

#include "ads/MobileAdsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/ui/UI.h"
#include "games/dance/DanceAction.h"
#include "games/dance/SwipeDance.h"
#include "shell/PlayerPrefsKey.h"
#include "shell/SceneNames.h"

using namespace engine;
using DanceType = DanceAction::DanceType;

void DanceActionUI::Awake() {
    // These strings are what the controls call; "StartGuide" is also the name given to Invoke and
    // CancelInvoke, so the spellings must agree.
    Bind("ChangePrevious", &DanceActionUI::ChangePrevious);
    Bind("ChangeNext", &DanceActionUI::ChangeNext);
    Bind("BuyUnlockAction", &DanceActionUI::BuyUnlockAction);
    Bind("FreeUnlockAction", &DanceActionUI::FreeUnlockAction);
    Bind("ClickAddCoin", &DanceActionUI::ClickAddCoin);
    Bind("CloseAddCoin", &DanceActionUI::CloseAddCoin);
    Bind("WatchAds", &DanceActionUI::WatchAds);
    Bind("ClickBackToHome", &DanceActionUI::ClickBackToHome);
    Bind("StartGuide", &DanceActionUI::StartGuide);
    Bind("HideGuide", &DanceActionUI::HideGuide);
}

void DanceActionUI::OnEnable() {
    // The callback captures a raw this, so OnDisable has to remove it under the same owner and
    // name.
    PlayerPrefsKey::OnCoinChange.Add(this, "RefreshCoins", [this] { RefreshCoins(); });
}

void DanceActionUI::OnDisable() { PlayerPrefsKey::OnCoinChange.Remove(this, "RefreshCoins"); }

void DanceActionUI::Start() {
    RefreshCoins();
    // ShowAction hides the hand but leaves this timer running, so the hand still appears after the
    // delay.
    Invoke("StartGuide", kGuideDelay);
    ShowAction();
}

// The back key does what the back button does.
void DanceActionUI::Update() {
    if (Input::GetKeyDown(KeyCode::Back)) ClickBackToHome();
}

bool DanceActionUI::IsLocked() const {
    if (CurrentIndex != 4 && CurrentIndex != 5) return false;
    // A diagonal is open only if the stored day is today and its own flag is set: with day 120
    // stored, it is locked again on day 121.
    return PlayerPrefs::GetInt(PrefKeys::DanceUnLockDay, 0) != Clock::Now().dayOfYear ||
           PlayerPrefs::GetInt(PrefKeys::DanceState(CurrentIndex), 0) == 0;
}

void DanceActionUI::ShowAction() {
    const int i = CurrentIndex;
    if (i < 0 || i >= DanceAction::kMoves) {
        Log::Warning("DanceActionUI: no move " + std::to_string(i));
        return;
    }
    const bool locked = IsLocked();
    if (lockPanel) lockPanel->SetActive(locked);
    if (unlockPanel) unlockPanel->SetActive(!locked);
    if (locked) {
        // Only one of the two buttons shows: the free one if an ad is ready at this moment,
        // otherwise the buy one.
        const bool ad = MobileAdsManager::Instance && MobileAdsManager::Instance->IsRewardedAdReady();
        if (freeButton) freeButton->SetActive(ad);
        if (buyButton) buyButton->SetActive(!ad);
    }
    const int moveClass = DanceAction::ClassOf(DanceType(i));
    // Class pictures count from 1 and direction pictures from 0: move 4 has class 0 and uses
    // "Addition1" and "Direction4".
    if (additionSprite) additionSprite->sprite = "Addition" + std::to_string(moveClass + 1);
    if (directionSprite) directionSprite->sprite = "Direction" + std::to_string(i);
    if (i < int(actionName.size())) {
        if (actionlockLbl) actionlockLbl->text = actionName[size_t(i)];
        if (actionUnlockLbl) actionUnlockLbl->text = actionName[size_t(i)];
    } else {
        Log::Warning("DanceActionUI: no name for move " + std::to_string(i));
    }
    HideGuide();
    if (danceAction) {
        // Must be set before PlayAction, which on this screen performs only the move equal to
        // currentType; false leaves out the swipe sound and the burst.
        danceAction->currentType = DanceType(i);
        danceAction->PlayAction(DanceType(i), false);
    }
}

void DanceActionUI::Step(int by) {
    Play(ClickClip);
    // The second modulo keeps a step back from going negative: from 0, -1 becomes 5, and from 5, a
    // step forward wraps to 0.
    CurrentIndex = ((CurrentIndex + by) % DanceAction::kMoves + DanceAction::kMoves) % DanceAction::kMoves;
    // Restarts the delay, or a timer left from the previous move would show the hand too early.
    CancelInvoke("StartGuide");
    HideGuide();
    Invoke("StartGuide", kGuideDelay);
    ShowAction();
}

void DanceActionUI::ChangePrevious() { Step(-1); }
void DanceActionUI::ChangeNext() { Step(1); }

void DanceActionUI::StartGuide() {
    Log::Info("==============StartGuide=============");
    if (guideHand) guideHand->SetActive(true);
    if (guideAnim && danceAction) guideAnim->SetTrigger(DanceAction::Name(danceAction->currentType));
}

void DanceActionUI::HideGuide() {
    if (guideHand) guideHand->SetActive(false);
}

void DanceActionUI::Unlock(int move) {
    // Both values are stored before ShowAction, which reads them back through IsLocked to choose
    // the panel.
    PlayerPrefs::SetInt(PrefKeys::DanceUnLockDay, Clock::Now().dayOfYear);
    PlayerPrefs::SetInt(PrefKeys::DanceState(move), 1);
    ShowAction();
}

void DanceActionUI::BuyUnlockAction() {
    if (!IsLocked()) return;  // only a locked diagonal is for sale
    // Exactly 30 coins is enough and leaves 0; with 29 the no-coins panel opens and nothing is
    // spent.
    if (PlayerPrefsKey::GetGameCoins() >= kUnlockPrice) {
        PlayerPrefsKey::AddGameCoins(-kUnlockPrice);
        Play(CoinClip);
        Unlock(CurrentIndex);
    } else {
        Play(ClickClip);
        if (Panel_NoCoin) Panel_NoCoin->SetActive(true);
    }
}

void DanceActionUI::FreeUnlockAction() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!IsLocked() || !ads || !ads->IsRewardedAdReady()) return;
    Play(ClickClip);
    // Fixed before the ad starts, so the reward goes to the move it was asked for even if the
    // selection has changed by the end. The weak handle covers the screen being destroyed
    // meanwhile.
    const int move = CurrentIndex;
    Weak<DanceActionUI> self(this);
    ads->ShowRewardedAd([self, move](ShowResult result) {
        DanceActionUI* ui = self.get();
        if (!ui || result != ShowResult::Finished) return;
        ui->Play(ui->CoinClip);
        ui->Unlock(move);
    });
}

void DanceActionUI::WatchAds() {
    Play(ClickClip);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads || !ads->IsRewardedAdReady()) return;
    Weak<DanceActionUI> self(this);
    ads->ShowRewardedAd([self](ShowResult result) {
        if (result != ShowResult::Finished) return;
        // Credited before the screen is looked up, so a finished ad pays out even when the screen
        // is gone; only the sound and the label need it.
        PlayerPrefsKey::AddGameCoins(kAdCoins);
        if (DanceActionUI* ui = self.get()) {
            ui->Play(ui->CoinClip);
            ui->RefreshCoins();
        }
    });
}

void DanceActionUI::ClickAddCoin() {
    Play(ClickClip);
    if (Panel_NoCoin) Panel_NoCoin->SetActive(true);
}

void DanceActionUI::CloseAddCoin() {
    Play(ClickClip);
    if (Panel_NoCoin) Panel_NoCoin->SetActive(false);
}

void DanceActionUI::ClickBackToHome() {
    Play(ClickClip);
    // Further presses still click, but the trip home starts only once.
    if (_leaving) return;
    _leaving = true;
    SwipeDance::GoHome();
}

void DanceActionUI::PlayLockButtonAnim() {
    // Picks whichever button ShowAction left visible, falling back to the free one when the buy
    // button is absent or hidden.
    GameObject* button = buyButton && buyButton->activeSelf() ? buyButton : freeButton;
    if (!button) return;
    if (auto* animator = button->GetComponent<Animator>()) animator->Play("Button");
}

void DanceActionUI::StartDance(int _tag) { SwipeDance::Burst(additionParticle, _tag, particleParent); }

void DanceActionUI::RefreshCoins() {
    if (CoinLabel) CoinLabel->text = std::to_string(PlayerPrefsKey::GetGameCoins());
}

void DanceActionUI::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!AudioSet || !clip) return;
    // The screen's sounds share one source and its clip slot, so a new sound replaces the one
    // before instead of mixing with it.
    AudioSet->clip = clip;
    AudioSet->Play();
}

void DanceActionUI::Publish(Fields& f) const {
    f.Add("CurrentIndex", CurrentIndex);
    f.Add("locked", IsLocked());
}
