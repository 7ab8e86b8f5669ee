/*
 * Scrolls content relative to its starting position, which is captured once, by Awake or by the
 * first SetClipOffset that finds content set. Update turns pointer movement into clamped offsets,
 * and LateUpdate then switches taps off for controls outside the panel and back on when they
 * return.
 */
#include "engine/ui/ScrollPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine::ui {

namespace {
bool Overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Pixels per canvas unit of the content: the canvas's scale times the panel's on screen (the
// content is scaled with the panel); 1 where that is nothing.
Vector2 ContentUnits(const ScrollPanel& panel) {
    Canvas* c = panel.canvas();
    const float k = c ? c->scaleFactor() : 1.f;
    const Vector2 s = panel.ScreenScale();
    Vector2 u{k * std::fabs(s.x), k * std::fabs(s.y)};
    // Clamp and Update divide by these units, so a zero scale must not get through.
    if (u.x <= 0) u.x = 1;
    if (u.y <= 0) u.y = 1;
    return u;
}
}  // namespace

void ScrollPanel::Awake() {
    if (content && !_started) {
        _contentStart = content->anchoredPosition;
        _started = true;
    }
}

// Applies the offset as given; only drags pass through Clamp first.
void ScrollPanel::SetClipOffset(Vector2 offset) {
    if (content && !_started) {
        _contentStart = content->anchoredPosition;
        _started = true;
    }
    _clipOffset = offset;
    if (content) content->anchoredPosition = {_contentStart.x - offset.x, _contentStart.y - offset.y};
}

Vector2 ScrollPanel::Clamp(Vector2 offset) const {
    const Vector2 u = ContentUnits(*this);
    Rect view = ScreenRect();
    float maxX = std::max(0.f, contentSize.x - view.width / u.x);
    float maxY = std::max(0.f, contentSize.y - view.height / u.y);
    // Content 1000 high in a view of 400 allows y from -600 to 0. Content smaller than the view
    // has a limit of 0, which pins it at its start.
    return {std::clamp(offset.x, 0.f, maxX), std::clamp(offset.y, -maxY, 0.f)};
}

void ScrollPanel::Update() {
    Vector2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        _dragging = ScreenRect().Contains(p);
        _lastPointer = p;
        return;
    }
    if (!_dragging) return;
    if (!Input::GetMouseButton(0)) {
        _dragging = false;
        return;
    }
    const Vector2 u = ContentUnits(*this);
    Vector2 delta{(p.x - _lastPointer.x) / u.x, (p.y - _lastPointer.y) / u.y};
    _lastPointer = p;
    Vector2 next = _clipOffset;
    if (horizontal) next.x -= delta.x;
    if (vertical) next.y -= delta.y;
    SetClipOffset(Clamp(next));
}

void ScrollPanel::LateUpdate() {
    if (!content) return;
    Rect view = ScreenRect();
    // Only controls listed here are switched back on, so one whose raycastTarget was already off
    // when it left the view stays off. Destroyed controls drop out of the list.
    for (auto it = _outOfView.begin(); it != _outOfView.end();) {
        Selectable* s = it->get();
        if (s && !Overlaps(s->ScreenRect(), view)) {
            ++it;
            continue;
        }
        if (s) s->raycastTarget = true;
        it = _outOfView.erase(it);
    }
    for (Selectable* s : content->GetComponentsInChildren<Selectable>()) {
        if (s->raycastTarget && !Overlaps(s->ScreenRect(), view)) {
            s->raycastTarget = false;
            _outOfView.emplace_back(s);
        }
    }
}

void ScrollPanel::Publish(Fields& f) const {
    f.Add("clipOffsetX", _clipOffset.x);
    f.Add("clipOffsetY", _clipOffset.y);
    Widget::Publish(f);
}

}  // namespace engine::ui
