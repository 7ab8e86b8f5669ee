/*
 * Turns taps and item clicks into a worn and stored choice through two shared fields, PlayerType
 * and CurrentIndex. SelectParrot sets the parrot, GetIndex looks up its stored item,
 * SetPlayerDress puts that item on and InitDressState redraws the buttons. The order matters,
 * because each step reads what the one before it left in those fields. Item clicks are refused
 * while PlayerType is -1, which lasts from the end of Start until a parrot is tapped.
 */
#include "dressup/DressControl.h"

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "shell/PlayerPrefsKey.h"

using engine::GameObject;
using engine::PlayerPrefs;

DressControl::DressControl() {
    Bind("ClickButton", &DressControl::ClickButton);
    Bind("ClickHideSelect", &DressControl::ClickHideSelect);
    Bind("ClickBackToHome", &DressControl::ClickBackToHome);
    Bind("ClickAddCoin", &DressControl::ClickAddCoin);
    Bind("CloseAddCoin", &DressControl::CloseAddCoin);
    Bind("WatchAds", &DressControl::WatchAds);
    Bind("ShowGuide", &DressControl::ShowGuide);
}

void DressControl::Start() {
    Shop.ShowCoins();
    std::vector<int> prices;
    for (const auto& d : DressSet) prices.push_back(d.Price);
    Buttons.ShowPrices(prices);
    HaveTouch = false;
    SetShown(GuideHand, false);
    Invoke("ShowGuide", GuideDelay);
    // GetIndex and SetPlayerDress work on PlayerType, so it is lent to each parrot in turn.
    // Passing false dresses them without writing the choice back.
    for (int p = 0; p < 2; ++p) {
        PlayerType = p;
        GetIndex();
        SetPlayerDress(false);
    }
    PlayerType = -1;
}

void DressControl::ShowGuide() {
    // HaveTouch covers a tap made before the delay ran out: the hand would otherwise appear after
    // the player had already found the parrots.
    if (GuideHand && !GuideHand->activeSelf() && !HaveTouch) GuideHand->SetActive(true);
}

void DressControl::Update() {
    // Tested before the mouse check, which leaves the method in every frame without a click.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ClickBackToHome();
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    // A click on the interface ends here, so pressing a button does not also choose the parrot
    // behind it.
    if (!camera || PlayerPrefsKey::IsMouseOveUGUI()) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, RayLength,
                                  engine::LayerMask::GetMask("Default")))
        return;
    // A hit on anything in the layer counts as a touch, parrot or not, and the guide then stays
    // away because only Start clears HaveTouch.
    SetShown(GuideLabel, false);
    SetShown(GuideHand, false);
    HaveTouch = true;
    const std::string& name = hit.name();
    const int parrot = name == "ParrotOne" ? 0 : name == "ParrotTwo" ? 1 : -1;
    if (parrot < 0) return;
    Shop.PlaySound(Shop.ClickAudio);
    // Position 0 is the default view, so parrot 0 uses position 1 and parrot 1 uses position 2.
    if (CameraSet) engine::Tween::Move(*CameraSet, CameraPositions[parrot + 1], GlideTime);
    SelectParrot(parrot);
}

void DressControl::SelectParrot(int parrot) {
    SetShown(SelectPanel, true);
    SetShown(BackButton, true);
    // Hiding the panel keeps PlayerType, so a tap on the same parrot only has to show the panel
    // again: its index and buttons still hold.
    if (parrot == PlayerType) return;
    PlayerType = parrot;
    GetIndex();
    SetPlayerDress(false);
    InitDressState();
}

void DressControl::GetIndex() {
    if (PlayerType < 0 || PlayerType > 1) return;
    const PlayerMaterials& p = Players[PlayerType];
    const std::string stored = PlayerPrefs::GetString(p.PlayerName, p.DefaultSkinName);
    // If no item has the stored name, CurrentIndex keeps the value it had.
    for (int i = 0; i < int(DressSet.size()); ++i)
        if (DressSet[size_t(i)].SaveName == stored) {
            CurrentIndex = i;
            return;
        }
}

void DressControl::SetPlayerDress(bool SetData) {
    // Both values index arrays below. An empty DressSet fails the last test, so nothing is dressed
    // or stored.
    if (PlayerType < 0 || PlayerType > 1 || CurrentIndex < 0 || CurrentIndex >= int(DressSet.size())) return;
    const PlayerMaterials& p = Players[PlayerType];
    const DressMaterials& d = DressSet[size_t(CurrentIndex)];
    if (p.Body) p.Body->SetMaterial(0, d.Body);
    if (p.Wings) p.Wings->SetMaterial(0, d.Wings);
    if (p.Tail) p.Tail->SetMaterial(0, d.Tail);
    if (NameLabel) NameLabel->text = d.MaterialName;
    // GetIndex searches by name, so the stored choice survives a reordering of DressSet.
    if (SetData) PlayerPrefs::SetString(p.PlayerName, d.SaveName);
}

void DressControl::InitDressState() {
    Buttons.Refresh(CurrentIndex, [this](int i) {
        // Buttons beyond the last item are reported as not locked, which also keeps the index
        // inside the list.
        if (i >= int(DressSet.size())) return false;
        return DressShop::Locked(DressSet[size_t(i)].Price, PrefKeys::HaveBuy(DressSet[size_t(i)].SaveName));
    });
}

void DressControl::ClickButton(const std::string& index) {
    if (PlayerType < 0 || PlayerType > 1) {
        engine::Log::Warning("DressControl: no parrot chosen for item " + index);
        return;
    }
    int i;
    if (!ItemNumber(index, int(DressSet.size()), i, "DressControl")) return;
    const DressMaterials& d = DressSet[size_t(i)];
    // TooDear leaves before any field, material or stored choice changes. With any other outcome
    // the item is worn, stored and marked.
    if (Shop.SelectOrBuy(d.Price, PrefKeys::HaveBuy(d.SaveName)) == DressShop::Outcome::TooDear) return;
    CurrentIndex = i;
    SetPlayerDress(true);
    InitDressState();
}

void DressControl::ClickHideSelect() {
    Shop.PlaySound(Shop.ClickAudio);
    SetShown(SelectPanel, false);
    SetShown(BackButton, false);
    if (CameraSet) engine::Tween::Move(*CameraSet, CameraPositions[0], GlideTime);
}

void DressControl::ClickBackToHome() { _menu.ClickBackToHome(Shop, *this); }
void DressControl::ClickAddCoin() { _menu.ClickAddCoin(Shop); }
void DressControl::CloseAddCoin() { _menu.CloseAddCoin(Shop); }
void DressControl::WatchAds() { _menu.WatchAds(Shop, *this); }

void DressControl::Publish(engine::Fields& f) const {
    f.Add("PlayerType", PlayerType);
    f.Add("CurrentIndex", CurrentIndex);
    f.Add("HaveTouch", HaveTouch);
}
