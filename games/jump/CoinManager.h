#pragma once
// The coins the character collected in this run of the jump game.
#include "engine/core/Object.h"

namespace GameJump {

class CoinManager : public engine::Component {
    ENGINE_TYPE(CoinManager)
public:
    // state
    int Coins = 0;

    static engine::Weak<CoinManager> Instance;

    void Awake() override;
    void Publish(engine::Fields& f) const override;
    void AddCoins(int n) { Coins += n; }
    void Reset() { Coins = 0; }
};

}  // namespace GameJump
