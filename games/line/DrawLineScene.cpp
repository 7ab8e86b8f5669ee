/*
 * Builds the line puzzle's scene in code: camera and board, stage badges, game manager, top bar,
 * panels and backdrop. Build creates the UIEvents and GameManager components before the bar and
 * the panels, because those helpers store pointers to their labels and modals in them. Cells,
 * dots, lines and the finger marker are not created here; the manager receives functions that make
 * them under a given parent. The stages come from one static optional, which SetStages fills and
 * UseAuthoredStages empties, and which is read when the badges are built.
 */
#include "games/line/DrawLineScene.h"

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UI.h"
#include "games/common/GameWidgets.h"
#include "games/line/BlackArea.h"
#include "games/line/GameManager.h"
#include "games/line/GridCell.h"
#include "games/line/LevelsManager.h"
#include "games/line/Line.h"
#include "games/line/Mission.h"
#include "games/line/Timer2.h"
#include "games/line/UIEvents.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using GameDrawLine::GameManager;
using GameWidgets::AddCounter;

namespace {
constexpr Color kBackground = Color::Hex(0xBFE9FF);
constexpr Color kBoard = Color::Hex(0x3D4A7A);
constexpr Color kCell = Color::Hex(0xF4F1FF);
// Bright colours a child tells apart, one per pair of the largest level and more.
const std::vector<Color> kPairColors = {
    Color::Hex(0xFF3B30), Color::Hex(0x1E88FF), Color::Hex(0x2ECC40), Color::Hex(0xFFD60A), Color::Hex(0xFF8C00),
    Color::Hex(0xB05CFF), Color::Hex(0xFF5FC8), Color::Hex(0x00D2D3), Color::Hex(0x8B5A2B)};
// The board's corners, in world units; the camera sees 10 units top to bottom.
constexpr Vector3 kTopLeft{-3.5f, 3.2f, 0}, kBottomRight{3.5f, -3.8f, 0};
// Drawing order: cells, their tint, lines, dots, numbers, the finger marker.
enum Order { kCellOrder = 0, kTintOrder = 1, kLineOrder = 2, kDotOrder = 3, kNumberOrder = 4, kMarkerOrder = 5 };

// Empty means the authored stages are used. Returning a reference lets the setters below write to
// the same static that BuildStages reads.
std::optional<std::vector<DrawLineLevels::Stage>>& StagesInUse() {
    static std::optional<std::vector<DrawLineLevels::Stage>> stages;
    return stages;
}


SpriteRenderer& AddSprite(GameObject& g, const std::string& sprite, Color color, int order, Vector2 size = {1, 1}) {
    auto& r = g.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.color = color;
    r.sortingOrder = order;
    r.size = size;
    return r;
}

// ---------------------------------------------------------------- templates

GameObject& MakeCell(Transform& parent) {
    GameObject& g = GameObject::Create("GridCell", &parent);
    g.tag = "GridCell";
    AddSprite(g, "LineCell", kCell, kCellOrder, {0.94f, 0.94f});
    // The collider spans the full unit while the sprite covers 0.94 of it, so the visible gap
    // between neighbouring cells need not be a gap for touches.
    g.AddComponent<BoxCollider>().size = {1, 1, 0.2f};
    g.AddComponent<GridCell>();
    GameObject& tint = GameObject::Create("background", &g.transform());
    // Nearer to the camera, which looks from z -10; its sorting order also puts it over the cell
    // and under the lines.
    tint.transform().localPosition = {0, 0, -0.5f};
    AddSprite(tint, "LineCell", Color::white(), kTintOrder, {0.94f, 0.94f});
    // Starts switched off, so a fresh cell shows its plain colour.
    tint.SetActive(false);
    return g;
}

GameObject& MakeDot(Transform& parent) {
    GameObject& g = GameObject::Create("Dot", &parent);
    g.tag = "GridCellContent";
    AddSprite(g, "LineDot", Color::white(), kDotOrder);
    GameObject& number = GameObject::Create("Number", &g.transform());
    // Slightly in front of the dot, matching its higher sorting order.
    number.transform().localPosition = {0, 0, -0.1f};
    auto& text = number.AddComponent<TextMesh>();
    text.fontSize = 5;
    text.bold = true;
    text.sortingOrder = kNumberOrder;
    return g;
}

GameObject& MakeLinePiece(Transform& parent) {
    GameObject& g = GameObject::Create("LinePiece", &parent);
    g.AddComponent<LineRenderer>().sortingOrder = kLineOrder;
    return g;
}

GameObject& MakeLine(Transform& parent) {
    GameObject& g = GameObject::Create("Line", &parent);
    g.tag = "GridLine";
    // The piece template is passed as a function, so a new line holds no pieces until it is
    // called.
    g.AddComponent<Line>().linePiecePrefab = MakeLinePiece;
    return g;
}

GameObject& MakeMarker(Transform& parent) {
    GameObject& g = GameObject::Create("DraggingElement", &parent);
    AddSprite(g, kCircleSprite, Color::white(), kMarkerOrder);
    GameObject& sparkles = GameObject::Create("ColorsEffect", &g.transform());
    auto& effect = sparkles.AddComponent<ParticleSystem>();
    // The sparkles stay still until something starts them.
    effect.playOnAwake = false;
    effect.startLifetime = 0.5f;
    effect.startSpeed = 1.5f;
    effect.startSize = 0.12f;
    // At 30 a second and half a second of life about 15 particles are alive at once, well under
    // the limit of 60.
    effect.emissionRate = 30;
    effect.maxParticles = 60;
    return g;
}

// ---------------------------------------------------------------- the scene

void BuildBoard() {
    GameWidgets::AddFlatCamera({0, 0, -10}, kBackground);

    GameObject& scene = GameObject::Create("GameScene");
    GameObject& gridObject = GameObject::Create("Grid", &scene.transform());
    // An empty holder, as are the pivots and "GridLines" below: they carry only a name and a
    // place, so a renamed one can no longer be found by its old name.
    GameObject::Create("Contents", &gridObject.transform());
    GameObject& back = GameObject::Create("BoardBack", &gridObject.transform());
    // The midpoint of the corners: x is 0 and y is (3.2 - 3.8) / 2 = -0.3. A z of 1 puts the plate
    // behind the cells.
    back.transform().localPosition = {(kTopLeft.x + kBottomRight.x) / 2, (kTopLeft.y + kBottomRight.y) / 2, 1};
    // The corners are 7 units apart both ways, so the plate is 7.4 square and shows a rim of 0.2
    // on each side. Order -1 draws it under the cells, which have 0.
    AddSprite(back, "LineCell", kBoard, -1, {kBottomRight.x - kTopLeft.x + 0.4f, kTopLeft.y - kBottomRight.y + 0.4f});
    GameObject::Create("GridTopPivot", &scene.transform()).transform().localPosition = kTopLeft;
    GameObject::Create("GridBottomPivot", &scene.transform()).transform().localPosition = kBottomRight;
    GameObject::Create("GridLines", &scene.transform());

    GameObject& sources = GameObject::Create("AudioSources");
    // Both sources sit on one object and nothing but the order of adding tells them apart, so keep
    // it.
    sources.AddComponent<AudioSource>();  // the buttons
    sources.AddComponent<AudioSource>();  // the board's effects
}

// The four stage badges down the left side; the stage being played stands out.
GameObject& BuildStages(Transform& canvas) {
    auto& holder = ui::Create<ui::Widget>("obj_value", canvas);
    holder.Place({0, 0.5f}, {110, -40}, {180, 520});
    holder.raycastTarget = false;
    // Binds to whichever list applies without copying it. A list that was set but is empty still
    // wins over the authored one and gives no badges.
    const auto& stages = StagesInUse() ? *StagesInUse() : DrawLineLevels::Authored();
    for (size_t s = 0; s < stages.size(); ++s) {
        // Names count from 1 while the index counts from 0: stage 0 becomes "Mission-1".
        auto& badge = ui::Create<ui::Image>("Mission-" + std::to_string(s + 1), holder);
        // Badges are 130 apart: four of them sit at -65, -195, -325 and -455, within the holder's
        // height of 520. A fifth would land at -585, beyond it.
        badge.Place({0.5f, 1}, {0, -65 - float(s) * 130}, {150, 110});
        badge.raycastTarget = false;
        AddLabel(badge.transform(), "Title", "", {0.5f, 0.5f}, {0, 0}, {150, 70}, 40).bold = true;
        auto& levels = badge.gameObject().AddComponent<LevelsManager>();
        // The board size travels with the levels, whose dot indexes were computed from the same
        // column count; changing one alone would move the dots.
        levels.numberOfRows = stages[s].rows;
        levels.numberOfCols = stages[s].columns;
        levels.levels = stages[s].levels;
        auto& mission = badge.gameObject().AddComponent<Mission>();
        mission.missionColor = stages[s].color;
        // No stage has to be earned here; each badge starts unlocked.
        mission.isLocked = false;
    }
    return holder.gameObject();
}

// Fills the manager's label and slider pointers as it creates them, so the manager must exist
// already.
void BuildTopBar(Transform& canvas, GameManager& game, UIEvents& events) {
    auto& bar = GameWidgets::AddTopBar(canvas, events, "ButtonIsExitGame");
    Transform& t = bar.transform();
    game.currentlevel = &AddLabel(t, "currentlevel", "Level 1", {0.5f, 0.5f}, {-330, 0}, {220, 70}, 44);
    game.currentlevel->bold = true;
    game.cup1 = &AddCounter(t, "cup1", "Cups", {-110, -14}, 40);
    game.cup2_best = &AddCounter(t, "cup2_best", "Best", {40, -14}, 40);
    game.coin = &AddCounter(t, "coin", "Coins", {190, -14}, 40);
    game.coin->color = Color::Hex(0xE08E00);
    auto& time = ui::Create<ui::Label>("Time", bar);
    time.Place({1, 0.5f}, {-170, 18}, {280, 44});
    time.fontSize = 30;
    time.color = Ink;
    // The timer is attached to the time label's own object, and no pointer to it is kept here.
    time.gameObject().AddComponent<Timer2>();
    auto& slider = ui::Create<ui::Slider>("progress", bar);
    slider.Place({1, 0.5f}, {-170, -24}, {260, 22});
    slider.color = Grass;
    slider.raycastTarget = false;  // shows the seconds left; not for dragging
    // Starts full, as the bar shows time left.
    slider.value = 1;
    game.progress = &slider;
}

// Builds the leave question, the result and the time-up panel. The first two are stored in the
// UIEvents component, the last in the GameManager.
void BuildPanels(Transform& canvas, GameManager& game, UIEvents& events) {
    Transform& ask = AddModal(canvas, "_obj_isexit", {620, 380}).transform();
    AddLabel(ask, "Title", "Leave the game?", {0.5f, 0.5f}, {0, 100}, {580, 90}, 56).bold = true;
    AddCallButton(ask, events, "ButtonYes", "", "Yes", {0.5f, 0.5f}, {-140, -70}, {230, 110}, Grass);
    AddCallButton(ask, events, "ButtonNo", "", "No", {0.5f, 0.5f}, {140, -70}, {230, 110}, Berry);
    // AddModal returns the inner part that takes the labels and buttons, but the parent is what
    // gets stored, so that switching it affects the whole modal. The other two panels do the same.
    events._obj_isexit = &ask.parent()->gameObject();

    Transform& result = AddModal(canvas, "_obj_result", {640, 460}).transform();
    AddLabel(result, "Title", "Well played!", {0.5f, 0.5f}, {0, 160}, {600, 90}, 60).bold = true;
    events.resultCup = &AddCounter(result, "result_cup", "Cups", {-120, 10}, 64);
    events.resultCoin = &AddCounter(result, "result_coin", "Coins", {120, 10}, 64);
    events.resultCoin->color = Color::Hex(0xE08E00);
    AddCallButton(result, events, "BackTOSelectGameScene", "", "Games", {0.5f, 0.5f}, {0, -150}, {280, 100}, Sky);
    events._obj_result = &result.parent()->gameObject();

    Transform& over = AddModal(canvas, "over_obj", {680, 500}).transform();
    AddLabel(over, "Title", "Time's up!", {0.5f, 0.5f}, {0, 180}, {600, 90}, 64).bold = true;
    game.cup1_over = &AddCounter(over, "cup1_over", "Cups", {-200, 30}, 64);
    game.cup2_over = &AddCounter(over, "cup2_over", "Best", {0, 30}, 64);
    game.coin_over = &AddCounter(over, "coin_over", "Coins", {200, 30}, 64);
    game.coin_over->color = Color::Hex(0xE08E00);
    AddCallButton(over, events, "LoadGameScene", "", "Again", {0.5f, 0.5f}, {-150, -160}, {250, 100}, Grass);
    // Uses the same handler name as the result panel's "Games" button, so both leave in the same
    // way.
    AddCallButton(over, events, "BackTOSelectGameScene", "", "Games", {0.5f, 0.5f}, {150, -160}, {250, 100}, Sky);
    game.over_obj = &over.parent()->gameObject();
}

BlackArea& BuildBackdrop() {
    auto& canvas = ui::CreateCanvas("Backdrop", {1280, 720}, 20);
    auto& panel = ui::Create<ui::Panel>("BlackArea", canvas);
    panel.Stretch();
    // Fully clear and open to touches at first; BlackArea's LateUpdate sets both values from then
    // on.
    panel.color = {0, 0, 0, 0};
    panel.raycastTarget = false;
    // Added before BlackArea, whose Awake looks up the Animator and the Panel on this object once
    // and keeps the pointers.
    panel.gameObject().AddComponent<Animator>().controller = BlackArea::Controller();
    return panel.gameObject().AddComponent<BlackArea>();
}
}  // namespace

