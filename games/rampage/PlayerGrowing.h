#pragma once
// The monster's growth: experience raises its level from 1 to 10; each level
// makes it bigger (its size equals its level), faster and stronger, and, once it
// has grown, moves the follow camera further back. The bar shows the experience.
#include <array>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"

namespace DestroySpace {

class PlayerMoveDestroy;
class UIDestroyScene;

// One row of the level table.
struct GrowthLevel {
    float damage, moveSpeed, jumpSpeed, fallInAir, fallOnGround;
    int xpToNext;  // 0: the highest level
    float probeRadius, probeHeight, probeDistance;
    engine::Vector3 followOffset, aimOffset;
};

class PlayerGrowing : public engine::Component {
    ENGINE_TYPE(PlayerGrowing)
public:
    static constexpr int kMaxLevel = 10;
    static const std::array<GrowthLevel, kMaxLevel>& Table();
    // The one created last (none once it is gone).
    static PlayerGrowing* Instance();

    // content
    std::shared_ptr<engine::AudioClip> GrowingClip;
    engine::AudioSource* AudioSet = nullptr;
    engine::VirtualCamera* FollowCamera = nullptr;
    PlayerMoveDestroy* Move = nullptr;
    UIDestroyScene* UI = nullptr;
    // state
    int CurrentLevel = 1;
    int CurrentXp = 0;
    float BeforeXp = 0;                 // the experience the bar shows
    bool IsGrowing = false;
    bool IsMoveCamera = false;
    engine::Vector3 TargetFollowOffset, TargetTrackedObjectOffset;

    // Experience; at the level's need: the next level with 0 (the excess is dropped).
    void AddXp(int xp);
    // The damage of the current level.
    float Damage() const { return Table()[size_t(CurrentLevel - 1)].damage; }

    void Awake() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    void ShowProgress();
    static engine::Weak<PlayerGrowing> _instance;
};

}  // namespace DestroySpace
