/*
 * Builds the math quiz's scene in code: the two controller objects first, then one canvas with the
 * menu, the run, the result and the leave question. The builders hand the game controller pointers
 * to the windows and labels they make, and bind buttons to its methods by name. GameController
 * registers the windows in its Start, so those pointers have to be filled before Start runs.
 * Button i and answers[i] must stay paired, since an answer is identified by that index.
 */
#include "games/math/MathScene.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/ui/UI.h"
#include "games/common/GameWidgets.h"
#include "games/math/GameController.h"
#include "games/math/SoundController.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using GameWidgets::AddCounter;

namespace {
constexpr Color kCream = Color::Hex(0xFFF3C4);
constexpr const char* kWebsite = "https://chatty-pets.example/";  // the menu's web link, for the grown-ups


// A see-through panel over the whole screen that lets presses through.
ui::Panel& AddScreen(Transform& parent, const std::string& name, Color color) {
    auto& p = ui::Create<ui::Panel>(name, parent);
    p.Stretch();
    p.color = color;
    p.raycastTarget = false;
    return p;
}

void SetCaptionSize(ui::Button& button, int size) {
    // A button without a "Caption" child is left as it is.
    if (Transform* caption = button.transform().Find("Caption"))
        if (auto* label = caption->gameObject().GetComponent<ui::Label>()) label->fontSize = size;
}

void BuildMenu(Transform& root, GameMath::GameController& game) {
    auto& menu = AddScreen(root, "menuWindow", Color::clear());
    Transform& t = menu.transform();
    auto& title = AddLabel(t, "Title", "Math Quiz", {0.5f, 0.5f}, {0, 170}, {1000, 150}, 110);
    title.bold = true;
    title.color = Berry;
    AddLabel(t, "Hint", "Tap the right answer before the bar runs out!", {0.5f, 0.5f}, {0, 60}, {1100, 60}, 36).bold =
        true;
    SetCaptionSize(AddCallButton(t, game, "StartPlay", "", "Play", {0.5f, 0.5f}, {0, -90}, {360, 140}, Grass), 70);
    AddCallButton(t, game, "ExitLittleGame", "", "Games", {0.5f, 0.5f}, {0, -240}, {260, 90}, Sky);
    // Named without its address: a link does not fit in an object's name.
    AddButton(t, "goToUrl", "Our website", {1, 0}, {-140, 55}, {240, 70}, Paper).AddCall(&game, "goToUrl", kWebsite);
    game.menuWindow = &menu.gameObject();
}

void BuildGame(Transform& root, GameMath::GameController& game) {
    auto& panel = AddScreen(root, "gameWindow", Color::clear());
    Transform& t = panel.transform();
    // The bar's leave button goes through ButtonIsExitGame, so during a run it asks first, just as
    // the back key does.
    auto& bar = GameWidgets::AddTopBar(t, game, "ButtonIsExitGame");
    game.scoreValue = &AddCounter(bar.transform(), "scoreValue", "Score", {-200, -14}, 44);
    game.coinValue = &AddCounter(bar.transform(), "coinValue", "Coins", {0, -14}, 44);
    game.bestScoreValue = &AddCounter(bar.transform(), "bestScoreValue", "Best", {200, -14}, 44);
    // Back to the menu; the run's coins are not added.
    AddCallButton(bar.transform(), game, "Restart", "", "Restart", {1, 0.5f}, {-215, 0}, {160, 76}, Sun);

    auto& expression = AddLabel(t, "expression", "", {0.5f, 0.5f}, {0, 140}, {1000, 180}, 130);
    expression.bold = true;
    game.expression = &expression;
    auto& time = ui::Create<ui::Slider>("slider", t);
    time.Place({0.5f, 0.5f}, {0, 30}, {820, 40});
    time.color = Sun;
    time.raycastTarget = false;  // the time bar only shows the time left
    time.value = 1;
    game.slider = &time;

    for (int i = 0; i < 4; ++i) {
        const std::string index = std::to_string(i);
        // The centres lie at -465, -155, 155 and 465; with a width of 290 this leaves gaps of 20
        // and keeps the row centred. The index travels as text, and CheckAnswer compares its
        // number with trueID.
        auto& button = AddCallButton(t, game, "CheckAnswer", index, "", {0.5f, 0.5f},
                                     {-465.f + 310.f * float(i), -190}, {290, 250}, Sky);
        // Has to be a child of the button, because ChangeColors paints the label's parent. The
        // text stays empty until a question is generated.
        auto& answer = AddLabel(button.transform(), "answers_" + index, "", {0.5f, 0.5f}, {0, 0}, {290, 250}, 200);
        answer.Stretch();
        answer.bold = true;
        answer.color = Color::white();
        // Appended in loop order, so answers[i] is the label on the button that sends i.
        game.answers.push_back(&answer);
    }
    game.gameWindow = &panel.gameObject();
}

void BuildResult(Transform& root, GameMath::GameController& game) {
    Transform& box = AddModal(root, "failWindow", {760, 520}).transform();
    auto& title = AddLabel(box, "Title", "Time's up!", {0.5f, 0.5f}, {0, 190}, {700, 90}, 64);
    title.bold = true;
    title.color = Berry;
    game.ResultScoreValue = &AddCounter(box, "ResultScoreValue", "Score", {-220, 10}, 64);
    game.ResultCoinValue = &AddCounter(box, "ResultCoinValue", "Coins", {0, 10}, 64);
    game.ResultHigthScoreValue = &AddCounter(box, "ResultHigthScoreValue", "Best", {220, 10}, 64);
    // Starts the next run without a visit to the menu; StartPlay clears the old score and coins.
    AddCallButton(box, game, "StartPlay", "", "Play again", {0.5f, 0.5f}, {-230, -170}, {260, 100}, Grass);
    AddCallButton(box, game, "gotoMenu", "", "Menu", {0.5f, 0.5f}, {0, -170}, {180, 100}, Sun);
    AddCallButton(box, game, "ExitLittleGame", "", "Games", {0.5f, 0.5f}, {230, -170}, {220, 100}, Sky);
    // The box's parent is handed over rather than the box, so the controller switches the whole
    // modal on and off. Its active state also tells ButtonIsExitGame to leave without asking.
    game.failWindow = &box.parent()->gameObject();
}

void BuildLeaveConfirmation(Transform& root, GameMath::GameController& game) {
    Transform& box = AddModal(root, "isexitWindow", {640, 360}).transform();
    AddLabel(box, "Title", "Leave the game?", {0.5f, 0.5f}, {0, 90}, {600, 90}, 60).bold = true;
    // Yes does not leave straight away: it shows the result panel, whose Games button leaves.
    AddCallButton(box, game, "ButtonYes", "", "Yes", {0.5f, 0.5f}, {-140, -70}, {220, 110}, Berry);
    AddCallButton(box, game, "ButtonNo", "", "No", {0.5f, 0.5f}, {140, -70}, {220, 110}, Grass);
    game.isexitWindow = &box.parent()->gameObject();
}

void BuildSoundSwitch(Transform& root, GameMath::SoundController& sounds) {
    // Bound to the sound controller and placed on the root rather than in a window, so a change of
    // screen does not hide it.
    auto& button = AddCallButton(root, sounds, "switchSound", "", "", {1, 1}, {-70, -50}, {90, 76}, Berry);
    auto& icon = AddLabel(button.transform(), "soundIcon", GameMath::SoundController::SpeakerGlyph, {0.5f, 0.5f},
                          {0, 0}, {90, 76}, 48);
    icon.Stretch();
    icon.color = Color::white();
    sounds.soundIcon = &icon;
}
}  // namespace

