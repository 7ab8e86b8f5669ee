// The jigsaw's menu and its ways in and out: the book of pictures, the guide of
// the first visit, the volumes, the banner and the interstitials, and the
// success panel's promotion row for each picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "games/jigsaw/AudioManager.h"
#include "games/jigsaw/PageBook.h"
#include "games/jigsaw/UIDragMenu.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/jigsaw/JigsawBoard.h"

using engine::GameObject;
using engine::PlayerPrefs;
using testing::JigsawBoard;

TEST(PuzzleMenu, TheFirstVisitShowsTheGuideUntilAPageTurnsAndTheBookTurnsByDragAndArrows) {
    testing::Game game = JigsawBoard::OpenMenu();
    EXPECT_EQ(PlayerPrefs::GetInt("PuzzleMenuGuide", 0), 1);
    EXPECT_TRUE(game.Active("//GuidePanel"));
    EXPECT_TRUE(game.Active("//EnterGame_Panda"));  // the panda is the first page
    // The field is read afresh on each call and comes back as text, so the checks below compare
    // with "1" and not with 1.
    auto page = [&] { return game.Field("//PageBook", "PageBook.page"); };

    // The sound count is a baseline, since the mixer may already hold flips. Four turns follow: 0
    // to 1 by swipe, 1 to 2 and 2 to 1 by arrows, 1 to 0 by swipe. The refused press on the first
    // page must add no fifth sound.
    const int flips = testing::Played("PageFlip");
    // The finger also drifts 10 units vertically, which must not spoil the turn.
    game.Swipe({900, 380}, {400, 390}, 0.3);  // to the left: the next page
    game.RunFrames(1);
    EXPECT_EQ(page(), "1");
    EXPECT_FALSE(game.Active("//GuidePanel"));
    EXPECT_TRUE(game.Active("//EnterGame_Kitten"));
    EXPECT_FALSE(game.Active("//EnterGame_Panda"));
    game.Click("//NextPage");
    EXPECT_EQ(page(), "2");
    game.Click("//PreviousPage");
    game.Swipe({400, 380}, {900, 380}, 0.3);  // to the right: back
    game.RunFrames(1);
    EXPECT_EQ(page(), "0");
    game.Click("//PreviousPage");  // no page before the first, no turn
    EXPECT_EQ(page(), "0");
    EXPECT_EQ(testing::Played("PageFlip"), flips + 4);
    // The drag is 40 units against 500 above. It goes to the left because a turn that way would
    // lead to page 1 and be seen; a drag to the right could not leave page 0 in any case.
    game.Swipe({900, 380}, {860, 380}, 0.3);  // too short a drag
    game.RunFrames(1);
    EXPECT_EQ(page(), "0");
    EXPECT_EQ(game.SceneName(), "PuzzleMenu");

    // The second visit: no guide.
    engine::SceneManager::LoadScene("PuzzleMenu");
    // The frames let the new scene start. The flag stored as 1 on the first visit outlives the
    // scene change.
    game.RunFrames(2);
    EXPECT_FALSE(game.Active("//GuidePanel"));
}

TEST(PuzzleMenu, ASliderAtOrBelowAHundredthShowsTheOffSpriteAndStoresItsValueUnchanged) {
    testing::Game game = JigsawBoard::OpenMenu();
    auto* menu = GameObject::FindObjectOfType<UIDragMenu>();
    struct Case {
        float value;
        bool off;
    };
    // The cases close in on the limit from both sides: 0.011 still counts as on, while 0.01 itself
    // is already off.
    const Case cases[] = {{1, false}, {0.5f, false}, {0.011f, false}, {0.01f, true}, {0.005f, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        menu->MusicSlider->SetValue(c.value);
        menu->SoundSlider->SetValue(c.value);
        EXPECT_EQ(menu->MusicButton->sprite, c.off ? "PuzzleMusicOff" : "PuzzleMusicOn");
        EXPECT_EQ(menu->SoundButton->sprite, c.off ? "PuzzleSoundOff" : "PuzzleSoundOn");
        // The default of -1 is no slider value, so a key that was never written cannot pass. An
        // off value must not be rounded down to silence: 0.005 is stored as 0.005 and played at
        // 0.005, not at 0.
        EXPECT_EQ(PlayerPrefs::GetFloat("PuzzleMusicVolume", -1), c.value);
        EXPECT_EQ(PlayerPrefs::GetFloat("PuzzleSoundVolume", -1), c.value);
        EXPECT_EQ(menu->MusicAudio->volume, c.value);
        EXPECT_EQ(menu->SoundAudio->volume, c.value);
    }
    // The board's players take the stored volumes.
    menu->MusicSlider->SetValue(0.25f);
    // Music and sound get different values here, so a mix-up of the two keys or players would
    // show. The loop above gives both the same value.
    menu->SoundSlider->SetValue(0.75f);
    game.Click("//EnterGame_Panda");
    game.RunFrames(2);
    auto* audio = GameObject::FindObjectOfType<DDP::AudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->MusicPlayer->volume, 0.25f);
    EXPECT_EQ(audio->SFXPlayer->volume, 0.75f);
    EXPECT_TRUE(audio->MusicPlayer->isPlaying());
    // A later visit to the book starts at the stored volumes.
    engine::SceneManager::LoadScene("PuzzleMenu");
    game.RunFrames(2);
    // The scene was loaded again, so the menu has to be looked up anew; the earlier pointer
    // belongs to the menu of the first visit.
    menu = GameObject::FindObjectOfType<UIDragMenu>();
    EXPECT_EQ(menu->MusicSlider->value, 0.25f);
    EXPECT_EQ(menu->SoundSlider->value, 0.75f);
}

