/*
 * Drives a lane of objects that cross between two ends and start over. Start draws the direction
 * and speed, creates the objects and spreads them over the path; Update then moves each towards
 * To() and puts it back at From() on arrival. The whole lane shares one countdown, moveDelayCount:
 * while it is above zero the objects are hidden and the warning may show, and an arrival sets it
 * again.
 */
#include "games/roadcrossing/RCGLane.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace engine;

namespace RoadCrossing {

// Both ends are worked out from the lane's current position, so they follow the lane if it moves;
// a direction of -1 swaps them.
Vector3 RCGLane::From() const {
    return transform().position() + (moveDirection == -1 ? laneEnd : laneStart);
}
Vector3 RCGLane::To() const {
    return transform().position() + (moveDirection == -1 ? laneStart : laneEnd);
}

void RCGLane::Start() {
    // A forced reverse skips the random draw.
    if (forceReverse || (randomDirection && Random::value() > 0.5f)) moveDirection = -1;
    moveSpeed.x = Random::Range(moveSpeed.x, moveSpeed.y);

    const Vector3 start = transform().position() + laneStart, end = transform().position() + laneEnd;
    // The draw is cut down to a whole number: 2.7 gives 2 objects.
    const int n = movingObjects.empty() ? 0 : int(Random::Range(movingObjectsNumber.x, movingObjectsNumber.y));
    const float length = Vector3::Distance(start, end);
    for (int i = 0; i < n; ++i) {
        const std::string& path = movingObjects[size_t(Random::Range(0, int(movingObjects.size())))];
        GameObject* g = Templates::Instantiate(path, start, Quaternion::identity());
        if (!g) continue;
        Transform& t = g->transform();
        t.LookAt(end);
        // The path is cut into n equal slots. With length 14 and n = 2, object 1 starts at 7, and
        // a gap of 1 then moves it on by 1 to 6, to between 8 and 13.
        t.Translate(t.forward() * (length * float(i) / float(n)), true);
        t.Translate(t.forward() * Random::Range(minimumObjectGap, length / float(n) - minimumObjectGap), true);
        movingObjectsList.emplace_back(g);
    }
    for (auto& w : movingObjectsList) {
        GameObject* g = w.get();
        // A lane with a wait gives up the spacing: its objects all begin at the starting end.
        if (moveDelay > 0) g->transform().SetPosition(From());
        g->transform().LookAt(To());
        if (Animation* anim = g->GetComponent<Animation>())
            if (AnimationState* s = anim->clip.empty() ? nullptr : (*anim)[anim->clip]) s->speed = moveSpeed.x;
    }
    moveDelayCount = moveDelay;
}

void RCGLane::Update() {
    const float dt = Time::deltaTime();
    for (auto& w : movingObjectsList) {
        GameObject* g = w.get();
        if (!g) continue;
        if (moveDelayCount <= 0) {
            if (!g->activeSelf()) g->SetActive(true);
            if (warningEffect && warningEffect->activeSelf()) warningEffect->SetActive(false);
            Transform& t = g->transform();
            const Vector3 to = To();
            t.SetPosition(Vector3::MoveTowards(t.position(), to, moveSpeed.x * dt));
            // MoveTowards does not pass its target, so an object lands exactly on it and this tiny
            // tolerance is enough.
            if (Vector3::Distance(t.position(), to) < 0.00001f) {
                t.SetPosition(From());
                t.LookAt(to);
                moveDelayCount = moveDelay;
            }
        } else {
            if (g->activeSelf()) g->SetActive(false);
            if (moveDelayCount < warningTime && warningEffect && !warningEffect->activeSelf())
                warningEffect->SetActive(true);
            moveDelayCount -= dt;
        }
    }
}

void RCGLane::Publish(Fields& f) const {
    f.Add("moveDirection", moveDirection);
    f.Add("moveSpeed", moveSpeed.x);
    f.Add("movingObjects", int(movingObjectsList.size()));
    f.Add("moveDelayCount", moveDelayCount);
}

}  // namespace RoadCrossing
