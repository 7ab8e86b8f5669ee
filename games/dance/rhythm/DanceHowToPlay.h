#pragma once
// The first dance teaches itself: a hand on the start button, then on the up
// button and then on the beat button, while the timing bar waits for each press.
// It runs until it has been finished once ("DanceHow" 0).
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Rhythm {

class DanceHowToPlay : public engine::Component {
    ENGINE_TYPE(DanceHowToPlay)
public:
    static constexpr const char* kKey = "DanceHow";  // 1: the tutorial is to run
    static constexpr float kFirstStep = 0.5f;        // seconds before the hand comes

    // content
    engine::GameObject* _positon1 = nullptr;  // the start button
    engine::GameObject* _positon2 = nullptr;  // the up button
    engine::GameObject* _positon3 = nullptr;  // the beat button
    engine::GameObject* _panshouzhi = nullptr;  // the pointing hand
    engine::GameObject* _button_up = nullptr;
    engine::GameObject* _uparrow = nullptr;   // the up button, with a clip animation
    engine::GameObject* _throw = nullptr;     // the beat button, likewise
    std::string _animation;                   // the up button's clip during step 2
    std::string _lastanimation;               // and afterwards
    // state
    bool is_show_howtoplay = false;           // the tutorial is running
    bool is_show_step1 = true, is_show_step2 = true, is_show_step3 = true;  // not shown yet
    bool is_step1 = false, is_step2 = false, is_step3 = false;              // waiting for the child

    void Awake() override;
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void ShowStep(int step);
    void Step2IsFinish() { FinishedStep(2); }
    void Step3IsFinish() { FinishedStep(3); }
    void FinishedStep(int step);
    bool GetIsShowHowToPlay() const { return is_show_howtoplay; }
    bool GetIsStep1() const { return is_step1; }
    bool GetIsStep2() const { return is_step2; }
    bool GetIsStep3() const { return is_step3; }

private:
    engine::Routine FirstStep();
    void HandAt(engine::GameObject* at);
};

}  // namespace Rhythm
