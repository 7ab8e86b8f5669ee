#pragma once
// The wardrobe menu's operations, shared by UIDress and the parrots' DressControl:
// the way back home through a random ad, the not-enough-coins panel, and its
// offer of 20 coins for a rewarded ad watched to the end. An ad that answers after
// its scene has gone does nothing: its callback holds the scene's component weakly.
#include <string>

#include "engine/core/Object.h"
#include "dressup/DressShop.h"

class DressMenu {
public:
    static constexpr int RewardCoins = 20;
    static constexpr const char* HomeScene = "GameScene";

    // Click sound, then home: a random draw picks the video (1) or the interstitial (0) to try
    // first, then the other, else at once. A second call while leaving does nothing.
    void ClickBackToHome(DressShop& shop, engine::Component& owner);
    void ClickAddCoin(DressShop& shop);
    void CloseAddCoin(DressShop& shop);
    // Click sound; a ready rewarded ad is shown, and 20 coins are added when it was watched to the end.
    void WatchAds(DressShop& shop, engine::Component& owner);
    bool leaving() const { return _leaving; }

private:
    bool _leaving = false;  // state: on the way home
};
