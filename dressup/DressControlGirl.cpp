/*
 * Derives a whole outfit from one number, CurrentIndex: the suffix of each piece's path and the
 * scarf flag both follow from it. The length of Price sets how many suits there are and bounds
 * stored and clicked numbers alike. Start applies the stored suit, and in store mode goes through
 * SelectPlayer to open the panel and mark the buttons too.
 */
#include "dressup/DressControlGirl.h"

#include "engine/data/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {
std::string Bought(int i) { return DressControlGirl::BoughtPrefix + std::to_string(i); }
}  // namespace

DressControlGirl::DressControlGirl() {
    Bind("ClickButton", &DressControlGirl::ClickButton);
    Bind("ClickHideSelect", &DressControlGirl::ClickHideSelect);
    Bind("SelectPlayer", &DressControlGirl::SelectPlayer);
}

void DressControlGirl::Start() {
    Shop.ShowCoins();
    if (!InStoreScene) {
        GetIndex();
        SetPlayerDress(false);
        return;
    }
    Buttons.ShowPrices(Price);
    SelectPlayer();
}

void DressControlGirl::SelectPlayer() {
    SetShown(SelectPanel, true);
    GetIndex();
    SetPlayerDress(false);
    InitDressState();
}

void DressControlGirl::GetIndex() {
    const int stored = PlayerPrefs::GetInt(IndexKey, 0);
    // A stored number that fits no suit leaves CurrentIndex as it was, 0 at the start.
    if (StoredNumberInRange(stored, int(Price.size()), IndexKey, "DressControlGirl")) CurrentIndex = stored;
}

void DressControlGirl::SetPlayerDress(bool SetData) {
    // The count is GirlDressSuit::Pieces, while the plain Pieces is the renderer, tested for null.
    // For suit 2 each prefix gets the ending "3".
    for (int k = 0; k < GirlDressSuit::Pieces && Pieces; ++k)
        Pieces->SetMaterialPath(k, DressSet.MaterialPath[size_t(k)] + std::to_string(CurrentIndex + 1));
    // A suit past the end of showScarf has no scarf, so a short list is allowed.
    SetShown(Scarf, CurrentIndex < int(DressSet.showScarf.size()) && DressSet.showScarf[size_t(CurrentIndex)]);
    if (SetData) PlayerPrefs::SetInt(IndexKey, CurrentIndex);
}

void DressControlGirl::InitDressState() {
    Buttons.Refresh(CurrentIndex, [this](int i) {
        return i < int(Price.size()) && DressShop::Locked(Price[size_t(i)], Bought(i));
    });
}

void DressControlGirl::ClickButton(const std::string& index) {
    int i;
    if (!ItemNumber(index, int(Price.size()), i, "DressControlGirl")) return;
    if (Shop.SelectOrBuy(Price[size_t(i)], Bought(i)) == DressShop::Outcome::TooDear) return;
    CurrentIndex = i;
    SetPlayerDress(true);
    InitDressState();
}

void DressControlGirl::ClickHideSelect() {
    Shop.PlaySound(Shop.ClickAudio);
    SetShown(SelectPanel, false);
}

void DressControlGirl::Publish(engine::Fields& f) const {
    f.Add("CurrentIndex", CurrentIndex);
    f.Add("InStoreScene", InStoreScene);
}
