#include "games/math/MathScene.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "games/common/SceneWidgets.h"
#include "games/math/GameController.h"
#include "games/math/SoundController.h"

using namespace engine;
using namespace SceneWidgets;

namespace {
constexpr Color kCream = Color::Hex(0xFFF3C4);
constexpr Color kBar = Color(1, 1, 1, 0.85f);

std::shared_ptr<AudioClip> Sound(const std::string& name) { return Resources::LoadClip("Audio/" + name); }

// A caption over a number, at `x` of its bar.
ui::Label& AddCounter(Transform& bar, const std::string& name, const std::string& caption, float x, int size = 44) {
    AddLabel(bar, name + "Caption", caption, {0.5f, 0.5f}, {x, 24}, 26, 200);
    return AddLabel(bar, name, "0", {0.5f, 0.5f}, {x, -16}, size, 200);
}

void BuildMenu(Transform& root, GameMath::GameController& game) {
    auto& menu = AddScreen(root, "menuWindow", Color::clear(), false);
    AddLabel(menu.transform(), "Title", "Math Quiz", {0.5f, 0.5f}, {0, 170}, 110, 1000, kBerry);
    AddLabel(menu.transform(), "Hint", "Tap the right answer before the bar runs out!", {0.5f, 0.5f}, {0, 60}, 36,
             1100);
    AddButton(menu.transform(), game, "StartPlay", "", "Play", {0.5f, 0.5f}, {0, -90}, {360, 140}, kGrass, 70);
    AddButton(menu.transform(), game, "ExitLittleGame", "", "Games", {0.5f, 0.5f}, {0, -240}, {260, 90}, kSky, 40);
    game.menuWindow = &menu.gameObject();
}

void BuildGame(Transform& root, GameMath::GameController& game) {
    auto& panel = AddScreen(root, "gameWindow", Color::clear(), false);
    Transform& t = panel.transform();
    auto& bar = AddBox(t, "TopBar", {0.5f, 1}, {0, -50}, {1280, 100}, kBar);
    game.scoreValue = &AddCounter(bar.transform(), "scoreValue", "Score", -200);
    game.coinValue = &AddCounter(bar.transform(), "coinValue", "Coins", 0);
    game.bestScoreValue = &AddCounter(bar.transform(), "bestScoreValue", "Best", 200);
    AddButton(bar.transform(), game, "ButtonIsExitGame", "", "Back", {0, 0.5f}, {90, 0}, {150, 76}, kSky, 34);

    game.expression = &AddLabel(t, "expression", "", {0.5f, 0.5f}, {0, 140}, 130, 1000);
    auto& time = ui::Create<ui::Slider>("slider", t);
    time.Place({0.5f, 0.5f}, {0, 30}, {820, 40});
    time.color = kSun;
    time.raycastTarget = false;  // the time bar only shows the time left
    time.value = 1;
    game.slider = &time;

    for (int i = 0; i < 4; ++i) {
        const std::string index = std::to_string(i);
        auto& button = AddButton(t, game, "CheckAnswer", index, "", {0.5f, 0.5f}, {-465.f + 310.f * float(i), -190},
                                 {290, 250}, kSky);
        auto& answer = AddLabel(button.transform(), "answers_" + index, "", {0.5f, 0.5f}, {0, 0}, 200, 290,
                                Color::white());
        answer.Stretch();
        game.answers.push_back(&answer);
    }
    game.gameWindow = &panel.gameObject();
}

void BuildResult(Transform& root, GameMath::GameController& game) {
    auto& result = AddScreen(root, "failWindow", kDim, true);
    auto& box = AddBox(result.transform(), "Box", {0.5f, 0.5f}, {0, 0}, {760, 520}, kPaper);
    Transform& t = box.transform();
    AddLabel(t, "Title", "Time's up!", {0.5f, 0.5f}, {0, 190}, 64, 700, kBerry);
    game.ResultScoreValue = &AddCounter(t, "ResultScoreValue", "Score", -220, 64);
    game.ResultCoinValue = &AddCounter(t, "ResultCoinValue", "Coins", 0, 64);
    game.ResultHigthScoreValue = &AddCounter(t, "ResultHigthScoreValue", "Best", 220, 64);
    AddButton(t, game, "StartPlay", "", "Play again", {0.5f, 0.5f}, {-230, -170}, {260, 100}, kGrass, 38);
    AddButton(t, game, "gotoMenu", "", "Menu", {0.5f, 0.5f}, {0, -170}, {180, 100}, kSun, 38);
    AddButton(t, game, "ExitLittleGame", "", "Games", {0.5f, 0.5f}, {230, -170}, {220, 100}, kSky, 38);
    game.failWindow = &result.gameObject();
}

void BuildLeaveConfirmation(Transform& root, GameMath::GameController& game) {
    auto& confirm = AddScreen(root, "isexitWindow", kDim, true);
    auto& box = AddBox(confirm.transform(), "Box", {0.5f, 0.5f}, {0, 0}, {640, 360}, kPaper);
    AddLabel(box.transform(), "Title", "Leave the game?", {0.5f, 0.5f}, {0, 90}, 60, 600);
    AddButton(box.transform(), game, "ButtonYes", "", "Yes", {0.5f, 0.5f}, {-140, -70}, {220, 110}, kBerry, 50);
    AddButton(box.transform(), game, "ButtonNo", "", "No", {0.5f, 0.5f}, {140, -70}, {220, 110}, kGrass, 50);
    confirm.gameObject().SetActive(false);
    game.isexitWindow = &confirm.gameObject();
}

void BuildSoundSwitch(Transform& root, GameMath::SoundController& sounds) {
    auto& button = AddButton(root, sounds, "switchSound", "", "", {1, 1}, {-70, -50}, {90, 76}, kBerry);
    auto& icon = AddLabel(button.transform(), "soundIcon", GameMath::SoundController::SpeakerGlyph, {0.5f, 0.5f},
                          {0, 0}, 48, 90, Color::white());
    icon.Stretch();
    sounds.soundIcon = &icon;
}
}  // namespace

namespace MathScene {

void Build() {
    auto& controllerObject = GameObject::Create("GameController");
    auto& tick = controllerObject.AddComponent<AudioSource>();
    tick.clip = Sound("Tick");
    auto& game = controllerObject.AddComponent<GameMath::GameController>();
    game.randomColors = {Color::Hex(0xFF5D8F), Color::Hex(0x3BA9FF), Color::Hex(0x2BA84A), Color::Hex(0xFF9F1C),
                         Color::Hex(0x8E44D6)};

    auto& soundObject = GameObject::Create("SoundController");
    soundObject.AddComponent<AudioSource>();
    auto& sounds = soundObject.AddComponent<GameMath::SoundController>();
    sounds.wrong = Sound("Wrong");
    sounds.levelUp = Sound("LevelUp");
    sounds.bestScore = Sound("Yay");
    sounds.gameover = Sound("GameOver");

    auto& canvas = ui::CreateCanvas("UI Root");
    AddScreen(canvas.transform(), "Background", kCream, false);
    BuildMenu(canvas.transform(), game);
    BuildGame(canvas.transform(), game);
    BuildResult(canvas.transform(), game);
    BuildSoundSwitch(canvas.transform(), sounds);
    BuildLeaveConfirmation(canvas.transform(), game);
}

}  // namespace MathScene
