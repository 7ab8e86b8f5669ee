/*
 * Runs one level of the pipe puzzle: it builds the grid for the selected mission and level, turns
 * clicks into pipe rotations, and checks after each one whether every path is connected. Start
 * fixes the grid size, builds the level and runs a first check. A solved level is saved first,
 * then the win dialog is filled and shown, after an interstitial ad if one is ready. The selection
 * lives in the statics Mission::selectedMission and TableLevel::selectedLevel, which must be set
 * before Start, and progress is edited in place in DataManager's list.
 */
#include "games/pipes/GameManager.h"

#include <algorithm>
#include <cmath>

#include "ads/MobileAdsManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "games/pipes/AudioClips.h"
#include "games/pipes/BlackArea.h"
#include "games/pipes/DataManager.h"
#include "games/pipes/GridCell.h"
#include "games/pipes/GridUtil.h"
#include "games/pipes/LevelsTable.h"
#include "games/pipes/Mission.h"
#include "games/pipes/Pipe.h"
#include "games/pipes/TableLevel.h"
#include "games/pipes/Timer.h"
#include "games/pipes/UIEvents.h"
#include "games/pipes/WinDialog.h"

using engine::GameObject;
using engine::Log;
namespace ui = engine::ui;

namespace Pipes {

namespace {
// Sound for a refused level change; NextLevel and PreviousLevel return this void call to play it
// and leave at once.
void Locked() {
    if (AudioClips::instance) AudioClips::instance->PlayLockedSFX();
}
}  // namespace

void GameManager::Awake() {
    if (!instance) instance = this;
    // Registers the method under a name, which the delayed Invoke in BuildTheGrid relies on.
    Bind("ToggleRotateHint", &GameManager::ToggleRotateHint);
    Bind("TimeOut", &GameManager::TimeOut);
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::OnDisable() {
    if (Timer::instance) Timer::instance->Stop();
}

// Points into DataManager's working list, so edits through it are what SaveMissions later stores.
// Null when there is no manager, no built list or no record for the mission.
MissionData* GameManager::currentMissionData() const {
    auto* data = DataManager::instance;
    if (!data || !data->filterdMissionsData) return nullptr;
    return DataManager::FindMissionDataById(Mission::selectedMission.ID, &*data->filterdMissionsData);
}

LevelData* GameManager::currentLevelData() const {
    MissionData* m = currentMissionData();
    return m ? m->FindLevelDataById(TableLevel::selectedLevel.ID) : nullptr;
}

void GameManager::Start() {
    // Has to run before the rename below: a grid of 4 rows and 5 columns becomes "4x5-Grid" and no
    // longer answers to "Grid".
    if (!grid) grid = GameObject::Find("Grid");
    if (!gridCellsTransform && grid)
        if (auto* t = grid->transform().Find("GridCells")) gridCellsTransform = t->gameObject().GetComponent<ui::Widget>();
    numberOfRows = Mission::selectedMission.rowsNumber;
    numberOfColumns = Mission::selectedMission.colsNumber;
    if (grid) grid->name = std::to_string(numberOfRows) + "x" + std::to_string(numberOfColumns) + "-Grid";
    if (!currentMissionData()) Log::Error("Null MissionData");
    CreateNewLevel();
    // Run once before any click, so the pipes that already connect are handled from the start.
    CheckLevelComplete();
}

void GameManager::CreateNewLevel() {
    currentLevelScore = 0;
    const int id = TableLevel::selectedLevel.ID;
    const auto& levels = Mission::selectedMission.levels;
    // Level IDs count from 1, so the valid range is 1 to the list's size, and ID 1 reads entry 0
    // below.
    if (id < 1 || id > int(levels.size()) || !gridCellsTransform) {
        Log::Warning("Make sure you have selected a level, and there are no empty references in GameManager component");
        return;
    }
    currentLevelTitle = "Level " + std::to_string(id);
    SetLevelTitleText();
    currentLevel = levels[size_t(id - 1)];
    BuildTheGrid();
}

void GameManager::SetLevelTitleText() {
    if (levelText) levelText->text = currentLevelTitle;
}

void GameManager::BuildTheGrid() {
    Log::Info("Setting up the Grid " + std::to_string(numberOfRows) + "x" + std::to_string(numberOfColumns));
    if (numberOfRows <= 0 || numberOfColumns <= 0) return;
    const float W = gridCellsTransform->sizeDelta.x, H = gridCellsTransform->sizeDelta.y;
    // Cells are square, so the tighter direction sets the size. An area of 500 by 600 with 5
    // columns and 4 rows gives min(100, 150) = 100.
    const float s = std::min(W / float(numberOfColumns), H / float(numberOfRows));
    // Moves the area by half the unused space to centre the grid. In the same example the width is
    // used up and 200 of the height is left, so it shifts down by 100.
    gridCellsTransform->anchoredPosition =
        gridCellsTransform->anchoredPosition + engine::Vector2{(W - s * numberOfColumns) * 0.5f, (H - s * numberOfRows) * -0.5f};
    gridCells.assign(size_t(numberOfRows * numberOfColumns), nullptr);
    for (int i = 0; i < numberOfRows; ++i)
        for (int j = 0; j < numberOfColumns; ++j) {
            // Cells are numbered row by row: with 5 columns, row 1, column 2 is cell 7. Level
            // contents and path ends use the same numbering.
            const int index = i * numberOfColumns + j;
            // A level with fewer cells than the grid gets default ones for the rest.
            const Level::Cell cellContent =
                index < int(currentLevel.cells.size()) ? currentLevel.cells[size_t(index)] : Level::Cell{};
            auto& area = ui::Create<ui::Image>("GridCell-" + std::to_string(index), *gridCellsTransform);
            area.gameObject().tag = "GridCell";
            area.anchorMin = area.anchorMax = {0.5f, 0.5f};
            area.pivot = {0, 0};
            // Anchored at the centre with the pivot at the lower left corner, and row 0 on top. In
            // the 500 by 600 example cell 0 has its corner at (-250, 200).
            area.anchoredPosition = {s * j - W / 2, H / 2 - s * (i + 1)};
            area.sizeDelta = {s, s};
            auto& cell = area.gameObject().AddComponent<GridCell>();
            if (cellContent.enableBackground) SetGridCellBackground(cell, i, j);
            else area.color = engine::Color::clear();
            cell.index = index;
            gridCells[size_t(index)] = &cell;
            const PipesManager::Pipe* kind = GridUtil::GetPipeByIdentifier(cellContent.pipeIdentifier);
            // A cell without a known pipe stays in gridCells with no pipe, which is why later code
            // tests `pipe` before using it.
            if (!kind) continue;
            auto& picture = ui::Create<ui::Image>("Pipe", area);
            picture.Stretch();
            // The picture covers its cell, so it must let clicks through: RayCast looks for the
            // "GridCell" tag, which only the cell carries.
            picture.raycastTarget = false;
            auto& pipe = picture.gameObject().AddComponent<Pipe>();
            pipe.Init();
            pipe.leftPath = kind->leftPath;
            pipe.topPath = kind->topPath;
            pipe.rightPath = kind->rightPath;
            pipe.bottomPath = kind->bottomPath;
            pipe.normalSprite = kind->sprite;
            pipe.connectSprite = kind->connectSprite;
            pipe.SetNormalSprite();
            cell.pipe = &pipe;
        }
    for (const auto& path : currentLevel.paths) {
        // The source starts with the connected sprite and keeps it; the destination gets its wheel
        // but changes sprite like other pipes.
        CreateWheel(path.sourceIndex, true, true);
        CreateWheel(path.destinationIndex, false, false);
        if (rotateHint && path.sourceIndex >= 0 && path.sourceIndex < int(gridCells.size())) {
            const auto* src = gridCells[size_t(path.sourceIndex)]->GetComponent<ui::Widget>();
            rotateHint->sizeDelta = {s, s};
            // The cell's position is its lower left corner relative to the grid area, so the
            // area's own position and half a cell are added to reach the cell's centre. With
            // several paths the hint ends up on the last valid source.
            rotateHint->anchoredPosition = src->anchoredPosition + gridCellsTransform->anchoredPosition +
                                           engine::Vector2{s / 2, s / 2};
        }
    }
    // Toggled now and again after 2 seconds, so the hint ends in the state it began with; it must
    // start disabled to be seen for those 2 seconds.
    ToggleRotateHint();
    Invoke("ToggleRotateHint", 2);
}

void GameManager::SetGridCellBackground(GridCell& cell, int i, int j) {
    // A checkerboard: cell (0, 0) has an even sum and takes the first background, (0, 1) the
    // second.
    if (auto* image = cell.GetComponent<ui::Image>())
        image->sprite = (i + j) % 2 == 1 ? Mission::selectedMission.secondGridCellBackground
                                         : Mission::selectedMission.firstGridCellBackground;
}

void GameManager::CreateWheel(int index, bool setConnected, bool lockSprite) {
    // A path end outside the grid is skipped without a wheel.
    if (index < 0 || index >= int(gridCells.size())) return;
    GridCell* cell = gridCells[size_t(index)];
    cell->DisableCollider();
    if (cell->pipe) {
        if (setConnected) cell->pipe->SetConnectSprite();
        // Exempts this pipe from the sprite reset at the start of CheckLevelComplete.
        if (lockSprite) cell->pipe->lockSprite = true;
    }
    auto& wheel = ui::Create<ui::Image>("Wheel", cell->transform());
    wheel.Stretch();
    wheel.sprite = wheelSprite;
    wheel.raycastTarget = false;
}

void GameManager::ToggleRotateHint() {
    if (rotateHint) rotateHint->SetEnabled(!rotateHint->enabled());
}

void GameManager::Update() {
    // isRunning is false while paused and after the level is solved, so clicks then do nothing.
    if (isRunning && engine::Input::GetMouseButtonDown(0)) RayCast(engine::Input::mousePosition());
}

void GameManager::RayCast(engine::Vector2 clickPosition) {
    ui::Widget* hit = ui::WidgetAt(clickPosition);
    // Whatever else is hit, such as a button or a dialog, ends the click here.
    if (!hit || hit->gameObject().tag != "GridCell") return;
    if (auto* cell = hit->GetComponent<GridCell>()) OnPipeClick(cell->pipe);
}

void GameManager::OnPipeClick(Pipe* pipe) {
    // A click on an empty cell makes no sound and costs no move.
    if (!pipe) return;
    if (AudioClips::instance) AudioClips::instance->PlayRotateSFX();
    IncreaseMoves();
    pipe->DelayedRotation();
    CheckLevelComplete();
}

void GameManager::IncreaseMoves() {
    ++moves;
    if (movesText) movesText->text = std::to_string(moves);
}

void GameManager::CheckLevelComplete() {
    // Keeps a solved level from being saved, and its dialog from being shown, a second time.
    if (solved) return;
    // Every pipe that isn't locked goes back to its normal sprite first, so none keeps a connected
    // look from an earlier check.
    for (GridCell* cell : gridCells)
        if (cell && cell->pipe && !cell->pipe->lockSprite) cell->pipe->SetNormalSprite();
    if (currentLevel.paths.empty()) {
        Log::Error("You need to define at least one path in level" + std::to_string(TableLevel::selectedLevel.ID));
        return;
    }
    if (gridCells.empty()) return;
    bool all = true;
    for (const auto& path : currentLevel.paths) {
        auto table = GridUtil::FindPath(gridCells, path.sourceIndex, path.destinationIndex, numberOfRows,
                                        numberOfColumns, true);
        // An empty grid path means the two ends are not connected. The loop still goes on, so
        // FindPath runs for each path and not just up to the first open one.
        if (GridUtil::GetGridPath(table, path.sourceIndex, path.destinationIndex).empty()) all = false;
    }
    if (!all) return;
    solved = true;
    isRunning = false;
    // Comes before the dialog is filled, so the best score shown there already includes this run.
    SaveDataOnLevelComplete();
    if (completedText) completedText->SetActive(true);
    if (Timer::instance) Timer::instance->Pause();
    BlackArea::Show();
    if (auto* win = WinDialog::instance) {
        win->SetLevelTitle(currentLevelTitle);
        win->SetTime(Timer::instance ? Timer::instance->timeInSeconds : 0);
        if (LevelData* l = currentLevelData()) win->SetBestScore(l->bestScore);
    }
    auto* ads = MobileAdsManager::Instance.get();
    if (ads && ads->IsInterstitialReady()) {
        // Subscribed before the ad is shown, so its closing cannot be missed. The owner and name
        // form the key by which CloseAdCall unsubscribes.
        ads->InterstitialClosed.Add(this, "CloseAdCall", [this] { CloseAdCall(); });
        ads->ShowInterstitial();
    } else {
        ShowWinDialog();
    }
    Log::Info("Level completed");
}

void GameManager::CloseAdCall() {
    // Without this, closing a later ad would call the win dialog again.
    if (auto* ads = MobileAdsManager::Instance.get()) ads->InterstitialClosed.Remove(this, "CloseAdCall");
    ShowWinDialog();
}

void GameManager::ShowWinDialog() {
    if (AudioClips::instance) AudioClips::instance->PlayCompletedSFX();
    // The sound plays at once and the dialog follows 2 seconds later.
    if (WinDialog::instance) WinDialog::instance->Invoke("Show", 2);
}

void GameManager::SaveDataOnLevelComplete() {
    auto* data = DataManager::instance;
    MissionData* mission = currentMissionData();
    LevelData* level = currentLevelData();
    if (!data || !mission || !level) {
        Log::Error("No progress record for the solved level");
        return;
    }
    const int id = level->ID;
    const int t = Timer::instance ? Timer::instance->timeInSeconds : 0;
    auto& all = *data->filterdMissionsData;
    // Solving the last level opens the next mission, taking mission IDs to run from 1. With 3
    // missions of 20 levels, level 20 of mission 2 passes 3 >= 3 and opens mission 3; in mission 3
    // the test 3 >= 4 fails.
    if (id == int(mission->levelsData.size()) && int(all.size()) >= mission->ID + 1)
        if (MissionData* next = DataManager::FindMissionDataById(mission->ID + 1, &all)) next->isLocked = false;
    // Each started period counts in full. With 41 seconds, a scorePeriod of 10 and a pointsFactor
    // of 100, 4.1 rounds up to 5 and gives 500. The cast to double keeps the fraction that ceil
    // needs.
    currentLevelScore = pointsFactor * int(std::ceil(double(t) / double(scorePeriod)));
    // The stars are those of this run, while the best score below only ever rises.
    level->starsNumber = WinDialog::instance ? LevelData::StarsFromInt(WinDialog::instance->CalculateStarsNumber())
                                             : LevelData::StarsNumber::ZERO;
    if (level->bestScore < currentLevelScore) level->bestScore = currentLevelScore;
    TableLevel::selectedLevel.starsNumber = level->starsNumber;
    if (LevelData* next = mission->FindLevelDataById(id + 1)) next->isLocked = false;
    // Only the solved level and the locks after it have changed, which is just what the short
    // preference save writes.
    if (data->serilizationMethod == DataManager::SerilizationMethod::PLAYER_PREFS) DataManager::saveAllPlayerPref = false;
    data->SaveMissions(&all);
}

void GameManager::NextLevel() {
    const int n = TableLevel::selectedLevel.ID;
    const auto& levels = LevelsTable::levels;
    if (n <= 0 || n >= int(levels.size())) return Locked();
    if (MissionData* m = currentMissionData())
        if (LevelData* next = m->FindLevelDataById(n + 1); next && next->isLocked) return Locked();
    // The ID counts from 1, so as an index n is already the following level: from level 5, entry 5
    // is the sixth. The range check above stops at the last one.
    TableLevel::selectedLevel = {levels[size_t(n)].ID, levels[size_t(n)].starsNumber};
    if (UIEvents::instance) UIEvents::instance->LoadGameScene();
}

void GameManager::PreviousLevel() {
    const int n = TableLevel::selectedLevel.ID;
    const auto& levels = LevelsTable::levels;
    if (n <= 1 || int(levels.size()) < n) return Locked();
    // Two less, as the list counts from 0: from level 5, entry 3 is the fourth level. Level 1 was
    // refused above, so the index is never negative.
    TableLevel::selectedLevel = {levels[size_t(n - 2)].ID, levels[size_t(n - 2)].starsNumber};
    if (UIEvents::instance) UIEvents::instance->LoadGameScene();
}

void GameManager::Pause() {
    // Play that is already paused or solved cannot be paused, so the dialog and its backdrop are
    // not shown twice.
    if (!isRunning) return;
    if (Timer::instance) Timer::instance->Pause();
    isRunning = false;
    if (auto* d = FindDialog("PauseDialog")) d->Show(true);
}

void GameManager::Resume() {
    if (Timer::instance) Timer::instance->Resume();
    if (auto* d = FindDialog("PauseDialog")) d->Hide(true);
    // Set last, so clicks on the grid count again only once the dialog has been hidden.
    isRunning = true;
}

void GameManager::TimeOut() {
    // No button was pressed, so the dialog opens without the click sound.
    if (auto* d = FindDialog("TimeOutDialog")) d->Show(false);
    Log::Info("TimeOut");
}

void GameManager::Publish(engine::Fields& f) const {
    f.Add("moves", moves);
    f.Add("isRunning", isRunning);
    f.Add("currentLevelScore", currentLevelScore);
    f.Add("currentLevelTitle", currentLevelTitle);
    f.Add("numberOfRows", numberOfRows);
    f.Add("numberOfColumns", numberOfColumns);
}

}  // namespace Pipes
