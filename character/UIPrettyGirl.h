#pragma once
// The home's dance floor button: it opens a small group of buttons that lead to
// the swipe dance's practice and free-dance scenes. When the home starts on a new
// day, the two paid dance moves bought for an earlier day are locked again.
#include "engine/core/Object.h"

class UIPrettyGirl : public engine::Component {
    ENGINE_TYPE(UIPrettyGirl)
public:
    // The button "Dance floor" (ShowButtonGroup) and its hidden group under `parent`, with this component.
    static UIPrettyGirl& Build(engine::Transform& parent);

    // content
    engine::GameObject* danceButtonGroup = nullptr;

    void Awake() override;
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void ShowButtonGroup();
    void HideButtonGroup();
    void GotoDanceActionScene();
    void GotoDanceScene();

private:
    void Go(const char* scene, bool hideBanner);
    bool _leaving = false;   // a dance scene is on its way
};
