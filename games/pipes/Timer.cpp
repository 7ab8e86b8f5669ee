/*
 * Counts used time upwards and derives from it the remaining seconds, the label and the progress
 * bar. Run starts the repeating Wait tick, which goes on during a pause but then adds nothing.
 * IncreaseTime gives time back by lowering the used time, or pauses the game and opens a dialog
 * when there is no network or no use left.
 */
#include "games/pipes/Timer.h"

#include <algorithm>
#include <cmath>

#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Network.h"
#include "games/pipes/AudioClips.h"
#include "games/pipes/Colors.h"
#include "games/pipes/GameManager.h"
#include "games/pipes/Mission.h"
#include "games/pipes/Progress.h"

using engine::PlayerPrefs;

namespace Pipes {

void Timer::Awake() {
    if (!instance) instance = this;
    if (!uiText) uiText = GetComponent<engine::ui::Label>();
    incCount = PlayerPrefs::HasKey(incCountKey) ? PlayerPrefs::GetInt(incCountKey) : 3;
    SetIncCounterTextValue();
    // Taken before ApplyTime can recolour the label, as this is the colour it returns to above ten
    // seconds.
    if (uiText) timeInitialColor = uiText->color;
    isPaused = true;
    Bind("Wait", &Timer::Wait);
}

void Timer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Timer::Run() {
    isPaused = false;
    timeCounter = 0;
    sleepTime = 0.01f;
    // A star period of 20 gives 80 seconds in total.
    totalTime = timeInSeconds = 4 * Mission::selectedMission.starsTimePeriod;
    // Without this, a second Run would leave two ticks going and time would pass twice as fast.
    CancelInvoke("Wait");
    InvokeRepeating("Wait", 0, sleepTime);
}

void Timer::Wait() {
    if (!isPaused) timeCounter += sleepTime;
    // Rounding the used time down keeps a second on show until it is fully spent: of 80, 0.5 used
    // still gives 80 and 1.0 gives 79.
    timeInSeconds = totalTime - int(std::floor(timeCounter));
    ApplyTime();
    if (Progress::instance) Progress::instance->SetProgress(timeCounter);
}

std::string Timer::GetNumberWithZeroFormat(int number) {
    return (number <= 9 && number >= 0 ? "0" : "") + std::to_string(number);
}

void Timer::ApplyTime() {
    if (!uiText) return;
    uiText->color = timeInSeconds <= 10 ? Colors::timeOutColor : timeInitialColor;
    // The remaining time may go below zero, but the label stops at 00:00; 75 seconds read 01:15.
    int shown = std::max(0, timeInSeconds);
    uiText->text = GetNumberWithZeroFormat(shown / 60) + ":" + GetNumberWithZeroFormat(shown % 60);
}

void Timer::IncreaseTime() {
    auto* game = GameManager::instance;
    if (!engine::Network::reachable()) {
        Pause();
        if (game) {
            game->isRunning = false;
            if (game->noConnectionDialog) game->noConnectionDialog->Show(false);
        }
        return;
    }
    if (incCount == 0) {
        Pause();
        if (AudioClips::instance) AudioClips::instance->PlayLockedSFX();
        if (game) {
            game->isRunning = false;
            if (game->increaseTimeDialog) game->increaseTimeDialog->Show(false);
        }
        return;
    }
    // With under a second used there is almost nothing to give back, so the press costs no use.
    if (timeCounter < 1) {
        if (AudioClips::instance) AudioClips::instance->PlayLockedSFX();
        return;
    }
    --incCount;
    SetIncCounterTextValue();
    // With a period of 20, a press gives back up to 17 seconds: 30 used becomes 13, and 10 becomes
    // 0 rather than negative, which would exceed the total.
    timeCounter = std::max(0.f, timeCounter - 0.85f * float(Mission::selectedMission.starsTimePeriod));
    if (AudioClips::instance) AudioClips::instance->PlayIncreaseSFX();
    PlayerPrefs::SetInt(incCountKey, incCount);
    PlayerPrefs::Save();
}

void Timer::SetIncCounterTextValue() {
    if (timeIncCountText) timeIncCountText->text = std::to_string(incCount);
}

void Timer::ResetIncCounter() {
    incCount = 3;
    SetIncCounterTextValue();
}

void Timer::Stop() { CancelInvoke("Wait"); }

void Timer::Publish(engine::Fields& f) const {
    f.Add("timeInSeconds", timeInSeconds);
    f.Add("timeCounter", timeCounter);
    f.Add("isPaused", isPaused);
    f.Add("incCount", incCount);
    f.Add("totalTime", totalTime);
}

}  // namespace Pipes
