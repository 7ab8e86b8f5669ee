/*
 * Shows the controller's current song and difficulty and passes the player's button presses on.
 * The panel keeps no copy of either value: PanelResetData reads them from the controller, so it
 * has to be called again after they change. The tutorial, while it runs, alters what the start and
 * settings buttons do. The free functions for label and stars are shared with the settings panel,
 * which keeps both displays alike.
 */
#include "games/dance/rhythm/DancePanelBegin.h"

#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/UI.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceData.h"
#include "games/dance/rhythm/DanceHowToPlay.h"
#include "games/dance/rhythm/DancePanelSet.h"
#include "shell/SceneNames.h"

using namespace engine;

namespace Rhythm {

const char* DifficultyLabel(int difficulty) {
    switch (difficulty) {
        case 1: return "Normal";
        case 2: return "Hard";
        default: return "Easy";
    }
}

// Difficulty 0 lights one star, 1 two and 2 three. Any other value counts as easy, as it does for
// the label.
int StarsLit(int difficulty) { return difficulty == 2 ? 3 : difficulty == 1 ? 2 : 1; }

const char* StarPicture(int k, int difficulty) { return k <= StarsLit(difficulty) ? "star_1" : "star_2"; }

void DancePanelBegin::Awake() {
    Bind("PanelBegin", &DancePanelBegin::PanelBegin);
    Bind("PanelSet", &DancePanelBegin::PanelSet);
    Bind("BackGameScene", &DancePanelBegin::BackGameScene);
    Bind("PanelResetData", &DancePanelBegin::PanelResetData);
}

void DancePanelBegin::Start() { PanelResetData(); }

void DancePanelBegin::PanelResetData() {
    if (!_dancecontrol) return;
    const int d = int(_dancecontrol->GetCurrentDifficulty());
    if (_difficult) _difficult->text = DifficultyLabel(d);
    ui::Image* stars[] = {_star1, _star2, _star3};
    // Stars are numbered from 1 but stored from 0. For difficulty 1 the pictures are "star_1",
    // "star_1", "star_2".
    for (int k = 1; k <= 3; ++k)
        if (stars[k - 1]) stars[k - 1]->sprite = StarPicture(k, d);
    if (_music_name) _music_name->text = DanceData::Title(_dancecontrol->GetCurrentMusicTag());
}

void DancePanelBegin::PanelBegin() {
    // Step 1 is closed before the state changes, because FinishedStep hides the hand and would
    // also hide it for a step shown by that change.
    if (_dancehowtoplay && _dancehowtoplay->GetIsShowHowToPlay()) _dancehowtoplay->FinishedStep(1);
    if (_dancecontrol) _dancecontrol->SetCurrentState(DanceControl::DanceState::DanceReady);
}

void DancePanelBegin::PanelSet() {
    // The settings stay shut until the whole tutorial is finished, not just its first step.
    if (_dancehowtoplay && _dancehowtoplay->GetIsShowHowToPlay()) return;
    if (_dancepanelset) _dancepanelset->Show();
}

void DancePanelBegin::BackGameScene() { SceneManager::LoadScene(SceneNames::Home); }

// What the panel shows: the song's title, the difficulty and the stars' pictures.
void DancePanelBegin::Publish(Fields& f) const {
    f.Add("_music_name", _music_name ? _music_name->text : std::string());
    f.Add("_difficult", _difficult ? _difficult->text : std::string());
    const std::pair<const char*, ui::Image*> stars[] = {{"_star1", _star1}, {"_star2", _star2}, {"_star3", _star3}};
    for (const auto& [name, star] : stars) f.Add(name, star ? star->sprite : std::string());
}

}  // namespace Rhythm
