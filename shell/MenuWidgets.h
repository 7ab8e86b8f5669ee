#pragma once
// Small builders for the menus' widgets: big friendly buttons with a caption,
// labels, and modal panels that dim what lies behind them.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace MenuWidgets {

inline constexpr engine::Color Sky = engine::Color::Hex(0x7FD3FF);
inline constexpr engine::Color Sun = engine::Color::Hex(0xFFD23F);
inline constexpr engine::Color Grass = engine::Color::Hex(0x8BD346);
inline constexpr engine::Color Berry = engine::Color::Hex(0xFF6F91);
inline constexpr engine::Color Ink = engine::Color::Hex(0x2B2D42);
inline constexpr engine::Color Paper = engine::Color::Hex(0xFFF8E7);

// A label named `name` showing `text`.
engine::ui::Label& AddLabel(engine::Transform& parent, const std::string& name, const std::string& text,
                            engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, int fontSize);
// A plain coloured block named `name` that takes no touches (a card, a backing).
engine::ui::Panel& AddPanel(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size, engine::Color color);
// A button named `name` with the caption `caption` ("" for none), placed at `anchor` + `position`.
engine::ui::Button& AddButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                              engine::Color color = Sun);
// A button that calls `target`'s operation `operation` with `arg`, named "operation" or "operation_arg".
engine::ui::Button& AddCallButton(engine::Transform& parent, engine::Component& target, const std::string& operation,
                                  const std::string& arg, const std::string& caption, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size, engine::Color color = Sun);
// The button named `name`, wherever it is, calls `target`'s `operation` with `arg` instead of what
// it called; nothing when there is no such button.
void Rewire(const std::string& name, engine::Component& target, const std::string& operation,
            const std::string& arg = "");
// A hidden full-screen panel named `name` that dims the scene, with a box of `boxSize` in the middle;
// returns the box (its parent is the panel).
engine::ui::Panel& AddModal(engine::Transform& parent, const std::string& name, engine::Vector2 boxSize);

}  // namespace MenuWidgets
