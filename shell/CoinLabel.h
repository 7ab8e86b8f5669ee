#pragma once
// A label that shows the coin balance and follows every change of it while shown.
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

class CoinLabel : public engine::Component {
    ENGINE_TYPE(CoinLabel)
public:
    // content
    engine::ui::Label* label = nullptr;  // where the balance shows; its own object's label when unset

    void OnEnable() override;
    void OnDisable() override;
    void Publish(engine::Fields& f) const override;

private:
    void Refresh();
};
