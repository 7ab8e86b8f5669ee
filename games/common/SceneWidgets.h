#pragma once
// Small builders for the widgets that the mini-games' scenes are made of:
// big friendly buttons named after the operation they call, labels and panels.
#include <string>

#include "engine/Object.h"
#include "engine/UI.h"

namespace SceneWidgets {

inline constexpr engine::Color kInk = engine::Color::Hex(0x2B2D42);
inline constexpr engine::Color kPaper = engine::Color::Hex(0xFFFDF6);
inline constexpr engine::Color kSun = engine::Color::Hex(0xFFD23F);
inline constexpr engine::Color kGrass = engine::Color::Hex(0x8BD346);
inline constexpr engine::Color kSky = engine::Color::Hex(0x7FD3FF);
inline constexpr engine::Color kBerry = engine::Color::Hex(0xFF5D8F);
inline constexpr engine::Color kDim = engine::Color(0.08f, 0.09f, 0.16f, 0.6f);

// A panel filling its parent; `blocks` makes it catch presses meant for what lies under it.
engine::ui::Panel& AddScreen(engine::Transform& parent, const std::string& name, engine::Color color, bool blocks);
// A panel of `size` at `anchor` of its parent.
engine::ui::Panel& AddBox(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size, engine::Color color);
// A label of `width` canvas units, as tall as its font needs.
engine::ui::Label& AddLabel(engine::Transform& parent, const std::string& name, const std::string& text,
                            engine::Vector2 anchor, engine::Vector2 position, int fontSize, float width = 400,
                            engine::Color color = kInk);
// A button named after `operation` (and "_" + `arg` when there is one) that calls it on `target`,
// with `caption` written on it in a child label "Text".
engine::ui::Button& AddButton(engine::Transform& parent, engine::Component& target, const std::string& operation,
                              const std::string& arg, const std::string& caption, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, engine::Color color, int fontSize = 40);

}  // namespace SceneWidgets
