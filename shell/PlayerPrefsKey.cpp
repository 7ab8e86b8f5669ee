/*
 * Keeps the coin balance in the stored preferences and the pacing counters in static variables
 * that last for one run. AddGameCoins stores the new balance before it raises OnCoinChange, so a
 * listener that reads it back sees the new value. ResetRunState is registered with the runtime's
 * reset while statics are initialised.
 */
#include "shell/PlayerPrefsKey.h"

#include <climits>
#include <cstdint>

#include "engine/data/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"

using engine::PlayerPrefs;

engine::Event<> PlayerPrefsKey::OnCoinChange;
bool PlayerPrefsKey::IsFirstLoad = true;
bool PlayerPrefsKey::IsShowAdsBefore = false;
int PlayerPrefsKey::GameSceneAdsShowNum = 0;
int PlayerPrefsKey::GameSceneAdsShowNumMax = 2;
std::string PlayerPrefsKey::NextScene = "WalkScene";
float PlayerPrefsKey::MoreCloseTime = 0;
int PlayerPrefsKey::changeMoreNumber = 0;
int PlayerPrefsKey::changeMoreShowAdsNumber = 0;
int PlayerPrefsKey::DestroyAdsNumber = 0;
int PlayerPrefsKey::DestroyShowAdsNumber = 1;

namespace {
// The comma expression calls OnReset for its effect and then yields true, which lets the
// registration run as the initialiser of a constant.
const bool registered = (engine::Runtime::OnReset([] { PlayerPrefsKey::ResetRunState(); }), true);
}

// These values repeat the definitions above, so a changed start value has to be changed in both
// places. Listeners of OnCoinChange are dropped too and must subscribe again afterwards.
void PlayerPrefsKey::ResetRunState() {
    IsFirstLoad = true;
    IsShowAdsBefore = false;
    GameSceneAdsShowNum = 0;
    GameSceneAdsShowNumMax = 2;
    NextScene = "WalkScene";
    MoreCloseTime = 0;
    changeMoreNumber = 0;
    changeMoreShowAdsNumber = 0;
    DestroyAdsNumber = 0;
    DestroyShowAdsNumber = 1;
    OnCoinChange.Clear();
}

int PlayerPrefsKey::GetGameCoins() { return PlayerPrefs::GetInt(PrefKeys::GameCoins, DefaultCoins); }

void PlayerPrefsKey::AddGameCoins(int Coins) {
    // Summed in 64 bits so that a large reward cannot wrap the balance around.
    int64_t sum = int64_t(GetGameCoins()) + int64_t(Coins);
    // Spending more than there is empties the balance instead of being refused: 30 coins and an
    // amount of -50 store 0.
    if (sum < 0) sum = 0;
    if (sum > INT32_MAX) sum = INT32_MAX;
    PlayerPrefs::SetInt(PrefKeys::GameCoins, int(sum));
    OnCoinChange.Raise();
}

bool PlayerPrefsKey::IsMouseOverUI() { return engine::ui::IsPointerOverWidget(); }

bool PlayerPrefsKey::IsMouseOveUGUI() {
    return engine::ui::IsPointerOverWidget() || engine::Time::time() - double(MoreCloseTime) < 0.5;
}

bool PlayerPrefsKey::CanShowMore() {
    int n = changeMoreShowAdsNumber;
    // The threshold grows with the prompts already shown: 0, 3, 6, 10 for n = 0, 1, 2, 3. The
    // first request therefore shows the prompt at once, the next prompt takes three more requests,
    // and the one after that six.
    int threshold = n == 0 ? 0 : (n + 1) * (n + 2) / 2;
    return changeMoreNumber >= threshold;
}

bool PlayerPrefsKey::RequestMorePrompt() {
    ++changeMoreNumber;
    if (!CanShowMore()) return false;
    changeMoreNumber = 0;
    ++changeMoreShowAdsNumber;
    return true;
}

// With DestroyShowAdsNumber at its start value 1 this holds from a count of 2, and with 2 from a
// count of 4.
bool PlayerPrefsKey::CanshowDestroyAds() { return DestroyAdsNumber >= 2 * DestroyShowAdsNumber; }
