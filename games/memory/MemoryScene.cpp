/*
 * Builds the memory game's scene in code: camera, table and controller, then three screens on one
 * canvas. The controller comes first because each screen builder writes pointers to its labels,
 * slider or panels straight into the controller's fields. Buttons reach the controller through
 * method names given as strings, so a renamed method has to be changed here too. None of this runs
 * the game; it only hands over the parts the controller works with.
 */
#include "games/memory/MemoryScene.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/data/Resources.h"
#include "engine/ui/UI.h"
#include "games/common/GameWidgets.h"
#include "games/memory/GameMemeoyController.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;
using GameWidgets::AddCounter;

namespace {
constexpr Color kTable = Color::Hex(0x9B6B43);  // a wooden table

const char* const kFronts[] = {"MemoryCircle", "MemorySquare", "MemoryTriangle", "MemoryStar",  "MemoryHeart",
                               "MemoryDiamond", "MemoryHexagon", "MemoryMoon",   "MemorySun",   "MemoryCat",
                               "MemoryFish",   "MemoryFrog",    "MemoryPig",     "MemoryFlower", "MemoryApple",
                               "MemoryBird"};
const char* const kBacks[] = {"MemoryBackBlue", "MemoryBackRed", "MemoryBackGreen"};

// The result may be null: AddPictures tests it before adding a card face or back.
std::shared_ptr<Texture> Picture(const std::string& name) { return Resources::Load<Texture>("Textures/" + name); }

// Fills the controller's lists in the order of the name arrays. A face or back without a texture
// is left out rather than stored as null, so the lists can be shorter than the 16 and 3 names, and
// code that draws from them must go by their size.
void AddPictures(GameMemeoyController& game) {
    for (const char* name : kFronts)
        if (auto t = Picture(name)) game.spriteCardsFront.push_back(t);
    for (const char* name : kBacks)
        if (auto t = Picture(name)) game.spriteCardsBack.push_back(t);
    game.spriteCardShadow = Picture("MemoryShadow");
    game.soundDealCard = Loader::LoadAudio("Whoosh");
    game.soundButtonClick = Loader::LoadAudio("Click");
    game.soundUncoverCard = Loader::LoadAudio("CardFlip");
    game.soundFoundPair = Loader::LoadAudio("Match");
    game.soundNoPair = Loader::LoadAudio("NoMatch");
}

void BuildPlayScreen(Transform& root, GameMemeoyController& game) {
    auto& main = ui::Create<ui::Panel>("gamemain", root);
    main.Stretch();
    main.color = Color::clear();
    main.raycastTarget = false;  // presses go on to the table
    auto& bar = GameWidgets::AddTopBar(main.transform(), game, "BackTOSelectGameScene");
    Transform& t = bar.transform();
    // The controller keeps plain pointers to these widgets, so they must live for as long as it
    // may write to them.
    game.label_socre = &AddCounter(t, "label_socre", "Score", {-260, -14}, 40);
    game.label_bestscore = &AddCounter(t, "label_bestscore", "Best", {-80, -14}, 40);
    game.label_coin = &AddCounter(t, "label_coin", "Coins", {100, -14}, 40);
    game.label_step = &AddCounter(t, "label_step", "Moves", {260, -14}, 40);
    auto& slider = ui::Create<ui::Slider>("slider_step", bar);
    slider.Place({0.5f, 0.5f}, {260, -44}, {150, 14});
    slider.color = Berry;
    slider.raycastTarget = false;  // shows the moves left; not for dragging
    slider.value = 1;
    game.slider_step = &slider;
    AddCallButton(t, game, "RestartGame", "", "New", {1, 0.5f}, {-90, 0}, {150, 76}, Sun);
    game.gamemain = &main.gameObject();
}

void BuildContinueOffer(Transform& root, GameMemeoyController& game) {
    // AddModal returns the inner box. Its parent is the whole modal, and that parent is what goes
    // into gameads below, so that switching it takes everything with it.
    Transform& box = AddModal(root, "gameads", {640, 420}).transform();
    AddLabel(box, "Title", "Out of moves!", {0.5f, 0.5f}, {0, 130}, {600, 90}, 60).bold = true;
    auto& more = AddCallButton(box, game, "ShowRewardedAd", "", "Watch an ad: more moves", {0.5f, 0.5f}, {0, 10},
                               {520, 100}, Grass);
    // Kept apart from the panel so that this button can be addressed alone, while the score button
    // stays.
    game.rewardedButton = &more.gameObject();
    AddCallButton(box, game, "CloseGameAds", "", "See my score", {0.5f, 0.5f}, {0, -120}, {420, 100}, Sun);
    game.gameads = &box.parent()->gameObject();
}

void BuildResultScreen(Transform& root, GameMemeoyController& game) {
    Transform& box = AddModal(root, "gameover", {640, 480}).transform();
    AddLabel(box, "Title", "Well played!", {0.5f, 0.5f}, {0, 170}, {600, 90}, 60).bold = true;
    game.label_youscore = &AddCounter(box, "label_youscore", "Score", {-120, 10}, 64);
    game.label_youcoin = &AddCounter(box, "label_youcoin", "Coins", {120, 10}, 64);
    game.label_youcoin->color = Color::Hex(0xE08E00);
    // Both buttons name the same methods as the play screen's New button and top bar, so
    // restarting or leaving takes one path wherever it is pressed.
    AddCallButton(box, game, "RestartGame", "", "Play again", {0.5f, 0.5f}, {-140, -150}, {250, 100}, Grass);
    AddCallButton(box, game, "BackTOSelectGameScene", "", "Games", {0.5f, 0.5f}, {140, -150}, {250, 100}, Sky);
    game.gameover = &box.parent()->gameObject();
}
}  // namespace

namespace MemoryScene {

void Build() {
    GameWidgets::AddFlatCamera({0, 0.6f, -10}, kTable);

    // The table sets how wide the deck is laid out, in world units.
    GameObject::Create("Table").transform().localScale = {7.2f, 7.2f, 1};

    auto& controllerObject = GameObject::Create("GameMemeoyController");
    controllerObject.AddComponent<AudioSource>();
    auto& game = controllerObject.AddComponent<GameMemeoyController>();
    AddPictures(game);

    auto& canvas = ui::CreateCanvas("UI Root");
    BuildPlayScreen(canvas.transform(), game);
    BuildContinueOffer(canvas.transform(), game);
    BuildResultScreen(canvas.transform(), game);
}

}  // namespace MemoryScene
