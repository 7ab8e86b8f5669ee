/*
 * Puts the home screen together from widgets and hooks its buttons to controller operations by
 * name. Build creates the controllers first and passes them to one builder per panel. A builder
 * makes its widgets, stores in the controller the pointers it works with, and adds the buttons
 * that call it. The operation names and arguments are plain strings, so renaming an operation
 * means changing it here too. The main panel has to come before the story buttons, because those
 * hang under it.
 */
#include "shell/HomeMenu.h"

#include <algorithm>
#include <memory>

#include "ads/ItemLoader.h"
#include "ads/MoreAppsHandler.h"
#include "dressup/Backgrounds.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/ui/ListView.h"
#include "engine/data/Resources.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TextureImage.h"
#include "shell/CoinLabel.h"
#include "shell/FullScreenMorePanel.h"
#include "shell/MenuWidgets.h"
#include "shell/ScreenShotControl.h"
#include "shell/UIChangeScene.h"
#include "shell/UIOutDoor.h"
#include "shell/UIShowMore.h"

using namespace engine;
using namespace MenuWidgets;

namespace {

// AddModal returns the inner box, while the controllers keep the object around it. Switching that
// parent shows or hides the box and its surroundings together.
GameObject& PanelOf(ui::Panel& box) { return box.transform().parent()->gameObject(); }

// Makes a plain 64 x 64 picture in one colour, so the app list needs no image files. The colour's
// own alpha is ignored: the fill is always opaque.
std::shared_ptr<Texture> Icon(const std::string& name, Color color) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    // Channels must lie in 0 to 1. The cast cuts the fraction off, so 0.5 becomes 127.5 and then
    // 127.
    auto px = [](float c) { return std::uint8_t(c * 255); };
    texture->image = std::make_shared<engine::Image>(
        engine::Image::Filled(64, 64, {px(color.r), px(color.g), px(color.b), 255}));
    return texture;
}

