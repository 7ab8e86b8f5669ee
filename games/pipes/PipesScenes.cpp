#include "games/pipes/PipesScenes.h"

#include <string>

#include "ads/DirectAds.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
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

struct Screen {
    Transform* root = nullptr;
    UIEvents* events = nullptr;
    EscapeEvent* escape = nullptr;
};

// Camera, the persistent objects, the buttons' controller, the back key and the backdrop.
Screen Begin(const char* title, Color background) {
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().backgroundColor = background;
    GameObject::Create("SingletonManager").AddComponent<SingletonManager>().values = PuzzleSingletons();
    Screen s;
    s.events = &GameObject::Create("UIEvents").AddComponent<UIEvents>();
    s.escape = &GameObject::Create("EscapeEvent").AddComponent<EscapeEvent>();
    auto& canvas = ui::CreateCanvas("Canvas");
    s.root = &canvas.transform();
    auto& bg = ui::Create<ui::Panel>("Background", *s.root);
    bg.Stretch();
    bg.color = background;
    bg.raycastTarget = false;
    if (title && *title) AddLabel(*s.root, "Title", title, {0.5f, 1}, {0, -60}, {900, 100}, 72).bold = true;
    return s;
}

void AddBackdrop(Screen& s) {
    auto& black = ui::Create<ui::Panel>("BlackArea", *s.root);
    black.Stretch();
    black.color = {0, 0, 0, 0.35f};
    black.raycastTarget = false;
    black.gameObject().AddComponent<BlackArea>();
}

// A dialog named `name` with a message and buttons added by `fill` into its box.
Dialog& AddDialog(Screen& s, const std::string& name, const std::string& message, Vector2 size = {640, 400}) {
    auto& holder = GameObject::Create(name, s.root);
    auto& dialog = holder.AddComponent<Dialog>();
    auto& box = AddModal(holder.transform(), "Content", size);
    AddLabel(box.transform(), "Message", message, {0.5f, 0.5f}, {0, size.y / 2 - 100}, {size.x - 60, 120}, 48).bold =
        true;
    dialog.content = &box.transform().parent()->gameObject();
    return dialog;
}

Transform& Box(Dialog& d) { return *d.content->transform().Find("Box"); }

void YesNo(Dialog& d, UIEvents& events, const std::string& op) {
    AddCallButton(Box(d), events, op, "YesButton", "Yes", {0.5f, 0.5f}, {-130, -100}, {220, 100}, Grass);
    AddCallButton(Box(d), events, op, "NoButton", "No", {0.5f, 0.5f}, {130, -100}, {220, 100}, Berry);
}

void BackButton(Screen& s, const std::string& operation) {
    AddCallButton(*s.root, *s.events, operation, "", "Back", {0, 1}, {110, -60}, {180, 90}, Sky);
}

void BackKeyLoads(Screen& s, void (UIEvents::*load)()) {
    s.escape->escapeEvent = [e = Weak<UIEvents>(s.events), load] {
        if (e) (e.get()->*load)();
    };
}
}  // namespace

namespace PipesScenes {

void BuildMain() {
    Screen s = Begin("Pipe Puzzle", kWater);
    auto& ads = GameObject::Create("DirectAds").AddComponent<DirectAds>();
    (void)ads;
    auto& e = *s.events;
    AddCallButton(*s.root, e, "LoadMissionsScene", "", "Play", {0.5f, 0.5f}, {0, 120}, {420, 130}, Grass);
    AddCallButton(*s.root, e, "LoadOptionsScene", "", "Options", {0.5f, 0.5f}, {-230, -50}, {400, 110}, Sun);
    AddCallButton(*s.root, e, "LoadHowToPlayScene", "", "How to play", {0.5f, 0.5f}, {230, -50}, {400, 110}, Sun);
    AddCallButton(*s.root, e, "LoadAboutScene", "", "About", {0.5f, 0.5f}, {-230, -190}, {400, 110}, Sky);
    AddCallButton(*s.root, e, "ShowResetGameConfirmDialog", "", "Reset", {0.5f, 0.5f}, {230, -190}, {400, 110}, Berry);
    AddCallButton(*s.root, e, "ShowExitConfirmDialog", "", "Home", {0, 1}, {110, -60}, {180, 90}, Sky);
    AddBackdrop(s);
    YesNo(AddDialog(s, "ResetGameConfirmDialog", "Start all levels again?"), e, "ResetGameConfirmDialogEvent");
    YesNo(AddDialog(s, "ExitConfirmDialog", "Go back home?"), e, "ExitConfirmDialogEvent");
    s.escape->escapeEvent = [ev = Weak<UIEvents>(s.events)] {
        if (ev) ev->ShowExitConfirmDialog();
    };
}

void BuildMissions() {
    Screen s = Begin("Missions", kWater);
    GameObject::Create("Missions").AddComponent<Missions>();
    const auto& all = Content::Missions();
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& m = all[i];
        auto& b = AddButton(*s.root, m.name, "", {0.5f, 0.5f}, {(float(i) - float(all.size() - 1) / 2) * 460, -20},
                            {400, 380}, i % 2 ? Sun : Grass);
        b.gameObject().tag = "Mission";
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
        auto& lock = ui::Create<ui::Image>("Lock", b);
        lock.Place({0.5f, 0.5f}, {0, 0}, {140, 140});
        lock.sprite = "Pipes/Lock";
        lock.raycastTarget = false;
    }
    BackButton(s, "LoadMainScene");
    BackKeyLoads(s, &UIEvents::LoadMainScene);
}

