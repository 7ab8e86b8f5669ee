/*
 * Passes the object's label and the computer and mobile texts to the shared platform helper at
 * start.
 */
#include "games/roadcrossing/RCGTextByPlatform.h"

#include "engine/ui/UI.h"
#include "games/common/PlatformText.h"

using namespace engine;

namespace RoadCrossing {

void RCGTextByPlatform::Start() { PlatformText::Show(GetComponent<ui::Label>(), computerText, mobileText); }

}  // namespace RoadCrossing
