#pragma once
// The coin balance, the run's counters that pace ads and prompts, the two
// pointer guards, and the stored keys that several scenes share.
#include <string>

#include "engine/core/Event.h"

// Stored keys shared by several scenes (defaults are given at each read).
namespace PrefKeys {
inline constexpr const char* GameCoins = "GameCoins";                 // int, 50
inline constexpr const char* BGIndex = "BGIndex";                     // int, 0 in the home menu
inline constexpr const char* CurrentPlayer = "CurrentPlayer";         // int, 0
inline constexpr const char* LionHairState = "LionHairState";         // int, 0: mane shown
inline constexpr const char* ElephantHairState = "ElephantHairState"; // int, 8
inline constexpr const char* ChristmasHat = "ChristmasHat";           // int flag, 0
inline constexpr const char* DanceUnLockDay = "DanceUnLockDay";       // int day of year, 0
inline constexpr const char* DanceStatePrefix = "DanceState_";        // + move number; int flag, 0
inline constexpr const char* HaveBuyPrefix = "HaveBuy";               // + save name; int flag, 0
inline constexpr const char* PuzzleMusicVolume = "PuzzleMusicVolume"; // float, 1
inline constexpr const char* PuzzleSoundVolume = "PuzzleSoundVolume"; // float, 1
inline constexpr const char* SoundVolume = "SoundVolume";             // float, the toggle's sound state
inline std::string DanceState(int move) { return DanceStatePrefix + std::to_string(move); }
inline std::string HaveBuy(const std::string& saveName) { return HaveBuyPrefix + saveName; }
}  // namespace PrefKeys

class PlayerPrefsKey {
public:
    static constexpr int DefaultCoins = 50;

    // The balance: the stored "GameCoins", 50 when absent.
    static int GetGameCoins();
    // Adds a signed amount; the balance is kept between 0 and the largest 32-bit value.
    // Raises OnCoinChange on every call, also when the balance did not change.
    static void AddGameCoins(int Coins);
    // Raised after every change of the balance; listeners read GetGameCoins() again.
    static engine::Event<> OnCoinChange;

    // --- run-time state (never stored; start values each time the app starts) ---
    static bool IsFirstLoad;              // analytics not started yet in this run
    static bool IsShowAdsBefore;          // the loading screen has shown its interstitial
    static int GameSceneAdsShowNum;       // actions since the last action ad
    static int GameSceneAdsShowNumMax;    // actions needed before the next action ad
    static std::string NextScene;         // scene the tips loading screen loads
    static float MoreCloseTime;           // game time the more-apps panel last closed
    static int changeMoreNumber;          // prompt requests since it was last shown
    static int changeMoreShowAdsNumber;   // times the prompt was shown in this run
    static int DestroyAdsNumber;          // starts of the rampage scene in this run
    static int DestroyShowAdsNumber;      // one more than the rampage ads shown
    // Back to the start values (the app start and tests call it).
    static void ResetRunState();

    // The pointer is over a widget of the widget toolkit.
    static bool IsMouseOverUI();
    // The pointer is over the engine's UI, or the more-apps panel closed less than 0.5 s ago.
    static bool IsMouseOveUGUI();

    // The more-apps prompt is due (changeMoreNumber reached the threshold).
    static bool CanShowMore();
    // One request for the more-apps prompt: counts it and, when the prompt is due,
    // starts the next interval; true when the prompt should be shown now.
    static bool RequestMorePrompt();
    // The rampage scene may show an ad at this start.
    static bool CanshowDestroyAds();
};
