#include "games/zigzag/ZIRShop.h"

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"

using namespace engine;

namespace Zigzag {

namespace {
GameObject* PriceOf(const Types::ShopItem& item) {
    if (!item.itemButton) return nullptr;
    Transform* t = item.itemButton->transform().Find("TextPrice");
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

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
    for (size_t i = 0; i < shopItems.size(); ++i) {
        Types::ShopItem& item = shopItems[i];
        item.lockState = PlayerPrefs::GetInt(item.playerPrefsName, item.lockState);
        if (item.itemButton) item.itemButton->color = unselectedColor;
        GameObject* price = PriceOf(item);
        if (item.lockState >= 1) {
            if (price) price->SetActive(false);
            if (int(i) == currentItem && item.itemButton) item.itemButton->color = selectedColor;
        } else if (price) {
            price->SetActive(true);
            if (auto* label = price->GetComponent<ui::Label>())
                label->text = std::to_string(item.costToUnlock) + moneyTextSuffix;
        }
    }
}

void ZIRShop::BuyItem(int index) {
    if (index < 0 || index >= int(shopItems.size())) {
        Log::Warning("ZIRShop: no item " + std::to_string(index) + "; nothing bought");
        return;
    }
    Types::ShopItem& item = shopItems[size_t(index)];
    if (item.lockState >= 1) {
        SelectItem(index);
    } else if (item.costToUnlock <= moneyLeft) {
        item.lockState = 1;
        PlayerPrefs::SetInt(item.playerPrefsName, 1);
        moneyLeft -= item.costToUnlock;
        ShowMoney();
        PlayerPrefs::SetInt(moneyPlayerPrefs, moneyLeft);
        SelectItem(index);
    }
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
