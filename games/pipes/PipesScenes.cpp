/*
 * Builds the puzzle's screens in code, one Build function per scene. Begin lays the common ground
 * first: camera, singletons, the UIEvents that buttons call, the back key and a canvas. The
 * function then adds its own widgets and wires the components by pointer, while buttons reach
 * their operations by name, so a renamed operation has to be changed here too. Order of creation
 * counts, since widgets added later show over earlier ones: the backdrop comes first, then
 * captions and dialogs.
 */
#include "games/pipes/PipesScenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ads/DirectAds.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/UI.h"
#include "games/pipes/AutoScrollRect.h"
#include "games/pipes/BlackArea.h"
#include "games/pipes/Dialog.h"
#include "games/pipes/EscapeEvent.h"
#include "games/pipes/GameManager.h"
#include "games/pipes/Hint.h"
#include "games/pipes/LevelsManager.h"
#include "games/pipes/LevelsTable.h"
#include "games/pipes/Mission.h"
#include "games/pipes/Missions.h"
#include "games/pipes/Options.h"
#include "games/pipes/PipesContent.h"
#include "games/pipes/Progress.h"
#include "games/pipes/Rotate.h"
#include "games/pipes/ScrollSlider.h"
#include "games/pipes/SingletonManager.h"
#include "games/pipes/Timer.h"
#include "games/pipes/UIEvents.h"
#include "games/pipes/WinDialog.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;
using namespace Pipes;

namespace {
constexpr Color kWater = Color::Hex(0x4FC3F7);
constexpr Color kDeep = Color::Hex(0x1E88E5);

// A panel whose descendants show only inside it (the level pages' window).
class ClipArea : public ui::Panel {
    ENGINE_TYPE(ClipArea)
public:
    bool ClipsChildren() const override { return true; }
};

// The canvas's height in layout units: 720 on a landscape screen, more on a portrait one.
float CanvasHeight() {
    // The ratio w/h is compared with 1280/720 by cross multiplication, so nothing is divided until
    // w is known to be above zero. A 1024 by 768 screen gives 1280 * 768 / 1024 = 960, while 1920
    // by 1080 stays at 720.
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    return w > 0 && w * 720 < h * 1280 ? 1280 * h / w : 720;
}

// Plain pointers to what Begin made; copying the struct copies no object. The builders hang
// widgets on root, aim buttons at events and set the back key through escape.
struct ScreenParts {
    Transform* root = nullptr;
    UIEvents* events = nullptr;
    EscapeEvent* escape = nullptr;
};

// Camera, the persistent objects, the buttons' controller, the back key and the backdrop.
ScreenParts Begin(const char* title, Color background) {
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().backgroundColor = background;
    GameObject::Create("SingletonManager").AddComponent<SingletonManager>().values = PuzzleSingletons();
    ScreenParts s;
    s.events = &GameObject::Create("UIEvents").AddComponent<UIEvents>();
    s.escape = &GameObject::Create("EscapeEvent").AddComponent<EscapeEvent>();
    // The camera's colour is the background, so the puzzle's bubbles show between it and the screen.
    auto& canvas = ui::CreateCanvas("Canvas");
    // A screen narrower than the layout (portrait) fits the layout's width, a wider one its height.
    canvas.matchWidthOrHeight = CanvasHeight() > 720 ? 0.f : 1.f;
    s.root = &canvas.transform();
    if (title && *title) AddLabel(*s.root, "Title", title, {0.5f, 1}, {0, -60}, {900, 100}, 72).bold = true;
    return s;
}

// The box drawn as a framed picture instead of a plain block.
ui::Panel& Framed(ui::Panel& box, const char* frame) {
    // The box stays as a clear layout parent and the stretched picture is what shows. Callers
    // frame it before adding labels and buttons, so the frame lies beneath them, and with
    // raycastTarget off it takes no taps.
    box.color = Color::clear();
    auto& picture = ui::Create<ui::Image>("Frame", box);
    picture.Stretch();
    picture.sprite = frame;
    picture.raycastTarget = false;
    return box;
}

// A picture named `name` that takes no taps.
ui::Image& AddPicture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor,
                      Vector2 position, Vector2 size) {
    auto& picture = ui::Create<ui::Image>(name, parent);
    picture.Place(anchor, position, size);
    picture.sprite = sprite;
    picture.raycastTarget = false;
    return picture;
}

