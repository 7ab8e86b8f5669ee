#pragma once
// A lane that objects cross along z, from its start to its end point (or back):
// cars, trucks, logs. The objects are made when the lane starts, one per slot
// of the path; each arrives, goes back to the start and crosses again, after a
// wait with a warning when the lane has one.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGLane : public engine::Component {
    ENGINE_TYPE(RCGLane)
public:
    // content
    engine::Vector3 laneStart{0, 0, -7};         // ends of the crossing path, from the lane's position
    engine::Vector3 laneEnd{0, 0, 7};
    std::vector<std::string> movingObjects;      // templates of the objects that cross
    engine::Vector2 movingObjectsNumber{1, 3};   // range of their number
    float minimumObjectGap = 1;                  // least distance of an object from its slot's start
    engine::Vector2 moveSpeed{0.5f, 1};          // range of the speed; x holds the speed drawn
    int moveDirection = 1;                       // 1: start to end; -1: end to start
    bool randomDirection = true;                 // the direction is drawn at start
    bool forceReverse = false;                   // the direction is -1
    float moveDelay = 0;                         // wait between crossings; 0: continuous
    engine::GameObject* warningEffect = nullptr; // shown shortly before a waiting object comes
    float warningTime = 2;                       // seconds before the end of the wait

    // state
    std::vector<engine::Weak<engine::GameObject>> movingObjectsList;  // the lane's objects
    float moveDelayCount = 0;                    // wait left

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    engine::Vector3 From() const;  // where an object starts a crossing
    engine::Vector3 To() const;    // where it ends one
};

}  // namespace RoadCrossing
