/*
 * Handles two numbers, a type counted from 0 and a dress counted from 1, which PathOf joins into
 * the material to wear. ChangeStates restores both from the store, dresses the character and marks
 * the type buttons. ShowDress then swaps the type panel for the dress panel of the current type,
 * and HideDress swaps back. Type lists are indexed directly, dress lists by the number minus one.
 */
#include "dressup/DressControl3.h"

#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

using engine::PlayerPrefs;

DressControl3::DressControl3() {
    Bind("SelectPlayerType", &DressControl3::SelectPlayerType);
    Bind("ShowDress", &DressControl3::ShowDress);
    Bind("HideDress", &DressControl3::HideDress);
    Bind("ClickButton", &DressControl3::ClickButton);
    Bind("ClickHideSelect", &DressControl3::ClickHideSelect);
    Bind("ChangeStates", &DressControl3::ChangeStates);
}

std::string DressControl3::TypeKey(int type) const { return PrefKeys::HaveBuy(PlayerName + std::to_string(type)); }
// Keys count dresses from 0 like DressPrice, so dress 1 ends in "Dress_0".
std::string DressControl3::DressKey(int number) const {
    return PrefKeys::HaveBuy(PlayerName + "Dress_" + std::to_string(number - 1));
}
// With SaveName "SaveName", type 1 and dress 3 give "SaveName_2_3"; only the type is shifted,
// since the dress number already starts at 1.
std::string DressControl3::PathOf(int type, int number) const {
    return SaveName + "_" + std::to_string(type + 1) + "_" + std::to_string(number);
}

void DressControl3::Start() {
    Shop.ShowCoins();
    // Each type button has a ButtonState of its own, so it gets a list of one price. Buttons
    // without a price are passed over.
    for (size_t i = 0; i < PlayerButtonState.size() && i < PlayerPrice.size(); ++i)
        PlayerButtonState[i].ShowPrices({PlayerPrice[i]});
    for (const ButtonState& row : DressButtonState) row.ShowPrices(DressPrice);
    ChangeStates();
}

void DressControl3::ChangeStates() {
    if (SelectPanel && !SelectPanel->activeSelf() && AutoShowPanel) SelectPanel->SetActive(true);
    GetIndex();
    SetPlayerDress(false);
    SetPlayerTypeState();
}

void DressControl3::GetIndex() {
    const int type = PlayerPrefs::GetInt(PlayerName, 0);
    // A stored number out of range is not taken over, so the field keeps its earlier value. Type
    // and dress are checked separately, and one can be restored without the other.
    if (StoredNumberInRange(type, int(PlayerPrice.size()), PlayerName, "DressControl3")) PlayerType = type;
    const std::string dressKey = PlayerName + "DressIndex";
    const int dress = PlayerPrefs::GetInt(dressKey, 1);
    if (StoredNumberInRange(dress, int(DressPrice.size()), dressKey, "DressControl3", 1)) CurrentIndex = dress;
}

void DressControl3::Dress(const std::string& path) {
    if (PlayerRender) PlayerRender->SetMaterialPath(0, path);
    for (engine::MaterialSlots* r : OtherRender)
        if (r) r->SetMaterialPath(0, path);
}

void DressControl3::SetPlayerDress(bool SetData) {
    Dress(PathOf(PlayerType, CurrentIndex));
    if (!SetData) return;
    PlayerPrefs::SetInt(PlayerName, PlayerType);
    PlayerPrefs::SetInt(PlayerName + "DressIndex", CurrentIndex);
}

void DressControl3::SetPlayerTypeState() {
    for (int i = 0; i < int(PlayerButtonState.size()); ++i) {
        const ButtonState& b = PlayerButtonState[size_t(i)];
        if (!b.SelectState.empty()) SetShown(b.SelectState.front(), i == PlayerType);
        // A type button without an entry in PlayerPrice counts as free, so its lock is hidden.
        const int price = i < int(PlayerPrice.size()) ? PlayerPrice[size_t(i)] : 0;
        if (!b.BuyState.empty() && (price == 0 || PlayerPrefs::GetInt(TypeKey(i), 0) == 1))
            SetShown(b.BuyState.front(), false);  // locks are only ever taken away here
    }
}

void DressControl3::SelectPlayerType(const std::string& type) {
    int t;
    if (!ItemNumber(type, int(PlayerPrice.size()), t, "DressControl3")) return;
    if (Shop.SelectOrBuy(PlayerPrice[size_t(t)], TypeKey(t)) == DressShop::Outcome::TooDear) return;
    PlayerType = t;
    // SetPlayerDress is avoided here because it would store dress 1 over the saved number. With
    // dress 4 saved, choosing type 2 wears the path ending in "_3_1", and the next ChangeStates
    // brings back "_3_4".
    Dress(PathOf(t, 1));
    CurrentIndex = 1;
    PlayerPrefs::SetInt(PlayerName, t);  // the stored dress number stays
    SetPlayerTypeState();
}

void DressControl3::ShowDress() {
    SetShown(TypePanel, false);
    // Goes through all panels, so the one left open for an earlier type is hidden as well.
    for (int i = 0; i < int(Dresses.size()); ++i) SetShown(Dresses[size_t(i)], i == PlayerType);
    SelectDressType();
}

void DressControl3::HideDress() {
    SetShown(TypePanel, true);
    for (engine::GameObject* d : Dresses) SetShown(d, false);
}

void DressControl3::SelectDressType() {
    // A type without a row of dress buttons has nothing to refresh.
    if (PlayerType < 0 || PlayerType >= int(DressButtonState.size())) return;
    // Buttons count from 0 and dresses from 1: dress 1 marks button 0, and button j asks for the
    // key of dress j + 1. A button without a price counts as costing 0.
    DressButtonState[size_t(PlayerType)].Refresh(CurrentIndex - 1, [this](int j) {
        const int price = j < int(DressPrice.size()) ? DressPrice[size_t(j)] : 0;
        return DressShop::Locked(price, DressKey(j + 1));
    });
}

void DressControl3::ClickButton(const std::string& index) {
    int n;
    if (!ItemNumber(index, int(DressPrice.size()), n, "DressControl3", 1)) return;
    // The number is at least 1 after the check above, so n - 1 is a valid place in DressPrice.
    if (Shop.SelectOrBuy(DressPrice[size_t(n - 1)], DressKey(n)) == DressShop::Outcome::TooDear) return;
    CurrentIndex = n;
    SetPlayerDress(true);
    SelectDressType();
}

void DressControl3::ClickHideSelect() {
    Shop.PlaySound(Shop.ClickAudio);
    SetShown(SelectPanel, false);
}

void DressControl3::Publish(engine::Fields& f) const {
    f.Add("PlayerType", PlayerType);
    f.Add("CurrentIndex", CurrentIndex);
    f.Add("PlayerName", PlayerName);
}
