/*
 * Turns experience into levels and plays the growth out over the following frames. AddXp raises
 * the level and copies the new row's speeds and probe sizes into Move at once. Update then eases
 * the body to its new size, and when that is done IsGrowing gives way to IsMoveCamera and the
 * camera eases back. The experience bar catches up independently of both. MissionManager reaches
 * the live component through Instance.
 */
#include "games/rampage/PlayerGrowing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "games/rampage/PlayerMoveDestroy.h"
#include "games/rampage/UIDestroyScene.h"

using namespace engine;

namespace DestroySpace {

Weak<PlayerGrowing> PlayerGrowing::_instance;

// Row n - 1 belongs to level n, with the values in the field order of GrowthLevel. Several
// neighbours have the same type, so a swapped pair would still compile.
const std::array<GrowthLevel, PlayerGrowing::kMaxLevel>& PlayerGrowing::Table() {
    static const std::array<GrowthLevel, kMaxLevel> table = {{
        {10, 10, 10, -8, -0.5f, 10, 0.3f, 0.2f, 0.03f, {0, 2.5f, -8}, {0, 1.5f, 0}},
        {20, 10, 15, -10, -1.5f, 20, 0.6f, 0.4f, 0.08f, {0, 5, -14}, {0, 3, 0}},
        {30, 15, 20, -10, -1.5f, 40, 1, 0.4f, 0.15f, {0, 7.5f, -24}, {0, 4.5f, 0}},
        {40, 20, 25, -12, -2, 80, 1.4f, 0.5f, 0.2f, {0, 8, -26}, {0, 5, 0}},
        {50, 20, 30, -12, -2.5f, 160, 1.8f, 0.5f, 0.25f, {0, 10, -30}, {0, 6, 0}},
        {60, 25, 35, -14, -3, 320, 2.3f, 0.5f, 0.3f, {0, 12, -35}, {0, 7, 0}},
        {70, 25, 40, -14, -3.5f, 480, 2.8f, 0.8f, 0.3f, {0, 15, -40}, {0, 8, 0}},
        {80, 25, 40, -16, -4, 500, 3.5f, 1.6f, 0.4f, {0, 18, -45}, {0, 10, 0}},
        {90, 30, 40, -18, -4.5f, 800, 3.5f, 1.6f, 0.4f, {0, 20, -45}, {0, 12, 0}},
        {100, 35, 50, -20, -5, 0, 4, 1.6f, 0.5f, {0, 25, -50}, {0, 12, 0}},
    }};
    return table;
}

PlayerGrowing* PlayerGrowing::Instance() { return _instance.get(); }

void PlayerGrowing::Awake() { _instance = this; }

void PlayerGrowing::AddXp(int xp) {
    // At the highest level experience is ignored, so the 0 in the last row is never taken as a
    // need.
    if (CurrentLevel >= kMaxLevel) return;
    CurrentXp += xp;
    int need = Table()[size_t(CurrentLevel - 1)].xpToNext;
    // Level 1 needs 10: with 9 stored, a gain of 5 gives level 2 with 0, and the other 4 are lost.
    // One call raises the level by one at most.
    if (CurrentXp < need) return;
    ++CurrentLevel;
    CurrentXp = 0;
    // Slightly above 0, so Update leaves the emptied bar alone until new experience comes in.
    BeforeXp = 0.01f;
    if (UI) UI->SetExpProgress(0);
    if (AudioSet && GrowingClip) AudioSet->PlayOneShot(GrowingClip);
    IsGrowing = true;
    const GrowthLevel& row = Table()[size_t(CurrentLevel - 1)];
    if (Move) {
        Move->velocity = row.moveSpeed;
        Move->jumpVelocity = row.jumpSpeed;
        Move->velocityLimitMax = row.fallInAir;
        Move->velocityLimitMin = row.fallOnGround;
        Move->GroundedData.maxGroundedRadius = row.probeRadius;
        Move->GroundedData.maxGroundedHeight = row.probeHeight;
        Move->GroundedData.maxGroundedDistance = row.probeDistance;
    }
    if (UI) UI->SetLevel(CurrentLevel);
}

void PlayerGrowing::Update() {
    float dt = Time::deltaTime();
    // The cap keeps a frame longer than a second from going past the target.
    float step = std::min(dt, 1.f);
    if (IsGrowing) {
        float level = float(CurrentLevel);
        Vector3 s = transform().localScale;
        // Each frame covers a share of what is left: from 1 towards 2 at 0.02 s a frame, 1.02 and
        // then 1.0396. It nears the target without landing on it, hence the tolerance below.
        transform().localScale = Vector3::Lerp(s, {level, level, level}, step);
        if (std::fabs(transform().localScale.x - level) <= 0.01f) {
            IsGrowing = false;
            const GrowthLevel& row = Table()[size_t(CurrentLevel - 1)];
            // The camera targets are taken from the level reached when growth ends, so a level
            // gained during growth is included.
            TargetFollowOffset = row.followOffset;
            TargetTrackedObjectOffset = row.aimOffset;
            IsMoveCamera = true;
        }
    }
    if (IsMoveCamera && FollowCamera) {
        FollowCamera->followOffset = Vector3::Lerp(FollowCamera->followOffset, TargetFollowOffset, step);
        FollowCamera->trackedObjectOffset =
            Vector3::Lerp(FollowCamera->trackedObjectOffset, TargetTrackedObjectOffset, step);
        if (Vector3::Distance(FollowCamera->followOffset, TargetFollowOffset) <= 0.1f &&
            Vector3::Distance(FollowCamera->trackedObjectOffset, TargetTrackedObjectOffset) <= 0.1f)
            IsMoveCamera = false;
    } else if (IsMoveCamera) {
        IsMoveCamera = false;
    }
    if (BeforeXp < float(CurrentXp)) {
        // The shown value climbs by 2 points a second and stops at the real one.
        BeforeXp = std::min(BeforeXp + 2 * dt, float(CurrentXp));
        ShowProgress();
    }
}

void PlayerGrowing::ShowProgress() {
    int need = Table()[size_t(CurrentLevel - 1)].xpToNext;
    // The highest level has a need of 0, which must not be divided by. At level 2, 5 of 20 shows
    // 0.25.
    if (UI && need > 0) UI->SetExpProgress(BeforeXp / float(need));
}

void PlayerGrowing::Publish(Fields& f) const {
    f.Add("CurrentLevel", CurrentLevel);
    f.Add("CurrentXp", CurrentXp);
    f.Add("BeforeXp", BeforeXp);
    f.Add("IsGrowing", IsGrowing);
    f.Add("IsMoveCamera", IsMoveCamera);
    f.Add("Damage", Damage());
    f.Add("scale", transform().localScale.x);
}

}  // namespace DestroySpace
