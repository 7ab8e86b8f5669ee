#include "character/UIParrot.h"

#include "ads/MobileAdsManager.h"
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
    HideBanner();
    engine::SceneManager::LoadScene(DressScene);
}

void UIParrot::GoFly() {
    HideBanner();
    engine::SceneManager::LoadScene(FlyScene);
}
