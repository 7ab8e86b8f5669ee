/*
 * Gives both swipe-dance screens their exit to the home scene, by way of an ad when the service
 * exists, and a short-lived effect for a danced move.
 */
#include "games/dance/SwipeDance.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "shell/SceneNames.h"

namespace SwipeDance {

namespace {
constexpr float kEffectSeconds = 2;  // how long a burst stays
}

void GoHome() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) {
        engine::SceneManager::LoadScene(SceneNames::Home);
        return;
    }
    // The scene name goes along with the ad request; nothing here loads the scene itself on this
    // path.
    if (engine::Random::Range(0, 2) == 1)
        ads->ShowSpecialVideo(SceneNames::Home);
    else
        ads->ShowInterstitialAds(SceneNames::Home);
}

void Burst(const std::vector<std::string>& templates, int moveClass, engine::Transform* parent) {
    // Three templates accept classes 0 to 2.
    if (moveClass < 0 || moveClass >= int(templates.size())) {
        engine::Log::Warning("SwipeDance: no effect for move class " + std::to_string(moveClass));
        return;
    }
    engine::GameObject* effect = engine::Templates::Instantiate(templates[size_t(moveClass)], parent);
    if (!effect) return;
    effect->transform().localScale = {0.2f, 0.2f, 0.2f};
    effect->transform().localRotation = engine::Quaternion::Euler(-90, 0, 0);
    // Removal is scheduled at once, so callers have nothing to clean up.
    engine::Destroy(effect, kEffectSeconds);
}

}  // namespace SwipeDance
