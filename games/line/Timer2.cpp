/*
 * Counts seconds in a coroutine that runs while isRunning holds and writes each new count to the
 * label.
 */
#include "games/line/Timer2.h"

#include <string>

using namespace engine;

int Timer2::timeInSeconds = 0;

void Timer2::Awake() { StartTimer(); }

// Its routine stops with the object; it counts again once started again.
void Timer2::OnDisable() {
    isRunning = false;
    _routine = 0;
}

void Timer2::StartTimer() {
    if (isRunning) return;
    if (!uiText) uiText = GetComponent<ui::Label>();
    // Set before the coroutine starts, because Count tests it on its first pass.
    isRunning = true;
    timeInSeconds = 0;
    _routine = StartCoroutine(Count());
}

void Timer2::Stop() {
    if (!isRunning) return;
    isRunning = false;
    // Clearing the flag alone would let a waiting routine live on if StartTimer ran before its
    // second was over.
    if (_routine) StopCoroutine(_routine);
    _routine = 0;
}

Routine Timer2::Count() {
    while (isRunning) {
        ++timeInSeconds;
        if (uiText) uiText->text = "Time : " + std::to_string(timeInSeconds);
        co_await WaitForSeconds(1);
    }
}

void Timer2::Publish(Fields& f) const {
    f.Add("timeInSeconds", timeInSeconds);
    f.Add("isRunning", isRunning);
}
