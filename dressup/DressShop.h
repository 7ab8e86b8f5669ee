#pragma once
// What every wardrobe controller shares: the item buttons' markers, the
// select-or-buy rule with its sounds, the coin label and the not-enough-coins
// panel, and the range check of item numbers that come from buttons and the store.
//
// Select or buy: a free or bought item is taken at once (click sound); one the
// child cannot afford opens the panel (click sound) and changes nothing; else the
// buy sound plays, the price leaves the coins, the bought flag is stored as 1, the
// label shows the new balance and the item is taken. Coins equal to the price are enough.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

// The markers of one row of item buttons.
struct ButtonState {
    std::vector<engine::GameObject*> SelectState;  // shown on the chosen item
    std::vector<engine::GameObject*> BuyState;     // the lock of an item that costs coins and is not bought
    std::vector<engine::ui::Label*> BuyPrice;      // the price labels

    // Shows the selection marker of `current` only, and the lock of each item `locked` says.
    void Refresh(int current, const std::function<bool(int)>& locked) const;
    // Price label i shows prices[i].
    void ShowPrices(const std::vector<int>& prices) const;
};

class DressShop {
public:
    enum class Outcome { Taken, Bought, TooDear };

    // content
    engine::AudioSource* AudioSet = nullptr;       // the scene's sound
    std::shared_ptr<engine::AudioClip> ClickAudio;
    std::shared_ptr<engine::AudioClip> BuyAudio;
    engine::GameObject* AddCoinPanel = nullptr;    // the not-enough-coins panel
    engine::ui::Label* CoinLabel = nullptr;        // may be absent

    // The rule above for an item of `price` whose bought flag is stored under `boughtKey`.
    Outcome SelectOrBuy(int price, const std::string& boughtKey);
    // Bought (flag non-zero) or free.
    static bool HaveBuy(int price, const std::string& boughtKey);
    // Shows a lock: it costs coins and its flag is not 1.
    static bool Locked(int price, const std::string& boughtKey);
    // Plays `clip`, cutting off the sound before.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    void ShowCoins();
    void OpenPanel();
};

// Shows or hides `g` (absent: nothing), switching it only when it differs.
inline void SetShown(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}

// The item number `text` (decimal) when it is one of 0..count-1 (`first`..count-1+first);
// else false with a warning from `who`.
bool ItemNumber(const std::string& text, int count, int& out, const std::string& who, int first = 0);
// A stored number in first..count-1+first; else false with a warning.
bool StoredNumberInRange(int value, int count, const std::string& key, const std::string& who, int first = 0);
