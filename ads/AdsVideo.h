#pragma once
// A box in a scene that offers a video; it shows and grants nothing.
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

class AdsVideo : public engine::Component {
    ENGINE_TYPE(AdsVideo)
public:
    // content
    engine::GameObject* GiveCoinAni = nullptr;  // coin animation
    engine::ui::Label* CoinText = nullptr;      // coins label
    engine::GameObject* ChildBox = nullptr;
    bool IsReward = false;
    bool IsLoad = false;
    bool IsShowImmediately = true;
    // state
    int LoadNumber = 0;

    AdsVideo();
    void Start() override {}
    void OnClickBox() {}
    // Counts a load attempt; at the fourth, every delayed call pending on the box is cancelled.
    void LoadDelay();
    void Publish(engine::Fields& f) const override;
};
