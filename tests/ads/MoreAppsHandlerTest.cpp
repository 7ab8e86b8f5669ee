// The more-apps page against a real HTTP server on 127.0.0.1: the first download,
// the version rule, icons in order, the daily check, failures and hostile values.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "ads/ItemLoader.h"
#include "ads/MoreAppsHandler.h"
#include "engine/platform/Application.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Http.h"
#include "engine/render/Image.h"
#include "engine/ui/ListView.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Png.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"
#include "tests/support/TestHttpServer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One catalogue entry. `icon` is a bare name that serves twice: the server offers it under /image/
// and the page stores it as name.png in the data folder.
struct App {
    std::string name, pkg, icon;
};

// Builds the document the server sends. Tests also compare the stored file with this same text, so
// the indentation and the extra key must survive unchanged: the page has to store the received
// bytes, not a document written out anew.
std::string Catalog(int version, const std::vector<App>& apps) {
    nlohmann::json doc;
    doc["Version"] = version;
    doc["games"] = nlohmann::json::array();
    for (const App& a : apps) doc["games"].push_back({{"name", a.name}, {"pkg", a.pkg}, {"icon", a.icon}});
    doc["note"] = "other keys are ignored";
    return doc.dump(2);
}

// The shade is the red channel and serves as a mark: two icons of different shade differ in their
// bytes, so a test can tell a freshly fetched file from an older one of the same name. Comparing
// files this way relies on equal pictures encoding to equal bytes.
std::string Png(std::uint8_t shade) {
    auto bytes = EncodePng(engine::Image::Filled(4, 4, {shade, 100, 50, 255}));
    return std::string(bytes.begin(), bytes.end());
}

// Reads in binary mode so that no byte is translated; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::vector<App> kThree = {{"Puppy Talk", "com.chatty.puppy", "puppy"},
                                 {"Kitten Dress", "com.chatty.kitten", "kitten"},
                                 {"Panda Dance", "com.chatty.panda", "panda"}};

// Works on three levels: SetUp makes an empty data folder, NewRun restarts the runtime on that
// folder so files and preferences carry over, and StartPage rebuilds the page inside the current
// run. The raw pointers belong to the page built last and are stale after the next StartPage or
// NewRun.
struct Catalogue : ::testing::Test {
    std::string dir;
    testing::TestHttpServer server;
    MoreAppsHandler* handler = nullptr;
    ui::ListView* list = nullptr;
    GameObject* button = nullptr;

    void SetUp() override {
        dir = testing::MakeTempDir();
        NewRun();
    }
    void TearDown() override {
        // The runtime goes first, as it works on the folder removed at the end. The overrides and
        // the download switch are static and would otherwise leak into the next test.
        Runtime::Shutdown();
        Http::SetDownloadsTakeNoTime(false);
        MoreAppsHandler::CatalogUrlOverride.clear();
        MoreAppsHandler::ImageServerOverride.clear();
        testing::RemoveDir(dir);
    }

    // A new process run on the given device clock, pointed at the test server.
    void NewRun(const std::string& clock = "2026-03-10T10:00:00") {
        Runtime::Start({.seed = 1, .dataDir = dir, .clock = clock});
        Http::SetDownloadsTakeNoTime(true);
        MoreAppsHandler::CatalogUrlOverride = server.Url("/adsMore.json");
        MoreAppsHandler::ImageServerOverride = server.Url();
    }

    // One start of the home scene's page, with an optional built-in list.
    void StartPage(const std::vector<ItemLoader::ItemElement>& builtIn = {}, float timeout = 5) {
        // The old page is destroyed and given one frame to go before a new one with the same
        // object names is built.
        for (GameObject* g : Runtime::Get().roots()) Destroy(g);
        Runtime::Get().Step(1.0 / 60);
        // Stays open until the function returns, so the handler's fields below are assigned within
        // it too.
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI Root");
        button = &GameObject::Create("_moreAppsBtn", &canvas.transform());
        auto& page = ui::Create<ui::Panel>("_moreAppsPanel", canvas);
        page.gameObject().SetActive(false);
        list = &ui::Create<ui::ListView>("List", page);
        auto& g = GameObject::Create("MoreAppsHandler");
        // An empty list means no ItemLoader at all, not a loader with nothing in it.
        if (!builtIn.empty()) g.AddComponent<ItemLoader>().AndroidApps = builtIn;
        handler = &g.AddComponent<MoreAppsHandler>();
        // Many tests read the page's log lines, so its logging has to be on.
        handler->logOn = true;
        handler->_moreAppsBtn = button;
        handler->_moreAppsPanel = &page.gameObject();
        handler->listView = list;
        // Both downloads get the same limit; the slow-server case shortens it to half a second so
        // that it fails quickly.
        handler->catalogDownload.totalTimeoutSeconds = timeout;
        handler->iconDownload.totalTimeoutSeconds = timeout;
    }

