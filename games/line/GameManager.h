#pragma once
// The line puzzle's game screen: builds the board of the stage's current level
// (cells, dots, one line per pair), lets the finger draw lines from dot to dot,
// counts the 20 seconds down, and on a win counts the cup and coins and loads
// the next level; when the time runs out it shows the game-over panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"
#include "games/line/Level.h"
#include "games/line/Prefab.h"

class BlackArea;
class GridCell;
class Line;
class Timer2;

namespace GameDrawLine {

class GameManager : public engine::Component {
    ENGINE_TYPE(GameManager)
public:
    enum class ClickType { Began = 0, Moved = 1 };
    static constexpr const char* SceneName = "GameDrawLine";
    static constexpr const char* BestCupKey = "GameDrawLineCup";
    static constexpr const char* FailureLine =
        "Make sure you have selected a level, and there are no empty references in GameManager component";

    // content: templates
    Prefab gridCellPrefab;        // tag "GridCell", a box collider, a hidden child "background"
    Prefab gridLinePrefab;        // tag "GridLine", a Line
    Prefab cellContentPrefab;     // a dot: tag "GridCellContent", a sprite, a child "Number" with a 3D text
    Prefab draggingElementPrefab; // the finger marker, with a child particle effect "ColorsEffect"
    // content: looks
    float gridCellTopBackgroundAlpha = 0.5f;  // cell tint along a finished line, and the marker while drawing
    float gridCellZPosition = 0;              // depth of the cells
    float gridLineZPosition = -2;             // depth of the line points
    float gridLineWidthFactor = 0.5f;         // line width per dot scale
    float cellContentScaleFactor = 0.7f;      // dot size per cell
    float cellContentZPosition = -5;          // depth of the dots in their cell
    float draggingElementAlpha = 0.47f;       // the marker before a drag
    float draggingElementZPosition = -6;      // depth of the marker
    float draggingElementScaleFactor = 1;     // marker size per dot scale
    // content: the board's objects, found by name when not set
    engine::GameObject* grid = nullptr;                    // "Grid"
    engine::Transform* gridContentsTransform = nullptr;    // its child "Contents"
    engine::Transform* gridTopPivotTransform = nullptr;    // "GridTopPivot": top left corner
    engine::Transform* gridBottomPivotTransform = nullptr; // "GridBottomPivot": bottom right corner
    engine::Transform* gridLinesTransfrom = nullptr;       // "GridLines"
    // content: sounds
    std::shared_ptr<engine::AudioClip> waterBubbleSFX;     // a step
    std::shared_ptr<engine::AudioClip> connectedSFX;       // a pair joined
    std::shared_ptr<engine::AudioClip> levelLockedSFX;     // not played
    std::shared_ptr<engine::AudioClip> gameOverSFX;        // the time ran out
    Timer2* timer = nullptr;                               // "Time" when not set
    engine::AudioSource* effectsAudioSource = nullptr;     // the second source of "AudioSources" when not set
    // content: screens
    engine::GameObject* obj_value = nullptr;               // parent of the stage objects
    engine::ui::Label* cup1 = nullptr;                     // cups of this run
    engine::ui::Label* cup1_over = nullptr;
    engine::ui::Label* coin = nullptr;                     // coins of this run
    engine::ui::Label* coin_over = nullptr;
    engine::ui::Label* cup2_best = nullptr;                // best cups ever
    engine::ui::Label* cup2_over = nullptr;
    engine::ui::Label* currentlevel = nullptr;             // "Level <n>"
    std::vector<engine::Color> color_cell;                 // colour of pair p
    engine::GameObject* over_obj = nullptr;                // game-over panel
    engine::ui::Slider* progress = nullptr;                // seconds left / time_count
    BlackArea* blackArea = nullptr;                        // backdrop while the next level loads
    float time_count = 20;                                 // seconds per level

    // state: the board (one level)
    static std::vector<engine::Weak<GridCell>> gridCells;  // rows x columns, row-major
    static std::vector<engine::Weak<Line>> gridLines;      // one per pair
    static int numberOfRows, numberOfColumns;
    static Level currentLevel;
    // state: drawing
    Line* currentLine = nullptr;
    GridCell* currentGridCell = nullptr;
    GridCell* previousGridCell = nullptr;
    engine::Vector2 gridSize;
    bool drawDraggingElement = false;  // the marker follows the finger
    bool clickMoving = false;          // a drag is in progress
    bool isRunning = false;            // the level takes input
    engine::GameObject* draggingElement = nullptr;
    int wantlevel_id = 1;              // level being played
    // state: the countdown
    float current_time = 20;           // seconds left
    bool is_rune = true;               // the countdown runs
    float time_add = 0;                // towards the next whole second

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

    void InitData();
    void CreateNewLevel();
    void BuildTheGrid();
    bool SettingUpPairs();
    void CreateGridLine(float lineWidth, engine::Color lineColor, const std::string& name, int index);
    void CreateDraggingElement(engine::Color color, engine::Vector3 scale);
    void ResetGameContents();
    void RayCast(engine::Vector2 clickPosition, ClickType clickType);
    void GridCellClickBegan();
    void GridCellClickMoved();
    // Ends a drag; an unfinished `line` is erased.
    void Release(Line* line);
    void DrawDraggingElement(engine::Vector2 clickPosition);
    void CheckLevelComplete();
    // The countdown's step (name as the game has it).
    void EheckGameOver();
    // Clears the finished lines and restarts the elapsed-time label.
    void RefreshGrid();

    // The cell at `index` of the board, or nullptr.
    static GridCell* CellAt(int index);
    // The line of pair `index`, or nullptr.
    static Line* LineAt(int index);
    // The first direct child of `parent` tagged `tag`, or nullptr.
    static engine::GameObject* FindChildByTag(engine::Transform* parent, const std::string& tag);

private:
    bool FindBoard();
    void ShowLabels();
    void FinishLine(GridCell& partner);
    void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
    void ShowMarker(bool on);
    float _dotScale = 1;                          // uniform scale of the dots
    std::shared_ptr<engine::AsyncLoad> _nextLevel;
};

}  // namespace GameDrawLine
