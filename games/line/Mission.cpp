/*
 * Sets a stage up on waking: the ID comes from the object's name and the board size from a
 * LevelsManager on the same object, and the size becomes the title when none is authored. The name
 * and the LevelsManager therefore have to be in place before Awake runs.
 */
#include "games/line/Mission.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "games/line/LevelsManager.h"

using namespace engine;

Weak<Mission> Mission::wantedMission;

namespace {
// The whole number after the first "-" of `name`; false when there is none.
bool ParseID(const std::string& name, int& id) {
    const auto dash = name.find('-');
    if (dash == std::string::npos || dash + 1 >= name.size()) return false;
    const char* first = name.data() + dash + 1;
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, id);
    // The number must reach the end of the name: "Mission-12" gives 12, while "Mission-12a" fails
    // although 12 has already been written to id.
    return error == std::errc() && end == last;
}
}  // namespace

void Mission::Awake() { SetUpMission(); }

void Mission::SetUpMission() {
    int id = -1;
    if (ParseID(gameObject().name, id))
        ID = id;
    else
        Log::Error("Invalid Mission Name");
    levelsManagerComponent = GetComponent<LevelsManager>();
    // Without a LevelsManager the sizes keep their values, 0 by default, and an unauthored title
    // reads "0x0".
    if (levelsManagerComponent) {
        rowsNumber = levelsManagerComponent->numberOfRows;
        colsNumber = levelsManagerComponent->numberOfCols;
    }
    if (missionTitle.empty() || missionTitle == "New Mission")
        missionTitle = std::to_string(rowsNumber) + "x" + std::to_string(colsNumber);
    Log::Info("Setting up Mission <b>" + missionTitle + "</b> of ID " + std::to_string(ID));
    if (auto* picture = GetComponent<ui::Image>()) picture->color = missionColor;
    if (Transform* title = transform().Find("Title"))
        if (auto* label = title->gameObject().GetComponent<ui::Label>()) label->text = missionTitle;
}

void Mission::Publish(Fields& f) const {
    f.Add("ID", ID);
    f.Add("missionTitle", missionTitle);
    f.Add("rowsNumber", rowsNumber);
    f.Add("colsNumber", colsNumber);
}