    // Frames until no download is pending and no routine runs (10 s of real time at most). A
    // download takes no simulated time, as in a headless run: a frame waits for the answer (or
    // the request's own time-out) before the clock moves on.
    void RunUntilIdle() {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int quiet = 0;
        // One quiet frame is not enough, because there may be a gap between the end of one
        // download and the start of the next. Three in a row are needed, and a busy frame sets the
        // count back to zero.
        while (quiet < 3 && std::chrono::steady_clock::now() < give_up) {
            Runtime::Get().Step(1.0 / 60);
            bool busy = Http::Pending() > 0 || Runtime::Get().RoutineCount() > 0;
            quiet = busy ? 0 : quiet + 1;
        }
        // A fatal assertion leaves only this helper, so after a failure here the calling test goes
        // on and may report more errors.
        ASSERT_GE(quiet, 3) << "the page never settled";
    }

    // The count is checked first because Field dereferences what it finds without a test, so the
    // name asked for must have been published.
    std::string Titles() const { return list->count() ? Field("titles") : ""; }
    std::string Field(const std::string& name) const {
        Fields f;
        list->Publish(f);
        return *f.Find(name);
    }
    std::set<std::string> DataFolder() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string n = e.path().filename().string();
            // Names that begin with "prefs.db" are left out: the preferences live in the same
            // folder, and their files say nothing about what the page stored.
            if (n.rfind("prefs.db", 0) != 0) out.insert(n);
        }
        return out;
    }
    void ServeIcons(const std::vector<App>& apps, std::uint8_t shade = 10) {
        for (const App& a : apps) server.Set("/image/" + a.icon, Png(shade));
    }
    // Stores `apps` as version `version`, with icons, through a first start.
    void StoreCatalogue(int version, const std::vector<App>& apps) {
        server.Set("/adsMore.json", Catalog(version, apps));
        ServeIcons(apps);
        StartPage();
        RunUntilIdle();
        ASSERT_TRUE(DataFiles::Exists(MoreAppsHandler::DescriptorFile));
        // Requests and log are emptied so that the test sees only what follows. The run, its clock
        // and the served replies stay as they are.
        server.ClearRequests();
        Log::Clear();
    }
    // Opens the page and taps entry `i`; the link it opened, or "".
    std::string TapEntry(int i) {
        // The page starts hidden, so it is opened and given a frame before its entry is looked up.
        handler->ShowMoreApp();
        Runtime::Get().Step(1.0 / 60);
        if (ui::Button* entry = list->Entry(i)) entry->Click();
        return Application::openedLinks().empty() ? "" : Application::openedLinks().back();
    }
    std::vector<ItemLoader::ItemElement> BuiltIn() const {
        return {{nullptr, "Built-in One", "com.chatty.one"}, {nullptr, "Built-in Two", "com.chatty.two"}};
    }
};

}  // namespace

