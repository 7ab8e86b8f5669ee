#pragma once
// The result panel: the longest runs, the score, the grade and the coins the
// grade is worth (shown only: the rhythm game adds no coins).
#include <string>

#include "engine/core/Object.h"

namespace engine::ui {
class Label;
class Image;
}  // namespace engine::ui

namespace Rhythm {

class DanceControl;

class DancePanelEnd : public engine::Component {
    ENGINE_TYPE(DancePanelEnd)
public:
    // content
    DanceControl* _dancecontrol = nullptr;
    engine::ui::Label *_perfect = nullptr, *_good = nullptr, *_great = nullptr, *_miss = nullptr, *_combo = nullptr;
    engine::ui::Label *_coin = nullptr, *_fraction = nullptr, *_musicname = nullptr, *_user_name = nullptr;
    engine::ui::Image* _reting = nullptr;  // the grade
    engine::GameObject* panel = nullptr;   // what shows and hides (this object when absent)

    void Awake() override;
    void Publish(engine::Fields& f) const override;
    void Show();
    void Hide();
    bool shown() const;
    void PanelBack();

    // "A", "B" or "C" for `misses` of `sequences` (no sequence at all: "C").
    static std::string Grade(int misses, int sequences);
    // The coins a grade is worth at a difficulty (0 to 2).
    static int Coins(int difficulty, const std::string& grade);

private:
    engine::GameObject& Panel() const { return panel ? *panel : gameObject(); }
};

}  // namespace Rhythm
