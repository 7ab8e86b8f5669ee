#pragma once
// The home's applier for a character with types and dresses: when the home
// starts it puts the material at PathSet + "/" + PlayerName + "_" + type + "_" +
// dress on the body, the type and dress number read under PlayerSaveName (the
// controller's PlayerName). The lion's mane shows exactly when "LionHairState" is
// 0; the elephant shows hair piece "ElephantHairState" (8 when none is stored).
#include <string>
#include <vector>

#include "character/PlayerAniController.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialSlots.h"

class DressInitThreeEle : public engine::Component {
    ENGINE_TYPE(DressInitThreeEle)
public:
    // content
    std::string PathSet = "ParrotSkinOne";
    std::string PlayerName = "ParrotSkinOne";
    std::string PlayerSaveName = "ParrotSkinOne";
    engine::MaterialSlots* Body = nullptr;
    PlayerAniController::PlayerType PlayerType = PlayerAniController::PlayerType::ParrotCouple;
    engine::GameObject* LionHair = nullptr;          // the lion's mane
    std::vector<engine::GameObject*> ElephantHair;  // the elephant's hair pieces

    void Start() override;
    // The material path of the stored choice.
    std::string StoredPath() const;
};
