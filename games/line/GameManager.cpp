/*
 * Runs one level from board set-up to win or time-out. Awake picks the stage from
 * GameDrawLineData; OnEnable, which relies on that, takes the board size and calls CreateNewLevel.
 * Cells are built before pairs, because dots are placed by cell index. Update steps the countdown
 * and turns the pointer into ray hits, and the two GridCellClick methods extend currentLine,
 * handing the line index and target from cell to cell until the partner dot is reached. FinishLine
 * then releases the drag and checks for a win, which advances the shared progress and loads the
 * scene again.
 */
#include "games/line/GameManager.h"

#include <algorithm>
#include <cmath>

#include "ads/MobileAdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "games/line/BlackArea.h"
#include "games/line/GameDrawLineData.h"
#include "games/line/GridCell.h"
#include "games/line/Line.h"
#include "games/line/LevelsManager.h"
#include "games/line/Mission.h"
#include "games/line/Timer2.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace GameDrawLine {

std::vector<Weak<GridCell>> GameManager::gridCells;
std::vector<Weak<Line>> GameManager::gridLines;
int GameManager::numberOfRows = 0;
int GameManager::numberOfColumns = 0;
Level GameManager::currentLevel;

namespace {
void SetText(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
// Gives nullptr for a null marker, a missing child or a child without particles, so callers test
// the result before playing or stopping it.
ParticleSystem* Effect(GameObject* marker) {
    Transform* effect = marker ? marker->transform().Find("ColorsEffect") : nullptr;
    return effect ? effect->gameObject().GetComponent<ParticleSystem>() : nullptr;
}
void Tint(GameObject& g, Color c) {
    if (auto* picture = g.GetComponent<SpriteRenderer>()) picture->color = c;
}
}  // namespace

// ---------------------------------------------------------------- lookups

GridCell* GameManager::CellAt(int index) {
    // Cells without a line carry index -1, and authored levels may hold any number, so the range
    // is checked before the cast to size_t, which would turn -1 into a huge index.
    return index >= 0 && index < int(gridCells.size()) ? gridCells[size_t(index)].get() : nullptr;
}

Line* GameManager::LineAt(int index) {
    return index >= 0 && index < int(gridLines.size()) ? gridLines[size_t(index)].get() : nullptr;
}

GameObject* GameManager::FindChildByTag(Transform* parent, const std::string& tag) {
    // An empty tag finds nothing, rather than matching the first child whose tag is empty.
    if (!parent || tag.empty()) return nullptr;
    for (Transform* child : parent->children())
        if (child->gameObject().alive() && child->gameObject().tag == tag) return &child->gameObject();
    return nullptr;
}

// ---------------------------------------------------------------- the screen

void GameManager::Awake() {
    // Must come first: it sets Mission::wantedMission and wantlevel_id, which OnEnable and
    // SettingUpPairs read.
    InitData();
    if (!timer)
        if (GameObject* t = GameObject::Find("Time")) timer = t->GetComponent<Timer2>();
    if (!effectsAudioSource)
        if (GameObject* sources = GameObject::Find("AudioSources")) {
            const auto players = sources->GetComponents<AudioSource>();
            if (players.size() >= 2)
                effectsAudioSource = players[1];
            else
                Log::Warning("GameDrawLine: \"AudioSources\" has no second sound source; effects stay silent");
        }
}

void GameManager::InitData() {
    // Current_Big_Level counts from 0 but the stage objects are named from 1, so stage 0 looks for
    // "Mission-1".
    const std::string stage = "Mission-" + std::to_string(GameDrawLineData::Current_Big_Level + 1);
    Transform* stageObject = obj_value ? obj_value->transform().Find(stage) : nullptr;
    Mission* mission = stageObject ? stageObject->gameObject().GetComponent<Mission>() : nullptr;
    // Stored even when null, so a missing stage replaces an earlier one and SettingUpPairs then
    // refuses to build the level.
    Mission::wantedMission = mission;
    // A copy for this level: CheckLevelComplete advances the shared Wantlevel_id while this member
    // still names the level on screen.
    wantlevel_id = GameDrawLineData::Wantlevel_id;
    if (!mission || !mission->levelsManagerComponent) {
        Log::Warning("GameDrawLine: no stage \"" + stage + "\"");
        return;
    }
    // CheckLevelComplete compares the next level number with this count to decide when the stage
    // is over. A failed lookup above leaves the former count in place.
    GameDrawLineData::Current_Big_Level_Count = int(mission->levelsManagerComponent->levels.size());
}

void GameManager::OnEnable() {
    ShowLabels();
    // Returning here leaves isRunning false, so Update does nothing on a screen that lacks part of
    // its board.
    if (!FindBoard()) {
        Log::Error(FailureLine);
        return;
    }
    if (Mission* mission = Mission::wantedMission.get()) {
        numberOfRows = mission->rowsNumber;
        numberOfColumns = mission->colsNumber;
    }
    const Vector3 top = gridTopPivotTransform->position(), bottom = gridBottomPivotTransform->position();
    // The absolute differences make the size positive whichever way the axes run; pivots at x -2.5
    // and 2.5 give a width of 5. BuildTheGrid divides this size by the row and column counts.
    gridSize = {std::fabs(bottom.x - top.x), std::fabs(bottom.y - top.y)};
    CreateNewLevel();
}

// Reads the shared progress directly, so when CheckLevelComplete calls it after advancing
// Wantlevel_id, the level label already shows the next level.
void GameManager::ShowLabels() {
    const std::string cups = std::to_string(GameDrawLineData::Current_Cup);
    const std::string best = std::to_string(PlayerPrefs::GetInt(BestCupKey, 0));
    const std::string coins = std::to_string(GameDrawLineData::Current_Coin);
    SetText(cup1, cups);
    SetText(cup1_over, cups);
    SetText(cup2_best, best);
    SetText(cup2_over, best);
    SetText(coin, coins);
    SetText(coin_over, coins);
    SetText(currentlevel, "Level " + std::to_string(GameDrawLineData::Wantlevel_id));
}

// Fills in just the references that are still null, so objects set by the content win over the
// lookup by name. "Contents" is searched under the grid and therefore needs the grid first.
bool GameManager::FindBoard() {
    if (!grid) grid = GameObject::Find("Grid");
    if (!gridContentsTransform && grid) gridContentsTransform = grid->transform().Find("Contents");
    if (!gridTopPivotTransform)
        if (GameObject* g = GameObject::Find("GridTopPivot")) gridTopPivotTransform = &g->transform();
    if (!gridBottomPivotTransform)
        if (GameObject* g = GameObject::Find("GridBottomPivot")) gridBottomPivotTransform = &g->transform();
    if (!gridLinesTransfrom)
        if (GameObject* g = GameObject::Find("GridLines")) gridLinesTransfrom = &g->transform();
    return grid && gridContentsTransform && gridTopPivotTransform && gridBottomPivotTransform && gridLinesTransfrom;
}

// The lists are static and would otherwise outlive this component, keeping entries for a board
// that is gone.
void GameManager::OnDestroy() {
    gridCells.clear();
    gridLines.clear();
}

// ---------------------------------------------------------------- a level

void GameManager::CreateNewLevel() {
    // Input stays off until the whole board stands. Each failure below returns before the flag is
    // set again, so a half-built level can't be played.
    isRunning = false;
    ResetGameContents();
    // The row and column tests also protect BuildTheGrid, which divides by both counts.
    const bool ready = gridCellPrefab && gridLinePrefab && cellContentPrefab && draggingElementPrefab &&
                       gridContentsTransform && gridLinesTransfrom && numberOfRows > 0 && numberOfColumns > 0;
    if (!ready) {
        Log::Error(FailureLine);
        return;
    }
    BuildTheGrid();
    // Needs the finished grid, since it finds the dots' cells through CellAt.
    if (!SettingUpPairs()) {
        Log::Error(FailureLine);
        return;
    }
    if (timer) {
        timer->Stop();
        timer->StartTimer();
    }
    isRunning = true;
}

// Drops the drag pointers along with the objects they point to. The countdown fields are not
// touched here.
void GameManager::ResetGameContents() {
    currentLine = nullptr;
    currentGridCell = previousGridCell = nullptr;
    clickMoving = drawDraggingElement = false;
    // Works by tag and not through gridCells and gridLines, so it also catches tagged objects that
    // those lists don't hold.
    for (const char* tag : {"GridCell", "GridLine"})
        for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) Destroy(g);
    gridCells.clear();
    gridLines.clear();
}

