#include "games/memory/MemoryScene.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "games/common/SceneWidgets.h"
#include "games/memory/GameMemeoyController.h"

using namespace engine;
using namespace SceneWidgets;

namespace {
constexpr Color kFelt = Color::Hex(0x2E8B57);
constexpr Color kBar = Color(1, 1, 1, 0.85f);

const char* const kFronts[] = {"MemoryCircle", "MemorySquare", "MemoryTriangle", "MemoryStar",  "MemoryHeart",
                               "MemoryDiamond", "MemoryHexagon", "MemoryMoon",   "MemorySun",   "MemoryCat",
                               "MemoryFish",   "MemoryFrog",    "MemoryPig",     "MemoryFlower", "MemoryApple",
                               "MemoryBird"};
const char* const kBacks[] = {"MemoryBackBlue", "MemoryBackRed", "MemoryBackGreen"};

std::shared_ptr<Texture> Picture(const std::string& name) { return Resources::Load<Texture>("Textures/" + name); }
std::shared_ptr<AudioClip> Sound(const std::string& name) { return Resources::LoadClip("Audio/" + name); }

void AddPictures(GameMemeoyController& game) {
    for (const char* name : kFronts)
        if (auto t = Picture(name)) game.spriteCardsFront.push_back(t);
    for (const char* name : kBacks)
        if (auto t = Picture(name)) game.spriteCardsBack.push_back(t);
    game.spriteCardShadow = Picture("MemoryShadow");
    game.soundDealCard = Sound("Whoosh");
    game.soundButtonClick = Sound("Click");
    game.soundUncoverCard = Sound("CardFlip");
    game.soundFoundPair = Sound("Match");
    game.soundNoPair = Sound("NoMatch");
}

// A caption over a number, at `x` along the top bar.
ui::Label& AddCounter(Transform& bar, const std::string& name, const std::string& caption, float x) {
    AddLabel(bar, name + "Caption", caption, {0.5f, 0.5f}, {x, 22}, 24, 180, kInk);
    return AddLabel(bar, name, "0", {0.5f, 0.5f}, {x, -16}, 40, 180, kInk);
}

void BuildPlayScreen(Transform& root, GameMemeoyController& game) {
    auto& main = AddScreen(root, "gamemain", Color::clear(), false);
    auto& bar = AddBox(main.transform(), "TopBar", {0.5f, 1}, {0, -50}, {1280, 100}, kBar);
    game.label_socre = &AddCounter(bar.transform(), "label_socre", "Score", -260);
    game.label_bestscore = &AddCounter(bar.transform(), "label_bestscore", "Best", -80);
    game.label_coin = &AddCounter(bar.transform(), "label_coin", "Coins", 100);
    game.label_step = &AddCounter(bar.transform(), "label_step", "Moves", 260);
    auto& slider = ui::Create<ui::Slider>("slider_step", bar);
    slider.Place({0.5f, 0.5f}, {260, -44}, {150, 14});
    slider.color = kBerry;
    slider.raycastTarget = false;  // shows the moves left; not for dragging
    slider.value = 1;
    game.slider_step = &slider;
    AddButton(bar.transform(), game, "BackTOSelectGameScene", "", "Back", {0, 0.5f}, {90, 0}, {150, 76}, kSky, 34);
    AddButton(bar.transform(), game, "RestartGame", "", "New", {1, 0.5f}, {-90, 0}, {150, 76}, kSun, 34);
    game.gamemain = &main.gameObject();
}

void BuildContinueOffer(Transform& root, GameMemeoyController& game) {
    auto& offer = AddScreen(root, "gameads", kDim, true);
    auto& box = AddBox(offer.transform(), "Box", {0.5f, 0.5f}, {0, 0}, {640, 420}, kPaper);
    AddLabel(box.transform(), "Title", "Out of moves!", {0.5f, 0.5f}, {0, 130}, 60, 600);
    auto& more = AddButton(box.transform(), game, "ShowRewardedAd", "", "Watch an ad: more moves", {0.5f, 0.5f},
                           {0, 10}, {520, 100}, kGrass, 34);
    game.rewardedButton = &more.gameObject();
    AddButton(box.transform(), game, "CloseGameAds", "", "See my score", {0.5f, 0.5f}, {0, -120}, {420, 100}, kSun, 38);
    game.gameads = &offer.gameObject();
}

void BuildResultScreen(Transform& root, GameMemeoyController& game) {
    auto& result = AddScreen(root, "gameover", kDim, true);
    auto& box = AddBox(result.transform(), "Box", {0.5f, 0.5f}, {0, 0}, {640, 480}, kPaper);
    AddLabel(box.transform(), "Title", "Well played!", {0.5f, 0.5f}, {0, 170}, 60, 600);
    AddLabel(box.transform(), "ScoreCaption", "Score", {0.5f, 0.5f}, {-120, 80}, 36, 240);
    game.label_youscore = &AddLabel(box.transform(), "label_youscore", "0", {0.5f, 0.5f}, {-120, 20}, 64, 240);
    AddLabel(box.transform(), "CoinCaption", "Coins", {0.5f, 0.5f}, {120, 80}, 36, 240);
    game.label_youcoin = &AddLabel(box.transform(), "label_youcoin", "0", {0.5f, 0.5f}, {120, 20}, 64, 240,
                                   Color::Hex(0xE08E00));
    AddButton(box.transform(), game, "RestartGame", "", "Play again", {0.5f, 0.5f}, {-140, -150}, {250, 100}, kGrass,
              38);
    AddButton(box.transform(), game, "BackTOSelectGameScene", "", "Games", {0.5f, 0.5f}, {140, -150}, {250, 100},
              kSky, 38);
    game.gameover = &result.gameObject();
}
}  // namespace

namespace MemoryScene {

void Build() {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0.6f, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.backgroundColor = kFelt;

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
