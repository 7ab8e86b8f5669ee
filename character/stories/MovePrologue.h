#pragma once
// The character's entry walk: each time it enters, it is put at StartPos and
// follows the scene's path, facing along it, over MoveTime seconds, with the
// animator's "Prologue" pose; then it stands on its idle spot. Action buttons
// do not stop it; only the next entry does (and starts it again).
#include <vector>

#include "character/stories/StoryMember.h"
#include "engine/tween/Tween.h"

class MovePrologue : public StoryMember {
    ENGINE_TYPE(MovePrologue)
public:
    // content
    engine::Weak<engine::GameObject> StartPos;            // where the walk begins
    std::vector<engine::Weak<engine::GameObject>> Path;   // its waypoints

    MovePrologue();
    void Start() override;
    void OnDestroy() override;
    void OnMoveComplete(int e) override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;
    // The tyrannosaurus's extras.
    virtual void OnWalkStart() {}
    virtual void OnWalkEnd() {}
    virtual engine::Ease PathEase() const { return engine::Ease::OutQuad; }
    // Listens to the character's two entry events.
    void Subscribe();
    void OnEntry();

private:
    engine::Routine Walk();
    void WalkEnd();
    int _seenEntry = 0;  // the last entry this prologue claimed
};