TEST_F(Catalogue, FirstStartStoresTheDocumentFetchesEveryIconInOrderAndReplacesTheBuiltInList) {
    std::string body = Catalog(3, kThree);
    server.Set("/adsMore.json", body);
    ServeIcons(kThree);
    StartPage(BuiltIn());
    // A single frame is enough for the built-in list, which must not wait for the network.
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(Titles(), "Built-in One|Built-in Two");  // shown at once, before anything arrives
    EXPECT_TRUE(button->activeSelf());

    RunUntilIdle();
    EXPECT_EQ(ReadFile(fs::path(dir) / "adsMore.json"), body);  // byte for byte
    // The preference holds the day of the year: 31 + 28 + 10 = 69. The default of -1 lets a
    // missing key fail the check.
    EXPECT_EQ(PlayerPrefs::GetInt("UpdateAdsMoreTime", -1), 69);  // 10 March
    // The exact list proves the order as well: the catalogue first, then one request for each icon
    // in the order of its entries.
    EXPECT_EQ(server.Requests(),
              (std::vector<std::string>{"/adsMore.json", "/image/puppy", "/image/kitten", "/image/panda"}));
    EXPECT_EQ(Titles(), "Puppy Talk|Kitten Dress|Panda Dance");
    EXPECT_EQ(ReadFile(fs::path(dir) / "kitten.png"), Png(10));
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(handler->GetComponent<ItemLoader>(), nullptr);  // removed after 0.1 s
    EXPECT_TRUE(Log::Contains("PromoDeck: data path: " + dir + "/adsMore.json"));
    EXPECT_TRUE(Log::Contains("PromoDeck: Descriptor downloaded"));
    EXPECT_TRUE(Log::Contains("PromoDeck: First time file load"));

    // Tapping an entry opens the app's store page.
    EXPECT_EQ(TapEntry(1), "market://details?id=com.chatty.kitten");
    EXPECT_EQ(handler->link, "market://details?id=com.chatty.kitten");

    // The same run's next home start shows the stored catalogue without asking again.
    server.ClearRequests();
    // The built-in list is offered again, yet the stored catalogue takes precedence over it.
    StartPage(BuiltIn());
    RunUntilIdle();
    EXPECT_EQ(Titles(), "Puppy Talk|Kitten Dress|Panda Dance");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Catalogue, AVersionThatIsNotHigherWritesNothing) {
    StoreCatalogue(3, kThree);
    // Covers both the equal and the lower number, since only a strictly higher one may replace the
    // stored catalogue.
    for (int version : {3, 2}) {
        SCOPED_TRACE(version);
        // The same clock works for both rounds: a refused document does not move the stored day
        // from 69, so on day 70 the second round asks again.
        NewRun("2026-03-11T09:00:00");  // another day: the daily check asks again
        std::string before = ReadFile(fs::path(dir) / "adsMore.json");
        server.Set("/adsMore.json", Catalog(version, {{"Other", "com.chatty.other", "other"}}));
        StartPage();
        RunUntilIdle();
        EXPECT_EQ(server.Requests(), std::vector<std::string>{"/adsMore.json"});
        EXPECT_TRUE(Log::Contains("PromoDeck: Downloaded version is not new."));
        EXPECT_EQ(ReadFile(fs::path(dir) / "adsMore.json"), before);
        EXPECT_EQ(PlayerPrefs::GetInt("UpdateAdsMoreTime", -1), 69);
        EXPECT_EQ(Titles(), "Puppy Talk|Kitten Dress|Panda Dance");
        // The refused document's icon was not fetched either.
        EXPECT_FALSE(DataFiles::Exists("other.png"));
        server.ClearRequests();
    }
}

TEST_F(Catalogue, AHigherVersionWithFewerAppsReplacesTheFileRefetchesEveryIconAndRemovesTheDropped) {
    StoreCatalogue(3, kThree);
    NewRun("2026-03-12T09:00:00");
    std::vector<App> two = {{"Kitten Dress", "com.chatty.kitten", "kitten"}, {"Lion Roar", "com.chatty.lion", "lion"}};
    std::string body = Catalog(4, two);
    server.Set("/adsMore.json", body);
    // Shade 200 instead of the first catalogue's 10 makes the new kitten icon differ from the
    // cached one.
    ServeIcons(two, 200);
    StartPage();
    RunUntilIdle();
    EXPECT_EQ(ReadFile(fs::path(dir) / "adsMore.json"), body);
    // 12 March is day 31 + 28 + 12 = 71, so accepting a document moves the stored day on.
    EXPECT_EQ(PlayerPrefs::GetInt("UpdateAdsMoreTime", -1), 71);
    EXPECT_EQ(server.Requests(),
              (std::vector<std::string>{"/adsMore.json", "/image/kitten", "/image/lion"}));  // kitten again too
    EXPECT_EQ(Titles(), "Kitten Dress|Lion Roar");
    EXPECT_EQ(ReadFile(fs::path(dir) / "kitten.png"), Png(200));
    // The puppy and panda icons are gone along with their entries.
    EXPECT_EQ(DataFolder(), (std::set<std::string>{"adsMore.json", "kitten.png", "lion.png"}));
}