// The buttons on the home screen itself.
void BuildMainPanel(Transform& root, UIOutDoor& menu, ScreenShotControl& photo, MoreAppsHandler& more) {
    // Stretched over the whole root, this widget would take presses meant for whatever lies
    // beneath it, so it is no raycast target; its buttons are hit on their own.
    auto& main = ui::Create<ui::Widget>("MainPanel", root);
    main.Stretch();
    main.raycastTarget = false;
    // Build reads this pointer back to find the parent for the story buttons.
    menu.MainPanel = &main.gameObject();
    Transform& t = main.transform();

    // The character's big actions, down the left edge.
    struct Action {
        const char* caption;
        Color color;
    };
    // The order is part of the meaning: entry n - 1 is sent as action number n, so "Laugh" asks
    // for "1" and "Silly" for "7". Moving an entry changes the action its caption plays.
    const Action actions[] = {{"Laugh", Color::Hex(0xFF6F91)}, {"Sing", Color::Hex(0xFFC75F)},
                              {"Sleep", Color::Hex(0x9DB4FF)}, {"Sneeze", Color::Hex(0x7BDFF2)},
                              {"Jump", Color::Hex(0xB2F7A1)},  {"Dance", Color::Hex(0xF7A1E4)},
                              {"Silly", Color::Hex(0xFFA94D)}};
    // The column is centred on the left edge's middle: y runs from 226 for n = 1 down to 226 - 6 *
    // 78 = -242 for n = 7. Buttons 68 high at steps of 78 leave gaps of 10.
    for (int n = 1; n <= 7; ++n)
        AddCallButton(t, menu, "ClickPlayerAni", std::to_string(n), actions[n - 1].caption, {0, 0.5f},
                      {85, 226 - float(n - 1) * 78}, {140, 68}, actions[n - 1].color);

    // The ways out of the home, down the right edge.
    auto row = [](int n) { return Vector2{-100, 230 - float(n) * 84}; };
    // Rows are 84 apart and the buttons 72 high, so 12 units stay free between them; row(6) ends
    // up at y = 230 - 504 = -274.
    const Vector2 size{160, 72};
    AddCallButton(t, menu, "SmallGames", "", "Games", {1, 0.5f}, row(0), size);
    AddCallButton(t, menu, "GoDress", "", "Dress", {1, 0.5f}, row(1), size);
    // Feeding the cat, in the apps whose scene list has the eating scene.
    const auto& scenes = SceneManager::app().scenes;
    // "Eat" shares row 1 with "Dress" and sits one button width plus 10 further left, at x = -100
    // - 170 = -270. That way the rows below stay put whether or not the scene exists.
    if (std::find(scenes.begin(), scenes.end(), UIOutDoor::EatScene) != scenes.end())
        AddCallButton(t, menu, "GoEat", "", "Eat", {1, 0.5f}, row(1) - Vector2{size.x + 10, 0}, size, Grass);
    // One component serves two buttons: "Park" calls its ChangeScene and "Walk" its GoWalkScene.
    auto& walk = GameObject::Create("WalkChange", &root).AddComponent<UIChangeScene>();
    walk.NextSceneName = "WalkScene";
    // One walk scene for each background the chooser can store.
    walk.WalkSceneNames.assign(Backgrounds::Count, "WalkScene");
    // Both this button and "Rampage" call ChangeScene, so the scene is made part of the button's
    // name to keep the two apart.
    AddButton(t, "ChangeScene_WalkScene", "Park", {1, 0.5f}, row(2), size).AddCall(&walk, "ChangeScene");
    // Straight to the walk scene of the chosen background, without the tips screen.
    AddCallButton(t, walk, "GoWalkScene", "", "Walk", {1, 0.5f}, row(3), size, Grass);
    // A component holds a single NextSceneName, so the second destination needs a component of its
    // own.
    auto& rampage = GameObject::Create("DestroyChange", &root).AddComponent<UIChangeScene>();
    rampage.NextSceneName = "DestroyScene";
    AddButton(t, "ChangeScene_DestroyScene", "Rampage", {1, 0.5f}, row(4), size).AddCall(&rampage, "ChangeScene");
    AddCallButton(t, photo, "CaptureRenderTexture", "", "Photo", {1, 0.5f}, row(5), size, Berry);
    AddCallButton(t, menu, "ShowRatePanel", "", "Rate", {1, 0.5f}, row(6), size, Berry);

    AddCallButton(t, menu, "ShowMoreApp", "", "More", {0, 1}, {90, -50}, {150, 64}, Paper);
    // Two buttons call an operation named ShowMoreApp: "More" on the menu and this one on the
    // handler. This one is given its own object name, and the handler keeps a pointer to it.
    auto& apps = AddCallButton(t, more, "ShowMoreApp", "", "Apps", {0, 1}, {260, -50}, {150, 64}, Paper);
    apps.gameObject().name = "_moreAppsBtn";
    more._moreAppsBtn = &apps.gameObject();
    AddCallButton(t, menu, "ShowExitPanel", "", "Exit", {1, 1}, {-90, -50}, {150, 64}, Berry);

    // The coins the child has earned, always in view.
    auto& purse = ui::Create<ui::Panel>("CoinPanel", t);
    // The purse only displays, so it lets presses through.
    purse.Place({0.5f, 1}, {0, -50}, {220, 64});
    purse.color = Sun;
    purse.raycastTarget = false;
    // The label starts empty and its text is left to the CoinLabel on the same object.
    AddLabel(purse.transform(), "CoinLabel", "", {0.5f, 0.5f}, {0, 0}, {200, 60}, 40)
        .gameObject()
        .AddComponent<CoinLabel>();
}

// The built-in more-apps panel: one button per store link.
void BuildMoreAppPanel(Transform& root, UIOutDoor& menu) {
    auto& box = AddModal(root, "MoreAppPanel", {1160, 640});
    menu.MoreAppPanel = &PanelOf(box);
    AddLabel(box.transform(), "Title", "More Apps", {0.5f, 1}, {0, -45}, {600, 60}, 44).bold = true;
    std::vector<std::string> titles = UIOutDoor::DefaultMoreAppTitles();
    // Nine buttons to a row, 128 apart and centred: column 0 is at x = -512 and column 8 at 512.
    // For example i = 13 gives column 4 of the second row, so x = 0 and y = 0. The index is also
    // the button's argument, so it must keep matching the order of the title list.
    for (int i = 0; i < int(titles.size()); ++i) {
        float x = -512 + float(i % 9) * 128, y = 150 - float(i / 9) * 150;
        // The caption drops the first 7 characters of the title. Every default title must have at
        // least that many, since substr throws on a shorter one.
        AddCallButton(box.transform(), menu, "ClickMoreApp", std::to_string(i), titles[size_t(i)].substr(7),
                      {0.5f, 0.5f}, {x, y}, {118, 130}, i % 2 ? Sky : Sun);
    }
    AddCallButton(box.transform(), menu, "CloseMoreApp", "", "Close", {0.5f, 0}, {0, 55}, {220, 70}, Berry);
}

