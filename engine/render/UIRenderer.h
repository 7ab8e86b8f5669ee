#pragma once
// The UI part of the renderer: every widget in engine::ui::DrawOrder(), over
// whatever the cameras drew. Panels and images are tinted blocks or pictures,
// filled images show their part, texture images their run-time picture,
// labels are TrueType text at the canvas's scale, buttons, toggles and sliders
// have rounded shapes and a pressed look. Whatever lies below a clipping
// scroll panel shows only inside the panel; containers draw nothing themselves.
// A graphic on the same object as a control takes the control's pressed tint,
// and then the control draws no shape of its own. A picture (an Image with a
// sprite) whose object is turned about the screen axis (its local z angle) is
// drawn turned about its rectangle's centre; its hit area and children stay upright.
// Widgets are drawn in their scaled rectangles (see engine/ui/UI.h): a label laid
// out as at scale 1 and its text's mask stretched with the scale (interpolated:
// a pop needs no new glyph masks, nor any memory), pictures read backwards along
// a negative scale.
namespace engine {

class FrameBuffer;

// Draws the UI into `target`; screen positions are scaled to the target's size.
void DrawUI(FrameBuffer& target);

}  // namespace engine
