#pragma once
// A coin lying in the park: picked up by the character for 20 coins, it stays
// away until a later scene start in another hour of the day ("Date_Hour_" + its
// object's name holds the hour it was picked up). Its object carries the trigger.
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace engine {
class Collider;
}

namespace Park {

class AddCoins : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(AddCoins)
public:
    static constexpr int kCoins = 20;           // paid for one pickup
    static constexpr float kEffectTime = 3;     // seconds the sparkle shows

    // content
    engine::Weak<engine::GameObject> Coin;      // the coin that shows
    engine::Weak<engine::GameObject> CoinEffect;
    engine::Collider* Col = nullptr;            // its trigger

    AddCoins();
    // The stored key of this coin.
    std::string Key() const { return "Date_Hour_" + gameObject().name; }
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Publish(engine::Fields& f) const override;

private:
    void SetShown(bool on);
    void HideEffect();
};

}  // namespace Park
