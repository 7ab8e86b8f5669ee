/*
 * Keeps one pressed mark among the buttons under a parent: each collects the whole group at Start,
 * itself included, and a press runs its reactions and then re-marks the group.
 */
#include "dressup/UIFurnitureButton.h"

#include "dressup/ReactionCollection.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UI.h"

using namespace engine;

UIFurnitureButton::UIFurnitureButton() { Bind("ButtonClick", &UIFurnitureButton::ButtonClick); }

void UIFurnitureButton::Start() {
    buttons.clear();
    Transform* parent = transform().parent();
    if (!parent) return;
    for (UIFurnitureButton* b : parent->gameObject().GetComponentsInChildren<UIFurnitureButton>(true)) {
        buttons.push_back(b);
        // Every button's Start unmarks the whole group, so one that starts later also clears a
        // mark set before.
        b->Mark(false);
    }
}

void UIFurnitureButton::Mark(bool pressed) {
    _pressed = pressed;
    if (auto* button = GetComponent<ui::Button>()) button->sprite = pressed ? PressedSprite : NormalSprite;
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(pressed);
}

void UIFurnitureButton::ButtonClick() {
    if (audioSource && clickClip) {
        audioSource->Stop();
        audioSource->clip = clickClip;
        audioSource->Play();
    }
    if (replacefurniture) replacefurniture->React();
    // The links are weak, so a button destroyed since Start reads as null and is skipped.
    for (const auto& weak : buttons)
        if (UIFurnitureButton* b = weak.get()) b->Mark(b == this);
}

void UIFurnitureButton::Publish(Fields& f) const { f.Add("pressed", _pressed); }
