/*
 * Hands one press of the back key to the first open screen, asked in the order settings, begin,
 * result, play.
 */
#include "games/dance/rhythm/DanceBackKey.h"

#include "engine/input/Input.h"
#include "games/dance/rhythm/DanceButtonControl.h"
#include "games/dance/rhythm/DancePanelBegin.h"
#include "games/dance/rhythm/DancePanelEnd.h"
#include "games/dance/rhythm/DancePanelSet.h"

using namespace engine;

namespace Rhythm {

void DanceBackKey::Update() {
    if (!Input::GetKeyDown(KeyCode::Back)) return;
    // The else chain lets one press act on one screen, even if closing it brings up another.
    if (settings && settings->shown()) settings->Close();
    else if (begin && begin->gameObject().activeInHierarchy()) begin->BackGameScene();
    else if (result && result->shown()) result->PanelBack();
    else if (play && play->gameObject().activeInHierarchy()) play->EndDance();
}

}  // namespace Rhythm