void BuildLevels() {
    Screen s = Begin("Levels", kWater);
    auto& score = ui::Create<ui::Panel>("Score", *s.root);
    score.Place({1, 1}, {-160, -60}, {260, 80});
    score.color = Color::clear();
    score.raycastTarget = false;
    AddLabel(score.transform(), "StarsCount", "", {0.5f, 0.5f}, {0, 0}, {260, 80}, 44);
    auto& window = ui::Create<ClipArea>("ScrollSlider", *s.root);
    window.Place({0.5f, 0.5f}, {0, -20}, {900, 520});
    window.color = Color(1, 1, 1, 0.25f);
    auto& content = ui::Create<ui::Panel>("Content", window);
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
    slider.InitOnStart = false;
    slider.scrollContent = &content;
    slider.pointerEnabled = "Pipes/PointerOn";
    slider.pointerDisabled = "Pipes/PointerOff";
    slider.previousButton = &AddCallButton(*s.root, slider, "PreviousGroup", "", "<", {0, 0.5f}, {90, -20}, {120, 160}, Sun);
    slider.nextButton = &AddCallButton(*s.root, slider, "NextGroup", "", ">", {1, 0.5f}, {-90, -20}, {120, 160}, Sun);
    slider.currentGroupText = &AddLabel(*s.root, "CurrentGroup", "", {0.5f, 0}, {0, 110}, {200, 50}, 36);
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
    BackButton(s, "LoadMissionsScene");
    AddBackdrop(s);
    auto& locked = AddDialog(s, "LockedDialog", "This level is still locked!");
    AddCallButton(Box(locked), *s.events, "CloseLockedDialog", "", "OK", {0.5f, 0.5f}, {0, -100}, {240, 100}, Grass);
    BackKeyLoads(s, &UIEvents::LoadMissionsScene);
}

