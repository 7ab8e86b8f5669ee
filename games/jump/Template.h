#pragma once
// An object template of the jump game: builds one fresh object (with its
// children and components) at the scene's root and returns it.
#include <functional>

#include "engine/core/Object.h"

namespace GameJump {

using Template = std::function<engine::GameObject&()>;

}  // namespace GameJump