void GameManager::BuildTheGrid() {
    const float w = gridSize.x / float(numberOfColumns), h = gridSize.y / float(numberOfRows);
    const Vector3 corner = gridTopPivotTransform->position();
    // Sized up front because each cell is stored at its own index; CellAt gives nullptr for slots
    // not filled yet.
    gridCells.assign(size_t(numberOfRows * numberOfColumns), {});
    for (int i = 0; i < numberOfRows; ++i)
        for (int j = 0; j < numberOfColumns; ++j) {
            GameObject& g = gridCellPrefab(*gridContentsTransform);
            auto* cell = g.GetComponent<GridCell>();
            if (!cell) cell = &g.AddComponent<GridCell>();
            // Half the cell's width both ways: the board's cells are square.
            g.transform().SetPosition({corner.x + w * float(j) + w / 2, corner.y - h * float(i) - w / 2, gridCellZPosition});
            g.transform().localScale = {w, h, 1};
            // Row-major numbering from 0: on a board with 5 columns, row 2, column 3 gets index
            // 13. The object's name counts from 1, so that cell is "GridCell-14".
            cell->index = i * numberOfColumns + j;
            cell->DefineAdjacents(i, j);
            g.name = "GridCell-" + std::to_string(cell->index + 1);
            gridCells[size_t(cell->index)] = cell;
        }
}

