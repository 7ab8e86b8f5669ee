/*
 * Turns a running total into increments: Credit(3) followed by Credit(5) adds 3, then 2.
 */
#include "games/common/CoinCredit.h"

#include "shell/PlayerPrefsKey.h"

int CoinCredit::Credit(int earned) {
    const int amount = earned - _credited;
    PlayerPrefsKey::AddGameCoins(amount);
    _credited = earned;
    return amount;
}
