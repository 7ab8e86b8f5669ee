#pragma once
// A prop that joins one of the character's tricks in the eating scene (a bib,
// a plate, a party hat): shown for a while when its action starts, with its
// own sounds on a schedule, and put away when another action starts.
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class EatControl;

class EatItem : public engine::Component {
    ENGINE_TYPE(EatItem)
public:
    // content
    engine::Weak<EatControl> playerControl;          // the scene's; found when absent
    engine::GameObject* ChildItem = nullptr;         // the part shown during the action
    int CurrentAniType = 4;                          // the action it joins
    float MoveTime = 10;                             // seconds it stays
    engine::AudioSource* AudioSet = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::vector<float> clipTimes;                    // clip i plays clipTimes[i] s after the prop shows
    // state
    bool IsMove = false;                             // the prop is showing

    EatItem();
    void Awake() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

    // An action started (-1: every prop stops).
    void OnAction(int action);
    // Puts the prop away at the end of its time.
    void HideItem();

private:
    void StopItem();
    engine::Routine PlayClip(size_t index);
    std::vector<int> _routines;  // the pending sounds
};
