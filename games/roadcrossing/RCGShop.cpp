#include "games/roadcrossing/RCGShop.h"

#include "engine/data/PlayerPrefs.h"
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
    currentItem = PlayerPrefs::GetInt(playerPrefsName, currentItem);
    UpdateItems();
}

void RCGShop::UpdateItems() {
    for (int i = 0; i < int(shopItems.size()); ++i) {
        Types::ShopItem& item = shopItems[size_t(i)];
        item.lockState = PlayerPrefs::GetInt(item.playerPrefsName, item.lockState);
        if (!item.itemButton) continue;
        item.itemButton->color = unselectedColor;
        Transform* price = item.itemButton->transform().Find("TextPrice");
        if (item.lockState < 1) {
            if (price) {
                price->gameObject().SetActive(true);
                if (auto* l = price->gameObject().GetComponent<ui::Label>()) l->text = std::to_string(item.costToUnlock);
            }
        } else {
            if (price) price->gameObject().SetActive(false);
            if (i == currentItem) item.itemButton->color = selectedColor;
        }
    }
}

void RCGShop::BuyItem(int itemNumber) {
    if (itemNumber < 0 || itemNumber >= int(shopItems.size())) return;
    Types::ShopItem& item = shopItems[size_t(itemNumber)];
    if (item.lockState < 1) {
        if (item.costToUnlock > coinsLeft) {
            UpdateItems();
            return;
        }
        item.lockState = 1;
        PlayerPrefs::SetInt(item.playerPrefsName, 1);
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
