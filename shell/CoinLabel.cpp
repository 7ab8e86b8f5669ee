/*
 * Shows the coin balance as text, subscribing to its changes when enabled and unsubscribing under
 * the same owner and name when disabled.
 */
#include "shell/CoinLabel.h"

#include <string>

#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"

void CoinLabel::OnEnable() {
    if (!label) label = GetComponent<engine::ui::Label>();
    PlayerPrefsKey::OnCoinChange.Add(this, "Refresh", [this] { Refresh(); });
    // Catches up on changes made while disabled.
    Refresh();
}

void CoinLabel::OnDisable() { PlayerPrefsKey::OnCoinChange.Remove(this, "Refresh"); }

void CoinLabel::Refresh() {
    if (label) label->text = std::to_string(PlayerPrefsKey::GetGameCoins());
}

void CoinLabel::Publish(engine::Fields& f) const { f.Add("coins", PlayerPrefsKey::GetGameCoins()); }
