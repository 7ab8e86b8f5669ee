/*
 * Dresses a figure from several clothing types, each a list of garments with material variants,
 * and keeps the worn and owned choices in the store. One choice number runs through all variants
 * of a type, garment after garment, and a worn value of -1 means the type is off. Awake fills the
 * store on the first run and then shows what it holds. Init picks the type that the arrows,
 * confirm, default and buy work on through CurrentClothesType and CurrentIndex. The arrows only
 * preview a choice; confirm and buy store it as worn.
 */
#include "dressup/Swapper.h"

#include "dressup/DressShop.h"
#include "dressup/UIDressGirl.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

using engine::PlayerPrefs;

namespace {
void PutMaterial(engine::MaterialSlots* slots, int slot, const std::shared_ptr<engine::Material>& m) {
    if (slots) slots->SetMaterial(slot, m);
}
}  // namespace

void Swapper::Awake() {
    for (const ClothSystem& c : Cloths) {
        int variants = 0;
        for (const ClothItem& item : c.clothItems) variants += int(item.clothInfos.size());
        // The arrows wrap at allNum while the lookups count the real variants, so the two must
        // agree: with allNum 5 and 4 variants, choice 4 would show no garment.
        if (variants != c.allNum)
            engine::Log::Warning("Swapper: " + c.name + " has allNum " + std::to_string(c.allNum) + " but " +
                                 std::to_string(variants) + " variants");
    }
    if (PlayerPrefs::GetInt(FirstLoadKey, 0) == 0) FirstStart();
    Begin();
}

void Swapper::FirstStart() {
    for (int i = 0; i < int(Cloths.size()); ++i) {
        const ClothSystem& c = Cloths[size_t(i)];
        if (c.defaultShow) {
            PlayerPrefs::SetInt(WornKey(i), 0);
            PlayerPrefs::SetInt(OwnedKey(i, 0), 1);
        } else {
            PlayerPrefs::SetInt(WornKey(i), -1);
            const ClothInfo* first = GetClothInfo(c.clothItems, 0);
            // The -1 marks a free first choice; SetUIState takes any value but 0 as owned. A
            // priced one stays 0 until it is bought.
            PlayerPrefs::SetInt(OwnedKey(i, 0), first && first->price == 0 ? -1 : 0);
        }
    }
    // Written last, once every type has its starting values; from then on Awake leaves the stored
    // choices alone.
    PlayerPrefs::SetInt(FirstLoadKey, 1);
}

void Swapper::Begin() {
    for (int i = 0; i < int(Cloths.size()); ++i) {
        int worn = PlayerPrefs::GetInt(WornKey(i), 0);
        if (worn == -1) {
            HideAll(i);
            // With this type off, the types it would hide are shown in its place.
            for (int h : Cloths[size_t(i)].hideCloth)
                if (Valid(h)) ShowStored(h);
        } else {
            SetClothesVisible(i, worn);
        }
    }
    CurrentIndex = 0;
}

void Swapper::Init(int type) {
    if (!Valid(type)) return;
    CurrentClothesType = type;
    int c = PlayerPrefs::GetInt(WornKey(type), -1);
    // Nothing of this type is worn, so choice 0 is shown as a preview; the stored -1 stays until
    // confirm or buy.
    if (c == -1) {
        CurrentIndex = 0;
        if (SelectSet) SelectSet->ChangeSliderStatus(false);
    } else {
        CurrentIndex = c;
        if (SelectSet) SelectSet->ChangeSliderStatus(true);
    }
    SetClothesVisible(type, CurrentIndex);
    UpdateRelateCloth(type);
    SetUIState();
}

void Swapper::UpdateRelateCloth(int t) {
    if (!Valid(t)) return;
    // Hiding comes before showing, so a type named in both lists ends up visible.
    for (int h : Cloths[size_t(t)].hideCloth)
        if (Valid(h)) HideAll(h);
    for (int s : Cloths[size_t(t)].showCloth)
        if (Valid(s)) ShowStored(s);
}

void Swapper::ShowStored(int type) {
    int w = PlayerPrefs::GetInt(WornKey(type), 0);
    // A companion stored as off still appears, with its choice 0.
    SetClothesVisible(type, w == -1 ? 0 : w);
}

void Swapper::HideAll(int type) {
    for (ClothItem& item : Cloths[size_t(type)].clothItems)
        if (item.obj) item.obj->SetActive(false);
}

void Swapper::SetClothesVisible(int type, int index) {
    if (!Valid(type)) return;
    // With garments of 3 and 2 variants, index 4 passes the first (0 to 2) and lands in the
    // second, where 4 - 3 gives variant 1. An index beyond all variants leaves every garment
    // hidden.
    int before = 0;  // the variants of the garments before this one
    for (ClothItem& item : Cloths[size_t(type)].clothItems) {
        if (item.obj) item.obj->SetActive(false);
        int n = int(item.clothInfos.size());
        if (index >= before && index < before + n) {
            const ClothInfo& info = item.clothInfos[size_t(index - before)];
            if (item.obj) {
                item.obj->SetActive(true);
                PutMaterial(item.renderer, item.materialsId, info.material);
            }
            // These extra objects only take the material; they are not switched on or off here.
            for (engine::GameObject* o : item.objs)
                if (o) PutMaterial(o->GetComponent<engine::MaterialSlots>(), item.materialsId, info.material);
        }
        before += n;
    }
}

