#pragma once
// The puzzle's fixed colours.
#include "engine/core/Math.h"

namespace Pipes::Colors {

inline constexpr engine::Color timeOutColor{239 / 255.f, 102 / 255.f, 77 / 255.f, 1};  // the last ten seconds

}  // namespace Pipes::Colors
