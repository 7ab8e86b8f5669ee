/*
 * Fills the more-apps page, first from the built-in ItemLoader list and then from a catalogue kept
 * on disk and renewed by download. Start adds the built-in entries and launches StartRoutine,
 * which builds from the stored catalogue or downloads one. A download passes through Accept, which
 * parses it, compares versions, stores it and calls BuildList again. BuildList takes each icon
 * from disk or from the image server and starts the daily update check. The static _updatesChecked
 * flag, shared by all instances, keeps these routines from calling each other without end.
 */
#include "ads/MoreAppsHandler.h"

#include <set>

#include "ads/ItemLoader.h"
#include "ads/MobileAdsManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/data/DataFiles.h"
#include "engine/render/Image.h"
#include "engine/data/Json.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Png.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "shell/PlayerPrefsKey.h"

using engine::Log;

engine::Weak<MoreAppsHandler> MoreAppsHandler::Instance;
bool MoreAppsHandler::_updatesChecked = false;
std::string MoreAppsHandler::CatalogUrlOverride;
std::string MoreAppsHandler::ImageServerOverride;

namespace {
// Registered at program start. The reset clears the instance and the update flag but leaves the
// two address overrides as they are.
const bool registered = (engine::Runtime::OnReset([] {
                             MoreAppsHandler::Instance.reset();
                             MoreAppsHandler::_updatesChecked = false;
                         }),
                         true);

// The integer of BannerAnchor::LowerCenter, which ShowBannerAds takes as a plain int.
constexpr int kLowerCenter = 7;

// Outside text as a log shows it: printable characters, the rest as \xNN, at most 80 of them.
std::string Quoted(std::string_view text) {
    // A newline, 0x0a, is split into its high and low four bits, 0 and 10, and comes out as \x0a.
    // Quotes and backslashes are escaped too, so the text cannot be mistaken for the closing quote
    // or for an escape.
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < 80; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += char(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + (text.size() > 80 ? "...\"" : "\"");
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Name of the local file only: "coin" is stored as "coin.png", while IconUrlOf asks the server for
// the bare name.
std::string IconFile(const MoreAppsHandler::AppItem& item) { return item.IconUrl + ".png"; }

// False (and a warning) for a stored file larger than its download may be: it is taken as
// damaged and not read at all. True for one within the cap or one that is not there.
bool WithinDownloadCap(const std::string& file, std::size_t maxBytes) {
    // No size means no such file; that passes, and the read that follows deals with the absence.
    std::optional<std::uintmax_t> size = engine::DataFiles::SizeOf(file);
    if (!size || *size <= maxBytes) return true;
    Log::Warning("PromoDeck: stored " + file + " is " + std::to_string(*size) + " bytes, more than a download may be (" +
                 std::to_string(maxBytes) + "); taken as damaged");
    return false;
}

// The icon file decoded, or nothing when it is missing or not a PNG image.
std::shared_ptr<engine::Texture> MakeTexture(const std::string& name, std::string_view bytes, std::string* error) {
    auto image = std::make_shared<engine::Image>();
    // `error` may be null, as it is for stored icons, where a failure simply leads to a new fetch.
    // kIconMaxSide is handed to the decoder as its limit on image size.
    if (!engine::DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), *image, error,
                           engine::kIconMaxSide))
        return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->image = std::move(image);
    return texture;
}
}  // namespace

MoreAppsHandler::MoreAppsHandler() {
    Bind("ShowMoreApp", &MoreAppsHandler::ShowMoreApp);
    Bind("HideMoreApp", &MoreAppsHandler::HideMoreApp);
    Bind("ShowButton", &MoreAppsHandler::ShowButton);
    Bind("HideButton", &MoreAppsHandler::HideButton);
    // Start passes this same name to Invoke, so the two strings must stay equal.
    Bind("RemoveItemLoader", &MoreAppsHandler::RemoveItemLoader);
}

void MoreAppsHandler::Awake() { Instance = this; }

void MoreAppsHandler::Start() {
    // Hidden until there is something to list; ShowButton brings it back only when the list has
    // entries.
    HideButton();
    if (ItemLoader* loader = GetComponent<ItemLoader>()) {
        for (const auto& app : loader->AndroidApps) {
            // The entry's action keeps its own copy of the id, because the loader that holds `app`
            // is removed shortly afterwards.
            std::string pkg = app.AppId;
            AddEntry({app.AppIcon, app.AppName, [this, pkg] { OpenStore(pkg); }});
        }
        ShowButton();
        // The entries have been added by now, so the delayed removal takes nothing from the page.
        Invoke("RemoveItemLoader", 0.1f);
    }
    StartCoroutine(StartRoutine());
    std::string path = engine::DataFiles::PathOf(DescriptorFile);
    Info("PromoDeck: data path: " + (path.empty() ? std::string(DescriptorFile) : path));
}

