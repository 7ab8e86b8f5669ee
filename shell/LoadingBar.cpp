/*
 * Two halves of a loading bar that meet in the caller's target value: FollowLoad raises it, and
 * MoveFill has to run every frame to bring the bar there, or the switch never comes.
 */
#include "shell/LoadingBar.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace LoadingBar {

void MoveFill(engine::ui::FilledImage* bar, float target, float speed) {
    if (!bar) return;
    bar->fillAmount = engine::Mathf::MoveTowards(bar->fillAmount, target, speed * engine::Time::deltaTime());
}

// The reference is used across waits, so target must outlive the routine.
engine::Routine FollowLoad(std::shared_ptr<engine::AsyncLoad> load, engine::ui::FilledImage* bar, float& target) {
    while (load->progress < 0.9f) {
        target = load->progress;
        co_await engine::WaitFrames(1);
    }
    target = 1;
    // Without a bar there is nothing to wait for.
    while (bar && bar->fillAmount != target) co_await engine::WaitFrames(1);
    load->allowSceneActivation = true;
}

}  // namespace LoadingBar
