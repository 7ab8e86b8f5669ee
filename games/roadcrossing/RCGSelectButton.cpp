/*
 * Selects the button each time this component is enabled, if one is set.
 */
#include "games/roadcrossing/RCGSelectButton.h"

namespace RoadCrossing {

void RCGSelectButton::OnEnable() {
    if (selectedButton) engine::ui::SetSelectedControl(selectedButton);
}

}  // namespace RoadCrossing
