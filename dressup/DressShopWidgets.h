#pragma once
// The widgets every wardrobe screen shares: the way home and the coin purse on the
// top bar, and the not-enough-coins offer (a video for 20 coins), wired to the
// screen's menu component and its shop. The offer is made last, so it covers the
// screen's other widgets.
#include "dressup/DressShop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace DressShopWidgets {

// "Home" (`ClickBackToHome`), the "CoinPanel" with its "CoinLabel", and "+" (`ClickAddCoin`)
// on `ui`'s top bar; the label is the shop's coin label.
void AddTopBar(engine::Transform& ui, engine::Component& menu, DressShop& shop);
// The "AddCoinPanel" offer with `WatchAds` and `CloseAddCoin`, and the shop's sounds on `audio`.
void AddCoinOffer(engine::Transform& ui, engine::Component& menu, DressShop& shop, engine::AudioSource* audio);

}  // namespace DressShopWidgets
