#pragma once
// Puts the clown's five stored pieces on him whenever his object is switched on:
// the hair and the tie as objects under their anchors, the face, skin and feet as
// materials in slots 0, 1 and 3 of his body. A piece whose path is the one put on
// last is left alone, so switching him on again re-creates nothing.
#include <string>

#include "engine/core/Object.h"

namespace engine {
class MaterialSlots;
}

class ClownDressControl : public engine::Component {
    ENGINE_TYPE(ClownDressControl)
public:
    static constexpr int FaceSlot = 0, SkinSlot = 1, FeetSlot = 3;

    // content
    engine::Transform* HairPoint = nullptr;
    engine::Transform* TiePoint = nullptr;
    engine::MaterialSlots* BodyRender = nullptr;
    // state: the path put on last for each piece
    std::string HairName, FaceName, TieName, SkinName, FeetName;

    void OnEnable() override;
    void Publish(engine::Fields& f) const override;

    void InitHair(const std::string& path);
    void InitFace(const std::string& path);
    void InitTie(const std::string& path);
    void InitBody(const std::string& path);
    void InitFeet(const std::string& path);

private:
    static void InitObject(engine::Transform* anchor, std::string& last, const std::string& path);
    void InitSlot(int slot, std::string& last, const std::string& path);
};
