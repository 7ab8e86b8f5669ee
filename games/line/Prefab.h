#pragma once
// A template the line puzzle's scene supplies: builds one object under `parent`
// and returns it (cells, dots, lines, line pieces, the finger marker).
#include <functional>

#include "engine/core/Object.h"

using Prefab = std::function<engine::GameObject&(engine::Transform& parent)>;