void BuildRatePanel(Transform& root, UIOutDoor& menu) {
    // In this 720 wide box the question reaches 260 to the right of the centre, and the close
    // button begins at 360 - 45 - 35 = 280, which leaves 20 units between them.
    auto& box = AddModal(root, "RatePanel", {720, 380});
    menu.RatePanel = &PanelOf(box);
    // The question stays clear of the close button in the corner; the two answers sit centred under it.
    AddLabel(box.transform(), "Question", "Do you like playing with us?", {0.5f, 1}, {0, -70}, {520, 60}, 40);
    AddCallButton(box.transform(), menu, "Rate", "", "Rate us", {0.5f, 0}, {-130, 90}, {220, 90});
    AddCallButton(box.transform(), menu, "Share", "", "Share", {0.5f, 0}, {130, 90}, {220, 90}, Sky);
    AddCallButton(box.transform(), menu, "CloseRatePanel", "", "X", {1, 1}, {-45, -45}, {70, 70}, Berry);
}

void BuildExitPanel(Transform& root, UIOutDoor& menu) {
    auto& box = AddModal(root, "ExitPanel", {640, 340});
    menu.ExitPanel = &PanelOf(box);
    AddLabel(box.transform(), "Question", "Leave the game?", {0.5f, 1}, {0, -80}, {600, 60}, 44).bold = true;
    // Centres 260 apart and widths of 200 leave 60 units between the two answers, so a finger on
    // "No" does not easily hit "Yes".
    AddCallButton(box.transform(), menu, "Exit", "", "Yes", {0.5f, 0}, {-130, 90}, {200, 90}, Berry);
    AddCallButton(box.transform(), menu, "HideExitPanel", "", "No", {0.5f, 0}, {130, 90}, {200, 90}, Grass);
}

void BuildScreenShotPanel(Transform& root, ScreenShotControl& photo) {
    auto& box = AddModal(root, "ScreenShotPanel", {940, 640});
    photo.ScreenShotPanel = &PanelOf(box);
    // Both pictures occupy the same rectangle, and the second starts hidden so that just one is
    // seen at first. Their lower edge is 505 below the top of the 640 high box, 35 above the
    // buttons.
    auto& shot = ui::Create<ui::TextureImage>("TextureShot", box);
    shot.Place({0.5f, 1}, {0, -265}, {860, 480});
    photo.TextureShot = &shot;
    auto& shot2 = ui::Create<ui::TextureImage>("TextureShot2", box);
    shot2.Place({0.5f, 1}, {0, -265}, {860, 480});
    shot2.gameObject().SetActive(false);
    photo.TextureShot2 = &shot2;
    AddCallButton(box.transform(), photo, "SaveScreenShot", "", "Save", {0.5f, 0}, {-260, 60}, {220, 80}, Grass);
    AddCallButton(box.transform(), photo, "ShareTexture", "", "Share", {0.5f, 0}, {0, 60}, {220, 80}, Sky);
    AddCallButton(box.transform(), photo, "CloseScreenShot", "", "Close", {0.5f, 0}, {260, 60}, {220, 80}, Berry);
}

