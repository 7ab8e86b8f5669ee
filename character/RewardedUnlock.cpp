/*
 * Gives the home's button components one place to gate presses and to reach rewarded ads and the
 * banner. The functions keep nothing between calls: the ad service and the character's animator
 * are looked up each time, and a null one gives false or no action.
 */
#include "character/RewardedUnlock.h"

#include "ads/MobileAdsManager.h"
#include "character/PlayerAniController.h"
#include "engine/anim/Animator.h"

namespace RewardedUnlock {

bool IsEntering(const PlayerAniController* character) {
    const engine::Animator* animator = character ? character->playerAni.get() : nullptr;
    return animator && animator->GetCurrentAnimatorStateInfo().IsTag("EnterGame");
}

bool RewardedReady() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    return ads && ads->IsRewardedAdReady();
}

bool Show(const engine::Component& owner, std::function<void(ShowResult)> onResult) {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads || !ads->IsRewardedAdReady()) return false;
    // The owner's life token is tested when the ad reports back, since a caller's `onResult` may
    // hold a raw `this`.
    ads->ShowRewardedAd(AdShowCallback([life = owner.lifeToken(), onResult = std::move(onResult)](ShowResult r) {
        if (!life.expired()) onResult(r);
    }));
    return true;
}

void HideBanner() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}

}  // namespace RewardedUnlock
