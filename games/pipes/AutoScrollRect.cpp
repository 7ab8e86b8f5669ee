/*
 * Moves a panel's content between the two ends of scrollRange, wrapping at either end and pausing
 * while the panel is pressed.
 */
#include "games/pipes/AutoScrollRect.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

using engine::Input;

namespace Pipes {

void AutoScrollRect::Start() {
    if (scrollRect && scrollRect->content) scrollRect->content->anchoredPosition.y = scrollRange.x;
}

void AutoScrollRect::Update() {
    if (!scrollRect || !scrollRect->content) return;
    if (Input::GetMouseButtonDown(0) && scrollRect->ScreenRect().Contains(Input::mousePosition())) isPointerDown = true;
    // The hold ends on release anywhere, even if the pointer has slid off the panel.
    if (isPointerDown && !Input::GetMouseButton(0)) isPointerDown = false;
    if (!isRunning || isPointerDown) return;
    float& y = scrollRect->content->anchoredPosition.y;
    y += autoScrollSpeed * engine::Time::smoothDeltaTime();
    // With a range of 0 to 300 and speed 50, a pass takes six seconds.
    if (y >= scrollRange.y) y = scrollRange.x;
    else if (y <= scrollRange.x) y = scrollRange.y;
}

void AutoScrollRect::Publish(engine::Fields& f) const {
    f.Add("isPointerDown", isPointerDown);
    f.Add("y", scrollRect && scrollRect->content ? scrollRect->content->anchoredPosition.y : 0.f);
}

}  // namespace Pipes
