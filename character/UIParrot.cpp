/*
 * Leaves the home for one of two scenes; both handlers, bound by name in Awake, run the same steps
 * in the same order: click, banner, scene load.
 */
#include "character/UIParrot.h"

#include "ads/MobileAdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"

namespace {
void HideBanner() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}
}  // namespace

void UIParrot::Awake() {
    Bind("GoDress", &UIParrot::GoDress);
    Bind("GoFly", &UIParrot::GoFly);
}

void UIParrot::GoDress() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    HideBanner();
    engine::SceneManager::LoadScene(DressScene);
}

void UIParrot::GoFly() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    HideBanner();
    engine::SceneManager::LoadScene(FlyScene);
}
