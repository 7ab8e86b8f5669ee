#pragma once
// The more-apps page of the home scene: a scrolling list of the maker's other
// apps, each opening its store page when tapped. The list starts from the
// built-in list (an ItemLoader on the same object) and is replaced by a
// catalogue downloaded over HTTP, which is kept in the private data folder as
// "adsMore.json" with one "<icon>.png" per app. A download is accepted only when
// its version is higher than the stored one's; once a catalogue is stored, at
// most one download a run is tried, and only when the last one was accepted on
// another day. Icons are fetched one at a time, in catalogue order.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Http.h"
#include "engine/ui/ListView.h"
#include "engine/core/Object.h"
#include "engine/data/Resources.h"

class MoreAppsHandler : public engine::Component {
    ENGINE_TYPE(MoreAppsHandler)
public:
    // One app of a catalogue.
    struct AppItem {
        std::string AppTitle;  // "name"
        std::string Id;        // "pkg", the store package identifier
        std::string IconUrl;   // "icon", the icon's name on the image server and of its file
    };
    // A parsed catalogue.
    struct MoreAppsDescriptor {
        int Version = 0;
        int AppsCount = 0;            // length of "games", apps left out included
        std::vector<AppItem> Items;   // the apps that passed the checks, in order
    };
    // What one list entry shows and does.
    struct ItemContainer {
        std::shared_ptr<engine::Texture> sprite;
        std::string appName;
        std::function<void()> btnAction;
    };

    static constexpr const char* KEY_VERSION = "Version";
    static constexpr const char* KEY_APPLIST = "games";
    static constexpr const char* KEY_IOS = "-iOS";          // not used
    static constexpr const char* KEY_ANDROID = "-Android";  // not used
    static constexpr const char* DescriptorFile = "adsMore.json";
    static constexpr const char* UpdateTimeKey = "UpdateAdsMoreTime";  // day of the year of the last acceptance
    static constexpr const char* StoreLinkPrefix = "market://details?id=";
    // The largest catalogue taken, downloaded or stored; a bigger stored one counts as damaged.
    static constexpr std::size_t CatalogMaxBytes = 1024 * 1024;
    static constexpr int CatalogMaxDepth = 16;  // arrays and objects inside one another

    // The handler of the current home scene.
    static engine::Weak<MoreAppsHandler> Instance;
    // A download was started, or found not due, in this run.
    static bool _updatesChecked;
    // Addresses that replace the scene's (from the command line); empty: the scene's. With neither,
    // no catalogue is downloaded (the stored one, if any, is shown).
    static std::string CatalogUrlOverride;
    static std::string ImageServerOverride;

    // content
    bool logOn = false;                              // write the info lines (warnings always)
    engine::GameObject* _moreAppsBtn = nullptr;      // the home menu's more-apps button
    engine::GameObject* _moreAppsPanel = nullptr;    // the page
    engine::ui::ListView* listView = nullptr;        // the page's list
    std::string configFileUrl;                       // the catalogue's address; empty: none configured
    std::string imageServer;                         // icons under "/image/"; empty: none configured
    engine::HttpSettings catalogDownload{10, 30, CatalogMaxBytes, 3};
    engine::HttpSettings iconDownload{10, 30, 512 * 1024, 3};

    // state
    std::optional<MoreAppsDescriptor> _currentDesc;  // the catalogue in use
    std::string link;                                // the last store link opened

    MoreAppsHandler();
    void Awake() override;
    void Start() override;
    void Publish(engine::Fields& f) const override;

    // The page's button and close button.
    void ShowMoreApp();
    void HideMoreApp();
    // Shows the button when the list has an entry; the home menu calls these with its ads.
    void ShowButton();
    void HideButton();
    // Opens the store page of package `pkg`.
    void OpenStore(const std::string& pkg);

    // Reads a catalogue document; nothing (and a warning) when it is not one or is over `maxBytes`.
    static std::optional<MoreAppsDescriptor> Parse(std::string_view text, std::size_t maxBytes = CatalogMaxBytes);
    // Reads the stored catalogue of the data folder; nothing (and a warning) when it is absent,
    // unreadable, over `maxBytes` (then it is not even read) or not a catalogue.
    static std::optional<MoreAppsDescriptor> ReadStored(std::size_t maxBytes = CatalogMaxBytes);
    // An "icon" value that may name a file: letters, digits, '_', '-', '.', not starting
    // with '.', no "..", 1 to 64 characters.
    static bool IsSafeIconName(std::string_view name);
    // A store package identifier: letters, digits, '_' and '.', in non-empty dot-separated parts.
    static bool IsPackageId(std::string_view id);
    // A download is due when the last acceptance was on another day of the year than today.
    static bool DownloadDue(int lastDay, int today);

private:
    engine::Routine StartRoutine();
    engine::Routine Download();
    engine::Routine Accept(std::string body);
    engine::Routine BuildList(bool force);
    engine::Routine FetchIcon(AppItem item, std::shared_ptr<engine::Texture>* out);
    void RemoveDroppedIcons(const MoreAppsDescriptor& old, const MoreAppsDescriptor& next);
    void AddEntry(const ItemContainer& item);
    void RemoveItemLoader();
    void Info(const std::string& text) const;
    std::string CatalogUrl() const;
    std::string IconUrlOf(const AppItem& item) const;
};
