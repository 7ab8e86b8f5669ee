/*
 * Builds the progress records of the puzzle from the mission objects in the scene, merges them
 * with the stored ones and moves them to and from one of three stores. InitGameData drives the
 * start: it reads the scene, loads the store, and leaves the result in filterdMissionsData, the
 * list that GameManager edits and passes back to SaveMissions. SaveMissions and LoadMissions
 * choose the store by serilizationMethod, so their callers need not know it. The static
 * saveAllPlayerPref flag decides how much a preference save writes and has to be set before that
 * save.
 */
#include "games/pipes/DataManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/data/PlayerPrefs.h"
#include "games/pipes/FileManager.h"
#include "games/pipes/LevelsManager.h"
#include "games/pipes/Mission.h"
#include "games/pipes/TableLevel.h"

using engine::GameObject;
using engine::Log;
using engine::PlayerPrefs;

namespace Pipes {

// The comparison is exact, so "XML" in capitals is refused, and a refused text leaves `out` as it
// was.
bool ParseSerilizationMethod(const std::string& text, DataManager::SerilizationMethod& out) {
    if (text == "prefs") out = DataManager::SerilizationMethod::PLAYER_PREFS;
    else if (text == "binary") out = DataManager::SerilizationMethod::BINARY;
    else if (text == "xml") out = DataManager::SerilizationMethod::XML;
    else return false;
    return true;
}

void DataManager::Awake() {
    // A second manager, as when the scene is opened again, removes its own object and returns
    // before it can touch the state of the first.
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    saveAllPlayerPref = false;
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void DataManager::OnDestroy() {
    // A duplicate is destroyed too, and the check keeps it from clearing the pointer to the
    // survivor.
    if (instance == this) instance = nullptr;
}

std::string DataManager::GetFilePath() const {
    std::string name = fileName;
    if (serilizationMethod == SerilizationMethod::BINARY) name += ".bin";
    if (serilizationMethod == SerilizationMethod::XML) name += ".xml";
    std::string path = engine::DataFiles::PathOf(name);
    return path.empty() ? name : path;  // a run without a data folder keeps it in memory by name
}

// Returns the first record with the ID as a pointer into the list itself. Edits through it change
// the list, and it dangles once the list grows or is replaced.
MissionData* DataManager::FindMissionDataById(int ID, MissionsData* missionsData) {
    if (!missionsData) return nullptr;
    for (auto& m : *missionsData)
        if (m.ID == ID) return &m;
    return nullptr;
}

const MissionData* DataManager::FindMissionDataById(int ID, const MissionsData* missionsData) {
    // The cast only lets both overloads share one search, which changes nothing; the result is
    // const again for the caller.
    return FindMissionDataById(ID, const_cast<MissionsData*>(missionsData));
}

std::optional<std::vector<LevelData>> DataManager::GetLevelData(const std::vector<Level>* levels) {
    if (!levels) return std::nullopt;
    std::vector<LevelData> out(levels->size());
    for (size_t i = 0; i < out.size(); ++i) {
        // IDs count from 1 while the list counts from 0: entry 0 becomes level 1 and is open,
        // entry 2 becomes level 3 and is locked.
        out[i].ID = int(i) + 1;
        out[i].isLocked = i != 0;
    }
    return out;
}

std::optional<MissionsData> DataManager::LoadMissionsDataFromScene() {
    Log::Info("Loading Missions Data from Scene");
    auto objects = GameObject::FindGameObjectsWithTag("Mission");
    if (objects.empty()) {
        Log::Info("No Mission with 'Mission' tag found");
        return std::nullopt;
    }
    // Names compare as text, so "Mission10" sorts before "Mission2". The order matters because the
    // loop below leaves just the first mission open.
    std::stable_sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) { return a->name < b->name; });
    MissionsData out;
    for (size_t i = 0; i < objects.size(); ++i) {
        MissionData m;
        if (auto* mission = objects[i]->GetComponent<Mission>()) m.ID = mission->ID;
        m.isLocked = i != 0;
        if (auto* manager = objects[i]->GetComponent<LevelsManager>())
            if (auto levels = GetLevelData(&manager->levels)) m.levelsData = std::move(*levels);
        out.push_back(std::move(m));
    }
    return out;
}

