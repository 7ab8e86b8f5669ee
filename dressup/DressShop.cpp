/*
 * Settles whether an item is taken, bought or too dear, and draws the result on markers, prices
 * and the coin label. Coins and bought flags live in the store and are read afresh on each
 * question, so controllers need no copy of them. The two number checks at the end guard list
 * indexes against bad button texts and stored values.
 */
#include "dressup/DressShop.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

using engine::GameObject;
using engine::PlayerPrefs;

void ButtonState::Refresh(int current, const std::function<bool(int)>& locked) const {
    // A current outside the list, such as -1, clears every selection marker.
    for (int i = 0; i < int(SelectState.size()); ++i) SetShown(SelectState[size_t(i)], i == current);
    for (int i = 0; i < int(BuyState.size()); ++i) SetShown(BuyState[size_t(i)], locked(i));
}

void ButtonState::ShowPrices(const std::vector<int>& prices) const {
    // Stops at the shorter list, so labels without a price keep their text.
    for (size_t i = 0; i < BuyPrice.size() && i < prices.size(); ++i)
        if (BuyPrice[i]) BuyPrice[i]->text = std::to_string(prices[i]);
}

bool DressShop::HaveBuy(int price, const std::string& boughtKey) {
    return PlayerPrefs::GetInt(boughtKey, 0) != 0 || price == 0;
}

bool DressShop::Locked(int price, const std::string& boughtKey) {
    return price != 0 && PlayerPrefs::GetInt(boughtKey, 0) != 1;
}

DressShop::Outcome DressShop::SelectOrBuy(int price, const std::string& boughtKey) {
    if (HaveBuy(price, boughtKey)) {
        PlaySound(ClickAudio);
        return Outcome::Taken;
    }
    // With 100 coins a price of 100 passes and leaves 0; with 99 the panel opens and nothing is
    // stored.
    if (PlayerPrefsKey::GetGameCoins() < price) {
        PlaySound(ClickAudio);
        OpenPanel();
        return Outcome::TooDear;
    }
    PlaySound(BuyAudio);
    PlayerPrefsKey::AddGameCoins(-price);
    PlayerPrefs::SetInt(boughtKey, 1);
    // Comes after the coins are taken, since the label reads the stored balance.
    ShowCoins();
    return Outcome::Bought;
}

void DressShop::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!AudioSet || !clip) return;
    AudioSet->Stop();
    AudioSet->clip = clip;
    AudioSet->Play();
}

void DressShop::ShowCoins() {
    if (CoinLabel) CoinLabel->text = std::to_string(PlayerPrefsKey::GetGameCoins());
}

void DressShop::OpenPanel() { SetShown(AddCoinPanel, true); }

bool ItemNumber(const std::string& text, int count, int& out, const std::string& who, int first) {
    int n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be used up: "12a" stops at the a and is refused, as are empty text and
    // numbers too big for int.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning(who + ": not a number: " + text);
        return false;
    }
    // With first 1 and count 3 this lets 1, 2 and 3 through; out is left untouched on refusal.
    if (n < first || n >= first + count) {
        engine::Log::Warning(who + ": no item " + text);
        return false;
    }
    out = n;
    return true;
}

bool StoredNumberInRange(int value, int count, const std::string& key, const std::string& who, int first) {
    if (value >= first && value < first + count) return true;
    engine::Log::Warning(who + ": stored " + key + " " + std::to_string(value) + " is out of range");
    return false;
}