TEST(PuzzleMenu, APictureOpensTheBoardWithoutAnAdAndEachWayBackGoesThroughAnInterstitial) {
    struct Case {
        const char* name;
        bool fromBoard;   // else from the menu
        bool backKey;     // else the back button
        const char* arrives;
    };
    // Two places to leave from times two ways to press back. Each case starts from a newly opened
    // menu with its own ad provider, so the counts begin at nothing.
    const Case cases[] = {{"board's back button", true, false, "PuzzleMenu"},
                          {"board's back key", true, true, "PuzzleMenu"},
                          {"menu's back button", false, false, "Games"},
                          {"menu's back key", false, true, "Games"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<testing::ScriptedAdProvider> ads;
        testing::Game game = JigsawBoard::OpenMenu(true, &ads);
        // An interstitial is made ready so that each way back has one to show.
        ads->SetReady(AdType::Interstitial, true);
        ASSERT_FALSE(ads->bannerCalls.empty());
        EXPECT_EQ(ads->bannerCalls.back(), "show 7");
        if (c.fromBoard) {
            game.Click("//NextPage");
            game.Click("//EnterGame_Kitten");
            game.RunFrames(2);
            EXPECT_EQ(game.SceneName(), "PuzzleGame");
            EXPECT_EQ(PlayerPrefs::GetString("PuzzleTextureName"), "Kitten");
            EXPECT_EQ(ads->bannerCalls.back(), "hide");
            // A count of 0 at this point shows that opening the picture used no ad, so the single
            // one counted further down comes from leaving.
            EXPECT_EQ(ads->ShowCount(AdType::Interstitial), 0);
            game.RunSeconds(1);
        }
        if (c.backKey) game.Back();
        else game.Click("//ExitGame");
        game.Back();  // a second press while leaving starts nothing more
        game.RunFrames(2);
        EXPECT_EQ(ads->ShowCount(AdType::Interstitial), 1);
        ads->CloseInterstitial();
        game.RunSeconds(1);
        EXPECT_EQ(game.SceneName(), c.arrives);
    }
}

TEST(PuzzleSuccess, ThePanelNamesTheAppOfThePictureOrKeepsTheDefaultsForAPictureWithoutARow) {
    struct Case {
        const char* picture;
        int icon;
        const char* game;
        const char* link;
    };
    // Kitten, Puppy and Bunny lead to the same app and icon. Robot falls back to icon 0, an empty
    // name and the general link.
    const Case cases[] = {
        {"Panda", 0, "Panda Party", "market://details?id=com.chatty.pandaparty"},
        {"Kitten", 1, "Pet Pals", "market://details?id=com.chatty.petpals"},
        {"Puppy", 1, "Pet Pals", "market://details?id=com.chatty.petpals"},
        {"Bunny", 1, "Pet Pals", "market://details?id=com.chatty.petpals"},
        {"Duck", 2, "Duck Pond", "market://details?id=com.chatty.duckpond"},
        {"Robot", 0, "", "market://details?id=com.chatty.pets"},  // no row and no picture either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        JigsawBoard t(c.picture);
        // Both sides are true or false together: the image is missing for Robot and present for
        // the other pictures.
        EXPECT_EQ(t.board->PuzzleImage == nullptr, std::string(c.picture) == "Robot");
        t.Solve();
        ASSERT_TRUE(t.game.Active("//SuccessPanel"));
        EXPECT_EQ(t.game.Text("//GameNameText"), c.game);
        EXPECT_EQ(t.screen->GameIconImage->texture, t.screen->GameIcons[size_t(c.icon)]);
        t.game.Click("//DownLoad");
        // Only the newest link is read, so links opened by earlier cases do not matter.
        EXPECT_EQ(engine::Application::openedLinks().back(), c.link);
    }
}

TEST(PuzzleSuccess, AnIconNumberOutsideTheListShowsTheFirstIconOrNoneWhenThereAreNone) {
    JigsawBoard t;
    // This is a copy, not a reference. It keeps the textures for comparison and for refilling the
    // list after a case has emptied it.
    const auto icons = t.screen->GameIcons;
    ASSERT_EQ(icons.size(), 3u);
    struct Case {
        int iconId;
        bool withIcons;
        int shows;  // -1: no icon
    };
    // With three icons the valid numbers are 0 to 2, so 2 is the last good one and 3 the first
    // beyond. In an empty list even 0 is out of range, and no icon may be shown.
    const Case cases[] = {{2, true, 2}, {3, true, 0}, {-1, true, 0}, {99, true, 0}, {0, false, -1}, {5, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iconId) + (c.withIcons ? " with icons" : " without"));
        t.screen->GameIcons = c.withIcons ? icons : std::vector<std::shared_ptr<engine::Texture>>{};
        t.screen->IconId = c.iconId;
        // The end of the game is called directly, so one board serves all the cases without being
        // solved for each.
        t.screen->GameFinished();
        EXPECT_TRUE(t.game.Active("//SuccessPanel"));
        // The sign is tested before the cast, because -1 as size_t would become a huge index.
        EXPECT_EQ(t.screen->GameIconImage->texture, c.shows < 0 ? nullptr : icons[size_t(c.shows)]);
        // Puts the shared board back before the next case finishes it again.
        t.screen->ResetGame();
    }
}
