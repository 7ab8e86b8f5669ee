/*
 * Loads the game data, then applies each mission record to the Mission with the same ID: lock, tap
 * state and star count.
 */
#include "games/pipes/Missions.h"

#include "engine/ui/UI.h"
#include "games/pipes/DataManager.h"
#include "games/pipes/Mission.h"

namespace Pipes {

void Missions::Awake() {
    Bind("OnInitGameDataFinish", [](const std::string&) {});
}

void Missions::Start() {
    // Comes first because SetUpMissionsFeatures reads the records held by DataManager and does
    // nothing without them.
    if (DataManager::instance) DataManager::instance->InitGameData(this, "OnInitGameDataFinish");
    SetUpMissionsFeatures();
}

Mission* Missions::FindMissionById(int ID, const std::vector<Mission*>& missions) {
    for (Mission* m : missions)
        if (m && m->ID == ID) return m;
    return nullptr;
}

void Missions::SetUpMissionsFeatures() {
    auto* data = DataManager::instance;
    if (!data || !data->filterdMissionsData) return;
    auto missions = engine::GameObject::FindObjectsOfType<Mission>();
    for (const auto& record : *data->filterdMissionsData) {
        Mission* m = FindMissionById(record.ID, missions);
        if (!m) continue;
        auto* lock = m->transform().Find("Lock");
        // With enableLockFeature off, every mission that has a record is unlocked here.
        m->isLocked = enableLockFeature && record.isLocked;
        if (auto* b = m->GetComponent<engine::ui::Button>()) b->interactable = !m->isLocked;
        if (lock) lock->gameObject().SetActive(m->isLocked);
        // Written again, since a Mission whose Start ran before the records existed got an empty
        // count.
        m->SetStarsScore();
    }
}

}  // namespace Pipes
