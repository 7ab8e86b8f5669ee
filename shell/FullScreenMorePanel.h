#pragma once
// The home menu's three-page promotion screen: the panel "FullScreenMorePanel"
// with its pages ("Pages", one app each), a dot per page ("Dot0" to "Dot2"),
// the paging buttons ("Previous", "Next"), the store button ("DownLoad") and
// its close button ("CloseFullScreenMore"); and its opener
// ("ShowFullScreenMore") among the menu's buttons.
#include "engine/core/Object.h"

class UIOutDoor;

namespace FullScreenMorePanel {

// Builds the hidden panel under `root` and its opener in the menu's MainPanel; returns the panel.
engine::GameObject& Build(engine::Transform& root, UIOutDoor& menu);

}  // namespace FullScreenMorePanel