// A wheel that spins slowly, for the menus.
void AddSpinningWheel(Transform& parent, Vector2 anchor, Vector2 position, float size, float speed) {
    auto& spin = AddPicture(parent, "SpinningWheel", "Pipes/Wheel", anchor, position, {size, size})
                     .gameObject()
                     .AddComponent<Rotate>();
    spin.Enabled = true;
    // The sign sets the sense of the turn: the main menu passes 40 and -40, so its two wheels turn
    // opposite ways.
    spin.speed = speed;
}

// A panel of lines that scrolls up by itself (a press holds it).
void AddScrollingText(Transform& parent, const std::vector<std::string>& lines, Vector2 position, Vector2 size) {
    auto& board = ui::Create<ui::Panel>("Board", parent);
    board.Place({0.5f, 0.5f}, position, size);
    board.color = Color(1, 1, 1, 0.45f);
    board.raycastTarget = false;
    auto& panel = ui::Create<ui::ScrollPanel>("AutoScrollRect", parent);
    panel.Place({0.5f, 0.5f}, position, size);
    panel.color = Color(1, 1, 1, 0.35f);
    // Dragging is off in both directions, which leaves the movement to the AutoScrollRect added
    // below.
    panel.vertical = panel.horizontal = false;
    auto& content = ui::Create<ui::Panel>("Content", panel);
    const float line = 90, height = line * float(lines.size());
    // The content's top edge hangs from the panel's bottom edge, so at offset 0 the text lies
    // wholly below the window and a growing offset lifts it into view.
    content.anchorMin = content.anchorMax = {0.5f, 0};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {size.x, height};
    content.color = Color::clear();
    content.raycastTarget = false;
    panel.content = &content;
    panel.contentSize = {size.x, height};
    // Each label is centred in its 90 unit row, at -45, -135 and so on, and is 80 high, which
    // leaves 10 between neighbours.
    for (size_t i = 0; i < lines.size(); ++i)
        AddLabel(content.transform(), "Line" + std::to_string(i + 1), lines[i], {0.5f, 1},
                 {0, -line * (float(i) + 0.5f)}, {size.x - 40, line - 10}, 46);
    // Six lines in a 520 high panel make the text 540 high, so the range set below runs from 520
    // to 1060.
    auto& scroll = panel.gameObject().AddComponent<AutoScrollRect>();
    scroll.scrollRect = &panel;
    scroll.autoScrollSpeed = 50;
    // From the first line at the panel's top until the last has left it.
    scroll.scrollRange = {size.y, size.y + height};
}

void AddBackdrop(ScreenParts& s) {
    // Call this before making the captions and dialogs that must show over the shade. The shade
    // takes no taps, so it blocks no button beneath it.
    auto& black = ui::Create<ui::Panel>("BlackArea", *s.root);
    black.Stretch();
    black.color = {0, 0, 0, 0.35f};
    black.raycastTarget = false;
    black.gameObject().AddComponent<BlackArea>();
}

// A dialog named `name` with a message and buttons added by `fill` into its box.
Dialog& AddDialog(ScreenParts& s, const std::string& name, const std::string& message, Vector2 size = {640, 400}) {
    // The result is three levels deep: the holder carries the Dialog component, Content is what
    // the component gets as its content, and the framed Box inside holds the message. With the
    // component on the holder, Content can be switched off without switching the component off
    // too.
    auto& holder = GameObject::Create(name, s.root);
    auto& dialog = holder.AddComponent<Dialog>();
    auto& box = Framed(AddModal(holder.transform(), "Content", size), "Pipes/Dialog");
    // The message is placed from the top edge: a 400 high box puts it at +100, clear of the
    // buttons that callers place at -100.
    AddLabel(box.transform(), "Message", message, {0.5f, 0.5f}, {0, size.y / 2 - 100}, {size.x - 60, 120}, 48).bold =
        true;
    dialog.content = &box.transform().parent()->gameObject();
    return dialog;
}

