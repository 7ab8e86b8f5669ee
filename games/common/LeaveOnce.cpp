/*
 * The _leaving flag is set before the ad or the scene load starts, so a repeated call returns
 * false and starts nothing.
 */
#include "games/common/LeaveOnce.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Scene.h"
#include "shell/SceneNames.h"

bool LeaveOnce::ToSelector() { return To(SceneNames::Games); }

bool LeaveOnce::To(const std::string& scene) {
    if (_leaving) return false;
    _leaving = true;
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get())
        ads->ShowInterstitialAds(scene);
    else
        engine::SceneManager::LoadScene(scene);
    return true;
}
