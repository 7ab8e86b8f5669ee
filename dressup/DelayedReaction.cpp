/*
 * Delays a reaction with a coroutine that runs on the asking component.
 */
#include "dressup/DelayedReaction.h"

#include "engine/core/Object.h"

void DelayedReaction::Init() {
    _wait = delay;
    SpecificInit();
}

void DelayedReaction::React(engine::Component& runner) { runner.StartCoroutine(Wait(weak_from_this(), _wait)); }

// The weak pointer lets a reaction freed during the wait be skipped.
engine::Routine DelayedReaction::Wait(std::weak_ptr<Reaction> self, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (auto reaction = self.lock()) reaction->ImmediateReaction();
}
