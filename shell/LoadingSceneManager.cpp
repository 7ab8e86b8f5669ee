/*
 * Loads the next scene in the background while a bar fills. Start launches the routine that writes
 * _fillTarget, and Update moves the bar towards it each frame; both depend on autoLoading.
 */
#include "shell/LoadingSceneManager.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "shell/LoadingBar.h"
#include "shell/PlayerPrefsKey.h"
#include "shell/SceneNames.h"

std::string LoadingSceneManager::_sceneToLoad = SceneNames::Home;

namespace {
const bool registered = (engine::Runtime::OnReset([] { LoadingSceneManager::_sceneToLoad = SceneNames::Home; }), true);
}

void LoadingSceneManager::Start() {
    if (autoLoading && !_sceneToLoad.empty()) StartCoroutine(LoadRoutine());
}

void LoadingSceneManager::LoadingSetup() {
    if (LoadingImage) LoadingImage->fillAmount = 0;
}

engine::Routine LoadingSceneManager::LoadRoutine() {
    LoadingSetup();
    _asyncOperation = engine::SceneManager::LoadSceneAsync(_sceneToLoad);
    // Held back before the first wait, so the scene cannot switch while the bar is still filling.
    _asyncOperation->allowSceneActivation = false;
    co_await LoadingBar::FollowLoad(_asyncOperation, LoadingImage, _fillTarget);
}

void LoadingSceneManager::Update() {
    if (!autoLoading) return;
    LoadingBar::MoveFill(LoadingImage, _fillTarget, ProgressBarSpeed);
    // The one interstitial of the run, once the bar is a fifth of the way.
    if (!PlayerPrefsKey::IsShowAdsBefore && LoadingImage && LoadingImage->fillAmount >= 0.2f) {
        // The flag is set only when an ad is ready; until then each frame past 0.2 tries again.
        // Setting it before the call keeps the next frame from asking twice.
        MobileAdsManager* ads = MobileAdsManager::Instance.get();
        if (ads && ads->IsInterstitialReady()) {
            PlayerPrefsKey::IsShowAdsBefore = true;
            ads->ShowInterstitialAds("");
        }
    }
}

void LoadingSceneManager::Publish(engine::Fields& f) const {
    f.Add("fillTarget", _fillTarget);
    f.Add("fill", LoadingImage ? LoadingImage->fillAmount : 0.f);
    f.Add("progress", _asyncOperation ? _asyncOperation->progress : 0.f);
}
