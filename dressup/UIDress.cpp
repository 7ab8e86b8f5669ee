/*
 * Routes the wardrobe's button calls, bound by name in the constructor, and the Escape key to the
 * DressMenu it holds, handing over its own Shop each time.
 */
#include "dressup/UIDress.h"

#include "engine/input/Input.h"
#include "shell/PlayerPrefsKey.h"

UIDress::UIDress() {
    Bind("ClickBackToHome", &UIDress::ClickBackToHome);
    Bind("ClickAddCoin", &UIDress::ClickAddCoin);
    Bind("CloseAddCoin", &UIDress::CloseAddCoin);
    Bind("WatchAds", &UIDress::WatchAds);
}

void UIDress::Start() { Shop.ShowCoins(); }

void UIDress::OnEnable() {
    // The handler captures this, so OnDisable has to remove it with the same owner and name.
    PlayerPrefsKey::OnCoinChange.Add(this, "OnCoinChange", [this] { Shop.ShowCoins(); });
}

void UIDress::OnDisable() { PlayerPrefsKey::OnCoinChange.Remove(this, "OnCoinChange"); }

void UIDress::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ClickBackToHome();
}

void UIDress::ClickBackToHome() { _menu.ClickBackToHome(Shop, *this); }
void UIDress::ClickAddCoin() { _menu.ClickAddCoin(Shop); }
void UIDress::CloseAddCoin() { _menu.CloseAddCoin(Shop); }
void UIDress::WatchAds() { _menu.WatchAds(Shop, *this); }

void UIDress::Publish(engine::Fields& f) const { f.Add("leaving", _menu.leaving()); }
