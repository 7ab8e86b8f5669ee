#pragma once
// The home's background chooser: the picture behind the garden and the walk
// button's picture follow the background stored under "BGIndex" (default
// DefaultIndex), which the home menu's "Walk" also reads. SelectBG stores a new
// one and shows it; ChangeState slides the chooser's panel down ("Move") and
// back up ("Back"). An asked index that names no background, or a text that is
// no number, is warned about and changes nothing, without a click; a stored one
// is warned about and the default background shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class SpriteRenderer;
namespace ui {
class Button;
}
}  // namespace engine

class UISelectBG : public engine::Component {
    ENGINE_TYPE(UISelectBG)
public:
    // content
    engine::SpriteRenderer* SpriteBG = nullptr;       // the backdrop; the object tagged "BG" gives it at start
    std::vector<std::string> SpriteSet;               // the backgrounds' pictures, by sprite name
    engine::ui::Button* WalkButton = nullptr;         // the home menu's "Walk" (none: left alone)
    std::vector<std::string> WalkButtonSprites;       // its picture for each background
    bool IsDynamicLoading = false;                    // load the pictures from SpritePath instead
    std::vector<std::string> SpritePath;              // resource path of each background's texture
    engine::ui::Button* DownButton = nullptr;         // the toggle that slides the chooser
    std::vector<std::string> TextureSet;              // the toggle's pictures: [0] menu up, [1] menu down
    engine::Animator* UIMove = nullptr;               // the chooser panel's animator ("Move", "Back")
    int DefaultIndex = 0;                             // the background before any choice
    engine::AudioSource* AudioSet = nullptr;          // plays ClickAudio on each press that does something
    std::shared_ptr<engine::AudioClip> ClickAudio;
    // state
    bool IsDown = false;   // the chooser panel is down
    int Index = -1;        // the background shown; -1 before the first

    UISelectBG();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    // Stores background `index` (decimal text) under "BGIndex" and shows it.
    void SelectBG(const std::string& index);
    // Slides the chooser down or back up.
    void ChangeState();

private:
    int Count() const;
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    void Show(int index);
    void Click();
};