TEST_F(Catalogue, WhenEveryIconFailsTheBuiltInEntriesStayAndTheNextStartTriesAgain) {
    server.Set("/adsMore.json", Catalog(1, kThree));  // no icons served: every one is a 404
    StartPage(BuiltIn());
    RunUntilIdle();
    EXPECT_EQ(Titles(), "Built-in One|Built-in Two");
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(Log::Count("PromoDeck: Failded to load image"), 3);
    EXPECT_EQ(Log::Count("PromoDeck: WWW error: HTTP status 404"), 3);
    EXPECT_TRUE(DataFiles::Exists("adsMore.json"));  // the catalogue itself was accepted

    // Without a built-in list the button stays hidden, even when asked to show.
    server.ClearRequests();
    // The stored catalogue is used this time, so only the icons are requested, all three again
    // because none was saved.
    StartPage();
    RunUntilIdle();
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/image/puppy", "/image/kitten", "/image/panda"}));
    EXPECT_EQ(list->count(), 0);
    // An explicit request to show the button must not win over an empty list, which would open an
    // empty page.
    handler->ShowButton();
    EXPECT_FALSE(button->activeSelf());

    // Once the icons are there, the next start shows the catalogue.
    ServeIcons(kThree);
    StartPage(BuiltIn());
    RunUntilIdle();
    EXPECT_EQ(Titles(), "Puppy Talk|Kitten Dress|Panda Dance");
}

TEST_F(Catalogue, TransferFailuresWriteNothingAndKeepTheBuiltInList) {
    struct Case {
        const char* what;
        testing::TestHttpServer::Reply reply;
        const char* error;  // part of the warning
    };
    // Each row fails at a different stage: status, time limit (a 3 s delay against 0.5 s), size
    // (1048577 bytes, one over the cap), content and syntax. The fourth body is valid JSON whose
    // version has the wrong type, so it tests the catalogue's own checks and not the parser.
    const Case cases[] = {
        {"server error", {500, "oops"}, "PromoDeck: WWW error: HTTP status 500"},
        {"slow server", {200, Catalog(1, kThree), 3.0}, "PromoDeck: WWW error: Operation timed out"},
        {"oversized body", {200, std::string(1024 * 1024 + 1, ' ')}, "PromoDeck: WWW error: body larger than 1048576"},
        {"not a catalogue", {200, "{\"Version\": \"three\", \"games\": []}"},
         "PromoDeck: Json parse errorVersion: expected a whole number, found a string"},
        {"not JSON", {200, "<html>"}, "PromoDeck: Json parse error[json.exception.parse_error"},
    };
    // No case stores anything, so each starts from an empty folder although they share one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewRun();
        server.Set("/adsMore.json", c.reply);
        StartPage(BuiltIn(), 0.5f);
        RunUntilIdle();
        EXPECT_TRUE(Log::Contains(c.error)) << Log::Lines().back().text;
        EXPECT_EQ(DataFolder(), std::set<std::string>{});
        EXPECT_FALSE(PlayerPrefs::HasKey("UpdateAdsMoreTime"));
        EXPECT_EQ(Titles(), "Built-in One|Built-in Two");
    }
    EXPECT_EQ(Log::Count("PromoDeck: Error parsing downloaded descriptor file"), 1);  // the last case's run

    // No server at all.
    NewRun();
    // Stopped only after NewRun, which takes its addresses from the server.
    server.Stop();
    StartPage(BuiltIn());
    RunUntilIdle();
    EXPECT_TRUE(Log::Contains("PromoDeck: WWW error: ")) << Log::Lines().back().text;
    EXPECT_EQ(DataFolder(), std::set<std::string>{});
    EXPECT_EQ(Titles(), "Built-in One|Built-in Two");
}