namespace MathScene {

void Build() {
    auto& controllerObject = GameObject::Create("GameController");
    // GameController looks this source up in its Awake and plays the tick through it, so it is
    // added to the object first.
    auto& tick = controllerObject.AddComponent<AudioSource>();
    tick.clip = Loader::LoadAudio("Tick");
    auto& game = controllerObject.AddComponent<GameMath::GameController>();
    // ChangeColors takes one colour per answer button from the front of this list; with fewer than
    // four, some buttons would keep the colour they had.
    game.randomColors = {Color::Hex(0xFF5D8F), Color::Hex(0x3BA9FF), Color::Hex(0x2BA84A), Color::Hex(0xFF9F1C),
                         Color::Hex(0x8E44D6)};

    auto& soundObject = GameObject::Create("SoundController");
    soundObject.AddComponent<AudioSource>();
    auto& sounds = soundObject.AddComponent<GameMath::SoundController>();
    sounds.wrong = Loader::LoadAudio("Wrong");
    sounds.levelUp = Loader::LoadAudio("LevelUp");
    sounds.bestScore = Loader::LoadAudio("Right");  // every answer that reaches the best score
    sounds.gameover = Loader::LoadAudio("GameOver");

    auto& canvas = ui::CreateCanvas("UI Root");
    AddScreen(canvas.transform(), "Background", kCream);
    BuildMenu(canvas.transform(), game);
    BuildGame(canvas.transform(), game);
    BuildResult(canvas.transform(), game);
    BuildSoundSwitch(canvas.transform(), sounds);
    BuildLeaveConfirmation(canvas.transform(), game);
}

}  // namespace MathScene
