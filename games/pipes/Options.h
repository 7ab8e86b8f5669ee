#pragma once
// The options screen: a music and an effects volume slider, kept in the preference store.
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace Pipes {

class Options : public engine::Component {
    ENGINE_TYPE(Options)
public:
    engine::ui::Slider *musicSlider = nullptr, *sfxSlider = nullptr;
    void Start() override;
    void SetMusicValue(float value);
    void SetSFXValue(float value);
    void OnMusicSliderChange();
    void OnSFXSliderChange();
};

}  // namespace Pipes