// The scene decides which missions exist and in what order; a stored mission that the scene lacks
// is dropped. A stored record survives only if its level count still matches. With 20 levels
// stored and 25 in the scene, the mission starts afresh with 25, and the flag tells InitGameData
// to write the merged list back.
MissionsData DataManager::GetFilterdMissionsData(const MissionsData& scene, const MissionsData& stored) {
    MissionsData out;
    for (const auto& record : scene) {
        const MissionData* kept = FindMissionDataById(record.ID, &stored);
        if (kept && kept->levelsData.size() == record.levelsData.size()) {
            out.push_back(*kept);
        } else {
            out.push_back(record);
            needsToSaveNewData = true;
        }
    }
    return out;
}

void DataManager::InitGameData(engine::Component* callBackHolder, const std::string& callBack) {
    isNullOrEmpty = false;
    needsToSaveNewData = false;
    sceneMissionsData = LoadMissionsDataFromScene();
    // With no missions in the scene nothing is loaded or saved, filterdMissionsData stays as it
    // was, and the callback is not sent.
    if (!sceneMissionsData) return;
    fileMissionsData = LoadMissions();
    // A progress file that is missing, unreadable or holds no missions leads here: the fresh scene
    // records are stored and become the working list.
    if (!fileMissionsData || fileMissionsData->empty()) {
        isNullOrEmpty = true;
        if (serilizationMethod == SerilizationMethod::PLAYER_PREFS) saveAllPlayerPref = true;
        SaveMissions(&*sceneMissionsData);
        filterdMissionsData = sceneMissionsData;
    } else {
        filterdMissionsData = GetFilterdMissionsData(*sceneMissionsData, *fileMissionsData);
        if (needsToSaveNewData) {
            // The flag stays set after this save. SaveDataOnLevelComplete in GameManager clears it
            // before it stores a solved level.
            if (serilizationMethod == SerilizationMethod::PLAYER_PREFS) saveAllPlayerPref = true;
            SaveMissions(&*filterdMissionsData);
        }
    }
    // Sent last, so the receiver finds filterdMissionsData already built.
    if (callBackHolder && !callBack.empty()) callBackHolder->gameObject().SendMessage(callBack);
}

bool DataManager::SaveMissions(const MissionsData* missionsData) {
    switch (serilizationMethod) {
    case SerilizationMethod::PLAYER_PREFS: return SaveDataToPlayerPrefs(missionsData);
    case SerilizationMethod::BINARY: return FileManager::SaveDataToBinaryFile(missionsData, GetFilePath());
    case SerilizationMethod::XML: return FileManager::SaveDataToXMLFile(missionsData, GetFilePath());
    }
    // Reached only if the field holds a value outside the enum.
    return false;
}

std::optional<MissionsData> DataManager::LoadMissions() {
    switch (serilizationMethod) {
    case SerilizationMethod::PLAYER_PREFS: return LoadDataFromPlayerPrefs();
    case SerilizationMethod::BINARY: return FileManager::LoadDataFromBinaryFile(GetFilePath());
    case SerilizationMethod::XML: return FileManager::LoadDataFromXMLFile(GetFilePath());
    }
    return std::nullopt;
}

std::string DataManager::MissionKey(int mission, const std::string& field) const {
    // With the default pieces, mission 2 and "isLocked" give "Mission2_isLocked". Changing a piece
    // makes values saved under the old keys unreachable.
    return missionPrefix + std::to_string(mission) + seperator + field;
}

std::string DataManager::LevelKey(int mission, int level, const std::string& field) const {
    // Mission 2, level 5 and "bestScore" give "Mission2_Level5_bestScore".
    return missionPrefix + std::to_string(mission) + seperator + levelPrefix + std::to_string(level) + seperator +
           field;
}

