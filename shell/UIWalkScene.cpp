#include "shell/UIWalkScene.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Scene.h"

void UIWalkScene::BackToChatty() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get())
        ads->ShowInterstitialAds("GameScene");
    else
        engine::SceneManager::LoadScene("GameScene");
}
