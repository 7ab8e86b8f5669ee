/*
 * Goes home, leaving the scene change to the interstitial call whenever the ad service exists,
 * without asking whether an ad is ready.
 */
#include "shell/UIWalkScene.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Scene.h"
#include "shell/SceneNames.h"

void UIWalkScene::BackToChatty() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get())
        ads->ShowInterstitialAds(SceneNames::Home);
    else
        engine::SceneManager::LoadScene(SceneNames::Home);
}
