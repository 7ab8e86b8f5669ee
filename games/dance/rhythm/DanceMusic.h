#pragma once
// One song row of the settings panel: its title, tempo and length, highlighted
// (yellow and pulsing) while it is the chosen one.
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

namespace Rhythm {

class DanceMusic : public engine::Component {
    ENGINE_TYPE(DanceMusic)
public:
    // content
    engine::ui::Label* _label_name = nullptr;
    engine::ui::Label* _label_bpm = nullptr;
    engine::ui::Label* _label_time = nullptr;
    // state
    bool selected = false;

    void SetMusicIsCurrentSelect(bool var);
    void SetMusicValue(int) {}
    void ChangeMusicLabel() {}
    void Publish(engine::Fields& f) const override;
};

}  // namespace Rhythm
