#pragma once
// One stage of the line puzzle: an object named "Mission-<n>" that carries its
// LevelsManager, shows its colour and its title ("4x4" unless one is authored).
#include <string>

#include "engine/core/Object.h"

class LevelsManager;

class Mission : public engine::Component {
    ENGINE_TYPE(Mission)
public:
    // content
    bool isLocked = true;
    engine::Color missionColor = engine::Color::white();
    std::string missionTitle = "New Mission";  // empty or "New Mission": rows + "x" + columns
    // state
    int ID = -1;                               // from the object's name, after the first "-"
    int rowsNumber = 0;                        // copied from the LevelsManager
    int colsNumber = 0;
    LevelsManager* levelsManagerComponent = nullptr;
    // The stage being played.
    static engine::Weak<Mission> wantedMission;

    void Awake() override;
    void Publish(engine::Fields& f) const override;

    // Reads the ID from the name and the board size from the levels; logs, colours and titles the stage.
    void SetUpMission();
};
