/*
 * Keeps the shop's money and chosen index in step with the preference store. Start loads both,
 * with the scene's values as fallbacks, and refreshes the buttons. A press then reaches BuyItem,
 * which selects an unlocked item, or unlocks, charges and selects a locked one.
 */
#include "games/zigzag/ZIRShop.h"

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "games/common/ShopItems.h"

using namespace engine;

namespace Zigzag {

ZIRShop::ZIRShop() {
    Bind("BuyItem", &ZIRShop::BuyItem);
    Bind("SelectItem", &ZIRShop::SelectItem);
    Bind("RefreshItems", &ZIRShop::RefreshItems);
}

void ZIRShop::Start() {
    moneyLeft = PlayerPrefs::GetInt(moneyPlayerPrefs, moneyLeft);
    ShowMoney();
    currentItem = PlayerPrefs::GetInt(playerPrefsName, currentItem);
    RefreshItems();
}

void ZIRShop::ShowMoney() {
    if (moneyText) moneyText->text = std::to_string(moneyLeft) + moneyTextSuffix;
}

void ZIRShop::RefreshItems() {
    ShopItems::Refresh(shopItems, currentItem, unselectedColor, selectedColor, moneyTextSuffix);
}

void ZIRShop::BuyItem(int index) {
    if (index < 0 || index >= int(shopItems.size())) {
        Log::Warning("ZIRShop: no item " + std::to_string(index) + "; nothing bought");
        return;
    }
    Types::ShopItem& item = shopItems[size_t(index)];
    // Tested before the price, so an unlocked item is not charged again.
    if (item.lockState >= 1) {
        SelectItem(index);
    } else if (item.costToUnlock <= moneyLeft) {
        item.lockState = 1;
        PlayerPrefs::SetInt(item.playerPrefsName, 1);
        // Subtracted before the label and the store are written, so both get the new balance: 300
        // less 100 gives 200.
        moneyLeft -= item.costToUnlock;
        ShowMoney();
        PlayerPrefs::SetInt(moneyPlayerPrefs, moneyLeft);
        SelectItem(index);
    }
    // Also runs when the money was too little, in which case nothing else has changed.
    RefreshItems();
}

void ZIRShop::SelectItem(int index) {
    currentItem = index;
    PlayerPrefs::SetInt(playerPrefsName, currentItem);
}

void ZIRShop::Publish(Fields& f) const {
    f.Add("moneyLeft", moneyLeft);
    f.Add("currentItem", currentItem);
}

}  // namespace Zigzag