void MoreAppsHandler::RemoveItemLoader() {
    // Looked up again rather than remembered, since the component may have gone during the delay.
    if (ItemLoader* loader = GetComponent<ItemLoader>()) engine::Destroy(loader);
}

engine::Routine MoreAppsHandler::StartRoutine() {
    if (engine::DataFiles::Exists(DescriptorFile)) {
        // Read with the download's own size limit, so a stored file meets the same bounds as a
        // fresh one.
        _currentDesc = ReadStored(catalogDownload.maxBytes);
        if (_currentDesc) {
            co_await BuildList(false);
            co_return;
        }
        // A stored catalogue that cannot be read counts as absent, so a download can replace it.
        Log::Warning("PromoDeck: desciptor is NULL");
    }
    co_await Download();
}

// Gives nothing for an oversized, unreadable or malformed file alike; callers treat each of these
// as having no catalogue.
std::optional<MoreAppsHandler::MoreAppsDescriptor> MoreAppsHandler::ReadStored(std::size_t maxBytes) {
    if (!WithinDownloadCap(DescriptorFile, maxBytes)) return std::nullopt;
    std::optional<std::string> text = engine::DataFiles::Read(DescriptorFile);
    if (!text) {
        Log::Warning(std::string("PromoDeck: cannot read ") + DescriptorFile);
        return std::nullopt;
    }
    return Parse(*text, maxBytes);
}

// ---------------------------------------------------------------- the catalogue

engine::Routine MoreAppsHandler::Download() {
    // Set before any outcome is known, so even a failed download keeps BuildList from starting
    // another in this run.
    _updatesChecked = true;
    if (CatalogUrl().empty()) {
        static bool said = false;  // once a process, not once a home scene
        if (!said) Log::Info("PromoDeck: no catalogue address is configured (--catalog-url URL); nothing is downloaded");
        said = true;
        co_return;
    }
    auto request = engine::Http::Get(CatalogUrl(), catalogDownload);
    co_await engine::WaitFor(request);
    if (!request->ok()) {
        Log::Warning("PromoDeck: WWW error: " + request->error);
        // The list shown so far stays as it is, since nothing has been changed yet.
        co_return;
    }
    Info("PromoDeck: Descriptor downloaded");
    co_await Accept(request->text());
}

// Takes the text by value so that the coroutine owns it while it is suspended; the same text is
// parsed and then written to disk unchanged.
engine::Routine MoreAppsHandler::Accept(std::string body) {
    std::optional<MoreAppsDescriptor> next = Parse(body, catalogDownload.maxBytes);
    if (!next) {
        Log::Warning("PromoDeck: Error parsing downloaded descriptor file");
        co_return;
    }
    std::optional<MoreAppsDescriptor> stored;
    if (engine::DataFiles::Exists(DescriptorFile)) stored = ReadStored(catalogDownload.maxBytes);
    // Only a higher version replaces the stored one: with 3 stored, a downloaded 3 is ignored and
    // a 4 is accepted. When the stored file is unreadable there is nothing to compare, and any
    // version is taken.
    if (stored && stored->Version >= next->Version) {
        Info("PromoDeck: Downloaded version is not new.");
        co_return;
    }
    if (!stored) Info("PromoDeck: First time file load");
    std::string error;
    // Written before anything in memory changes, so a failed write leaves the old catalogue, its
    // icons and the list in place.
    if (!engine::DataFiles::Write(DescriptorFile, body, &error)) {
        Log::Warning(std::string("PromoDeck: cannot write ") + DescriptorFile + ": " + error);
        co_return;
    }
    // The day is recorded only for a catalogue that was accepted; after a failure or an old
    // version the earlier day stays, and a new run can ask again.
    engine::PlayerPrefs::SetInt(UpdateTimeKey, engine::Clock::Now().dayOfYear);
    // Has to come before the move below, which empties `next`.
    if (stored) RemoveDroppedIcons(*stored, *next);
    _currentDesc = std::move(next);
    // A replaced catalogue forces every icon to be fetched anew, as a picture may have changed
    // under the same name. For a first catalogue, icons already on disk are good enough.
    co_await BuildList(stored.has_value());
}

