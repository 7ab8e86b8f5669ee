#pragma once
// The home's applier of the wardrobe: when the home starts it dresses the
// character from the store (and never writes). The parrot pair gets its stored
// folder's "/Body", "/Wings" and "/Tail"; the fox its stored path and, when the
// path has exactly one "_", the eyes of the number behind it; the giraffe the path
// in slot 1 of its body's list; the types that others dress nothing; every other
// type the path on its body. A hat shows exactly when "ChristmasHat" is 1.
#include <string>

#include "character/PlayerAniController.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialSlots.h"

class DressInit : public engine::Component {
    ENGINE_TYPE(DressInit)
public:
    // content
    std::string PlayerName = "ParrotSkinOne";
    std::string DefaultSkinName = "PlayerSkin1";
    engine::MaterialSlots* Body = nullptr;
    engine::MaterialSlots* Tail = nullptr;
    engine::MaterialSlots* Wings = nullptr;
    engine::MaterialSlots* EyeLeft = nullptr;
    engine::MaterialSlots* EyeRight = nullptr;
    engine::GameObject* Hat = nullptr;  // optional
    PlayerAniController::PlayerType PlayerType = PlayerAniController::PlayerType::ParrotCouple;

    void Start() override;
    void Publish(engine::Fields& f) const override;

    // The eyes' number of a skin path: the part behind its one "_", empty unless there is exactly one.
    static std::string EyeNumber(const std::string& path);
};
