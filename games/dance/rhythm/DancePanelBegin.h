#pragma once
// The begin panel: the chosen song and difficulty with its stars, and the start,
// settings and back buttons.
#include "engine/core/Object.h"

namespace engine::ui {
class Label;
class Image;
}  // namespace engine::ui

namespace Rhythm {

class DanceControl;
class DancePanelSet;
class DanceHowToPlay;

class DancePanelBegin : public engine::Component {
    ENGINE_TYPE(DancePanelBegin)
public:
    // content
    DanceControl* _dancecontrol = nullptr;
    DancePanelSet* _dancepanelset = nullptr;
    DanceHowToPlay* _dancehowtoplay = nullptr;
    engine::ui::Label* _music_name = nullptr;
    engine::ui::Label* _difficult = nullptr;
    engine::ui::Image* _star1 = nullptr;
    engine::ui::Image* _star2 = nullptr;
    engine::ui::Image* _star3 = nullptr;

    void Awake() override;
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void PanelBegin();
    void PanelSet();
    // Home, at once.
    void BackGameScene();
    void PanelResetData();
};

// The difficulty's label ("Easy", "Normal", "Hard") and lit stars (1 to 3).
const char* DifficultyLabel(int difficulty);
int StarsLit(int difficulty);
// The picture of star `k` (1 to 3) for the difficulty: "star_1" lit, "star_2" not.
const char* StarPicture(int k, int difficulty);

}  // namespace Rhythm
