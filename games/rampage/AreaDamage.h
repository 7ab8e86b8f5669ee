#pragma once
// One blast: for 0.3 s it grows from radius 3 to 15 while its damage falls from
// 10 to 0, hitting each body and object on the blast layers once, shown by a
// fading orange sphere.
#include <vector>

#include "engine/core/Object.h"
#include "games/rampage/DamageRecords.h"

namespace engine {
class MeshRenderer;
}

namespace DestroySpace {

class AreaDamage : public engine::Component {
    ENGINE_TYPE(AreaDamage)
public:
    // content
    AreaDamageData data;
    engine::Weak<engine::GameObject> sender;  // the object that caused it
    // state
    ProjectileData hit;                       // the record each hit carries

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

private:
    void HitAround();
    engine::Weak<engine::GameObject> _sphere;
    std::vector<engine::Weak<engine::GameObject>> _done;  // each object once
    engine::MeshRenderer* _look = nullptr;
};

}  // namespace DestroySpace
