#pragma once
// The game screen's countdown: 4T seconds, ticking every 0.01 s, shown as
// minutes:seconds; and the extra-time button's uses.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace Pipes {

class Timer : public engine::Component {
    ENGINE_TYPE(Timer)
public:
    // content
    engine::ui::Label* uiText = nullptr;          // its own label when not set
    engine::ui::Label* timeIncCountText = nullptr;
    // state
    int timeInSeconds = 0;                        // whole seconds left
    bool isPaused = true;
    float timeCounter = 0;                        // seconds used
    int totalTime = 0;                            // 4T
    float sleepTime = 0.01f;                      // seconds per tick
    int incCount = 3;                             // extra-time uses left
    engine::Color timeInitialColor;
    std::string incCountKey = "TimeIncrement";
    static inline Timer* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Run();
    void Wait();
    void ApplyTime();
    static std::string GetNumberWithZeroFormat(int number);
    void IncreaseTime();
    void SetIncCounterTextValue();
    void ResetIncCounter();
    void Stop();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    bool IsPaused() const { return isPaused; }
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
