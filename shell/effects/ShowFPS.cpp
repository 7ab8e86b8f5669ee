/*
 * Takes one frame-rate sample per frame while an interval of scaled time counts down, then writes
 * the mean to the label and starts over.
 */
#include "shell/effects/ShowFPS.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"

void ShowFPS::Start() {
    _label = GetComponent<engine::ui::Label>();
    if (!_label) {
        engine::Log::Info("FramesPerSecond needs a GUIText component!");
        SetEnabled(false);
        return;
    }
    _timeLeft = updateInterval;
}

void ShowFPS::Update() {
    if (!enable || !_label) return;
    float dt = engine::Time::deltaTime();
    _timeLeft -= dt;
    // A frame without time (a paused game) says nothing about the frame rate.
    if (dt > 0) {
        // Dividing the time scale by the scaled step cancels the scaling: at scale 0.5 a step of
        // 0.01 is 0.02 real seconds, and 0.5 / 0.01 gives the true 50.
        _accum += engine::Time::timeScale() / dt;
        ++_frames;
    }
    if (_timeLeft > 0) return;
    if (_frames > 0) {
        char buf[128];
        double mean = _accum / _frames;
        if (showDelta)
            std::snprintf(buf, sizeof buf, "%.2f delta :%g deltaSM :%g", mean, double(engine::Time::deltaTime()),
                          double(engine::Time::smoothDeltaTime()));
        else
            std::snprintf(buf, sizeof buf, "%.0f", mean);
        _label->text = buf;
    }
    _timeLeft = updateInterval;
    _accum = 0;
    _frames = 0;
}