// The catalogue's page: a scrolling list filled by the handler.
void BuildMoreAppsPage(Transform& root, MoreAppsHandler& more) {
    auto& box = AddModal(root, "_moreAppsPanel", {820, 660});
    more._moreAppsPanel = &PanelOf(box);
    AddLabel(box.transform(), "Title", "Our Other Apps", {0.5f, 1}, {0, -45}, {600, 60}, 44).bold = true;
    // Panel and list point at each other: the panel needs its content and the list the panel it
    // scrolls in. Set both links when replacing either one. The panel's lower edge is 5 units
    // above the "Close" button.
    auto& scroll = ui::Create<ui::ScrollPanel>("AppsScroll", box);
    scroll.Place({0.5f, 0.5f}, {0, -5}, {760, 470});
    scroll.color = Color::Hex(0xEAF6FF);
    auto& list = ui::Create<ui::ListView>("AppsList", scroll);
    list.Stretch();
    list.scroll = &scroll;
    scroll.content = &list;
    more.listView = &list;
    AddCallButton(box.transform(), more, "HideMoreApp", "", "Close", {0.5f, 0}, {0, 50}, {220, 70}, Berry);
}

void BuildMorePrompt(Transform& root) {
    // The controller sits on an object of its own beside the panel, so hiding the panel does not
    // switch the controller off.
    auto& prompt = GameObject::Create("UIShowMore", &root).AddComponent<UIShowMore>();
    auto& box = AddModal(root, "MorePanel", {640, 340});
    prompt.MorePanel = &PanelOf(box);
    AddLabel(box.transform(), "Question", "Try another game of ours?", {0.5f, 1}, {0, -80}, {600, 60}, 40);
    AddCallButton(box.transform(), prompt, "ClickYes", "", "Yes", {0.5f, 0}, {-130, 90}, {200, 90}, Grass);
    AddCallButton(box.transform(), prompt, "Later", "", "Later", {0.5f, 0}, {130, 90}, {200, 90}, Sky);
}

}  // namespace

namespace HomeMenu {

UIOutDoor& Build(const Character& character) {
    auto& canvas = ui::CreateCanvas("UIReplace", {1280, 720}, 10);
    auto& root = ui::Create<ui::Widget>("UI Root", canvas);
    root.Stretch();
    root.raycastTarget = false;
    Transform& t = root.transform();

    // The controllers must exist before any builder runs, because the builders write panel
    // pointers into them and bind buttons to them.
    auto& menu = GameObject::Create("UIOutDoor", &t).AddComponent<UIOutDoor>();
    menu.clickAniButton = character.clickAniButton;
    auto& photo = GameObject::Create("ScreenShotControl", &t).AddComponent<ScreenShotControl>();
    photo.enterScreen = character.enterScreen;
    menu.ScreenShot = &photo;

    auto& handlerObject = GameObject::Create("MoreAppsHandler", &t);
    // The list of built-in apps is filled before the handler joins it on the same object.
    auto& builtIn = handlerObject.AddComponent<ItemLoader>();
    builtIn.AndroidApps = {{Icon("Puppy", Sun), "Chatty Puppy", "com.chatty.puppy"},
                           {Icon("Kitten", Berry), "Chatty Kitten", "com.chatty.kitten"},
                           {Icon("Panda", Grass), "Chatty Panda", "com.chatty.panda"},
                           {Icon("Parrot", Sky), "Chatty Parrot", "com.chatty.parrot"}};
    auto& more = handlerObject.AddComponent<MoreAppsHandler>();
    more.logOn = true;

    // This call sets menu.MainPanel, which is dereferenced right after it, so it cannot move
    // further down.
    BuildMainPanel(t, menu, photo, more);
    // The stories' buttons, in a row along the bottom edge.
    auto& storyRow = *menu.MainPanel;
    // Centres the row: three stories start at -2 * 90 = -180 and land on -180, 0 and 180. With no
    // stories the unsigned size() - 1 wraps around, but the loop then does not run and x goes
    // unused.
    float x = -float(character.stories.size() - 1) * 90;
    for (const Character::Story& s : character.stories) {
        AddCallButton(storyRow.transform(), menu, "ClickPlayerAni", std::to_string(s.number), s.caption, {0.5f, 0},
                      {x, 52}, {170, 72}, Sky);
        x += 180;
    }
    BuildMoreAppPanel(t, menu);
    FullScreenMorePanel::Build(t, menu);
    BuildRatePanel(t, menu);
    BuildExitPanel(t, menu);
    BuildScreenShotPanel(t, photo);
    BuildMoreAppsPage(t, more);
    BuildMorePrompt(t);
    return menu;
}

}  // namespace HomeMenu