TEST_F(Catalogue, AnOversizedIconIsRefusedAndSoIsOneThatIsNotAPicture) {
    server.Set("/adsMore.json", Catalog(1, kThree));
    // 524289 bytes, one over the icon cap, so the transfer itself is refused. The kitten body is
    // small enough to arrive and fails later, when it is taken as a picture.
    server.Set("/image/puppy", std::string(512 * 1024 + 1, 'x'));
    server.Set("/image/kitten", "GIF89a not a png");
    server.Set("/image/panda", Png(5));
    StartPage();
    RunUntilIdle();
    EXPECT_EQ(Titles(), "Panda Dance");
    EXPECT_TRUE(Log::Contains("PromoDeck: WWW error: body larger than 524288 bytes"));
    EXPECT_TRUE(Log::Contains("PromoDeck: icon is not a PNG image: \"kitten\""));
    // Both kinds of refusal end in the same failure line, and neither keeps the panda from being
    // shown.
    EXPECT_EQ(Log::Count("PromoDeck: Failded to load image"), 2);
    EXPECT_EQ(DataFolder(), (std::set<std::string>{"adsMore.json", "panda.png"}));
}

TEST_F(Catalogue, HostileIconAndPackageValuesLeaveTheirAppOutAndNothingIsWrittenOutsideTheDataFolder) {
    // Other tests write into the same temporary folder at the same time, so look for the names themselves.
    std::string outside = fs::path(dir).parent_path().string();
    // The first eight entries have a bad icon name and a sound package id, the next three the
    // reverse, so each is refused for one reason only. The last shows that underscore, hyphen, dot
    // and digits are still accepted.
    std::vector<App> apps = {
        {"Up", "com.chatty.up", "../escaped"},
        {"Root", "com.chatty.root", "/tmp/absolute"},
        {"Hidden", "com.chatty.hidden", ".profile"},
        {"Slash", "com.chatty.slash", "a/b"},
        {"Encoded", "com.chatty.encoded", "%2e%2e%2fescaped"},
        {"Long", "com.chatty.long", std::string(65, 'a')},
        {"Empty", "com.chatty.empty", ""},
        {"Newline", "com.chatty.nl", "icon\nPromoDeck: First time file load"},
        {"Script", "javascript:alert(1)", "script"},
        {"Query", "com.chatty.x&referrer=evil", "query"},
        {"Dots", "com..chatty", "dots"},
        {"Fine", "com.chatty.fine_1", "fine-icon_1.v2"},
    };
    server.Set("/adsMore.json", Catalog(1, apps));
    // Every icon is on offer, so an app missing from the page was refused and did not just fail to
    // download.
    for (const App& a : apps) server.Set("/image/" + a.icon, Png(1));
    StartPage();
    RunUntilIdle();
    EXPECT_EQ(Titles(), "Fine");
    // Refused names are not even requested: the check comes before the fetch, not merely before
    // the write.
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/adsMore.json", "/image/fine-icon_1.v2"}));
    EXPECT_EQ(Log::Count("PromoDeck: icon name refused, app left out: "), 8);
    EXPECT_EQ(Log::Count("PromoDeck: package id refused, app left out: "), 3);
    EXPECT_TRUE(Log::Contains("\"icon\\x0aPromoDeck: First time file load\""));  // no forged log line
    EXPECT_EQ(DataFolder(), (std::set<std::string>{"adsMore.json", "fine-icon_1.v2.png"}));
    // These are the names the values could have produced one level above the data folder; the
    // folder's own content is checked just before.
    for (const char* escaped : {"escaped", "escaped.png", "b.png", ".profile.png"})
        EXPECT_FALSE(fs::exists(fs::path(outside) / escaped)) << escaped;
    EXPECT_FALSE(fs::exists("/tmp/absolute.png"));
    EXPECT_EQ(TapEntry(0), "market://details?id=com.chatty.fine_1");
}

