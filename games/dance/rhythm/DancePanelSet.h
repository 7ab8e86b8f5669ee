#pragma once
// The settings panel over the begin panel: a song and a difficulty chosen, applied
// only on confirm. Its buttons are named by number ("1" to "3"), which the panel reads.
#include <vector>

#include "engine/core/Object.h"

namespace engine::ui {
class Label;
class Button;
}  // namespace engine::ui

namespace Rhythm {

class DanceControl;
class DanceMusic;

class DancePanelSet : public engine::Component {
    ENGINE_TYPE(DancePanelSet)
public:
    // content
    DanceControl* _dancecontrol = nullptr;
    engine::ui::Label* _difficulty = nullptr;
    engine::ui::Button* _star1 = nullptr;
    engine::ui::Button* _star2 = nullptr;
    engine::ui::Button* _star3 = nullptr;
    std::vector<DanceMusic*> _dancemuisc_list;  // the song rows, in table order
    engine::GameObject* panel = nullptr;        // what shows and hides (this object when absent)
    // state
    int _state = 0;        // the difficulty chosen here, not applied yet
    int _current_tag = 0;  // the song chosen here, not applied yet

    void Awake() override;
    void Publish(engine::Fields& f) const override;

    void Show();
    void SetDifficulty(engine::GameObject* tag);
    void SetMusic(engine::GameObject* obj);
    void Sure();
    void Close();
    bool shown() const;

private:
    void ShowDifficulty(int d);
    void ShowMusic(int tag);
    void Hide();
    engine::GameObject& Panel() const { return panel ? *panel : gameObject(); }
};

}  // namespace Rhythm