bool GameManager::SettingUpPairs() {
    Mission* mission = Mission::wantedMission.get();
    LevelsManager* levels = mission ? mission->levelsManagerComponent : nullptr;
    // Level numbers start at 1, so level 3 is read from levels[2], and 0 or a number past the end
    // is refused.
    if (!levels || wantlevel_id < 1 || wantlevel_id > int(levels->levels.size())) {
        Log::Warning("GameDrawLine: no level " + std::to_string(wantlevel_id) + " in this stage");
        return false;
    }
    // A copy that stays available after set-up: FinishLine takes the joined sprites from it, using
    // the line's index as the pair number.
    currentLevel = levels->levels[size_t(wantlevel_id - 1)];
    const auto& pairs = currentLevel.dotsPairs;
    // Pair p takes color_cell[p], so a level with more pairs than colours would read past the
    // table.
    if (pairs.size() > color_cell.size()) {
        Log::Warning("GameDrawLine: " + std::to_string(pairs.size()) + " pairs but only " +
                     std::to_string(color_cell.size()) + " colours");
        return false;
    }
    // Checks every pair before any dot is made. The loop below dereferences CellAt without a test
    // and relies on this. Equal indices are refused because a line needs two different ends.
    for (const Level::DotsPair& pair : pairs)
        if (!CellAt(pair.firstDot.index) || !CellAt(pair.secondDot.index) || pair.firstDot.index == pair.secondDot.index) {
            Log::Warning("GameDrawLine: a pair's dot lies off the board");
            return false;
        }
    // Sized before the loop, because CreateGridLine stores a line just when its index fits the
    // list.
    gridLines.assign(pairs.size(), {});
    for (int p = 0; p < int(pairs.size()); ++p) {
        const Level::DotsPair& pair = pairs[size_t(p)];
        const Color c = color_cell[size_t(p)];
        const int ends[2] = {pair.firstDot.index, pair.secondDot.index};
        for (int e = 0; e < 2; ++e) {
            GridCell& cell = *CellAt(ends[e]);
            // Both dots carry their pair's number before anything is drawn. A drag copies it from
            // the first dot into each empty cell it enters.
            cell.gridLineIndex = p;
            cell.elementPairIndex = p;
            cell.isEmpty = false;
            cell.topBackgroundColor = c;
            // Each dot aims at the other: with ends 3 and 17, cell 3 gets 17 and cell 17 gets 3,
            // so a line can be started from either end.
            cell.tragetIndex = ends[1 - e];

            GameObject& dot = cellContentPrefab(cell.transform());
            dot.transform().localPosition = {0, 0, cellContentZPosition};
            const Vector3 s = cell.transform().localScale;
            const float larger = std::max(std::fabs(s.x), std::fabs(s.y)), smaller = std::min(std::fabs(s.x), std::fabs(s.y));
            // Scales the dot up by the cell's aspect ratio. A square cell gives 0.7 * 1 = 0.7 with
            // the default factor, while a 2 by 1 cell gives 1.4. A zero side falls back to ratio 1
            // instead of dividing by zero.
            _dotScale = cellContentScaleFactor * (smaller > 0 ? larger / smaller : 1.f);
            dot.transform().localScale = Vector3::one() * _dotScale;
            dot.name = "Pair" + std::to_string(p + 1) + (e == 0 ? "-FirstElement" : "-SecondElement");
            if (auto* picture = dot.GetComponent<SpriteRenderer>()) {
                picture->sprite = pair.sprite;
                picture->color = c;
            }
            if (Transform* number = dot.transform().Find("Number"))
                if (auto* text = number->gameObject().GetComponent<TextMesh>()) {
                    text->text = currentLevel.showPairsNumber ? std::to_string(p + 1) : "";
                    // The inverse of the dot's colour keeps the number readable on strong colours;
                    // red (1, 0, 0) gets (0, 1, 1).
                    text->color = Color(1 - c.r, 1 - c.g, 1 - c.b, 1);
                }
        }
        // All cells have the same scale, so the value left by the second dot holds for the whole
        // board. A dot scale of 0.7 and the default factor 0.5 give a line width of 0.35.
        CreateGridLine(_dotScale * gridLineWidthFactor, c,
                       "Line " + std::to_string(ends[0]) + "-" + std::to_string(ends[1]), p);
    }
    // A neutral tint for the marker before a drag; GridCellClickBegan replaces it with the pressed
    // dot's colour. The mission can't be null here, because levels was reached through it.
    Color marker = mission->missionColor;
    marker.a = draggingElementAlpha;
    const float markerScale = _dotScale * draggingElementScaleFactor;
    CreateDraggingElement(marker, {markerScale, markerScale, _dotScale});
    return true;
}