TEST_F(Catalogue, AStoredCatalogueThatCannotBeReadIsReplacedByADownload) {
    // Both the catalogue and one of its icons are damaged, so the recovery has to replace the
    // catalogue and must not accept puppy.png merely because the file exists.
    ASSERT_TRUE(DataFiles::Write("adsMore.json", "{ broken"));
    ASSERT_TRUE(DataFiles::Write("puppy.png", "damaged icon"));
    server.Set("/adsMore.json", Catalog(1, kThree));
    ServeIcons(kThree);
    StartPage(BuiltIn());
    RunUntilIdle();
    EXPECT_TRUE(Log::Contains("PromoDeck: Json parse error[json.exception.parse_error"));
    EXPECT_TRUE(Log::Contains("PromoDeck: desciptor is NULL"));
    EXPECT_TRUE(Log::Contains("PromoDeck: First time file load"));
    EXPECT_EQ(Titles(), "Puppy Talk|Kitten Dress|Panda Dance");
    EXPECT_EQ(ReadFile(fs::path(dir) / "puppy.png"), Png(10));

    // A cached icon that no longer decodes counts as missing and is fetched again.
    ASSERT_TRUE(DataFiles::Write("kitten.png", "truncated"));
    server.ClearRequests();
    StartPage();
    RunUntilIdle();
    // The catalogue is readable now and the other two icons decode, so one request is all it
    // takes.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/image/kitten"});
    EXPECT_EQ(Titles(), "Puppy Talk|Kitten Dress|Panda Dance");
}

