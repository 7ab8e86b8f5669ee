#pragma once
// The desktop backend: an SDL2 window showing the renderer's picture of each
// frame (engine/render/Renderer.h), the mouse as finger 0 and real touches as further
// fingers, keys (Escape and the back key as KeyCode::Escape, arrows, space,
// return, WASD, E, Q), window resizes as the screen's size, and the sound device.
// While it is open, links open with the desktop's opener and shared texts go to
// the clipboard (engine/platform/SdlLinks.h). Closing the window ends the run.
// Only the chatty program links it; engine::CreateDesktopBackend() makes one.
#include "engine/platform/Platform.h"
