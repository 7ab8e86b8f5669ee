/*
 * Builds the shared wardrobe widgets and hands the shop the label, panel and sounds it works with.
 * Until AddCoinOffer has run, a shop not otherwise filled plays no sound and opens no panel.
 */
#include "dressup/DressShopWidgets.h"

#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;

namespace DressShopWidgets {

void AddTopBar(Transform& t, Component& menu, DressShop& shop) {
    // Handlers are passed by name, so these strings must match what the menu component binds.
    AddCallButton(t, menu, "ClickBackToHome", "", "Home", {0, 1}, {110, -60}, {180, 90}, Grass);
    auto& purse = ui::Create<ui::Panel>("CoinPanel", t);
    purse.Place({1, 1}, {-200, -60}, {220, 80});
    purse.color = Sun;
    purse.raycastTarget = false;
    auto& coins = AddLabel(purse.transform(), "CoinLabel", "", {0.5f, 0.5f}, {-20, 0}, {160, 70}, 44);
    coins.bold = true;
    AddCallButton(t, menu, "ClickAddCoin", "", "+", {1, 1}, {-60, -60}, {80, 80}, Berry);
    // The label starts empty and gets its number from the shop's ShowCoins.
    shop.CoinLabel = &coins;
}

void AddCoinOffer(Transform& t, Component& menu, DressShop& shop, AudioSource* audio) {
    auto& box = AddModal(t, "AddCoinPanel", {700, 400});
    AddLabel(box.transform(), "Question", "Not enough coins!", {0.5f, 1}, {0, -70}, {660, 60}, 48).bold = true;
    // The 20 is plain text and has to be kept equal to DressMenu::RewardCoins.
    AddLabel(box.transform(), "Offer", "Watch a video for 20 coins?", {0.5f, 1}, {0, -150}, {660, 60}, 38);
    AddCallButton(box.transform(), menu, "WatchAds", "", "Watch", {0.5f, 0}, {-140, 90}, {240, 100}, Grass);
    AddCallButton(box.transform(), menu, "CloseAddCoin", "", "Close", {0.5f, 0}, {140, 90}, {240, 100}, Berry);
    shop.AudioSet = audio;
    shop.ClickAudio = Loader::LoadAudio("Click");
    shop.BuyAudio = Loader::LoadAudio("Coin");
    // The box's parent is switched, so everything around the box comes and goes with it.
    shop.AddCoinPanel = &box.transform().parent()->gameObject();
}

}  // namespace DressShopWidgets
