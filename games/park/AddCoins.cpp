/*
 * Shows or hides one coin by comparing the current hour with the hour stored at pickup, and pays
 * out when the player touches it.
 */
#include "games/park/AddCoins.h"

#include "engine/core/Fields.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Clock.h"
#include "games/park/ParkTags.h"
#include "games/park/UIThemePark.h"

using namespace engine;

namespace Park {

AddCoins::AddCoins() { Bind("HideEffect", &AddCoins::HideEffect); }

void AddCoins::Start() {
    // Without a stored hour the default is hour - 1, which never equals hour, so a coin not yet
    // taken shows: at hour 0 it compares -1 with 0.
    const int hour = Clock::Now().hour;
    SetShown(PlayerPrefs::GetInt(Key(), hour - 1) != hour);
}

void AddCoins::SetShown(bool on) {
    if (GameObject* c = Coin.get()) c->SetActive(on);
    if (Col) Col->SetEnabled(on);
}

void AddCoins::OnTriggerEnter(Collider& other) {
    // The collider's enabled state doubles as the taken flag, so a second contact pays nothing.
    if (!PlayerOf(other) || !Col || !Col->enabled()) return;
    SetShown(false);
    if (GameObject* e = CoinEffect.get()) {
        e->SetActive(true);
        Invoke("HideEffect", kEffectTime);
    }
    if (UIThemePark* park = UIThemePark::Instance.get()) park->AddCoins(kCoins);
    PlayerPrefs::SetInt(Key(), Clock::Now().hour);
}

void AddCoins::HideEffect() {
    if (GameObject* e = CoinEffect.get()) e->SetActive(false);
}

void AddCoins::Publish(Fields& f) const {
    const GameObject* c = Coin.get();
    f.Add("Coin", c && c->activeSelf());
}

}  // namespace Park
