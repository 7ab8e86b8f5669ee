#pragma once
// The car shop: cars bought with the game's own stored money, each shown with
// its price until it is bought; the chosen one is stored and highlighted.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/zigzag/ZIRTypes.h"

namespace Zigzag {

class ZIRShop : public engine::Component {
    ENGINE_TYPE(ZIRShop)
public:
    // content
    engine::ui::Label* moneyText = nullptr;
    std::string moneyTextSuffix = "$";
    std::string moneyPlayerPrefs = "Money";
    std::vector<Types::ShopItem> shopItems;
    std::string playerPrefsName = "CurrentPlayer";
    engine::Color unselectedColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color errorColor{1, 0, 0, 1};  // not used

    // state (the scene's values are the defaults of the stored ones)
    int moneyLeft = 0;
    int currentItem = 0;

    ZIRShop();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    // Selects an unlocked car, or buys a locked one when the money is enough.
    void BuyItem(int index);
    // Selects a car without looking at its lock.
    void SelectItem(int index);
    // Every button's colour and price from the stored locks.
    void RefreshItems();

private:
    void ShowMoney();
};

}  // namespace Zigzag
