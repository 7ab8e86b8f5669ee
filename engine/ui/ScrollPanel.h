#pragma once
// A clipping scroll panel: a rectangle that shows only the part of its content
// that lies inside it and scrolls the content by a clip offset, set by code or
// by dragging the pointer across the panel.
//
// The offset is in canvas units and moves the content the other way: an offset
// of (480, 0) shows what lies 480 units right of the content's start. Dragging
// keeps the offset within the content's size: x from 0 to (content width −
// panel width), y from −(content height − panel height) to 0, so a list that
// starts at the top scrolls down with a negative y. Controls scrolled wholly
// out of the panel take no taps. A scaled panel (see UI.h) scales its content
// with it, and a drag still moves the content as far as the finger moves.
#include <vector>

#include "engine/ui/UI.h"

namespace engine::ui {

class ScrollPanel : public Widget {
    ENGINE_TYPE(ScrollPanel)
public:
    // content
    Widget* content = nullptr;  // the scrolled child
    Vector2 contentSize;        // size of the content in canvas units (bounds for dragging)
    bool horizontal = false;    // a drag scrolls sideways
    bool vertical = true;       // a drag scrolls up and down
    bool clipping = true;       // descendants are drawn only inside the panel's rectangle

    bool ClipsChildren() const override { return clipping; }
    Vector2 clipOffset() const { return _clipOffset; }
    // Moves the content to the negative of `offset` from where it started and keeps `offset`.
    void SetClipOffset(Vector2 offset);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void Publish(Fields& f) const override;

private:
    Vector2 Clamp(Vector2 offset) const;
    // state
    Vector2 _clipOffset;
    Vector2 _contentStart;     // content's anchored position at offset 0
    bool _started = false;
    bool _dragging = false;
    Vector2 _lastPointer;
    std::vector<Weak<Selectable>> _outOfView;  // controls whose taps this panel switched off
};

}  // namespace engine::ui
