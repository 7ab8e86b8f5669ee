#pragma once
// The game screen: lays out the selected level as a grid of square cells,
// turns a piece a quarter per tap, traces the flow after every tap and, when
// every destination is reached, records the result and shows the win dialog.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/pipes/Dialog.h"
#include "games/pipes/Level.h"
#include "games/pipes/ProgressData.h"

namespace Pipes {

class GridCell;
class Pipe;

class GameManager : public engine::Component {
    ENGINE_TYPE(GameManager)
public:
    // content
    std::string wheelSprite;                         // the source/destination marker
    engine::GameObject* grid = nullptr;              // "Grid" when not set
    engine::ui::Widget* gridCellsTransform = nullptr; // "Grid/GridCells" when not set: the layout area
    engine::ui::Label *levelText = nullptr, *movesText = nullptr;
    Dialog *increaseTimeDialog = nullptr, *noConnectionDialog = nullptr;
    engine::ui::Image* rotateHint = nullptr;         // shows where to tap ("Toggle": shown or hidden)
    engine::GameObject* completedText = nullptr;     // the "completed" caption
    int pointsFactor = 4;                            // points per score step
    int scorePeriod = 2;                             // seconds per score step
    // state
    std::vector<GridCell*> gridCells;
    int numberOfRows = 0, numberOfColumns = 0;
    Level currentLevel;
    std::string currentLevelTitle;
    int currentLevelScore = 0;
    int moves = 0;
    bool isRunning = false;
    bool solved = false;
    static inline GameManager* instance = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CreateNewLevel();
    void BuildTheGrid();
    void SetGridCellBackground(GridCell& gridCell, int i, int j);
    void CreateWheel(int index, bool setConnected, bool lockSprite);
    void ToggleRotateHint();
    // The cell under a screen point, when it takes taps.
    void RayCast(engine::Vector2 clickPosition);
    void OnPipeClick(Pipe* pipe);
    void IncreaseMoves();
    void CheckLevelComplete();
    void SaveDataOnLevelComplete();
    void ShowWinDialog();
    void CloseAdCall();
    void NextLevel();
    void PreviousLevel();
    void Pause();
    void Resume();
    void TimeOut();
    void SetLevelTitleText();
    // The records of the selected mission and level in use, or nullptr.
    MissionData* currentMissionData() const;
    LevelData* currentLevelData() const;
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
