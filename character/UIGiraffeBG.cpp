/*
 * Runs a panel that picks one of two maps and keeps the choice in PlayerPrefs. Show opens the
 * panel and holds the character, SelectMap stores the choice and refreshes only the panel, and
 * HidePanel applies it to the maps before closing. The close either runs Hide at once or leaves it
 * to an ad's callback; `_closing` spans that wait and blocks Show and a second HidePanel.
 */
#include "character/UIGiraffeBG.h"

#include "ads/MobileAdsManager.h"
#include "dressup/DressShop.h"
#include "character/RepeatStateMachine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/PlayerPrefs.h"

using engine::GameObject;
using engine::PlayerPrefs;
using AnimalsStates = RepeatStateMachine::AnimalsStates;

namespace {
// HidePanel adds its handler under this name and the handler is removed by it, so that the close
// of a later interstitial does not run Hide again.
constexpr const char* kCloseHandler = "GiraffeBGClosed";

// Item `i` of a list the scene may have made short: null, with a warning, when it is missing.
template <class T>
T* At(const std::vector<T*>& list, size_t i, const char* name) {
    if (i < list.size()) return list[i];
    engine::Log::Warning(std::string("UIGiraffeBG: ") + name + " has no item " + std::to_string(i));
    return nullptr;
}
}  // namespace

UIGiraffeBG::UIGiraffeBG() {
    Bind("Show", &UIGiraffeBG::Show);
    Bind("SelectMap", &UIGiraffeBG::SelectMap);
    Bind("HidePanel", &UIGiraffeBG::HidePanel);
    Bind("Hide", &UIGiraffeBG::Hide);
}

void UIGiraffeBG::Start() { SetMaps(); }

void UIGiraffeBG::SetMaps() {
    const bool second = PlayerPrefs::GetInt(GiraffeBG, 0) != 0;
    SetShown(At(Maps, 1, "Maps"), second);
    SetShown(At(Maps, 0, "Maps"), !second);
}

void UIGiraffeBG::SetButtons() {
    const bool second = PlayerPrefs::GetInt(GiraffeBG, 0) != 0;
    SetShown(At(SelectButton, 0, "SelectButton"), second);
    SetShown(At(SelectButton, 1, "SelectButton"), !second);
    if (engine::Animator* a = At(AniSet, second ? 1 : 0, "AniSet")) a->SetTrigger("Play");
}

void UIGiraffeBG::Show() {
    // A Hide is still due from the ad's callback and would close a panel opened now.
    if (_closing) return;
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    if (PlayerAniController* p = PlayerSet.get()) {
        // Hide undoes both of these settings, so the character stays held until it runs.
        p->isMove = true;
        p->SetRepeatState(AnimalsStates::Stop);
    }
    SetShown(PanelBG, true);
    SetButtons();
}

void UIGiraffeBG::SelectMap(const std::string& type) {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    if (type != "0" && type != "1") {
        engine::Log::Warning("UIGiraffeBG: no map " + type);
        return;
    }
    PlayerPrefs::SetInt(GiraffeBG, type == "1" ? 1 : 0);
    SetButtons();
}

void UIGiraffeBG::HidePanel() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    // The test for an active panel keeps a repeated press from drawing for an ad again.
    if (_closing || !PanelBG || !PanelBG->activeSelf()) return;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (ads) ads->ShowBannerAds(BannerLowerCentre);
    SetMaps();
    // The draw is recorded before the service is checked, so adTried can be true although no ad
    // was shown.
    adTried = engine::Random::Range(0, 3) == 0;
    if (adTried && ads) {
        engine::Weak<UIGiraffeBG> self(this);
        if (ads->IsInterstitialReady()) {
            // Set before the ad is asked for, so that Hide clears it even if the close is reported
            // during that call.
            _closing = true;
            engine::Weak<MobileAdsManager> service(ads);
            ads->InterstitialClosed.Add(this, kCloseHandler, [self, service] {
                if (MobileAdsManager* s = service.get()) s->InterstitialClosed.Remove(self.get(), kCloseHandler);
                if (UIGiraffeBG* g = self.get()) g->Hide();
            });
            ads->ShowInterstitial();
            return;
        }
        // The fallback when no interstitial is ready; its result is ignored because the panel
        // closes either way.
        if (ads->IsVideoAdReady()) {
            _closing = true;
            ads->ShowVideoAd(AdShowCallback([self](ShowResult) {
                if (UIGiraffeBG* g = self.get()) g->Hide();
            }));
            return;
        }
    }
    Hide();
}

void UIGiraffeBG::Hide() {
    _closing = false;
    SetShown(PanelBG, false);
    if (PlayerAniController* p = PlayerSet.get()) {
        p->SetRepeatState(AnimalsStates::Idle);
        p->isMove = false;
    }
}

void UIGiraffeBG::Publish(engine::Fields& f) const {
    f.Add("GiraffeBG", PlayerPrefs::GetInt(GiraffeBG, 0));
    f.Add("adTried", adTried);
    f.Add("panelShown", PanelBG && PanelBG->activeSelf());
}