// A wrong structure or a missing field rejects the whole catalogue, while a refused icon name or
// package id leaves out only that app.
std::optional<MoreAppsHandler::MoreAppsDescriptor> MoreAppsHandler::Parse(std::string_view text,
                                                                          std::size_t maxBytes) {
    auto fail = [](const std::string& message) {
        Log::Warning("PromoDeck: Json parse error" + message);
        return std::nullopt;
    };
    engine::Json doc;
    std::string error;
    if (!engine::Json::Parse(text, doc, &error, {maxBytes, CatalogMaxDepth})) return fail(error);
    MoreAppsDescriptor desc;
    if (!doc[KEY_VERSION].GetInt(desc.Version, &error)) return fail(error);
    engine::Json games = doc[KEY_APPLIST];
    if (!games.IsArray()) return fail(std::string(KEY_APPLIST) + ": expected an array");
    // Counts the apps as listed, refused ones included: five listed with one refused gives
    // AppsCount 5 and four Items.
    desc.AppsCount = int(games.size());
    for (size_t i = 0; i < games.size(); ++i) {
        AppItem item;
        engine::Json game = games[i];
        if (!game["name"].GetString(item.AppTitle, &error) || !game["pkg"].GetString(item.Id, &error) ||
            !game["icon"].GetString(item.IconUrl, &error))
            return fail(error);
        if (!IsSafeIconName(item.IconUrl)) {
            Log::Warning("PromoDeck: icon name refused, app left out: " + Quoted(item.IconUrl));
            continue;
        }
        if (!IsPackageId(item.Id)) {
            Log::Warning("PromoDeck: package id refused, app left out: " + Quoted(item.Id));
            continue;
        }
        desc.Items.push_back(std::move(item));
    }
    return desc;
}

// The name becomes both a file name and a part of an address, so separators, a leading dot and
// double dots are refused: "my-icon.v2" passes, "a/b" and "a..b" do not.
bool MoreAppsHandler::IsSafeIconName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.' || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name)
        if (!IsNameChar(c) && c != '-' && c != '.') return false;
    return true;
}

// Letters, digits, underscores and single inner dots: "com.example.app" passes, ".app", "app." and
// "a-b" do not. Unlike icon names, a hyphen is refused.
bool MoreAppsHandler::IsPackageId(std::string_view id) {
    if (id.empty() || id.size() > 255 || id.front() == '.' || id.back() == '.' ||
        id.find("..") != std::string_view::npos)
        return false;
    for (char c : id)
        if (!IsNameChar(c) && c != '.') return false;
    return true;
}

// Tests for a different day, not a later one, because the caller passes days of the year: after a
// stored 365, day 1 of the new year must count as due.
bool MoreAppsHandler::DownloadDue(int lastDay, int today) { return lastDay != today; }

void MoreAppsHandler::RemoveDroppedIcons(const MoreAppsDescriptor& old, const MoreAppsDescriptor& next) {
    // Compared by file name and not by app, so an icon that another app of the new catalogue uses
    // is kept.
    std::set<std::string> kept;
    for (const AppItem& item : next.Items) kept.insert(IconFile(item));
    for (const AppItem& item : old.Items) {
        std::string file = IconFile(item);
        if (kept.count(file)) continue;
        std::string error;
        // A file that cannot be deleted costs only a warning, and the rest are still handled.
        if (!engine::DataFiles::Delete(file, &error)) Log::Warning("PromoDeck: cannot remove " + file + ": " + error);
    }
}

// ---------------------------------------------------------------- the list

engine::Routine MoreAppsHandler::BuildList(bool force) {
    if (!_currentDesc) {
        Log::Warning("PromoDeck: desciptor is NULL");
        co_return;
    }
    MoreAppsDescriptor desc = *_currentDesc;  // the building goes on with the catalogue it began with
    // The old list is cleared only when the first new icon is ready, so if every icon fails, the
    // entries already shown remain.
    bool cleared = false;
    for (const AppItem& item : desc.Items) {
        std::shared_ptr<engine::Texture> icon;
        if (!force) {
            // A damaged file, or one over the icon cap (not even read), is fetched again.
            if (WithinDownloadCap(IconFile(item), iconDownload.maxBytes))
                if (std::optional<std::string> bytes = engine::DataFiles::Read(IconFile(item)))
                    icon = MakeTexture(item.IconUrl, *bytes, nullptr);
        }
        // `icon` lives in this coroutine's frame and the fetch is awaited, so the pointer stays
        // valid until the fetch has ended.
        if (!icon) co_await FetchIcon(item, &icon);
        if (!icon) {
            Log::Warning("PromoDeck: Failded to load image");
            continue;
        }
        if (!cleared) {
            if (listView) listView->Clear();
            cleared = true;
        }
        std::string pkg = item.Id;
        AddEntry({icon, item.AppTitle, [this, pkg] { OpenStore(pkg); }});
    }
    ShowButton();
    // Ends the cycle: a build that follows a download always finds the flag set and does not start
    // another download.
    if (force || _updatesChecked) co_return;
    int today = engine::Clock::Now().dayOfYear;
    // With no day stored the default is today, so the check counts as not due.
    if (DownloadDue(engine::PlayerPrefs::GetInt(UpdateTimeKey, today), today))
        co_await Download();
    else
        _updatesChecked = true;
}