namespace DrawLineScene {

// Takes effect at the next Build; badges that already exist keep the stages they were given.
void SetStages(std::vector<DrawLineLevels::Stage> stages) { StagesInUse() = std::move(stages); }
void UseAuthoredStages() { StagesInUse().reset(); }

void Build() {
    BuildBoard();
    auto& canvas = ui::CreateCanvas("UI Root");
    GameObject& stages = BuildStages(canvas.transform());
    // The screen wakes after the stages it finds by name.
    GameObject& screen = GameObject::Create("GameManager");
    auto& events = screen.AddComponent<UIEvents>();
    auto& manager = screen.AddComponent<GameManager>();
    // Ties the button handlers to the manager; both live on the same object.
    events._manager = &manager;
    events.clickSFX = Loader::LoadAudio("Click");
    manager.obj_value = &stages;
    // These four are functions, not objects, so nothing of the board's content exists when Build
    // returns.
    manager.gridCellPrefab = MakeCell;
    manager.gridLinePrefab = MakeLine;
    manager.cellContentPrefab = MakeDot;
    manager.draggingElementPrefab = MakeMarker;
    // Nine colours, while the largest authored level has seven pairs, A to G.
    manager.color_cell = kPairColors;
    manager.waterBubbleSFX = Loader::LoadAudio("LineStep");
    manager.connectedSFX = Loader::LoadAudio("LineJoined");
    manager.gameOverSFX = Loader::LoadAudio("GameOver");
    BuildTopBar(canvas.transform(), manager, events);
    BuildPanels(canvas.transform(), manager, events);
    // Built last and on a canvas of its own, apart from the bar and the panels.
    manager.blackArea = &BuildBackdrop();
}

}  // namespace DrawLineScene
