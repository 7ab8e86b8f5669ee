/*
 * Computes the colour an overlay blends over the picture, its alpha held to 0 to 1, and publishes
 * its switch and strength.
 */
#include "engine/render/ScreenOverlay.h"

#include <algorithm>

namespace engine {

Color ScreenOverlay::Wash() const {
    Color c = color;
    // Alpha 0.35 at intensity 0.5 covers 0.175.
    c.a = isActiveAndEnabled() ? std::clamp(color.a * intensity, 0.f, 1.f) : 0.f;
    return c;
}

void ScreenOverlay::Publish(Fields& f) const {
    f.Add("enabled", enabled());
    f.Add("intensity", intensity);
}

}  // namespace engine
