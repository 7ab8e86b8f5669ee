#pragma once
// What both loading screens share: the bar that follows a background load and
// the switch that waits until the bar has visibly reached its end.
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"

namespace LoadingBar {

// Moves the bar towards `target` by `speed` x frame time, stopping exactly on it.
void MoveFill(engine::ui::FilledImage* bar, float target, float speed);

// Each frame: the target follows the load's progress until it reports 0.9; then
// the target is 1 and, once the bar is exactly full, the switch is allowed.
engine::Routine FollowLoad(std::shared_ptr<engine::AsyncLoad> load, engine::ui::FilledImage* bar, float& target);

}  // namespace LoadingBar