// The store holds single values and no list, so a list of known missions and levels must supply
// the IDs that form the keys. A value without a key keeps what that list had.
std::optional<MissionsData> DataManager::LoadDataFromPlayerPrefs() {
    Log::Info("Loading Data from PlayerPrefs");
    // Before the missions screen has opened, the puzzle's own content names the keys.
    MissionsData records = sceneMissionsData ? *sceneMissionsData : puzzleMissions;
    for (auto& m : records) {
        if (PlayerPrefs::HasKey(MissionKey(m.ID, "isLocked")))
            m.isLocked = PlayerPrefs::GetInt(MissionKey(m.ID, "isLocked")) == 1;
        for (auto& l : m.levelsData) {
            if (PlayerPrefs::HasKey(LevelKey(m.ID, l.ID, "isLocked")))
                l.isLocked = PlayerPrefs::GetInt(LevelKey(m.ID, l.ID, "isLocked")) == 1;
            if (PlayerPrefs::HasKey(LevelKey(m.ID, l.ID, "starsNumber")))
                l.starsNumber = LevelData::StarsFromInt(PlayerPrefs::GetInt(LevelKey(m.ID, l.ID, "starsNumber")));
            if (PlayerPrefs::HasKey(LevelKey(m.ID, l.ID, "bestScore")))
                l.bestScore = PlayerPrefs::GetInt(LevelKey(m.ID, l.ID, "bestScore"));
        }
    }
    // The scene records take on the loaded progress as well, so a later load starts from it.
    if (sceneMissionsData) sceneMissionsData = records;
    return records;
}

void DataManager::SavePPMissionLockedData(const MissionData& m) {
    // 1 means locked and 0 open; on loading, any value but 1 counts as open.
    PlayerPrefs::SetInt(MissionKey(m.ID, "isLocked"), m.isLocked ? 1 : 0);
}

void DataManager::SavePPLevelLockedData(const MissionData& m, const LevelData& l) {
    PlayerPrefs::SetInt(LevelKey(m.ID, l.ID, "isLocked"), l.isLocked ? 1 : 0);
}

// Without saveAllPlayerPref it writes only what solving the selected level can change. For mission
// 2, level 5, that is the lock of mission 2, all values of level 5, the lock of level 6 and the
// lock of mission 3. Changes to other records are stored only with the flag set.
bool DataManager::SaveDataToPlayerPrefs(const MissionsData* missionsData) {
    if (!missionsData) return false;
    Log::Info("Saving Data to PlayerPrefs");
    const int S = Mission::selectedMission.ID, s = TableLevel::selectedLevel.ID;
    for (const auto& m : *missionsData) {
        if (saveAllPlayerPref || m.ID == S) {
            SavePPMissionLockedData(m);
            for (const auto& l : m.levelsData) {
                if (saveAllPlayerPref || l.ID == s) {
                    SavePPLevelLockedData(m, l);
                    int stars = int(l.starsNumber);
                    // A star count outside 0 to 3 is stored as -1.
                    PlayerPrefs::SetInt(LevelKey(m.ID, l.ID, "starsNumber"), stars >= 0 && stars <= 3 ? stars : -1);
                    PlayerPrefs::SetInt(LevelKey(m.ID, l.ID, "bestScore"), l.bestScore);
                } else if (l.ID == s + 1) {
                    SavePPLevelLockedData(m, l);
                }
            }
        } else if (m.ID == S + 1) {
            SavePPMissionLockedData(m);
        }
    }
    PlayerPrefs::Save();
    return true;
}

// Works on a newly loaded copy and leaves filterdMissionsData alone, so the reset shows in the
// working list only after InitGameData has run again.
void DataManager::ResetGameData() {
    auto records = LoadMissions();
    if (!records || records->empty()) return;
    for (auto& m : *records) {
        // Here the ID decides what stays open, not the place in the list: mission 1, and level 1
        // within each mission.
        m.isLocked = m.ID != 1;
        for (auto& l : m.levelsData) {
            l.isLocked = l.ID != 1;
            l.starsNumber = LevelData::StarsNumber::ZERO;
            l.bestScore = 0;
        }
    }
    // The reset touches every record, while a short preference save would write only those around
    // the selected level.
    if (serilizationMethod == SerilizationMethod::PLAYER_PREFS) saveAllPlayerPref = true;
    // Only a save that happened counts as a reset.
    if (SaveMissions(&*records)) Log::Info("Game Data has been reset successfully");
}

void DataManager::Publish(engine::Fields& f) const {
    // Indexed by the enum's value, so the order must follow SerilizationMethod.
    const char* names[] = {"PLAYER_PREFS", "BINARY", "XML"};
    f.Add("serilizationMethod", names[int(serilizationMethod)]);
    f.Add("saveAllPlayerPref", saveAllPlayerPref);
    // -1 tells a list not yet built from an empty one.
    f.Add("missions", filterdMissionsData ? int(filterdMissionsData->size()) : -1);
    f.Add("needsToSaveNewData", needsToSaveNewData);
}

}  // namespace Pipes
