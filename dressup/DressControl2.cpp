/*
 * Keeps the stored skin, CurrentIndex and the renderers in step for one character. SelectPlayer
 * goes from the store to the screen: it looks up the index, dresses without saving, then redraws
 * the buttons. ClickButton goes the other way, setting the index itself and saving it. DressDonkey
 * can stand in front of it, changing PlayerRender before it passes a click on.
 */
#include "dressup/DressControl2.h"

#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

using engine::PlayerPrefs;

DressControl2::DressControl2() {
    Bind("ClickButton", &DressControl2::ClickButton);
    Bind("ClickHideSelect", &DressControl2::ClickHideSelect);
    Bind("SelectPlayer", &DressControl2::SelectPlayer);
}

void DressControl2::Start() {
    Shop.ShowCoins();
    std::vector<int> prices;
    for (const auto& d : DressSet) prices.push_back(d.Price);
    Buttons.ShowPrices(prices);
    SelectPlayer();
}

void DressControl2::SelectPlayer() {
    if (SelectPanel && !SelectPanel->activeSelf() && AutoShowPanel) SelectPanel->SetActive(true);
    GetIndex();
    SetPlayerDress(false);
    InitDressState();
}

void DressControl2::GetIndex() {
    // A stored name that no item carries leaves CurrentIndex alone; on a new component that is 0,
    // the first item.
    const std::string stored = PlayerPrefs::GetString(PlayerName, DefaultMaterialName);
    for (int i = 0; i < int(DressSet.size()); ++i)
        if (DressSet[size_t(i)].SaveName == stored) {
            CurrentIndex = i;
            return;
        }
}

void DressControl2::SetPlayerDress(bool SetData) {
    if (CurrentIndex < 0 || CurrentIndex >= int(DressSet.size())) return;
    const MouseDressMaterials& item = DressSet[size_t(CurrentIndex)];
    // The default -1 becomes slot 0, while 2 would change slot 2 and leave the other slots as they
    // are.
    if (PlayerRender) PlayerRender->SetMaterialPath(SkinRenderIndex < 0 ? 0 : SkinRenderIndex, item.MaterialPath);
    for (engine::MaterialSlots* r : OtherRender)
        if (r) r->SetMaterialPath(0, item.MaterialPath);
    // Eye materials count from 1: item 0 wears "Eye/Eye_1" and item 3 wears "Eye/Eye_4".
    for (engine::MaterialSlots* r : EyeRender)
        if (r) r->SetMaterialPath(0, EyePrefix + std::to_string(CurrentIndex + 1));
    if (!SetData) return;
    // The name and the path are written together because GetIndex reads the first and DressInit
    // the second; saving only one would let wardrobe and home show different skins.
    PlayerPrefs::SetString(PlayerName, item.SaveName);
    PlayerPrefs::SetString(PlayerName + "Path", item.MaterialPath);
    PlayerPrefs::SetInt(PlayerName + "Type", CurrentIndex);
}

bool DressControl2::HaveBuy(int saveIndex) const {
    // An index outside the list counts as not bought.
    if (saveIndex < 0 || saveIndex >= int(DressSet.size())) return false;
    const auto& d = DressSet[size_t(saveIndex)];
    return DressShop::HaveBuy(d.Price, PrefKeys::HaveBuy(d.SaveName));
}

void DressControl2::InitDressState() {
    Buttons.Refresh(CurrentIndex, [this](int i) {
        if (i >= int(DressSet.size())) return false;
        const auto& d = DressSet[size_t(i)];
        return DressShop::Locked(d.Price, PrefKeys::HaveBuy(d.SaveName));
    });
}

bool DressControl2::ItemIndex(const std::string& index, int& out) const {
    return ItemNumber(index, int(DressSet.size()), out, "DressControl2");
}

void DressControl2::ClickButton(const std::string& index) {
    int i;
    if (!ItemIndex(index, i)) return;
    const auto& d = DressSet[size_t(i)];
    // A refused purchase returns here, with the worn and stored skin unchanged.
    if (Shop.SelectOrBuy(d.Price, PrefKeys::HaveBuy(d.SaveName)) == DressShop::Outcome::TooDear) return;
    CurrentIndex = i;
    SetPlayerDress(true);
    InitDressState();
}

void DressControl2::ClickHideSelect() {
    PlaySound(Shop.ClickAudio);
    SetShown(SelectPanel, false);
}

void DressControl2::Publish(engine::Fields& f) const {
    f.Add("CurrentIndex", CurrentIndex);
    f.Add("PlayerName", PlayerName);
}
