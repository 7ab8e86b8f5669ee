/*
 * Leaves the home menu by two bound routes, both hiding the banner before they load. ChangeScene
 * goes through a loading screen and leaves the final scene's name in PlayerPrefsKey::NextScene;
 * GoWalkScene looks its scene up by the stored background index.
 */
#include "shell/UIChangeScene.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "shell/PlayerPrefsKey.h"

namespace {
void HideBanner() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}
}  // namespace

UIChangeScene::UIChangeScene() {
    Bind("ChangeScene", &UIChangeScene::ChangeScene);
    Bind("GoWalkScene", &UIChangeScene::GoWalkScene);
}

void UIChangeScene::ChangeScene() {
    HideBanner();
    // Stored before the load, because UILoading::Start copies NextScene into its own SceneName.
    PlayerPrefsKey::NextScene = NextSceneName;
    engine::SceneManager::LoadScene(SceneName);
}

void UIChangeScene::GoWalkScene() {
    // Other scenes write "BGIndex" too: an index without a walk scene does nothing.
    int index = engine::PlayerPrefs::GetInt(PrefKeys::BGIndex, 0);
    if (index < 0 || index >= int(WalkSceneNames.size())) {
        engine::Log::Warning("UIChangeScene: no walk scene for background " + std::to_string(index));
        return;
    }
    const std::string& name = WalkSceneNames[size_t(index)];
    // Returns before HideBanner, so the banner stays as long as the menu does.
    if (name.empty()) return;
    HideBanner();
    engine::SceneManager::LoadScene(name);
}
