#pragma once
// The home's backgrounds: the backdrop behind the garden (tagged "BG"), the
// chooser that the home menu's toggle slides down and up, and a random backdrop
// for a scene that wants one. The pictures come from scripts/make-pictures
// (assets/shared/Backgrounds/).
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Backgrounds {

// How many backgrounds the chooser offers; the home menu's "Walk" has a walk scene for each.
inline constexpr int Count = 5;

// The backgrounds' pictures by sprite name, in chooser order ("Backgrounds/BG_0", ...).
std::vector<std::string> Pictures();
// The walk button's picture for each background.
std::vector<std::string> WalkSprites();
// The backdrop object tagged "BG": a picture behind the garden, placed for the home's camera.
engine::GameObject& AddBackdrop(const std::string& name = "Backdrop");
// The backdrop and the chooser ("SelectBGPanel", its buttons "SelectBG_n", its toggle
// "ChangeState") in the home built just now, its menu's "Walk" following the choice.
void AddChooser();
// A backdrop whose picture BGManager picks at random.
void AddRandomBackdrop();

}  // namespace Backgrounds
