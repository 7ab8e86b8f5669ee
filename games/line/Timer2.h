#pragma once
// The elapsed-time label of a level: "Time : " and the seconds, counting from 1.
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

class Timer2 : public engine::Component {
    ENGINE_TYPE(Timer2)
public:
    // content
    engine::ui::Label* uiText = nullptr;  // its own label when not set
    // state
    static int timeInSeconds;
    bool isRunning = false;

    void Awake() override;
    void OnDisable() override;
    void Publish(engine::Fields& f) const override;

    // Starts counting from 1 (nothing while it already runs).
    void StartTimer();
    // Stops counting (nothing while stopped).
    void Stop();

private:
    engine::Routine Count();
    int _routine = 0;
};
