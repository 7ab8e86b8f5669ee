#pragma once
// The giraffe's two background maps: a panel to pick one ("GiraffeBG" keeps
// the choice). While the panel is open the giraffe takes no touches and voice
// repeat is off; closing it shows an ad on one close in three, when the ad
// service has one ready.
#include <memory>
#include <vector>

#include "character/PlayerAniController.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Animator;
}

class UIGiraffeBG : public engine::Component {
    ENGINE_TYPE(UIGiraffeBG)
public:
    static constexpr const char* GiraffeBG = "GiraffeBG";
    static constexpr int BannerLowerCentre = 7;  // the banner's anchor when the panel closes

    // content
    engine::GameObject* PanelBG = nullptr;
    std::vector<engine::GameObject*> SelectButton;  // two: the marks of map 0 and map 1
    std::vector<engine::GameObject*> Maps;          // two background maps
    std::vector<engine::Animator*> AniSet;          // two: each mark's animator ("Play")
    engine::Weak<PlayerAniController> PlayerSet;    // the character
    engine::AudioSource* AudioSet = nullptr;            // plays ClickAudio on every button
    std::shared_ptr<engine::AudioClip> ClickAudio;

    // state
    bool adTried = false;  // the last close drew the ad

    UIGiraffeBG();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void Show();
    void SelectMap(const std::string& type);
    void HidePanel();
    void Hide();

private:
    void SetButtons();
    void SetMaps();
    bool _closing = false;  // an ad is showing before the panel closes
};
