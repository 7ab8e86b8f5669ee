/*
 * Stands in front of DressControl2 and points its PlayerRender at the right body before an item is
 * put on. A click tests the price, stores the character, shows it and only then reaches the
 * controller.
 */
#include "dressup/DressDonkey.h"

#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

using engine::PlayerPrefs;

DressDonkey::DressDonkey() { Bind("ClickButton", &DressDonkey::ClickButton); }

void DressDonkey::Awake() { ShowStored(); }  // before the controller dresses at its start

void DressDonkey::ShowStored() {
    const int picked = PlayerPrefs::GetInt(PrefKeys::CurrentPlayer, 0) == 0 ? 0 : 1;
    for (int i = 0; i < 2; ++i)
        if (Players[i] && Players[i]->gameObject().activeSelf() != (i == picked)) Players[i]->gameObject().SetActive(i == picked);
    if (Control) Control->PlayerRender = Players[picked];
}

void DressDonkey::ClickButton(const std::string& buttonIndex) {
    int i;
    if (!Control || !Control->ItemIndex(buttonIndex, i)) return;
    // Tested here first because the character is switched before the controller's own purchase
    // check; a later refusal would leave the wrong one showing.
    if (!Control->HaveBuy(i) && PlayerPrefsKey::GetGameCoins() < Control->DressSet[size_t(i)].Price) {
        Control->PlaySound(Control->Shop.ClickAudio);
        Control->Shop.OpenPanel();
        return;
    }
    // Item 2 gives 0 and item 3 gives 1.
    PlayerPrefs::SetInt(PrefKeys::CurrentPlayer, i >= FirstsItems ? 1 : 0);
    ShowStored();
    Control->ClickButton(buttonIndex);
}

void DressDonkey::Publish(engine::Fields& f) const {
    f.Add("CurrentPlayer", engine::PlayerPrefs::GetInt(PrefKeys::CurrentPlayer, 0));
}