// Meant for dialogs from AddDialog, where content is the box's parent. The lookup relies on the
// child keeping the name "Box".
Transform& Box(Dialog& d) { return *d.content->transform().Find("Box"); }

// Both buttons call the same operation and differ in the argument, YesButton or NoButton, which is
// how the handler can tell them apart.
void YesNo(Dialog& d, UIEvents& events, const std::string& op) {
    AddCallButton(Box(d), events, op, "YesButton", "Yes", {0.5f, 0.5f}, {-130, -100}, {220, 100}, Grass);
    AddCallButton(Box(d), events, op, "NoButton", "No", {0.5f, 0.5f}, {130, -100}, {220, 100}, Berry);
}

// Pair it with a BackKeyLoads that names the same destination, so that the button and the key
// agree.
void BackButton(ScreenParts& s, const std::string& operation) {
    AddCallButton(*s.root, *s.events, operation, "", "Back", {0, 1}, {110, -60}, {180, 90}, Sky);
}

void BackKeyLoads(ScreenParts& s, void (UIEvents::*load)()) {
    // The weak handle makes the key do nothing once the UIEvents object is gone. The load argument
    // is a pointer to member, captured by value, so one helper serves several destinations.
    s.escape->escapeEvent = [e = Weak<UIEvents>(s.events), load] {
        if (e) (e.get()->*load)();
    };
}
}  // namespace