void GameManager::CreateGridLine(float lineWidth, Color lineColor, const std::string& name, int index) {
    GameObject& g = gridLinePrefab(*gridLinesTransfrom);
    g.transform().SetPosition(grid ? grid->transform().position() : Vector3());
    g.name = name;
    auto* line = g.GetComponent<Line>();
    if (!line) line = &g.AddComponent<Line>();
    line->lineWidth = lineWidth;
    line->SetColor(lineColor);
    line->index = index;
    if (index >= 0 && index < int(gridLines.size())) gridLines[size_t(index)] = line;
}

void GameManager::CreateDraggingElement(Color color, Vector3 scale) {
    // One marker is reused where possible: first the one already held, then one found by name, and
    // a new one is made just when both fail.
    if (!draggingElement || !draggingElement->alive()) {
        draggingElement = GameObject::Find("DraggingElement");
        if (!draggingElement) {
            GameObject* scene = GameObject::Find("GameScene");
            GameObject& made = draggingElementPrefab(scene ? scene->transform() : transform());
            made.name = "DraggingElement";
            draggingElement = &made;
        }
    }
    if (ParticleSystem* effect = Effect(draggingElement)) effect->Stop(true);
    draggingElement->transform().localScale = scale;
    Tint(*draggingElement, color);
    ShowMarker(false);
}

// Calls SetActive only on a change, since Update and DrawDraggingElement ask for the same state
// frame after frame.
void GameManager::ShowMarker(bool on) {
    if (draggingElement && draggingElement->activeSelf() != on) draggingElement->SetActive(on);
}

