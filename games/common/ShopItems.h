#pragma once
// What the arcade games' shops share: every item's lock read again from the
// store, its button greyed unless it is the chosen unlocked one, and its child
// "TextPrice" showing the cost (with the shop's suffix) while it is locked.
// An item has `itemButton`, `lockState` (1 or more: unlocked), `costToUnlock`
// and `playerPrefsName` (its stored lock).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/UI.h"

namespace ShopItems {

template <class Item>
void Refresh(std::vector<Item>& items, int currentItem, engine::Color unselected, engine::Color selected,
             const std::string& priceSuffix = "") {
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        item.lockState = engine::PlayerPrefs::GetInt(item.playerPrefsName, item.lockState);
        if (!item.itemButton) continue;
        item.itemButton->color = unselected;
        engine::Transform* price = item.itemButton->transform().Find("TextPrice");
        if (item.lockState >= 1) {
            if (price) price->gameObject().SetActive(false);
            if (int(i) == currentItem) item.itemButton->color = selected;
        } else if (price) {
            price->gameObject().SetActive(true);
            if (auto* label = price->gameObject().GetComponent<engine::ui::Label>())
                label->text = std::to_string(item.costToUnlock) + priceSuffix;
        }
    }
}

}  // namespace ShopItems
