/*
 * Lets the player try out a song and a difficulty without touching the controller. Show copies the
 * controller's values into the panel, the numbered buttons change those copies, and Sure writes
 * them back. Close leaves the controller's values alone, and the next Show overwrites the
 * abandoned choice. Both ways out go through Hide, which tells the controller that the panel has
 * gone.
 */
#include "games/dance/rhythm/DancePanelSet.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceMusic.h"
#include "games/dance/rhythm/DancePanelBegin.h"

using namespace engine;

namespace Rhythm {

namespace {
// The pressed object's name as a number; nothing when it is not one.
std::optional<int> NumberOf(const GameObject* g) {
    if (!g) return std::nullopt;
    int n = 0;
    const std::string& s = g->name;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole name must be a number that fits an int: "2" gives 2, while "2a", an empty name or
    // an overflowing one gives nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}
}  // namespace

void DancePanelSet::Awake() {
    Bind("Show", &DancePanelSet::Show);
    Bind("SetDifficulty", &DancePanelSet::SetDifficulty);
    Bind("SetMusic", &DancePanelSet::SetMusic);
    Bind("Sure", &DancePanelSet::Sure);
    Bind("Close", &DancePanelSet::Close);
}

bool DancePanelSet::shown() const { return Panel().activeInHierarchy(); }

void DancePanelSet::Show() {
    Panel().SetActive(true);
    if (!_dancecontrol) return;
    // The same helpers serve the opening and each press, so the copies and what is displayed
    // change together.
    ShowDifficulty(int(_dancecontrol->GetCurrentDifficulty()));
    ShowMusic(_dancecontrol->GetCurrentMusicTag());
}

void DancePanelSet::ShowDifficulty(int d) {
    _state = d;
    if (_difficulty) _difficulty->text = DifficultyLabel(d);
    ui::Button* stars[] = {_star1, _star2, _star3};
    for (int k = 1; k <= 3; ++k)
        if (stars[k - 1]) stars[k - 1]->sprite = StarPicture(k, d);
}

void DancePanelSet::ShowMusic(int tag) {
    _current_tag = tag;
    // Every row is told, so the former choice loses its highlight. A tag that matches no row
    // leaves them all plain.
    for (int i = 0; i < int(_dancemuisc_list.size()); ++i)
        if (_dancemuisc_list[size_t(i)]) _dancemuisc_list[size_t(i)]->SetMusicIsCurrentSelect(i == tag);
}

void DancePanelSet::SetDifficulty(GameObject* tag) {
    const auto n = NumberOf(tag);
    // Names count from 1 and difficulties from 0, so button "3" chooses 2, which is "Hard" with
    // three stars. Any other name is ignored.
    if (n && *n >= 1 && *n <= 3) ShowDifficulty(*n - 1);
}

void DancePanelSet::SetMusic(GameObject* obj) {
    const auto n = NumberOf(obj);
    if (!n) return;
    // A row beyond the songs would pick a song that has no clip or title.
    if (*n < 1 || *n > int(_dancemuisc_list.size())) {
        Log::Warning("DancePanelSet: no song row " + std::to_string(*n));
        return;
    }
    // Row "1" becomes tag 0, the index DanceData uses, so the rows must keep the table's order.
    ShowMusic(*n - 1);
}

void DancePanelSet::Sure() {
    if (_dancecontrol) {
        // Applied before Hide, so the controller already has the new values when it is told the
        // panel is closing.
        _dancecontrol->SetCurrentDifficulty(DanceControl::DanceDifficulty(_state));
        _dancecontrol->SetCurrentMusicTag(_current_tag);
    }
    Hide();
}

void DancePanelSet::Close() { Hide(); }

void DancePanelSet::Hide() {
    Panel().SetActive(false);
    if (_dancecontrol) _dancecontrol->SetDancePanelSetHide();
}

void DancePanelSet::Publish(Fields& f) const {
    f.Add("_state", _state);
    f.Add("_current_tag", _current_tag);
}

}  // namespace Rhythm
