/*
 * Sells and selects characters against the app's coin balance. Start loads the balance and the
 * stored choice; BuyItem changes them and writes both back, and UpdateItems redraws the list from
 * the current state.
 */
#include "games/roadcrossing/RCGShop.h"

#include "engine/data/PlayerPrefs.h"
#include "games/common/ShopItems.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace RoadCrossing {

RCGShop::RCGShop() {
    Bind("BuyItem", &RCGShop::BuyItem);
    Bind("SelectItem", &RCGShop::SelectItem);
}

void RCGShop::Start() {
    coinsLeft = PlayerPrefsKey::GetGameCoins();
    if (coinsText) coinsText->text = std::to_string(coinsLeft);
    // Without a stored choice, the scene's own currentItem stays.
    currentItem = PlayerPrefs::GetInt(playerPrefsName, currentItem);
    UpdateItems();
}

void RCGShop::UpdateItems() { ShopItems::Refresh(shopItems, currentItem, unselectedColor, selectedColor); }

void RCGShop::BuyItem(int itemNumber) {
    if (itemNumber < 0 || itemNumber >= int(shopItems.size())) return;
    Types::ShopItem& item = shopItems[size_t(itemNumber)];
    // An item already unlocked skips payment and is simply selected.
    if (item.lockState < 1) {
        if (item.costToUnlock > coinsLeft) {
            UpdateItems();
            return;
        }
        item.lockState = 1;
        PlayerPrefs::SetInt(item.playerPrefsName, 1);
        // coinsLeft is a copy of the balance, so both must drop by the same cost: 250 with a cost
        // of 100 leaves 150 in each.
        coinsLeft -= item.costToUnlock;
        if (coinsText) coinsText->text = std::to_string(coinsLeft);
        PlayerPrefsKey::AddGameCoins(-item.costToUnlock);
    }
    currentItem = itemNumber;
    PlayerPrefs::SetInt(playerPrefsName, currentItem);
    UpdateItems();
}

void RCGShop::SelectItem(int itemNumber) {
    currentItem = itemNumber;
    PlayerPrefs::SetInt(playerPrefsName, currentItem);
}

void RCGShop::Publish(Fields& f) const {
    f.Add("coinsLeft", coinsLeft);
    f.Add("currentItem", currentItem);
}

}  // namespace RoadCrossing
