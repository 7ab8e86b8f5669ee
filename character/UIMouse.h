#pragma once
// The mouse's variants: the stored "MouseType" (0 to 6) picks the home's
// background ("BG/bg" + variant) and the variant's special action. A variant's
// action is unlocked by a rewarded ad, whatever its result; with no ad ready it
// plays at once. The chooser in the home stores the variant and opens the home again.
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerAniController.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
}  // namespace engine

class UIMouse : public engine::Component {
    ENGINE_TYPE(UIMouse)
public:
    static constexpr const char* MouseType = "MouseType";
    static constexpr const char* MouseActionPrefix = "MouseAction";
    static constexpr int Variants = 7;
    // The unlock flag of variant `v`.
    static std::string MouseAction(int v) { return MouseActionPrefix + std::to_string(v); }

    // content
    engine::SpriteRenderer* BGSp = nullptr;       // the object tagged "BG" when not set
    engine::GameObject* AdsAction = nullptr;      // the badge
    engine::GameObject* Chooser = nullptr;        // the variants' panel
    std::vector<std::shared_ptr<engine::AudioClip>> ActionClips;  // the voice of each variant's action
    std::shared_ptr<engine::AudioClip> ClickAudio;                // the chooser's buttons
    engine::AudioSource* AudioSet = nullptr;                      // plays ClickAudio

    // state
    engine::Weak<PlayerAniController> PlayerControl;  // found when the scene starts
    int PlayerType = 0;                               // the mouse variant

    UIMouse();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void ClickActionButton();
    void StartAction();
    // The chooser: open, close, and pick variant `v` (stored, then the home opens again).
    void ShowChooser();
    void HideChooser();
    void SelectMouse(const std::string& v);

private:
    void Click();
    bool _leaving = false;  // the home is opening again
};
