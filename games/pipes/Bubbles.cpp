/*
 * Builds a canvas of drifting bubbles once, keeps it across scene loads and moves the bubbles up
 * each frame.
 */
#include "games/pipes/Bubbles.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Pipes {

namespace {
constexpr float kHeight = 720, kWidth = 1280;
}

void Bubbles::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    auto& canvas = gameObject().AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = -10;
    for (int i = 0; i < count; ++i) {
        auto& b = engine::ui::Create<engine::ui::Image>("Bubble", transform());
        // Spread evenly, sizes 24 to 84, so the same screens look the same on every run.
        const float size = 24 + float((i * 37) % 61);
        // Columns are evenly spaced: with 14 bubbles the first sits at x = 1280 * 0.5 / 14, about
        // 46. Bubble 1 gets size 24 + 37 = 61 and height 720 * 0.53, about 382.
        b.Place({0, 0}, {kWidth * (float(i) + 0.5f) / float(count), kHeight * float((i * 53) % 100) / 100}, {size, size});
        b.sprite = sprite;
        b.color = {1, 1, 1, 0.28f};
        b.raycastTarget = false;
        _bubbles.push_back(&b);
    }
}

void Bubbles::Update() {
    const float dt = engine::Time::smoothDeltaTime();
    for (auto* b : _bubbles) {
        const float size = b->sizeDelta.x;
        // Bigger bubbles rise faster: at riseSpeed 60, size 84 makes 90 units a second and size 24
        // about 47.
        b->anchoredPosition.y += riseSpeed * (0.5f + size / 84) * dt;
        // Wraps a full bubble size beyond either edge, so the jump stays out of sight.
        if (b->anchoredPosition.y > kHeight + size) b->anchoredPosition.y = -size;
    }
}

void Bubbles::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Bubbles::Publish(engine::Fields& f) const { f.Add("count", int(_bubbles.size())); }

}  // namespace Pipes
