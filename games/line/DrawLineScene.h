#pragma once
// The line puzzle's scene "GameDrawLine".
#include <vector>

#include "games/line/DrawLineLevels.h"

namespace DrawLineScene {
// The board seen from the front, the four stages with their levels, the
// templates, the sounds, the top bar, the panels and the backdrop.
void Build();
// The stages the scene is built with from now on (the authored ones unless set).
void SetStages(std::vector<DrawLineLevels::Stage> stages);
void UseAuthoredStages();
}  // namespace DrawLineScene