// ---------------------------------------------------------------- the finger

void GameManager::Update() {
    if (!isRunning || !grid) return;
    if (is_rune) EheckGameOver();
    // The countdown may have ended the level a moment ago, so the flag is read again before any
    // input is handled in this frame.
    if (!isRunning) return;
    const Vector2 pointer = Input::mousePosition();
    // A press on a panel or a button is not a press on the board.
    if (Input::GetMouseButtonDown(0)) {
        if (!PlayerPrefsKey::IsMouseOverUI()) RayCast(pointer, ClickType::Began);
    } else if (Input::GetMouseButtonUp(0)) {
        Release(currentLine);
    }
    // Also runs in the frame of the press itself, where it changes nothing because the current and
    // previous cells are still the same.
    if (clickMoving) RayCast(pointer, ClickType::Moved);
    if (drawDraggingElement)
        DrawDraggingElement(pointer);
    else
        ShowMarker(false);
}

void GameManager::RayCast(Vector2 clickPosition, ClickType clickType) {
    const Camera* cam = Camera::main();
    if (!cam) return;
    RaycastHit hit;
    // A pointer off the board returns without touching previousGridCell. The drag stays open and
    // can go on from that cell once the pointer is over one of its neighbours.
    if (!Physics::Raycast(cam->ScreenPointToRay(clickPosition), hit)) return;
    GameObject& hitObject = hit.collider->gameObject();
    if (hitObject.tag != "GridCell") return;
    currentGridCell = hitObject.GetComponent<GridCell>();
    if (!currentGridCell) return;
    // Set before the click handlers, because finishing or erasing a line calls Release, which must
    // have the last word and hide the marker.
    drawDraggingElement = true;
    if (clickType == ClickType::Moved) {
        GridCellClickMoved();
        return;
    }
    previousGridCell = currentGridCell;
    if (ParticleSystem* effect = Effect(draggingElement)) effect->Play();
    GridCellClickBegan();
}

void GameManager::GridCellClickBegan() {
    GridCell* cell = currentGridCell;
    if (!cell) return;
    if (!cell->currentlyUsed) {
        // A press on an unused empty square starts no line: clickMoving stays false, though the
        // marker still follows the pointer until the release.
        if (cell->isEmpty) return;
        // A dot that no line uses: drawing starts here.
        if (draggingElement) {
            Color c = cell->topBackgroundColor;
            c.a = gridCellTopBackgroundAlpha;
            Tint(*draggingElement, c);
        }
        clickMoving = true;
        // Marks the starting dot as taken, so dragging back onto it counts as touching the line's
        // own cell.
        cell->currentlyUsed = true;
        if (!currentLine) currentLine = LineAt(cell->elementPairIndex);
        if (currentLine) {
            // The path keeps the cell index and AddPoint the drawn position; both are extended
            // together here and in GridCellClickMoved.
            currentLine->path.push_back(cell->index);
            Vector3 centre = cell->transform().position();
            centre.z = gridLineZPosition;
            currentLine->AddPoint(centre);
        }
        return;
    }
    // A finished line touched anywhere is erased.
    Line* line = LineAt(cell->gridLineIndex);
    if (line && line->completedLine) {
        // Release erases only lines that aren't complete, so the flag has to be cleared first.
        line->completedLine = false;
        Release(line);
    }
}

