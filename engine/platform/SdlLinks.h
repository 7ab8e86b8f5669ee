#pragma once
// Links and sharing on a desktop: web links (http and https) open with
// xdg-open, store links ("market://") are only logged and recorded, since a
// desktop has no store, anything else is refused with a warning; a shared text
// is also put on the clipboard.
#include <string>

namespace engine {

// Installs the handlers above in engine::Application (the window must be open for the clipboard).
void InstallDesktopLinks();
// Puts back the default handlers (links and shares only recorded).
void RemoveDesktopLinks();

}  // namespace engine
