/*
 * Builds a button with a pop-up group in code and leads from it to one of two dance scenes. Build
 * gives each button the name of a handler, and Awake binds those names, so the strings in both
 * must agree. Start ends an earlier day's unlocks. Both scene buttons go through Go, which leaves
 * at most once.
 */
#include "character/UIPrettyGirl.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Clock.h"
#include "engine/ui/UI.h"
#include "shell/MenuWidgets.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;
using namespace MenuWidgets;

UIPrettyGirl& UIPrettyGirl::Build(Transform& parent) {
    auto& object = GameObject::Create("UIPrettyGirl", &parent);
    auto& self = object.AddComponent<UIPrettyGirl>();
    const Color pink = Color::Hex(0xF7A1E4);
    auto& open = AddCallButton(parent, self, "ShowButtonGroup", "", "", {0, 0.5f}, {250, 196}, {170, 110}, pink);
    auto& icon = ui::Create<ui::Image>("DanceFloorIcon", open);
    icon.Place({0.5f, 1}, {0, -34}, {60, 60});
    icon.sprite = "DanceFloorIcon";
    icon.preserveAspect = true;
    // Keeps the icon from catching the press meant for the button under it.
    icon.raycastTarget = false;
    AddLabel(open.transform(), "Caption", "Dance floor", {0.5f, 0}, {0, 22}, {160, 40}, 26).bold = true;

    auto& group = ui::Create<ui::Panel>("danceButtonGroup", parent);
    group.Place({0, 0.5f}, {250, 60}, {200, 330});
    group.color = Paper;
    AddCallButton(group.transform(), self, "GotoDanceActionScene", "", "Practice", {0.5f, 1}, {0, -60}, {180, 90}, pink);
    AddCallButton(group.transform(), self, "GotoDanceScene", "", "Free dance", {0.5f, 1}, {0, -160}, {180, 90}, Sun);
    AddCallButton(group.transform(), self, "HideButtonGroup", "", "X", {0.5f, 0}, {0, 50}, {90, 70}, Berry);
    // The group hangs under `parent`, not under this component's object, so hiding it leaves the
    // component active to show it again.
    group.gameObject().SetActive(false);
    self.danceButtonGroup = &group.gameObject();
    return self;
}

void UIPrettyGirl::Awake() {
    Bind("ShowButtonGroup", &UIPrettyGirl::ShowButtonGroup);
    Bind("HideButtonGroup", &UIPrettyGirl::HideButtonGroup);
    Bind("GotoDanceActionScene", &UIPrettyGirl::GotoDanceActionScene);
    Bind("GotoDanceScene", &UIPrettyGirl::GotoDanceScene);
}

// A day's unlock of the paid moves lasts until the day of the year changes.
void UIPrettyGirl::Start() {
    // With day 45 stored, the two states are kept on day 45 and cleared on day 46. The stored day
    // is only read here, so they are cleared again at each start while the days differ.
    if (PlayerPrefs::GetInt(PrefKeys::DanceUnLockDay, 0) != Clock::Now().dayOfYear) {
        PlayerPrefs::SetInt(PrefKeys::DanceState(4), 0);
        PlayerPrefs::SetInt(PrefKeys::DanceState(5), 0);
    }
}

void UIPrettyGirl::ShowButtonGroup() {
    if (danceButtonGroup) danceButtonGroup->SetActive(true);
}

void UIPrettyGirl::HideButtonGroup() {
    if (danceButtonGroup) danceButtonGroup->SetActive(false);
}

void UIPrettyGirl::GotoDanceActionScene() { Go("DanceAction", true); }
void UIPrettyGirl::GotoDanceScene() { Go("DanceScene", false); }

// Through an interstitial; straight there when the ad service is missing.
void UIPrettyGirl::Go(const char* scene, bool hideBanner) {
    // Both buttons share the flag, so pressing the second one while the first is under way does
    // nothing.
    if (_leaving) return;
    _leaving = true;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) {
        SceneManager::LoadScene(scene);
        return;
    }
    if (hideBanner) ads->HideBannerAds();
    // On this path the scene is not loaded here: its name goes to the ad service along with the
    // request.
    ads->ShowInterstitialAds(scene);
}

void UIPrettyGirl::Publish(Fields& f) const {
    f.Add("groupShown", danceButtonGroup && danceButtonGroup->activeSelf());
}
