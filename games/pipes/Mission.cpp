/*
 * Copies a mission's grid size and level list out of its LevelsManager, and counts its stars from
 * the records in DataManager. InitMission must have run before Selection is called, because that
 * is where levelsManagerComponent is found. The selection is a self-contained value, and the star
 * count is worked out from it too.
 */
#include "games/pipes/Mission.h"

#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "games/pipes/DataManager.h"
#include "games/pipes/LevelsManager.h"
#include "games/pipes/UIEvents.h"

using engine::Log;

namespace Pipes {

void Mission::InitMission() {
    if (auto* b = GetComponent<engine::ui::Button>())
        b->AddListener([self = engine::Weak<Mission>(this)] {
            if (UIEvents::instance) UIEvents::instance->MissionButtonEvent(self.get());
        });
    levelsManagerComponent = GetComponent<LevelsManager>();
    Log::Info("Setting up Mission <b>" + gameObject().name + "</b> of ID " + std::to_string(ID));
    if (levelsManagerComponent) {
        rowsNumber = levelsManagerComponent->numberOfRows;
        colsNumber = levelsManagerComponent->numberOfCols;
    }
}

MissionSelection Mission::Selection() const {
    MissionSelection s;
    s.ID = ID;
    s.rowsNumber = rowsNumber;
    s.colsNumber = colsNumber;
    // Without a LevelsManager the value keeps an empty level list and the default period of 20.
    if (levelsManagerComponent) {
        s.starsTimePeriod = levelsManagerComponent->starsTimePeriod;
        s.firstGridCellBackground = levelsManagerComponent->firstGridCellBackground;
        s.secondGridCellBackground = levelsManagerComponent->secondGridCellBackground;
        // Copies every cell and path, so the selection stays valid after the mission object is
        // destroyed.
        s.levels = levelsManagerComponent->levels;
    }
    return s;
}

std::string Mission::GetStarsCount(const MissionSelection& mission) {
    auto* data = DataManager::instance;
    const MissionData* record =
        data && data->filterdMissionsData ? DataManager::FindMissionDataById(mission.ID, &*data->filterdMissionsData) : nullptr;
    if (!record) return "";
    int sum = 0;
    for (const auto& l : record->levelsData) sum += int(l.starsNumber);
    // The maximum counts the laid-out levels, not the records: 10 levels and 14 stars give "14 /
    // 30".
    return std::to_string(sum) + " / " + std::to_string(3 * mission.levels.size());
}

// Goes through a full Selection, so each call copies the level list.
std::string Mission::GetStarsCount(const Mission& mission) { return GetStarsCount(mission.Selection()); }

void Mission::SetStarsScore() {
    if (auto* score = transform().Find("Score/StarsCount"))
        if (auto* label = score->gameObject().GetComponent<engine::ui::Label>()) label->text = GetStarsCount(*this);
}

void Mission::InvalidNameMessage() { Log::Error("Invalid Mission Name , Run the scene again..."); }

void Mission::Publish(engine::Fields& f) const {
    f.Add("ID", ID);
    f.Add("isLocked", isLocked);
    f.Add("rowsNumber", rowsNumber);
    f.Add("colsNumber", colsNumber);
}

}  // namespace Pipes