// A stored catalogue over the download cap is not even parsed; one nested too deep is refused by
// the parser's cap. Either counts as damaged and the download replaces it.
TEST_F(Catalogue, AStoredCatalogueOverTheCapsIsTakenAsDamaged) {
    std::string padded = Catalog(9, kThree);
    // Inserted just before the closing brace, so the document stays valid JSON and its size is the
    // only thing wrong with it. Its version 9 is above the served 1: had it been read, the served
    // catalogue could not have replaced it.
    padded.insert(padded.size() - 1, ", \"pad\": \"" + std::string(MoreAppsHandler::CatalogMaxBytes, 'p') + "\"");
    // Correctly closed brackets, 200 levels deep against a limit of 16, so the depth and not the
    // syntax is what gets refused.
    std::string deep = std::string(200, '[') + std::string(200, ']');
    struct Case {
        const char* label;
        std::string stored;
        const char* warning;
    };
    const Case cases[] = {
        {"over the download cap", padded, "PromoDeck: stored adsMore.json is 1048"},
        {"nested too deep", deep, "nested deeper than 16 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Gives each case a new empty folder. The server is a member and lives on through this, so
        // its replies are simply set again.
        TearDown();
        SetUp();
        ASSERT_TRUE(DataFiles::Write("adsMore.json", c.stored));
        server.Set("/adsMore.json", Catalog(1, kThree));
        ServeIcons(kThree);
        StartPage();
        RunUntilIdle();
        EXPECT_TRUE(Log::Contains(c.warning));
        EXPECT_TRUE(Log::Contains("PromoDeck: First time file load"));
        EXPECT_EQ(Titles(), "Puppy Talk|Kitten Dress|Panda Dance");
        EXPECT_EQ(ReadFile(fs::path(dir) / "adsMore.json"), Catalog(1, kThree));
    }
}

// A stored icon larger than an icon download may be is damaged in the same way: it is not read
// (though a whole picture stands at its start) and the icon is fetched again.
TEST_F(Catalogue, AStoredIconOverTheDownloadCapIsNotReadAndIsFetchedAgain) {
    StoreCatalogue(1, kThree);
    // The padding alone fills the cap and the picture in front of it pushes the file over. Shade
    // 99 marks the picture: had it been accepted, the final comparison with shade 10 would fail.
    const std::string oversized = Png(99) + std::string(handler->iconDownload.maxBytes, '\0');
    ASSERT_TRUE(DataFiles::Write("kitten.png", oversized));
    StartPage();
    RunUntilIdle();
    EXPECT_TRUE(Log::Contains("PromoDeck: stored kitten.png is " + std::to_string(oversized.size()) +
                              " bytes, more than a download may be (524288); taken as damaged"));
    // The intact catalogue is not asked for again within the same run, and the two other icons
    // stay cached.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/image/kitten"});
    EXPECT_EQ(Titles(), "Puppy Talk|Kitten Dress|Panda Dance");
    EXPECT_EQ(ReadFile(fs::path(dir) / "kitten.png"), Png(10));
}

// An icon is small: a picture over the icon cap is refused like a broken file, before it is decoded.
TEST_F(Catalogue, AnIconOverThePixelCapIsRefused) {
    // One pixel too wide at 513, while the height of 4 keeps the file far below the byte cap. It
    // therefore downloads normally and is refused for its dimensions.
    auto big = EncodePng(engine::Image::Filled(kIconMaxSide + 1, 4, {1, 2, 3, 255}));
    server.Set("/adsMore.json", Catalog(1, kThree));
    ServeIcons(kThree);
    // Set after ServeIcons, which would otherwise put the ordinary kitten picture back in its
    // place.
    server.Set("/image/kitten", std::string(big.begin(), big.end()));
    StartPage();
    RunUntilIdle();
    EXPECT_EQ(Titles(), "Puppy Talk|Panda Dance");
    EXPECT_TRUE(Log::Contains("PromoDeck: icon is not a PNG image: \"kitten\": PNG too large: 513x4 (at most 512x512)"));
    EXPECT_FALSE(fs::exists(fs::path(dir) / "kitten.png"));
}

TEST_F(Catalogue, TheDailyCheckAsksOnceARunOnAnotherDayAlsoAcrossTheTurnOfTheYear) {
    StoreCatalogue(3, kThree);  // accepted on day 69
    struct Case {
        const char* clock;
        int storedDay;  // 0: key absent
        bool asks;
    };
    // The third row is why days are compared for being different and not for being later: 1
    // January is day 1, which is less than the stored 365, and yet the check must ask.
    const Case cases[] = {
        {"2026-03-10T23:00:00", 69, false},  // same day
        {"2026-03-11T08:00:00", 69, true},   // the next day
        {"2027-01-01T08:00:00", 365, true},  // last accepted on New Year's Eve
        {"2027-01-01T08:00:00", 0, false},   // no day stored: today stands for it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock + std::string(" ") + std::to_string(c.storedDay));
        NewRun(c.clock);
        // Preferences survive NewRun, so the day left by the case before has to be overwritten or
        // deleted.
        if (c.storedDay)
            PlayerPrefs::SetInt("UpdateAdsMoreTime", c.storedDay);
        else
            PlayerPrefs::DeleteKey("UpdateAdsMoreTime");
        server.ClearRequests();
        StartPage();
        RunUntilIdle();
        // The server still offers version 3, which is not higher than the stored one, so a check
        // costs exactly one request and no icons follow.
        EXPECT_EQ(server.Requests().size(), c.asks ? 1u : 0u);
        // Set even when the day was the same and nothing was asked; the check counts as done for
        // the whole run.
        EXPECT_TRUE(MoreAppsHandler::_updatesChecked);
        StartPage();  // a second home start in the same run never asks
        RunUntilIdle();
        EXPECT_EQ(server.Requests().size(), c.asks ? 1u : 0u);
    }
}

TEST_F(Catalogue, ThePageHidesTheBannerAndItsClosingTapIsKeptFromTheScene) {
    StartPage(BuiltIn());
    RunUntilIdle();
    GameObject& page = *handler->_moreAppsPanel;
    handler->ShowMoreApp();
    EXPECT_TRUE(page.activeSelf());
    // Keeps the page open for one second of simulated time, so the close is well apart from the
    // opening.
    for (int i = 0; i < 60; ++i) Runtime::Get().Step(1.0 / 60);
    handler->HideMoreApp();
    EXPECT_FALSE(page.activeSelf());
    // The guard holds directly after the close, while the page is already hidden, so that the tap
    // does not reach what lies behind it.
    EXPECT_TRUE(PlayerPrefsKey::IsMouseOveUGUI());
    // 31 frames of 1/60 s are about 0.52 s, just over half a second, by which time the guard must
    // have let go.
    for (int i = 0; i < 31; ++i) Runtime::Get().Step(1.0 / 60);
    EXPECT_FALSE(PlayerPrefsKey::IsMouseOveUGUI());
}
