/*
 * Turns the character with the first finger and publishes the resulting angle.
 */
#include "dressup/PlayerDressRotate.h"

#include "engine/input/Input.h"
#include "shell/PlayerPrefsKey.h"

void PlayerDressRotate::Update() {
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved || PlayerPrefsKey::IsMouseOveUGUI()) return;
    // Dragging 30 pixels to the right turns it by -30 degrees.
    transform().Rotate({0, -touch.deltaPosition.x, 0});
}

void PlayerDressRotate::Publish(engine::Fields& f) const { f.Add("turn", transform().localEulerAngles().y); }