void GameManager::GridCellClickMoved() {
    GridCell* p = previousGridCell;
    GridCell* c = currentGridCell;
    // A step counts only between side neighbours. On a board with 5 columns, a fast drag from cell
    // 6 straight to cell 8 adds nothing, and the line waits at 6.
    if (!currentLine || !p || !c || c == p || !p->OneOfAdjacents(c->index)) return;
    // The used flag is tested before the line index on purpose: the partner dot has carried this
    // line's index since set-up, and without the flag it would pass for a cell already drawn.
    if (c->currentlyUsed) {
        if (c->gridLineIndex == -1) return;
        if (c->gridLineIndex == currentLine->index) {
            // Going back over the line's own cells shortens it, and drawing continues from the
            // touched cell.
            currentLine->RemoveElements(c->index);
            previousGridCell = c;
            return;
        }
        // Another line's cell: that line goes and the step goes on.
        if (Line* other = LineAt(c->gridLineIndex)) other->ClearPath();
    }
    if (c->isEmpty) {
        c->currentlyUsed = true;
        // Index and target travel with the line. With dots at 0 and 2, cell 1 takes target 2 from
        // cell 0, so the next step can recognise cell 2 as the end.
        c->gridLineIndex = p->gridLineIndex;
        c->tragetIndex = p->tragetIndex;
    } else {
        // A dot can be entered only as the partner. Any other pair's dot blocks the step, and
        // previousGridCell stays where it was.
        if (c->index != p->tragetIndex) return;
        c->currentlyUsed = true;
        c->gridLineIndex = p->gridLineIndex;
    }
    c->topBackgroundColor = p->topBackgroundColor;
    currentLine->path.push_back(c->index);
    Vector3 centre = c->transform().position();
    centre.z = gridLineZPosition;
    currentLine->AddPoint(centre);
    if (c->index == p->tragetIndex) {
        // Gets the cell before the dot, which carries the line's colour. The return skips the step
        // sound, and also the update of previousGridCell, which Release has just cleared.
        FinishLine(*p);
        return;
    }
    PlayEffect(waterBubbleSFX);
    previousGridCell = c;
}

void GameManager::FinishLine(GridCell& last) {
    // A reference to the line itself, so it stays usable after Release sets currentLine to null.
    Line& line = *currentLine;
    // Must be set before CheckLevelComplete, which looks at this flag on every line.
    line.completedLine = true;
    const auto& pairs = currentLevel.dotsPairs;
    const bool known = line.index >= 0 && line.index < int(pairs.size());
    Color tint = last.topBackgroundColor;
    tint.a = gridCellTopBackgroundAlpha;
    for (size_t k = 0; k < line.path.size(); ++k) {
        GridCell* cell = CellAt(line.path[k]);
        if (!cell) continue;
        // Only the first and last cells of the path are dots, so only they change to the joined
        // picture; the cells between them just get the tinted background.
        if ((k == 0 || k + 1 == line.path.size()) && known)
            if (GameObject* dot = FindChildByTag(&cell->transform(), "GridCellContent"))
                if (auto* picture = dot->GetComponent<SpriteRenderer>())
                    picture->sprite = pairs[size_t(line.index)].connectSprite;
        if (Transform* background = cell->transform().Find("background")) {
            Tint(background->gameObject(), tint);
            background->gameObject().SetActive(true);
        }
    }
    PlayEffect(connectedSFX);
    // Ends the drag with no line to erase, and does so before the win check, so a finished level
    // leaves no drag open.
    Release(nullptr);
    CheckLevelComplete();
}

// Accepts nullptr, as when the button goes up without a line. A completed line is kept, and the
// drag state is cleared in either case.
void GameManager::Release(Line* line) {
    drawDraggingElement = false;
    if (ParticleSystem* effect = Effect(draggingElement)) effect->Stop();
    clickMoving = false;
    if (line && !line->completedLine) line->ClearPath();
    previousGridCell = currentGridCell = nullptr;
    currentLine = nullptr;
}

void GameManager::DrawDraggingElement(Vector2 clickPosition) {
    const Camera* cam = Camera::main();
    if (!draggingElement || !cam) return;
    ShowMarker(true);
    const Ray ray = cam->ScreenPointToRay(clickPosition);
    // A ray almost parallel to the marker's plane would make the division below blow up, so the
    // marker keeps its last position.
    if (std::fabs(ray.direction.z) < 1e-6f) return;
    // Finds where the ray crosses the marker's depth. From z -10 with direction z 1 and a marker
    // depth of -6, the distance is (-6 + 10) / 1 = 4.
    Vector3 at = ray.GetPoint((draggingElementZPosition - ray.origin.z) / ray.direction.z);
    at.z = draggingElementZPosition;
    draggingElement->transform().SetPosition(at);
}

