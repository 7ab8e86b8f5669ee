/*
 * Moves the ui selection to selectedButton whenever the component is enabled.
 */
#include "games/skyflight/SFGSelectButton.h"

namespace SkyFlightGame {

void SFGSelectButton::OnEnable() { engine::ui::SetSelectedControl(selectedButton); }

}  // namespace SkyFlightGame
