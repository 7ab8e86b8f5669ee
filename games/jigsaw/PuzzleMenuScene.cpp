/*
 * Builds the jigsaw's menu scene in code: camera, the menu component with its two audio sources,
 * the page book and the canvas. The menu and the book come first, because the widgets made after
 * them take references to both and their addresses are written back into the two components'
 * fields. Buttons hold a target component and a method name, so a press ends in a bound method of
 * the menu or the book. The sliders are only placed here; UIDragMenu::Start gives them their
 * values and callbacks.
 */
#include "games/jigsaw/PuzzleMenuScene.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/UI.h"
#include "games/common/GameWidgets.h"
#include "games/jigsaw/PageBook.h"
#include "games/jigsaw/PuzzleContent.h"
#include "games/jigsaw/PuzzleKeys.h"
#include "games/jigsaw/UIDragMenu.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;

namespace {
constexpr Color kWall = Color::Hex(0xFFE5A8);
constexpr Color kCover = Color::Hex(0xE07A3F);


// A volume's picture and slider in the top bar.
ui::Slider& AddVolume(Transform& bar, const std::string& name, ui::Image*& icon, float x) {
    // x counts from the bar's right edge: -610 for the music puts its slider at -460, and -300 for
    // the sound puts its slider at -150.
    auto& image = ui::Create<ui::Image>(name + "Button", bar);
    image.Place({1, 0.5f}, {x, 0}, {76, 76});
    image.raycastTarget = false;
    // The picture leaves through the reference parameter and the slider as the result, so one call
    // fills both of the menu's fields for a volume.
    icon = &image;
    auto& slider = ui::Create<ui::Slider>(name + "Slider", bar);
    slider.Place({1, 0.5f}, {x + 150, 0}, {200, 44});
    slider.color = Grass;
    return slider;
}

void BuildBook(Transform& root, UIDragMenu& menu, PageBook& book) {
    auto& cover = ui::Create<ui::Panel>("Book", root);
    cover.Place({0.5f, 0.5f}, {0, -30}, {1100, 580});
    cover.color = kCover;
    auto& paper = ui::Create<ui::Panel>("Pages", cover);
    paper.Place({0.5f, 0.5f}, {0, 0}, {820, 560});
    paper.color = Paper;
    // Paper and pages let presses through, so a swipe that begins on them reaches the cover, which
    // is the book's drag area.
    paper.raycastTarget = false;
    book.DragArea = &cover;
    for (const std::string& name : PuzzleContent::Pictures()) {
        auto& page = ui::Create<ui::Panel>("Page_" + name, paper);
        // Each page fills the same paper, so the pages lie on top of one another; none is hidden
        // here.
        page.Stretch();
        page.color = Color::clear();
        page.raycastTarget = false;
        auto& picture = ui::Create<ui::TextureImage>("Picture", page);
        picture.Place({0.5f, 0.5f}, {0, 50}, {560, 420});
        // The picture's name serves twice: it completes the texture's path, and the Play button
        // hands it to EnterGame, which stores it for the board.
        picture.texture = Resources::Load<Texture>(PuzzleKeys::TextureFolder + name);
        auto& play = AddCallButton(page.transform(), menu, "EnterGame", name, "Play!", {0.5f, 0.5f}, {0, -220},
                                   {320, 96}, Grass);
        (void)play;
        book.Pages.push_back(&page.gameObject());
    }
    AddCallButton(cover.transform(), book, "PreviousPage", "", "<", {0, 0.5f}, {70, 0}, {120, 220}, Sun);
    AddCallButton(cover.transform(), book, "NextPage", "", ">", {1, 0.5f}, {-70, 0}, {120, 220}, Sun);
    book.PageNumberText = &AddLabel(cover.transform(), "PageNumber", "", {1, 0}, {-70, 40}, {120, 50}, 30);
}

void BuildGuide(Transform& root, UIDragMenu& menu) {
    auto& guide = ui::Create<ui::Panel>("GuidePanel", root);
    guide.Place({0.5f, 0.5f}, {0, 150}, {760, 110});
    guide.color = {0.17f, 0.18f, 0.26f, 0.8f};
    guide.raycastTarget = false;  // a hint: presses go on to the book
    auto& text = AddLabel(guide.transform(), "Text", "Swipe the book or tap the arrows to see more pictures!",
                          {0.5f, 0.5f}, {0, 0}, {720, 90}, 36);
    text.color = Color::white();
    text.bold = true;
    // Starts hidden; UIDragMenu::Start shows it on a first visit.
    guide.gameObject().SetActive(false);
    menu.GuidePanel = &guide.gameObject();
}
}  // namespace

namespace PuzzleMenuScene {

void Build() {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>().backgroundColor = kWall;

    auto& menuObject = GameObject::Create("UIDragMenu");
    auto& menu = menuObject.AddComponent<UIDragMenu>();
    // Music and sounds each get a source of their own, since the sliders set the volume per
    // source.
    auto& music = GameObject::Create("MusicAudio", &menuObject.transform()).AddComponent<AudioSource>();
    music.clip = Loader::LoadAudio("PuzzleMusic");
    music.loop = true;
    menu.MusicAudio = &music;
    menu.SoundAudio = &GameObject::Create("SoundAudio", &menuObject.transform()).AddComponent<AudioSource>();
    menu.ClickClip = Loader::LoadAudio("Click");
    menu.FlipClip = Loader::LoadAudio("PageFlip");
    // The order matters: SetMusicValue and SetSoundValue pick index 0 for on and 1 for off.
    menu.MusicSprites = {"PuzzleMusicOn", "PuzzleMusicOff"};
    menu.SoundSprites = {"PuzzleSoundOn", "PuzzleSoundOff"};

    auto& book = GameObject::Create("PageBook").AddComponent<PageBook>();
    // The lambda refers to the component itself and not to a local copy, so it still works after
    // Build has returned.
    book.OnFlip.Add(&menu, "OnFlip", [&menu] { menu.OnFlip(); });

    auto& canvas = ui::CreateCanvas("UI Root");
    auto& bar = GameWidgets::AddTopBar(canvas.transform(), menu, "ExitGame");
    auto& title = AddLabel(bar.transform(), "Title", "Pick a picture", {0, 0.5f}, {390, 0}, {400, 80}, 50);
    title.bold = true;
    title.color = Berry;
    menu.MusicSlider = &AddVolume(bar.transform(), "Music", menu.MusicButton, -610);
    menu.SoundSlider = &AddVolume(bar.transform(), "Sound", menu.SoundButton, -300);
    BuildBook(canvas.transform(), menu, book);
    BuildGuide(canvas.transform(), menu);
}

}  // namespace PuzzleMenuScene