namespace PipesScenes {

void BuildMain() {
    ScreenParts s = Begin("Pipe Puzzle", kWater);
    // Nothing is set on the component here; the cast to void avoids a warning about the variable.
    auto& ads = GameObject::Create("DirectAds").AddComponent<DirectAds>();
    (void)ads;
    auto& e = *s.events;
    AddCallButton(*s.root, e, "LoadMissionsScene", "", "Play", {0.5f, 0.5f}, {0, 120}, {420, 130}, Grass);
    AddCallButton(*s.root, e, "LoadOptionsScene", "", "Options", {0.5f, 0.5f}, {-230, -50}, {400, 110}, Sun);
    AddCallButton(*s.root, e, "LoadHowToPlayScene", "", "How to play", {0.5f, 0.5f}, {230, -50}, {400, 110}, Sun);
    AddCallButton(*s.root, e, "LoadAboutScene", "", "About", {0.5f, 0.5f}, {-230, -190}, {400, 110}, Sky);
    AddCallButton(*s.root, e, "ShowResetGameConfirmDialog", "", "Reset", {0.5f, 0.5f}, {230, -190}, {400, 110}, Berry);
    AddCallButton(*s.root, e, "ShowExitConfirmDialog", "", "Home", {0, 1}, {110, -60}, {180, 90}, Sky);
    // A pipeline full of water along the foot of the menu, a turning wheel at each end.
    for (int i = 0; i < 11; ++i)
        AddPicture(*s.root, "Pipeline", "Pipes/Straight-LR-Connected", {0.5f, 0}, {float(i - 5) * 100, 65}, {100, 100});
    // The 11 tiles, each 100 wide, have centres from -500 to 500 and so reach 550 either way. The
    // 120 wide wheels at 560 cover 500 to 620 and hide the ends of the pipe.
    AddSpinningWheel(*s.root, {0.5f, 0}, {-560, 65}, 120, 40);
    AddSpinningWheel(*s.root, {0.5f, 0}, {560, 65}, 120, -40);
    AddBackdrop(s);
    // The Reset and Home buttons above name Show operations, while the answer goes to the
    // operation named here, with the Yes or No argument.
    YesNo(AddDialog(s, "ResetGameConfirmDialog", "Start all levels again?"), e, "ResetGameConfirmDialogEvent");
    YesNo(AddDialog(s, "ExitConfirmDialog", "Go back home?"), e, "ExitConfirmDialogEvent");
    // The menu has no screen to go back to, so the key asks the same question as the Home button
    // instead of loading a scene.
    s.escape->escapeEvent = [ev = Weak<UIEvents>(s.events)] {
        if (ev) ev->ShowExitConfirmDialog();
    };
}

void BuildMissions() {
    ScreenParts s = Begin("Missions", kWater);
    GameObject::Create("Missions").AddComponent<Missions>();
    const auto& all = Content::Missions();
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& m = all[i];
        // Centres the row whatever its length: with two missions the factors are -0.5 and 0.5, so
        // x is -230 and 230, and the 400 wide buttons keep a gap of 60.
        auto& b = AddButton(*s.root, m.name, "", {0.5f, 0.5f}, {(float(i) - float(all.size() - 1) / 2) * 460, -20},
                            {400, 380}, i % 2 ? Sun : Grass);
        b.gameObject().tag = "Mission";
        // Each card carries its mission's settings and its own copy of the levels, as the shared
        // content is const. The solutions are not passed on.
        auto& levels = b.gameObject().AddComponent<LevelsManager>();
        levels.numberOfRows = m.rows;
        levels.numberOfCols = m.cols;
        levels.starsTimePeriod = m.starsTimePeriod;
        levels.firstGridCellBackground = m.firstBackground;
        levels.secondGridCellBackground = m.secondBackground;
        levels.levels = m.levels;
        b.gameObject().AddComponent<Mission>().ID = m.ID;
        AddLabel(b.transform(), "Name", "Mission " + std::to_string(m.ID), {0.5f, 0.5f}, {0, 110}, {360, 90}, 56).bold =
            true;
        auto& score = ui::Create<ui::Panel>("Score", b);
        score.Place({0.5f, 0.5f}, {0, -110}, {300, 70});
        score.color = Color::clear();
        score.raycastTarget = false;
        AddLabel(score.transform(), "StarsCount", "", {0.5f, 0.5f}, {0, 0}, {300, 70}, 44);
        AddPicture(b.transform(), "Piece", i % 2 ? "Pipes/Cross-Connected" : "Pipes/Tee-LTR-Connected", {0.5f, 0.5f},
                   {0, 0}, {150, 150});
        // Same centre and size as the piece picture and added after it, so the lock covers it.
        // Each card gets one here; whether the mission is locked or open is not decided at this
        // point.
        AddPicture(b.transform(), "Lock", "Pipes/Lock", {0.5f, 0.5f}, {0, 0}, {150, 150});
    }
    BackButton(s, "LoadMainScene");
    BackKeyLoads(s, &UIEvents::LoadMainScene);
}