void GameManager::PlayEffect(const std::shared_ptr<AudioClip>& clip) {
    if (clip && effectsAudioSource) effectsAudioSource->PlayOneShot(clip);
}

// ---------------------------------------------------------------- the end of a level

void GameManager::CheckLevelComplete() {
    // Without this, a board with no lines would pass the loop below and count as won.
    if (gridLines.empty()) return;
    for (const auto& line : gridLines)
        if (!line || !line->completedLine) return;
    if (timer) timer->Stop();
    // Stops Update, and with it the countdown, so the level can't be lost or won again while the
    // next one loads.
    isRunning = false;
    ++GameDrawLineData::Wantlevel_id;
    ++GameDrawLineData::Current_Cup;
    if (PlayerPrefs::GetInt(BestCupKey, 0) < GameDrawLineData::Current_Cup)
        PlayerPrefs::SetInt(BestCupKey, GameDrawLineData::Current_Cup);
    // Paid before the stage may advance, so the solved stage sets the reward: 1 coin in stage 0,
    // up to 4 in stage 3.
    GameDrawLineData::Current_Coin += GameDrawLineData::Current_Big_Level + 1;
    // With 10 levels in the stage, solving level 10 makes the number 11, which moves on to level 1
    // of the next stage. Stage 3 is the last and starts over from its level 1.
    if (GameDrawLineData::Wantlevel_id > GameDrawLineData::Current_Big_Level_Count) {
        GameDrawLineData::Wantlevel_id = 1;
        GameDrawLineData::Current_Big_Level = std::min(GameDrawLineData::Current_Big_Level + 1, 3);
    }
    ShowLabels();
    if (blackArea) blackArea->Show();
    _nextLevel = SceneManager::LoadSceneAsync(SceneName);
}

void GameManager::EheckGameOver() {
    time_add += Time::deltaTime();
    // Counts in whole steps and drops the remainder: a frame that brings the sum to 1.3 takes off
    // one second and starts again from 0. With 19 of 20 seconds left the slider shows 0.95.
    if (time_add >= 1) {
        time_add = 0;
        current_time -= 1;
        if (progress) progress->SetValue(time_count > 0 ? current_time / time_count : 0.f, false);
    }
    if (current_time > 0) return;
    // Both flags go down before the panel is shown, so this ending runs once; the unfinished line
    // is then erased through Release.
    is_rune = false;
    if (timer) timer->Stop();
    isRunning = false;
    Release(currentLine);
    ShowMarker(false);
    if (over_obj) over_obj->SetActive(true);
    SetText(coin_over, std::to_string(GameDrawLineData::Current_Coin));
    PlayEffect(gameOverSFX);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get())
        if (ads->IsVideoAdReady()) ads->ShowVideoAd();
}

void GameManager::RefreshGrid() {
    // Ends an open drag first, so no drag pointer refers to a line that is cleared below. The
    // countdown in current_time is left as it is and runs on.
    Release(currentLine);
    for (const auto& line : gridLines)
        if (Line* l = line.get()) l->ClearPath();
    if (timer) {
        timer->Stop();
        timer->StartTimer();
    }
}

// Mixes the shared progress with this screen's own state; Wantlevel_id and wantlevel_id differ
// once a level is won.
void GameManager::Publish(Fields& f) const {
    f.Add("current_time", current_time);
    f.Add("Current_Cup", GameDrawLineData::Current_Cup);
    f.Add("Current_Coin", GameDrawLineData::Current_Coin);
    f.Add("Current_Big_Level", GameDrawLineData::Current_Big_Level);
    f.Add("Wantlevel_id", GameDrawLineData::Wantlevel_id);
    f.Add("wantlevel_id", wantlevel_id);
    f.Add("isRunning", isRunning);
    f.Add("is_rune", is_rune);
    f.Add("clickMoving", clickMoving);
    f.Add("drawDraggingElement", drawDraggingElement);
    f.Add("rows", numberOfRows);
    f.Add("columns", numberOfColumns);
}

}  // namespace GameDrawLine