const ClothInfo* Swapper::GetClothInfo(const std::vector<ClothItem>& items, int index) {
    int before = 0;
    for (const ClothItem& item : items) {
        int n = int(item.clothInfos.size());
        if (index >= before && index < before + n) return &item.clothInfos[size_t(index - before)];
        before += n;
    }
    for (const ClothItem& item : items)  // no such choice: garment 0's first variant
        return item.clothInfos.empty() ? nullptr : &item.clothInfos.front();
    return nullptr;
}

void Swapper::ChangePrevious() {
    const ClothSystem& c = Cloths[size_t(CurrentClothesType)];
    if (c.allNum <= 0) return;
    // Steps back from choice 0 to the last: with allNum 5 that is 4.
    CurrentIndex = CurrentIndex - 1 < 0 ? c.allNum - 1 : CurrentIndex - 1;
    SetClothesVisible(CurrentClothesType, CurrentIndex);
    SetUIState();
}

void Swapper::ChangeNext() {
    const ClothSystem& c = Cloths[size_t(CurrentClothesType)];
    if (c.allNum <= 0) return;
    CurrentIndex = CurrentIndex + 1 >= c.allNum ? 0 : CurrentIndex + 1;
    SetClothesVisible(CurrentClothesType, CurrentIndex);
    SetUIState();
}

// Expects an owned choice, which is why UpdateUIState shows the confirm button only then. The
// types it brings along are switched on in the store, and the ones it replaces are set to -1.
void Swapper::ClickConfirm() {
    const ClothSystem& c = Cloths[size_t(CurrentClothesType)];
    PlayerPrefs::SetInt(WornKey(CurrentClothesType), CurrentIndex);
    // A companion that already has a choice keeps it; only one that is off gets choice 0.
    for (int s : c.showCloth)
        if (Valid(s) && PlayerPrefs::GetInt(WornKey(s), 0) == -1) PlayerPrefs::SetInt(WornKey(s), 0);
    for (int h : c.hideCloth)
        if (Valid(h)) PlayerPrefs::SetInt(WornKey(h), -1);
}

// Takes the type off in the store, along with its companions, and gives the types it had replaced
// choice 0 if they were off. No object is switched here.
void Swapper::ClickDefault() {
    const ClothSystem& c = Cloths[size_t(CurrentClothesType)];
    PlayerPrefs::SetInt(WornKey(CurrentClothesType), -1);
    for (int s : c.showCloth)
        if (Valid(s)) PlayerPrefs::SetInt(WornKey(s), -1);
    // A type that replaces nothing has no other type to take its place, so it cannot stay off.
    if (c.hideCloth.empty()) {
        PlayerPrefs::SetInt(WornKey(CurrentClothesType), 0);  // falls back to its choice 0
        return;
    }
    for (int h : c.hideCloth)
        if (Valid(h) && PlayerPrefs::GetInt(WornKey(h), 0) == -1) PlayerPrefs::SetInt(WornKey(h), 0);
}

void Swapper::ClickBuy() {
    const ClothInfo* info = GetClothInfo(Cloths[size_t(CurrentClothesType)].clothItems, CurrentIndex);
    int price = info ? info->price : 0;
    // Coins equal to the price are enough. When they fall short, the coin offer opens and nothing
    // is stored.
    if (PlayerPrefsKey::GetGameCoins() < price) {
        if (SelectSet) SelectSet->ClickAddCoin();
        return;
    }
    PlayerPrefs::SetInt(OwnedKey(CurrentClothesType, CurrentIndex), 1);
    PlayerPrefs::SetInt(WornKey(CurrentClothesType), CurrentIndex);
    // Counts the purchases made within this type.
    PlayerPrefs::SetInt(UnlockKey(CurrentClothesType), PlayerPrefs::GetInt(UnlockKey(CurrentClothesType), 0) + 1);
    PlayerPrefsKey::AddGameCoins(-price);
    // Reads the flag just stored, which swaps the buy button for confirm.
    SetUIState();
}

void Swapper::SetUIState() {
    const ClothInfo* info = GetClothInfo(Cloths[size_t(CurrentClothesType)].clothItems, CurrentIndex);
    int price = info ? info->price : 0;
    if (ShowLabel) ShowLabel->text = info ? info->clothName : "";
    if (CoinLabel) CoinLabel->text = std::to_string(price);
    std::string key = OwnedKey(CurrentClothesType, CurrentIndex);
    int owned = PlayerPrefs::GetInt(key, 0);
    // A free choice becomes owned the first time it is displayed, so browsing with the arrows can
    // write to the store.
    if (owned == 0 && price == 0) {
        PlayerPrefs::SetInt(key, 1);
        owned = 1;
    }
    UpdateUIState(owned != 0);
}

void Swapper::UpdateUIState(bool owned) {
    SetShown(ConfirmButton, owned);
    SetShown(BuyButton, !owned);
}

void Swapper::Publish(engine::Fields& f) const {
    f.Add("CurrentClothesType", CurrentClothesType);
    f.Add("CurrentIndex", CurrentIndex);
}
