#pragma once
// A small dialog: shows its content over the dark backdrop, hides it again.
#include "engine/core/Object.h"

namespace Pipes {

class Dialog : public engine::Component {
    ENGINE_TYPE(Dialog)
public:
    // content
    engine::GameObject* content = nullptr;   // what Show and Hide switch (stands for the animator)
    // state
    bool visible = false;

    void Start() override;
    void Show(bool playClickSFX);
    void Hide(bool playClickSFX);
    void Publish(engine::Fields& f) const override;
};

// The dialog on the object named `name`, or nullptr.
Dialog* FindDialog(const char* name);

}  // namespace Pipes
