#pragma once
// The character shop: locked characters cost coins of the app's balance; a
// bought or unlocked one becomes the stored choice ("CurrentPlayer").
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/roadcrossing/RCGTypes.h"

namespace RoadCrossing {

class RCGShop : public engine::Component {
    ENGINE_TYPE(RCGShop)
public:
    // content
    engine::ui::Label* coinsText = nullptr;
    std::string coinsPlayerPrefs = "Coins";     // not read: the coins are the app's balance
    std::vector<Types::ShopItem> shopItems;
    std::string playerPrefsName = "CurrentPlayer";
    engine::Color unselectedColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color errorColor{1, 0, 0, 1};       // not used
    // state
    int coinsLeft = 0;
    int currentItem = 0;

    RCGShop();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    // Buys a locked item that can be paid, then selects it when it is unlocked.
    void BuyItem(int itemNumber);
    void SelectItem(int itemNumber);
    void UpdateItems();
};

}  // namespace RoadCrossing