void BuildLevels() {
    ScreenParts s = Begin("Levels", kWater);
    auto& score = ui::Create<ui::Panel>("Score", *s.root);
    score.Place({1, 1}, {-160, -60}, {260, 80});
    score.color = Color::clear();
    score.raycastTarget = false;
    AddLabel(score.transform(), "StarsCount", "", {0.5f, 0.5f}, {0, 0}, {260, 80}, 44);
    auto& window = ui::Create<ClipArea>("ScrollSlider", *s.root);
    window.Place({0.5f, 0.5f}, {0, -20}, {900, 520});
    window.color = Color(0.08f, 0.4f, 0.75f, 0.35f);
    auto& content = ui::Create<ui::Panel>("Content", window);
    // Anchor and pivot sit on the left edge, so the content starts flush with the window and can
    // extend to the right, where ClipArea hides what lies outside.
    content.anchorMin = content.anchorMax = {0, 0.5f};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {900, 520};
    content.color = Color::clear();
    content.raycastTarget = false;
    auto& pointers = ui::Create<ui::Panel>("Pointers", *s.root);
    pointers.Place({0.5f, 0}, {0, 50}, {600, 60});
    pointers.color = Color::clear();
    pointers.raycastTarget = false;
    auto& slider = window.gameObject().AddComponent<ScrollSlider>();
    // The content holds no pages at this point; the same panel goes to LevelsTable below as its
    // groupsParent.
    slider.InitOnStart = false;
    slider.scrollContent = &content;
    slider.pointerEnabled = "Pipes/PointerOn";
    slider.pointerDisabled = "Pipes/PointerOff";
    // The two arrow buttons call the slider itself, not UIEvents, and the slider also keeps
    // pointers to them.
    slider.previousButton = &AddCallButton(*s.root, slider, "PreviousGroup", "", "<", {0, 0.5f}, {90, -20}, {120, 160}, Sun);
    slider.nextButton = &AddCallButton(*s.root, slider, "NextGroup", "", ">", {1, 0.5f}, {-90, -20}, {120, 160}, Sun);
    slider.currentGroupText = &AddLabel(*s.root, "CurrentGroup", "", {1, 0}, {-160, 50}, {200, 60}, 44);
    auto& bright = ui::Create<ui::Image>("LevelBright", *s.root);
    bright.sprite = "Pipes/LevelBright";
    bright.raycastTarget = false;
    bright.SetEnabled(false);
    auto& table = GameObject::Create("LevelsTable").AddComponent<LevelsTable>();
    table.groupsParent = &content.transform();
    table.pointersParent = &pointers.transform();
    table.levelBright = &bright;
    table.starOn = "Pipes/StarOn";
    table.starOff = "Pipes/StarOff";
    table.lockSprite = "Pipes/Lock";
    table.pointerSprite = "Pipes/PointerOff";
    BackButton(s, "LoadMissionsScene");
    AddBackdrop(s);
    auto& locked = AddDialog(s, "LockedDialog", "This level is still locked!");
    AddPicture(Box(locked), "Lock", "Pipes/Lock", {0.5f, 0.5f}, {0, 10}, {110, 110});
    AddCallButton(Box(locked), *s.events, "CloseLockedDialog", "", "OK", {0.5f, 0.5f}, {0, -100}, {240, 100}, Grass);
    BackKeyLoads(s, &UIEvents::LoadMissionsScene);
}

