#pragma once
// The puzzle's progress: builds the records from the missions of the scene,
// merges them with what is stored, and saves and loads them in one of three
// forms (the preference store, a binary file, an XML file). One instance lives
// for the whole visit of the puzzle.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/pipes/Level.h"
#include "games/pipes/ProgressData.h"

namespace Pipes {

class DataManager : public engine::Component {
    ENGINE_TYPE(DataManager)
public:
    using MissionData = Pipes::MissionData;
    using LevelData = Pipes::LevelData;
    enum class SerilizationMethod { PLAYER_PREFS = 0, BINARY = 1, XML = 2 };

    // content
    SerilizationMethod serilizationMethod = SerilizationMethod::PLAYER_PREFS;  // where progress is stored
    std::string fileName = "ductgrid";           // base name of the progress file
    std::string missionPrefix = "Mission", levelPrefix = "Level", seperator = "_";  // key pieces
    MissionsData puzzleMissions;                 // fresh records of the puzzle's content (reset before "Missions")
    // state
    std::optional<MissionsData> sceneMissionsData, fileMissionsData, filterdMissionsData;
    bool isNullOrEmpty = false, needsToSaveNewData = false;
    static inline DataManager* instance = nullptr;
    static inline bool saveAllPlayerPref = false;  // the next preference save writes every record
    // The form a new data manager takes (the program's developer switch).
    static inline SerilizationMethod defaultSerilizationMethod = SerilizationMethod::PLAYER_PREFS;

    void Awake() override;
    void OnDestroy() override;

    // Builds filterdMissionsData, then sends `callBack` to `callBackHolder` when both are given.
    void InitGameData(engine::Component* callBackHolder, const std::string& callBack);
    // True when the records were written.
    bool SaveMissions(const MissionsData* missionsData);
    std::optional<MissionsData> LoadMissions();
    void ResetGameData();
    // The progress file's path (with the extension of the form in use).
    std::string GetFilePath() const;
    std::optional<MissionsData> LoadMissionsDataFromScene();
    MissionsData GetFilterdMissionsData(const MissionsData& scene, const MissionsData& stored);

    static MissionData* FindMissionDataById(int ID, MissionsData* missionsData);
    static const MissionData* FindMissionDataById(int ID, const MissionsData* missionsData);
    // Fresh records for a level list: IDs 1, 2, 3 ..., level 1 open.
    static std::optional<std::vector<LevelData>> GetLevelData(const std::vector<Level>* levels);

    void SavePPMissionLockedData(const MissionData& missionData);
    void SavePPLevelLockedData(const MissionData& missionData, const LevelData& levelData);
    void Publish(engine::Fields& f) const override;

private:
    std::optional<MissionsData> LoadDataFromPlayerPrefs();
    bool SaveDataToPlayerPrefs(const MissionsData* missionsData);
    std::string MissionKey(int mission, const std::string& field) const;
    std::string LevelKey(int mission, int level, const std::string& field) const;
};

// "prefs", "binary" or "xml"; false for anything else.
bool ParseSerilizationMethod(const std::string& text, DataManager::SerilizationMethod& out);

}  // namespace Pipes
