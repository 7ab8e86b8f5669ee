/*
 * Hands its own object's label and two of the wordings to PlatformText once, in Start.
 */
#include "games/zigzag/ZIRTextByPlatform.h"

#include "engine/ui/UI.h"
#include "games/common/PlatformText.h"

using namespace engine;

namespace Zigzag {

void ZIRTextByPlatform::Start() { PlatformText::Show(GetComponent<ui::Label>(), computerText, mobileText); }

}  // namespace Zigzag