void BuildGame() {
    ScreenParts s = Begin("", kDeep);
    auto& e = *s.events;
    Transform& root = *s.root;
    auto& bar = ui::Create<ui::Panel>("TopBar", root);
    // The bar is 110 high and centred 55 below the top edge, so it fills the top 110 units. Its
    // buttons and labels are children, so they move with it.
    bar.Place({0.5f, 1}, {0, -55}, {1280, 110});
    bar.color = Color(1, 1, 1, 0.85f);
    bar.raycastTarget = false;
    AddCallButton(bar.transform(), e, "LoadLevelsScene", "", "Back", {0, 0.5f}, {90, 0}, {150, 86}, Sky);
    AddCallButton(bar.transform(), e, "GameBackButtonEvent", "", "<", {0, 0.5f}, {230, 0}, {100, 86}, Sun);
    auto& levelText = AddLabel(bar.transform(), "LevelText", "", {0, 0.5f}, {385, 0}, {190, 80}, 44);
    levelText.bold = true;
    AddCallButton(bar.transform(), e, "GameNextButtonEvent", "", ">", {0, 0.5f}, {540, 0}, {100, 86}, Sun);
    AddLabel(bar.transform(), "MovesCaption", "Moves", {0.5f, 0.5f}, {40, 26}, {160, 40}, 28);
    auto& movesText = AddLabel(bar.transform(), "MovesText", "0", {0.5f, 0.5f}, {40, -16}, {160, 56}, 48);
    movesText.bold = true;
    auto& timeLabel = AddLabel(bar.transform(), "Timer", "00:00", {1, 0.5f}, {-480, 0}, {170, 80}, 52);
    timeLabel.bold = true;
    timeLabel.color = Ink;
    auto& timer = timeLabel.gameObject().AddComponent<Timer>();
    auto& inc = AddCallButton(bar.transform(), e, "TimeIncButtonEvent", "", "+Time", {1, 0.5f}, {-290, 0}, {170, 86}, Grass);
    timer.timeIncCountText = &AddLabel(inc.transform(), "TimeIncCount", "3", {1, 1}, {-10, -10}, {50, 40}, 32);
    // Replaces the label's first text with the timer's own count, so changing incCount is enough
    // to change what is shown at the start.
    timer.timeIncCountText->text = std::to_string(timer.incCount);
    AddCallButton(bar.transform(), e, "PauseButtonEvent", "", "Pause", {1, 0.5f}, {-100, 0}, {170, 86}, Berry);

    // The time bar with its three stars under the top bar.
    auto& barBack = ui::Create<ui::Panel>("TimeBar", root);
    barBack.Place({0.5f, 1}, {0, -150}, {900, 40});
    barBack.color = Color(0, 0, 0, 0.3f);
    barBack.raycastTarget = false;
    auto& fill = ui::Create<ui::FilledImage>("Fill", barBack);
    fill.Stretch();
    fill.color = MenuWidgets::Sun;
    fill.raycastTarget = false;
    auto& progress = barBack.gameObject().AddComponent<Progress>();
    progress.fill = &fill;
    progress.starOn = "Pipes/StarOn";
    progress.starOff = "Pipes/StarOff";
    const char* starNames[3] = {"FirstStar", "SecondStar", "ThirdStar"};
    const float starAt[3] = {0.75f, 0.5f, 0.0f};  // where the bar stands when each drops: T, 2T and 4T used
    // With a period of 20 seconds the full bar lasts 80, so after 20 seconds three quarters remain
    // and the star at 0.75 drops. On the 900 wide bar the stars stand 675, 450 and 0 from the
    // left.
    for (int i = 0; i < 3; ++i) {
        auto& star = ui::Create<ui::Image>(starNames[i], barBack);
        star.Place({starAt[i], 0.5f}, {0, 0}, {70, 70});
        star.sprite = progress.starOn;
        star.raycastTarget = false;
        progress.levelStars[size_t(i)] = &star;
    }

    auto& grid = ui::Create<ui::Panel>("Grid", root);
    // The grid's area fills the screen below the bars (taller on a portrait screen).
    const Vector2 area{1000, std::max(520.f, CanvasHeight() - 300)};
    // A 720 high canvas would leave 420, so the floor of 520 applies; a 960 high one gives 660.
    // Centred 80 below the middle, the area stays under both bars.
    grid.Place({0.5f, 0.5f}, {0, -80}, area);
    grid.color = Color::clear();
    grid.raycastTarget = false;
    auto& cells = ui::Create<ui::Panel>("GridCells", grid);
    cells.Place({0.5f, 0.5f}, {0, 0}, area);
    cells.color = Color::clear();
    cells.raycastTarget = false;

    auto& managerObject = GameObject::Create("GameManager");
    auto& game = managerObject.AddComponent<GameManager>();
    game.wheelSprite = "Pipes/Wheel";
    game.grid = &grid.gameObject();
    game.gridCellsTransform = &cells;
    game.levelText = &levelText;
    game.movesText = &movesText;
    // Filled in this late because GameManager is made after the bar. The callback is given by
    // name, so "TimeOut" must match what GameManager offers.
    progress.finishCallBackHolder = &game;
    progress.finishCallBack = "TimeOut";
    // Added after the cells layer, so the hand shows over the pipes, and placed under grid so both
    // share one coordinate space. It starts hidden.
    auto& hint = ui::Create<ui::Image>("RotateHint", grid);
    hint.sprite = "Pipes/Hand";
    hint.raycastTarget = false;
    hint.SetEnabled(false);
    game.rotateHint = &hint;
    auto& tutorial = AddLabel(root, "Tutorial", "Tap a pipe to turn it!", {0.5f, 0}, {0, 60}, {900, 80}, 48);
    tutorial.bold = true;
    tutorial.color = MenuWidgets::Paper;
    GameObject::Create("Hint").AddComponent<Hint>().animator = &tutorial.gameObject();

    AddBackdrop(s);
    // The caption shows over the backdrop.
    auto& completed = AddLabel(root, "CompletedText", "Well done!", {0.5f, 0.5f}, {0, 0}, {800, 140}, 96);
    completed.bold = true;
    completed.color = MenuWidgets::Sun;
    // Inactive from the start; GameManager gets the pointer so the caption can be shown later
    // without a search by name.
    completed.gameObject().SetActive(false);
    game.completedText = &completed.gameObject();
    auto& pause = AddDialog(s, "PauseDialog", "Paused");
    AddCallButton(Box(pause), e, "ResumeGameButtonEvent", "", "Play on", {0.5f, 0.5f}, {-130, -100}, {240, 100}, Grass);
    AddCallButton(Box(pause), e, "LoadLevelsScene", "", "Levels", {0.5f, 0.5f}, {130, -100}, {240, 100}, Sky);
    auto& timeOut = AddDialog(s, "TimeOutDialog", "Time is up!");
    AddCallButton(Box(timeOut), e, "LoadGameScene", "", "Try again", {0.5f, 0.5f}, {-130, -100}, {240, 100}, Grass);
    AddCallButton(Box(timeOut), e, "LoadLevelsScene", "", "Levels", {0.5f, 0.5f}, {130, -100}, {240, 100}, Sky);
    auto& incDialog = AddDialog(s, "IncreaseTimeDialog", "No more extra time. Fill it up?");
    YesNo(incDialog, e, "IncreaseTimeDialogEvent");
    game.increaseTimeDialog = &incDialog;
    auto& noNet = AddDialog(s, "NoConnectionDialog", "No connection right now.");
    AddCallButton(Box(noNet), e, "CloseNoConnectionDialog", "", "OK", {0.5f, 0.5f}, {0, -100}, {240, 100}, Grass);
    game.noConnectionDialog = &noNet;

    // The win dialog with its counters and three stars.
    auto& winHolder = GameObject::Create("WinDialog", &root);
    // Made without AddDialog, which would attach a plain Dialog. The nesting is the same, with
    // content set to the box's parent.
    auto& win = winHolder.AddComponent<WinDialog>();
    auto& winBox = Framed(AddModal(winHolder.transform(), "Content", {700, 520}), "Pipes/WinDialog");
    win.content = &winBox.transform().parent()->gameObject();
    win.levelTitle = &AddLabel(winBox.transform(), "Level", "", {0.5f, 1}, {0, -60}, {600, 80}, 56);
    win.levelTitle->bold = true;
    win.timeText = &AddLabel(winBox.transform(), "Time", "", {0.5f, 0.5f}, {0, 20}, {600, 60}, 40);
    win.levelScore = &AddLabel(winBox.transform(), "Score", "", {0.5f, 0.5f}, {0, -40}, {600, 60}, 44);
    win.levelBestScore = &AddLabel(winBox.transform(), "BestScore", "", {0.5f, 0.5f}, {0, -100}, {600, 60}, 36);
    win.starOn = "Pipes/StarOn";
    win.starOff = "Pipes/StarOff";
    win.starSoundEffect = Resources::LoadClip("Audio/PipeStar");
    auto& stars = ui::Create<ui::Panel>("Stars", winBox);
    stars.Place({0.5f, 0.5f}, {0, 110}, {400, 110});
    stars.color = Color::clear();
    stars.raycastTarget = false;
    const char* fadeNames[3] = {"FirstStarFading", "SecondStarFading", "ThirdStarFading"};
    for (int i = 0; i < 3; ++i) {
        auto& st = ui::Create<ui::Image>(fadeNames[i], stars);
        // Puts the stars at -120, 0 and 120; being 100 wide, they stand 20 apart. Each begins
        // unlit, and starFading holds them from left to right.
        st.Place({0.5f, 0.5f}, {float(i - 1) * 120, 0}, {100, 100});
        st.sprite = win.starOff;
        st.raycastTarget = false;
        win.starFading[size_t(i)] = &st;
    }
    AddCallButton(winBox.transform(), e, "WinDialogNextButtonEvent", "", "Next", {0.5f, 0}, {-140, 80}, {240, 100}, Grass);
    AddCallButton(winBox.transform(), e, "LoadLevelsScene", "", "Levels", {0.5f, 0}, {140, 80}, {240, 100}, Sky);
    BackKeyLoads(s, &UIEvents::LoadLevelsScene);
}

