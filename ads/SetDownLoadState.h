#pragma once
// A marker on a promoted app's button in the mini-game selector: which app it
// is and the pictures for an app to download and an app to open. Whether the
// app is installed cannot be known here, so the button keeps its look.
#include <string>

#include "engine/core/Object.h"

class UIGames;

class SetDownLoadState : public engine::Component {
    ENGINE_TYPE(SetDownLoadState)
public:
    // content
    std::string PackageId;          // the promoted app
    std::string DownloadSprite;     // picture for an app to download
    std::string OpenSprite;         // picture for an app to open
    UIGames* Games = nullptr;       // the selector

    SetDownLoadState() { Bind("SetInstallState", &SetDownLoadState::SetInstallState); }
    // Does nothing.
    void SetInstallState() {}
};
