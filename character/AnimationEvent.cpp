/*
 * Binds two handler names to methods that pass an event's string to the animator as a parameter
 * name; with no live animator the event is dropped.
 */
#include "character/AnimationEvent.h"

#include "engine/anim/Animator.h"

AnimationEvent::AnimationEvent() {
    Bind("EventCallTrigger", &AnimationEvent::EventCallTrigger);
    Bind("EventCallBool", &AnimationEvent::EventCallBool);
}

void AnimationEvent::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimationEvent::EventCallTrigger(const std::string& name) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(name);
}

void AnimationEvent::EventCallBool(const std::string& name) {
    if (engine::Animator* a = animator.get()) a->SetBool(name, true);
}