void BuildOptions() {
    ScreenParts s = Begin("Options", kWater);
    auto& options = GameObject::Create("Options").AddComponent<Options>();
    AddLabel(*s.root, "MusicLabel", "Music", {0.5f, 0.5f}, {-300, 80}, {300, 80}, 52);
    AddLabel(*s.root, "SFXLabel", "Sounds", {0.5f, 0.5f}, {-300, -80}, {300, 80}, 52);
    auto& music = ui::Create<ui::Slider>("MusicSlider", *s.root);
    music.Place({0.5f, 0.5f}, {150, 80}, {500, 60});
    music.color = Grass;
    auto& sfx = ui::Create<ui::Slider>("SFXSlider", *s.root);
    sfx.Place({0.5f, 0.5f}, {150, -80}, {500, 60});
    sfx.color = Sun;
    // Options::Start skips a slider that is still null, so both have to be set before it runs;
    // otherwise a slider would neither show the volume nor change it.
    options.musicSlider = &music;
    options.sfxSlider = &sfx;
    BackButton(s, "LoadMainScene");
    BackKeyLoads(s, &UIEvents::LoadMainScene);
}

void BuildHowToPlay() {
    ScreenParts s = Begin("How to play", kWater);
    // A pipe turning before the child's eyes, next to the words.
    auto& piece = AddPicture(*s.root, "TurningPipe", "Pipes/Corner-TR-Connected", {0, 0.5f}, {200, -20}, {220, 220});
    auto& turn = piece.gameObject().AddComponent<Rotate>();
    turn.Enabled = true;
    turn.speed = 45;
    // Negative z matches the game, where GetClockWiseRotation also turns a tapped pipe by lowering
    // z.
    turn.direction = {0, 0, -1};
    AddPicture(*s.root, "Hand", "Pipes/Hand", {0, 0.5f}, {260, -110}, {120, 120});
    AddScrollingText(*s.root,
                     {"Tap a pipe to turn it.", "Join each red wheel", "to the other wheel.", "Water flows in blue!",
                      "Be quick for three stars.", "Stuck? +Time helps."},
                     {130, -40}, {880, 520});
    BackButton(s, "LoadMainScene");
    BackKeyLoads(s, &UIEvents::LoadMainScene);
}

void BuildAbout() {
    ScreenParts s = Begin("About", kWater);
    AddScrollingText(*s.root, {"Pipe Puzzle", "made for little plumbers.", "Pictures and sounds", "drawn by our team."},
                     {-250, -40}, {640, 400});
    // For OpenLink the argument is the address to open, where the scene buttons pass an empty
    // string. The text panel ends at 70 and these buttons begin at 120, so they stay apart.
    AddCallButton(*s.root, *s.events, "OpenLink", "https://example.org/pipes", "Our website", {0.5f, 0.5f}, {330, 60},
                  {420, 120}, Sun);
    AddCallButton(*s.root, *s.events, "OpenLink", "https://example.org/privacy", "Privacy", {0.5f, 0.5f}, {330, -120},
                  {420, 120}, Sky);
    BackButton(s, "LoadMainScene");
    BackKeyLoads(s, &UIEvents::LoadMainScene);
}

}  // namespace PipesScenes
