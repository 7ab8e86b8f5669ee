#pragma once
// The wardrobe's menu: the coin counter (following every change of the balance
// while it is on), the way back home through an ad (the button and the back
// key), and the not-enough-coins panel with its offer of coins for an ad.
#include "engine/core/Object.h"
#include "dressup/DressMenu.h"
#include "dressup/DressShop.h"

class UIDress : public engine::Component {
    ENGINE_TYPE(UIDress)
public:
    // content
    DressShop Shop;  // the coin label, the panel and the sounds

    UIDress();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void ClickBackToHome();
    void ClickAddCoin();
    void CloseAddCoin();
    void WatchAds();

private:
    DressMenu _menu;
};