void BuildGame() {
    Screen s = Begin("", kDeep);
    auto& e = *s.events;
    Transform& root = *s.root;
    auto& bar = ui::Create<ui::Panel>("TopBar", root);
    bar.Place({0.5f, 1}, {0, -55}, {1280, 110});
    bar.color = Color(1, 1, 1, 0.85f);
    bar.raycastTarget = false;
    AddCallButton(bar.transform(), e, "LoadLevelsScene", "", "Back", {0, 0.5f}, {90, 0}, {150, 86}, Sky);
    AddCallButton(bar.transform(), e, "GameBackButtonEvent", "", "<", {0, 0.5f}, {230, 0}, {100, 86}, Sun);
    auto& levelText = AddLabel(bar.transform(), "LevelText", "", {0, 0.5f}, {400, 0}, {220, 80}, 44);
    AddCallButton(bar.transform(), e, "GameNextButtonEvent", "", ">", {0, 0.5f}, {570, 0}, {100, 86}, Sun);
    auto& movesText = AddLabel(bar.transform(), "MovesText", "0", {0.5f, 0.5f}, {130, 0}, {160, 80}, 44);
    auto& timeLabel = AddLabel(bar.transform(), "Timer", "00:00", {1, 0.5f}, {-470, 0}, {170, 80}, 48);
    timeLabel.bold = true;
    timeLabel.color = Ink;
    auto& timer = timeLabel.gameObject().AddComponent<Timer>();
    auto& inc = AddCallButton(bar.transform(), e, "TimeIncButtonEvent", "", "+Time", {1, 0.5f}, {-290, 0}, {170, 86}, Grass);
    timer.timeIncCountText = &AddLabel(inc.transform(), "TimeIncCount", "3", {1, 1}, {-10, -10}, {50, 40}, 32);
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
    const float starAt[3] = {0.5f, 0.25f, 0.0f};  // the first to drop sits at 2T, the last at the end
    for (int i = 0; i < 3; ++i) {
        auto& star = ui::Create<ui::Image>(starNames[i], barBack);
        star.Place({starAt[i], 0.5f}, {0, 0}, {60, 60});
        star.sprite = progress.starOn;
        star.raycastTarget = false;
        progress.levelStars[size_t(i)] = &star;
    }

    auto& grid = ui::Create<ui::Panel>("Grid", root);
    grid.Place({0.5f, 0.5f}, {0, -80}, {1000, 520});
    grid.color = Color::clear();
    grid.raycastTarget = false;
    auto& cells = ui::Create<ui::Panel>("GridCells", grid);
    cells.Place({0.5f, 0.5f}, {0, 0}, {1000, 520});
    cells.color = Color::clear();
    cells.raycastTarget = false;

    auto& managerObject = GameObject::Create("GameManager");
    auto& game = managerObject.AddComponent<GameManager>();
    game.wheelSprite = "Pipes/Wheel";
    game.grid = &grid.gameObject();
    game.gridCellsTransform = &cells;
    game.levelText = &levelText;
    game.movesText = &movesText;
    progress.finishCallBackHolder = &game;
    progress.finishCallBack = "TimeOut";
    auto& hint = ui::Create<ui::Image>("RotateHint", grid);
    hint.sprite = "Pipes/Hand";
    hint.raycastTarget = false;
    hint.SetEnabled(false);
    game.rotateHint = &hint;
    auto& completed = AddLabel(root, "CompletedText", "Well done!", {0.5f, 0.5f}, {0, 0}, {800, 140}, 96);
    completed.bold = true;
    completed.color = MenuWidgets::Sun;
    completed.gameObject().SetActive(false);
    game.completedText = &completed.gameObject();
    auto& tutorial = AddLabel(root, "Tutorial", "Tap a pipe to turn it!", {0.5f, 0}, {0, 60}, {900, 80}, 48);
    tutorial.bold = true;
    tutorial.color = MenuWidgets::Paper;
    GameObject::Create("Hint").AddComponent<Hint>().animator = &tutorial.gameObject();

    AddBackdrop(s);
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
    auto& win = winHolder.AddComponent<WinDialog>();
    auto& winBox = AddModal(winHolder.transform(), "Content", {700, 520});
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
    Screen s = Begin("Options", kWater);
    auto& options = GameObject::Create("Options").AddComponent<Options>();
    AddLabel(*s.root, "MusicLabel", "Music", {0.5f, 0.5f}, {-300, 80}, {300, 80}, 52);
    AddLabel(*s.root, "SFXLabel", "Sounds", {0.5f, 0.5f}, {-300, -80}, {300, 80}, 52);
    auto& music = ui::Create<ui::Slider>("MusicSlider", *s.root);
    music.Place({0.5f, 0.5f}, {150, 80}, {500, 60});
    music.color = Grass;
    auto& sfx = ui::Create<ui::Slider>("SFXSlider", *s.root);
    sfx.Place({0.5f, 0.5f}, {150, -80}, {500, 60});
    sfx.color = Sun;
    options.musicSlider = &music;
    options.sfxSlider = &sfx;
    BackButton(s, "LoadMainScene");
    BackKeyLoads(s, &UIEvents::LoadMainScene);
}

void BuildHowToPlay() {
    Screen s = Begin("How to play", kWater);
    AddLabel(*s.root, "Text1", "Tap a pipe to turn it a quarter.", {0.5f, 0.5f}, {0, 120}, {1100, 80}, 48);
    AddLabel(*s.root, "Text2", "Join every wheel to its partner.", {0.5f, 0.5f}, {0, 30}, {1100, 80}, 48);
    AddLabel(*s.root, "Text3", "Be quick for three stars!", {0.5f, 0.5f}, {0, -60}, {1100, 80}, 48);
    AddLabel(*s.root, "Text4", "Stuck? +Time gives you more.", {0.5f, 0.5f}, {0, -150}, {1100, 80}, 48);
    BackButton(s, "LoadMainScene");
    BackKeyLoads(s, &UIEvents::LoadMainScene);
}

void BuildAbout() {
    Screen s = Begin("About", kWater);
    AddLabel(*s.root, "Text", "Pipe Puzzle, made for little plumbers.", {0.5f, 0.5f}, {0, 100}, {1100, 80}, 48);
    AddCallButton(*s.root, *s.events, "OpenLink", "https://example.org/pipes", "Our website", {0.5f, 0.5f}, {0, -20},
                  {460, 110}, Sun);
    AddCallButton(*s.root, *s.events, "OpenLink", "https://example.org/privacy", "Privacy", {0.5f, 0.5f}, {0, -160},
                  {460, 110}, Sky);
    BackButton(s, "LoadMainScene");
    BackKeyLoads(s, &UIEvents::LoadMainScene);
}

}  // namespace PipesScenes
