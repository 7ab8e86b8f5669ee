#pragma once
// The home of two alternative characters: when it is made (before the scene
// starts) it shows the one "CurrentPlayer" picks (the second when non-zero),
// dresses its body with the stored skin path (PlayerName + "Path") and hands it
// on: to the home menu (its current character and voice repeat) and to whatever
// listens to Picked (the donkey's prologue, the home's items).
#include <string>

#include "character/PlayerAniController.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialSlots.h"

class DressInitDonkey : public engine::Component {
    ENGINE_TYPE(DressInitDonkey)
public:
    // content
    std::string PlayerName = "ParrotSkinOne";
    std::string DefaultSkinName = "PlayerSkin1";
    PlayerAniController* Players[2] = {nullptr, nullptr};
    engine::MaterialSlots* Bodies[2] = {nullptr, nullptr};

    // state
    engine::Weak<PlayerAniController> current;          // the picked character
    engine::Event<PlayerAniController*> Picked;         // raised once it is picked

    void Awake() override;
    void Publish(engine::Fields& f) const override;
};
