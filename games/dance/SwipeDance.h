#pragma once
// What the two swipe-dance screens share: the way home and the burst of a move class's effect.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace SwipeDance {

// Home through a random video or interstitial; straight home without the ad service.
void GoHome();
// An instance of the effect template of `moveClass` under `parent`, small and turned to
// face the camera, gone again after a while; a class without a template is a warning.
void Burst(const std::vector<std::string>& templates, int moveClass, engine::Transform* parent);

}  // namespace SwipeDance
