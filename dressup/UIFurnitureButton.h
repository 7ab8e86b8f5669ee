#pragma once
// A category button of the piece shop: pressing it opens its category (its
// reactions run) and marks it as the pressed one among the category buttons
// under the same parent: "ButtonDownSelect" with its animator on, the others
// "ButtonDown" with theirs off.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class ReactionCollection;

class UIFurnitureButton : public engine::Component {
    ENGINE_TYPE(UIFurnitureButton)
public:
    static constexpr const char* NormalSprite = "ButtonDown";
    static constexpr const char* PressedSprite = "ButtonDownSelect";

    // content
    ReactionCollection* replacefurniture = nullptr;  // the category's reactions
    engine::AudioSource* audioSource = nullptr;
    std::shared_ptr<engine::AudioClip> clickClip;
    // state
    std::vector<engine::Weak<UIFurnitureButton>> buttons;  // the category buttons under the parent

    UIFurnitureButton();
    void Start() override;
    void Publish(engine::Fields& f) const override;
    void ButtonClick();

private:
    void Mark(bool pressed);
    bool _pressed = false;  // state: the last one pressed
};
