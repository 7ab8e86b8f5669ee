#pragma once
// Hides its object a while after each time it is shown (a pending hide is not pushed back).
#include "engine/core/Object.h"

class DelayHide : public engine::Component {
    ENGINE_TYPE(DelayHide)
public:
    // content
    float DelayTime = 3;  // seconds shown

    DelayHide();
    void OnEnable() override;
    void Publish(engine::Fields& f) const override;

private:
    void Hide();
};
