#pragma once
// The coin reward of the rampage town: experience for the monster, a pop-up
// "x <score>" on the interface, and the coins into the app's balance (each
// coin credited once).
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class AudioClip;
}

namespace DestroySpace {

class MissionManager {
public:
    static constexpr float PopupX = -97, PopupY = -298;  // the pop-up's place on the canvas
    static constexpr float PopupSeconds = 1.2f;           // how long it shows

    // The interface layer: the object named "Canvas" (none: the pop-up goes at the root).
    static engine::Weak<engine::GameObject> UIParent;
    static std::shared_ptr<engine::AudioClip> CoinClip;  // plays with each reward

    // Finds "Canvas" and starts the visit's count of credited coins.
    static void Initialize();
    // Nothing for 0; otherwise experience, the pop-up and `score` coins (none when the
    // pop-up cannot be made).
    static void AddCoin(const std::string& type, int score);
    // Coins of this visit so far.
    static int earned();
};

}  // namespace DestroySpace
