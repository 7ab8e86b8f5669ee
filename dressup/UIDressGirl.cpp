/*
 * Plays the click and passes the dress scene's presses on to the Swapper, while coins, ads and the
 * way home go to the DressMenu it holds. ClickClothes has to come first: until it sets
 * CurrentClothesType, the value is -1 and browsing, wearing and buying end after the click. The
 * slider's value doubles as the worn state that ClickConfirm reads.
 */
#include "dressup/UIDressGirl.h"

#include "dressup/Swapper.h"
#include "engine/input/Input.h"
#include "shell/PlayerPrefsKey.h"

UIDressGirl::UIDressGirl() {
    Bind("ClickClothes", &UIDressGirl::ClickClothes);
    Bind("ChangePrevious", &UIDressGirl::ChangePrevious);
    Bind("ChangeNext", &UIDressGirl::ChangeNext);
    Bind("ClickConfirm", &UIDressGirl::ClickConfirm);
    Bind("ClickBuy", &UIDressGirl::ClickBuy);
    Bind("ClickAddCoin", &UIDressGirl::ClickAddCoin);
    Bind("CloseAddCoin", &UIDressGirl::CloseAddCoin);
    Bind("WatchAds", &UIDressGirl::WatchAds);
    Bind("ClickBackToHome", &UIDressGirl::ClickBackToHome);
}

void UIDressGirl::Start() {
    Shop.ShowCoins();
    // No category is open yet; ClickClothes shows the panel.
    SetShown(ClothesPanel, false);
}

void UIDressGirl::OnEnable() {
    PlayerPrefsKey::OnCoinChange.Add(this, "OnCoinChange", [this] { Shop.ShowCoins(); });
}

void UIDressGirl::OnDisable() { PlayerPrefsKey::OnCoinChange.Remove(this, "OnCoinChange"); }

void UIDressGirl::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ClickBackToHome();
}

void UIDressGirl::ClickClothes(const std::string& clothesType) {
    Shop.PlaySound(Shop.ClickAudio);
    int type = 0;
    int count = DressControl ? int(DressControl->Cloths.size()) : 0;
    // When the text is refused, the category opened before stays open and unchanged.
    if (!ItemNumber(clothesType, count, type, "UIDressGirl")) return;
    CurrentClothesType = type;
    DressControl->Init(type);
    SetShown(ClothesPanel, true);
}

void UIDressGirl::ChangePrevious() {
    Shop.PlaySound(Shop.ClickAudio);
    if (DressControl && CurrentClothesType >= 0) DressControl->ChangePrevious();
}

void UIDressGirl::ChangeNext() {
    Shop.PlaySound(Shop.ClickAudio);
    if (DressControl && CurrentClothesType >= 0) DressControl->ChangeNext();
}

void UIDressGirl::ClickConfirm() {
    Shop.PlaySound(Shop.ClickAudio);
    if (!DressControl || CurrentClothesType < 0 || !ToggleSlider) return;
    // At 1 (not worn) a press wears the shown choice and moves the slider to 0; at 0 it takes the
    // choice off and moves it back to 1.
    if (ToggleSlider->value > 0.5f) {
        DressControl->ClickConfirm();
        ChangeSliderStatus(true);
    } else {
        DressControl->ClickDefault();
        ChangeSliderStatus(false);
    }
}

void UIDressGirl::ClickBuy() {
    Shop.PlaySound(Shop.ClickAudio);
    if (!DressControl || CurrentClothesType < 0) return;
    int before = PlayerPrefsKey::GetGameCoins();
    DressControl->ClickBuy();
    // The swapper's ClickBuy returns nothing, so a purchase is recognised by a smaller balance: 50
    // coins falling to 40 plays the sound, an unchanged 50 does not.
    if (PlayerPrefsKey::GetGameCoins() < before) Shop.PlaySound(Shop.BuyAudio);
}

void UIDressGirl::ChangeSliderStatus(bool isSelect) {
    if (ToggleSlider) ToggleSlider->SetValue(isSelect ? 0.f : 1.f, false);
    if (ToggleSprite) ToggleSprite->sprite = isSelect ? WornSprite : NotWornSprite;
}

void UIDressGirl::ClickAddCoin() { _menu.ClickAddCoin(Shop); }
void UIDressGirl::CloseAddCoin() { _menu.CloseAddCoin(Shop); }
void UIDressGirl::WatchAds() { _menu.WatchAds(Shop, *this); }
void UIDressGirl::ClickBackToHome() { _menu.ClickBackToHome(Shop, *this); }

void UIDressGirl::Publish(engine::Fields& f) const {
    f.Add("CurrentClothesType", CurrentClothesType);
    f.Add("leaving", _menu.leaving());
}