// Leaves `*out` untouched on any failure, which the caller sees as a null icon and skips the app.
engine::Routine MoreAppsHandler::FetchIcon(AppItem item, std::shared_ptr<engine::Texture>* out) {
    if (ImageServerOverride.empty() && imageServer.empty()) co_return;  // no icon server: the page shows no icons
    auto request = engine::Http::Get(IconUrlOf(item), iconDownload);
    co_await engine::WaitFor(request);
    if (!request->ok()) {
        Log::Warning("PromoDeck: WWW error: " + request->error);
        co_return;
    }
    std::string bytes = request->text();
    std::string error;
    // Decoded before it is stored, so data that is not a usable image never reaches the disk.
    auto texture = MakeTexture(item.IconUrl, bytes, &error);
    if (!texture) {
        Log::Warning("PromoDeck: icon is not a PNG image: " + Quoted(item.IconUrl) + ": " + error);
        co_return;
    }
    // A failed write does not lose the icon: it is still shown now and is fetched again at the
    // next build that needs it.
    if (!engine::DataFiles::Write(IconFile(item), bytes, &error))
        Log::Warning("PromoDeck: cannot write " + IconFile(item) + ": " + error);
    *out = std::move(texture);
}

void MoreAppsHandler::AddEntry(const ItemContainer& item) {
    if (listView) listView->Add(item.sprite, item.appName, item.btnAction);
}

// ---------------------------------------------------------------- operations

void MoreAppsHandler::ShowMoreApp() {
    // The banner is taken down while the page is open, and HideMoreApp asks for it again. Without
    // a live ad service both skip this step.
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    if (_moreAppsPanel) _moreAppsPanel->SetActive(true);
}

void MoreAppsHandler::HideMoreApp() {
    if (_moreAppsPanel) _moreAppsPanel->SetActive(false);
    // Records when the page was closed, in engine time, where code outside this class can read it.
    PlayerPrefsKey::MoreCloseTime = float(engine::Time::time());
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(kLowerCenter);
}

void MoreAppsHandler::ShowButton() {
    // Only ever turns the button on; an empty list leaves its state as it was.
    if (_moreAppsBtn && listView && listView->count() > 0) _moreAppsBtn->SetActive(true);
}

void MoreAppsHandler::HideButton() {
    if (_moreAppsBtn) _moreAppsBtn->SetActive(false);
}

void MoreAppsHandler::OpenStore(const std::string& pkg) {
    // Checked again here because ids from the built-in ItemLoader list never pass through Parse.
    if (!IsPackageId(pkg)) {
        Log::Warning("PromoDeck: package id refused: " + Quoted(pkg));
        return;
    }
    // Kept in a member so that Publish can report the last address opened.
    link = StoreLinkPrefix + pkg;
    engine::Application::OpenURL(link);
}

void MoreAppsHandler::Info(const std::string& text) const {
    if (logOn) Log::Info(text);
}

std::string MoreAppsHandler::CatalogUrl() const {
    // An override that is not empty wins over the configured address; if both are empty, Download
    // stops early.
    return CatalogUrlOverride.empty() ? configFileUrl : CatalogUrlOverride;
}

std::string MoreAppsHandler::IconUrlOf(const AppItem& item) const {
    std::string server = ImageServerOverride.empty() ? imageServer : ImageServerOverride;
    while (!server.empty() && server.back() == '/') server.pop_back();
    // Trailing slashes are gone by now, so a server ending in "/cdn//" gives "/cdn/image/" and the
    // escaped name, with a single slash at each joint.
    return server + "/image/" + engine::Http::EscapePathSegment(item.IconUrl);
}

void MoreAppsHandler::Publish(engine::Fields& f) const {
    // Entries on the page, built-in ones included, so this can be above zero while Version and
    // AppsCount are 0 for want of a catalogue.
    f.Add("count", listView ? listView->count() : 0);
    f.Add("Version", _currentDesc ? _currentDesc->Version : 0);
    f.Add("AppsCount", _currentDesc ? _currentDesc->AppsCount : 0);
    f.Add("updatesChecked", _updatesChecked);
    f.Add("link", link);
}
