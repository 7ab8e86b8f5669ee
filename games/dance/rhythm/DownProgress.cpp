/*
 * Shows an arrow sequence in the one prepared row that has its length and marks arrows in it as
 * they are entered. _current_tag links the two steps: it is set when a row is shown and read for
 * each entered arrow.
 */
#include "games/dance/rhythm/DownProgress.h"

#include <string>

#include "engine/core/Log.h"

namespace Rhythm {

void DownProgress::SetCurrentArrowCombination(const std::vector<ArrowOrientation>& list) {
    if (list.empty()) return;
    // Three arrows use element 2. If that row is missing, the warning leaves the display as it
    // was.
    const int row = int(list.size()) - 1;
    if (row >= int(_arrowcombination.size()) || !_arrowcombination[size_t(row)]) {
        engine::Log::Warning("DownProgress: no row for " + std::to_string(list.size()) + " arrows");
        return;
    }
    SetAllArrowCombinationHide();
    _current_tag = row;
    ArrowCombination& shown = *_arrowcombination[size_t(row)];
    shown.gameObject().SetActive(true);
    shown.SetArrowSprite(list);
}

void DownProgress::SetCurrentArrow(int tag) {
    if (_current_tag >= 0 && _current_tag < int(_arrowcombination.size()) && _arrowcombination[size_t(_current_tag)])
        _arrowcombination[size_t(_current_tag)]->SetArrowhideSprite(tag);
}

// _current_tag is left alone, so it still names the last row shown after the display is cleared.
void DownProgress::SetAllArrowCombinationHide() {
    for (ArrowCombination* row : _arrowcombination)
        if (row) row->gameObject().SetActive(false);
}

void DownProgress::Publish(engine::Fields& f) const { f.Add("_current_tag", _current_tag); }

}  // namespace Rhythm
