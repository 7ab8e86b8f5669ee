// The home scene's photo: its file name, the save folder, and a real PNG file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/MoreAppsHandler.h"
#include "engine/render/Camera.h"
#include "engine/platform/Clock.h"
#include "engine/render/Image.h"
#include "engine/core/Log.h"
#include "engine/data/Png.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "shell/ScreenShotControl.h"
#include "tests/support/Game.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Tests how a photo gets its file name, how a save folder is chosen, and the whole round of
// capture, save, share and close. The first two tests call the component directly in a bare
// runtime, which this helper gives a fixed seed and a data folder below a temporary root. The last
// one clicks the home scene's buttons under a fixed clock, because the file names contain the time
// to the second.
RuntimeOptions Options(const std::string& dataDir) {
    RuntimeOptions o;
    o.seed = 1;
    o.dataDir = dataDir;
    return o;
}
// Binary mode keeps the PNG's bytes unchanged. A file that cannot be opened gives an empty string
// rather than an error.
std::string ReadFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(ScreenShotName, IsTheAppsNameTheMomentAndTheSizeAndNeverLeavesTheFolder) {
    std::string root = testing::MakeTempDir();
    // The folder is named like an app package, so a name built from the path would show up in the
    // expected results.
    std::string data = root + "/com.chatty.pets/files";
    fs::create_directories(data);
    AppDefinition app;
    app.name = "photo-name-test";
    // The space matters: file names carry an underscore in its place, as they do for "Main Camera"
    // below.
    app.productName = "Chatty Pets";
    SceneManager::RegisterApp(app);
    ASSERT_TRUE(SceneManager::UseApp(app.name));
    Runtime::Start(Options(data));
    GameObject& g = GameObject::Create("Photo");
    auto& photo = g.AddComponent<ScreenShotControl>();
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    DateTime at;
    // Single digits are padded to two, so 9:05:07 becomes 09-05-07.
    at.year = 2026, at.month = 12, at.day = 24, at.hour = 9, at.minute = 5, at.second = 7;

    // `set` changes the settings under test and `name` is the file name they must give. Without
    // `withCamera`, FileName gets a null camera and writes fixed text for the camera's name and
    // size.
    struct Row {
        const char* what;
        std::function<void(ScreenShotControl&)> set;
        bool withCamera;
        std::string name;
    };
    // The parts come in the order base, camera, date, size. A custom name with path parts is
    // dropped for the fixed base "Photo", not for the product name.
    const Row rows[] = {
        {"the plain name", [](ScreenShotControl&) {}, true, "Chatty_Pets_2026-12-24-09-05-07_1280x720.png"},
        {"every part",
         [](ScreenShotControl& p) {
             p.includeCamName = true;
             // Doubles both sides of the 1280x720 screen size, giving 2560x1440.
             p.captureSizeMultiplier = 2;
         },
         true, "Chatty_Pets_Main_Camera_2026-12-24-09-05-07_2560x1440.png"},
        {"the photo's own size", [](ScreenShotControl& p) { p.captureMethod = ScreenShotControl::CaptureMethod::RenderTexture; },
         true, "Chatty_Pets_2026-12-24-09-05-07_640x360.png"},
        {"no camera", [](ScreenShotControl& p) { p.includeCamName = true; }, false,
         "Chatty_Pets_CameraName_2026-12-24-09-05-07_-x-.png"},
        {"a name of its own, as JPG",
         [](ScreenShotControl& p) {
             // A usable custom name replaces the product name as the base.
             p.customName = "Party";
             p.includeDate = false;
             p.fileType = ScreenShotControl::FileType::JPG;
         },
         true, "Party_1280x720.jpg"},
        {"a name that climbs out", [](ScreenShotControl& p) { p.customName = "../../evil"; }, true,
         "Photo_2026-12-24-09-05-07_1280x720.png"},
        {"nothing but the base", [](ScreenShotControl& p) { p.includeDate = p.includeResolution = false; }, true,
         "Chatty_Pets.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // All rows share one component, so each setting that a row may change is put back first.
        // Otherwise the JPG row, for example, would change the extension of the rows after it. A
        // setting added to a row needs a reset here too.
        ScreenShotControl fresh;
        photo.customName = fresh.customName;
        photo.includeCamName = fresh.includeCamName;
        photo.includeDate = photo.includeResolution = true;
        photo.fileType = fresh.fileType;
        photo.captureMethod = fresh.captureMethod;
        photo.captureSizeMultiplier = 1;
        row.set(photo);
        // The 640x360 passed in appears only in the RenderTexture row; the other rows with a
        // camera use the screen size.
        EXPECT_EQ(photo.FileName(row.withCamera ? &camera : nullptr, 640, 360, at), row.name);
    }

    // An app without a name gives the fixed base; the data folder's path plays no part.
    app.productName = "";
    // Registering under the same name again replaces the definition, and UseApp then selects the
    // one with the empty product name.
    SceneManager::RegisterApp(app);
    ASSERT_TRUE(SceneManager::UseApp(app.name));
    auto& unnamed = GameObject::Create("Photo").AddComponent<ScreenShotControl>();
    unnamed.includeDate = unnamed.includeResolution = false;
    EXPECT_EQ(unnamed.FileName(nullptr, 1, 1, at), "Photo.png");
    Runtime::Shutdown();
    testing::RemoveDir(root);
}

TEST(ScreenShotFolder, TakesTheFirstFolderThatCanBeWritten) {
    std::string root = testing::MakeTempDir();
    Runtime::Start(Options(root + "/data"));
    auto& photo = GameObject::Create("Photo").AddComponent<ScreenShotControl>();
    // Three cases in order: a folder that exists but takes no new file, one that cannot be
    // created, and one that is missing but can be created.
    photo.saveFolders = {"/proc", "/proc/no/such/folder", root + "/Pictures"};
    EXPECT_EQ(photo.FindSaveFolder(), root + "/Pictures");
    EXPECT_TRUE(Log::Contains("persistent data path not writable: /proc"));
    // The attempt is logged even though creating this folder fails, and the search goes on.
    EXPECT_TRUE(Log::Contains("creating directory: /proc/no/such/folder"));
    EXPECT_TRUE(Log::Contains("creating directory: " + root + "/Pictures"));
    EXPECT_TRUE(fs::is_directory(root + "/Pictures"));
    EXPECT_TRUE(fs::is_empty(root + "/Pictures"));  // the probe file is gone again

    photo.saveFolders = {"/proc"};
    EXPECT_EQ(photo.FindSaveFolder(), root + "/data");  // the data folder comes last
    Runtime::Shutdown();
    testing::RemoveDir(root);
}

TEST(ScreenShot, APhotoIsSavedAsAPngFileAndNoneTakenInTheSameSecondIsLost) {
    // Keeps the catalogue request on the local machine, so the test needs no outside network. The
    // override is static and outlives the game, so the test clears it at its end.
    MoreAppsHandler::CatalogUrlOverride = "http://127.0.0.1:9/adsMore.json";
    testing::Game::Options o;
    o.scene = "GameScene";
    o.clock = "2026-12-24T10:00:00";
    auto game = testing::Game::Start(o);
    // The clock still reads 10:00:00 after this, so the photos taken before the one-second run
    // below share a time stamp.
    game.RunSeconds(0.6);
    auto& photo = *game.Find("//ScreenShotControl")->GetComponent<ScreenShotControl>();
    int entered = 0;
    // Counts how often the panel hands the screen back.
    photo.enterScreen = [&] { ++entered; };

    game.Click("//CaptureRenderTexture");
    EXPECT_TRUE(game.Do("expect active //ScreenShotPanel true")) << game.lastError();
    EXPECT_TRUE(game.Do("expect active //_moreAppsBtn false")) << game.lastError();
    // Taking a photo pauses game time until the panel closes.
    EXPECT_EQ(Time::timeScale(), 0);
    ASSERT_FALSE(photo.tempPath.empty());
    // The path is already chosen at capture, before the photo is saved.
    EXPECT_EQ(fs::path(photo.tempPath).parent_path(), fs::path(game.dataDir()));
    // Copied because the next capture puts a new path in `tempPath`.
    std::string path = photo.tempPath;
    ASSERT_TRUE(game.Find("//TextureShot")->GetComponent<ui::TextureImage>()->texture);

    game.Click("//SaveScreenShot");
    EXPECT_TRUE(game.Do("expect active //ScreenShotPanel false")) << game.lastError();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(entered, 1);
    engine::Image decoded;
    std::string bytes = ReadFile(path);
    ASSERT_TRUE(DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), decoded, nullptr));
    EXPECT_EQ(decoded.width, photo.tempTexture->width);
    EXPECT_EQ(decoded.height, photo.tempTexture->height);
    // PNG is lossless, so the decoded pixels must equal the captured ones exactly. The texture
    // must still be there after saving for this comparison.
    EXPECT_EQ(decoded.rgba, photo.tempTexture->rgba);

    // A second photo in the same second is kept beside the first, which stays as it was.
    EXPECT_EQ(fs::path(path).filename(), "Chatty_Pets_2026-12-24-10-00-00_1280x720.png");
    game.Click("//CaptureRenderTexture");
    // The first file exists by now, so the name gets the number 2 before its extension.
    EXPECT_EQ(fs::path(photo.tempPath).filename(), "Chatty_Pets_2026-12-24-10-00-00_1280x720-2.png");
    game.Click("//ShareTexture");
    EXPECT_TRUE(game.Do("expect share I find a cool Chatty Game")) << game.lastError();
    EXPECT_TRUE(game.Do("expect active //ScreenShotPanel true")) << game.lastError();  // sharing keeps it open
    game.Click("//SaveScreenShot");
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_TRUE(fs::is_regular_file(photo.tempPath));
    // A photo closed unsaved takes no name; the next second starts without a number again.
    game.Click("//CaptureRenderTexture");
    EXPECT_EQ(fs::path(photo.tempPath).filename(), "Chatty_Pets_2026-12-24-10-00-00_1280x720-3.png");
    game.Click("//CloseScreenShot");
    game.Click("//CaptureRenderTexture");
    EXPECT_EQ(fs::path(photo.tempPath).filename(), "Chatty_Pets_2026-12-24-10-00-00_1280x720-3.png");
    game.Click("//CloseScreenShot");
    // Takes the clock from within second 00 to within second 01, where no photo has been saved
    // yet.
    game.RunSeconds(1);
    game.Click("//CaptureRenderTexture");
    EXPECT_EQ(fs::path(photo.tempPath).filename(), "Chatty_Pets_2026-12-24-10-00-01_1280x720.png");
    game.Click("//SaveScreenShot");
    // Three saves succeeded: the plain name, number 2, and the one from the next second. The two
    // closed photos left no file, and SharePhoto.png is not counted.
    int photos = 0;
    for (const auto& e : fs::directory_iterator(game.dataDir()))
        photos += e.path().extension() == ".png" && e.path().filename() != "SharePhoto.png";
    EXPECT_EQ(photos, 3);

    // A write that fails is reported and the panel still closes.
    game.Click("//CaptureRenderTexture");
    // The folder "gone" does not exist, so the file cannot be opened for writing. The path is
    // changed after the capture, since the capture sets it.
    photo.tempPath = game.dataDir() + "/gone/photo.png";
    game.Click("//SaveScreenShot");
    EXPECT_TRUE(game.Do("expect log ScreenShot not saved")) << game.lastError();
    EXPECT_TRUE(game.Do("expect active //ScreenShotPanel false")) << game.lastError();

    // Closing drops the photo and lets the character come in again.
    game.Click("//CaptureRenderTexture");
    game.Click("//CloseScreenShot");
    EXPECT_TRUE(photo.tempBytes.empty());
    // Four saves, including the failed one, and three closes make 7. Sharing adds nothing because
    // it leaves the panel open.
    EXPECT_EQ(entered, 7);
    EXPECT_TRUE(game.Do("expect active //_moreAppsBtn true")) << game.lastError();
    MoreAppsHandler::CatalogUrlOverride.clear();
}
