#pragma once
// A more-games panel's buttons: open an app's address, and close the panel half
// a second later, showing the home menu's ads again.
#include <string>

#include "engine/core/Object.h"

class UIMoreGames : public engine::Component {
    ENGINE_TYPE(UIMoreGames)
public:
    UIMoreGames();
    void ClickMoreApp(const std::string& AppUrl);
    void CloseMoreApp();

private:
    void CloseNow();  // the delayed part of CloseMoreApp
};
