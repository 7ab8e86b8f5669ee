/*
 * Runs the home menu: the constructor binds the button handlers by name, and Update turns the back
 * key into closing whatever is open. ShowAds and HideAds are a pair that panels call around being
 * open; the rate and exit panels go through ShowModal and HideModal, which also stop and restart
 * time. Handlers that leave for another scene take the banner down first. Other components reach
 * the menu through the weak instance set in Awake.
 */
#include "shell/UIOutDoor.h"

#include <algorithm>
#include <utility>

#include "ads/MobileAdsManager.h"
#include "ads/MoreAppsHandler.h"
#include "engine/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "shell/MenuGuard.h"
#include "shell/SceneNames.h"
#include "shell/ScreenShotControl.h"

using engine::Log;

engine::Weak<UIOutDoor> UIOutDoor::instance;

namespace {
// The flag exists only so that the reset handler is registered during static initialisation; the
// handler clears instance when the runtime is reset.
const bool registered = (engine::Runtime::OnReset([] { UIOutDoor::instance.reset(); }), true);

constexpr int kLowerCenter = 7;

// The order is a contract: entry i gives link i and title i, and ClickMoreApp opens a link by that
// number. The array size must match the list, since missing entries would be null and both
// builders below turn each entry into a string.
const char* const kMoreApps[27] = {
    "puppy",  "kitten", "panda",    "lion",    "giraffe", "elephant", "bunny",   "duck",    "parrot",
    "monkey", "tiger",  "penguin",  "koala",   "zebra",   "hippo",    "fox",     "owl",     "turtle",
    "pony",   "piglet", "hamster",  "dolphin", "frog",    "bear",     "unicorn", "dragon",  "dino",
};

bool Open(const engine::GameObject* panel) { return panel && panel->activeSelf(); }
void SetShown(engine::GameObject* panel, bool on) {
    if (panel) panel->SetActive(on);
}

// A button's number in decimal ("12"); -1 when `text` is not one.
int ButtonNumber(const std::string& text) {
    // Six digits give at most 999999, so std::stoi below cannot overflow. The loop refuses signs
    // and spaces, which std::stoi alone would accept.
    if (text.empty() || text.size() > 6) return -1;
    for (char c : text)
        if (c < '0' || c > '9') return -1;
    return std::stoi(text);
}
}  // namespace

UIOutDoor::UIOutDoor() {
    Bind("ShowBannerAds", &UIOutDoor::ShowBannerAds);
    Bind("ShowAds", &UIOutDoor::ShowAds);
    Bind("HideAds", &UIOutDoor::HideAds);
    Bind("ClickPlayerAni", &UIOutDoor::ClickPlayerAni);
    Bind("ShowMoreApp", &UIOutDoor::ShowMoreApp);
    Bind("CloseMoreApp", &UIOutDoor::CloseMoreApp);
    Bind("ClickMoreApp", &UIOutDoor::ClickMoreApp);
    Bind("ClickMoreApp2", &UIOutDoor::ClickMoreApp2);
    Bind("ShowRatePanel", &UIOutDoor::ShowRatePanel);
    Bind("CloseRatePanel", &UIOutDoor::CloseRatePanel);
    Bind("Share", &UIOutDoor::Share);
    Bind("Rate", &UIOutDoor::Rate);
    Bind("SmallGames", &UIOutDoor::SmallGames);
    Bind("GoDress", &UIOutDoor::GoDress);
    Bind("GoEat", &UIOutDoor::GoEat);
    Bind("ShowExitPanel", &UIOutDoor::ShowExitPanel);
    Bind("HideExitPanel", &UIOutDoor::HideExitPanel);
    Bind("Exit", &UIOutDoor::Exit);
}

void UIOutDoor::Awake() { instance = this; }

void UIOutDoor::Start() {
    engine::Screen::SetNeverSleep(true);
    if (!ScreenShot) ScreenShot = engine::GameObject::FindObjectOfType<ScreenShotControl>(true);
    // The assignment inside the condition keeps the first match and ends the search; if no object
    // has the component, repeatSet stays null.
    if (!repeatSet)
        for (engine::GameObject* g : engine::AllObjects())
            if ((repeatSet = g->GetComponentByName("RepeatStateMachine"))) break;
    engine::Time::SetTimeScale(1);  // a panel of the last visit may have left the game frozen
    ShowBannerAds();
}

// One press closes one layer, tried in a fixed order with the covering pages first. The exit panel
// is offered only when nothing was open.
void UIOutDoor::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    MoreAppsHandler* page = MoreAppsHandler::Instance.get();
    if (page && Open(page->_moreAppsPanel))
        page->HideMoreApp();  // the catalogue's page lies over everything: it closes first
    else if (Open(PromotionPanel)) {
        PromotionPanel->SetActive(false);  // it lies over the menu like the catalogue's page
        ShowAds();
    } else if (Open(MoreAppPanel))
        CloseMoreApp();
    else if (Open(RatePanel))
        CloseRatePanel();
    else if (Open(ExitPanel))
        HideExitPanel();
    else if (ScreenShot && Open(ScreenShot->ScreenShotPanel))
        ScreenShot->CloseScreenShot();
    else if (std::none_of(closeOnBack.begin(), closeOnBack.end(), [](const auto& close) { return close && close(); }))
        ShowExitPanel();
}

void UIOutDoor::CloseOnBack(engine::GameObject* panel, std::function<void()> close) {
    if (!panel) return;
    // Held weakly because the closer stays in the list even if the panel is destroyed; it then
    // reports false and the next one is tried. Closers run in the order they were added.
    engine::Weak<engine::GameObject> weak(panel);
    closeOnBack.push_back([weak, close = std::move(close)] {
        engine::GameObject* p = weak.get();
        if (!p || !p->activeSelf()) return false;
        close();
        return true;
    });
}

void UIOutDoor::ShowBannerAds() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(kLowerCenter);
}

void UIOutDoor::ShowAds() {
    if (MoreAppsHandler* more = MoreAppsHandler::Instance.get()) more->ShowButton();
    ShowBannerAds();
}

void UIOutDoor::HideAds() {
    if (MoreAppsHandler* more = MoreAppsHandler::Instance.get()) more->HideButton();
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}

void UIOutDoor::ClickPlayerAni(const std::string& name) {
    if (IsNGUI && MenuGuard::Blocked()) return;
    // The number is only checked here and the text itself is passed on: "12" goes through, while
    // "1a" and an empty name end in the warning.
    if (ButtonNumber(name) < 0) {
        Log::Warning("UIOutDoor: not an action number: " + name);
        return;
    }
    if (clickAniButton) clickAniButton(name);
}

void UIOutDoor::ShowMoreApp() {
    // Keeps the panel from opening over a photo that is being taken or shown.
    if (ScreenShot && (ScreenShot->IsTakeShot || Open(ScreenShot->ScreenShotPanel))) return;
    if (IsNGUI && MenuGuard::Blocked()) return;
    HideAds();
    SetShown(MoreAppPanel, true);
}

void UIOutDoor::CloseMoreApp() {
    ShowAds();
    SetShown(MoreAppPanel, false);
}

void UIOutDoor::ClickMoreApp(const std::string& ButtonName) {
    int i = ButtonNumber(ButtonName);
    // Text that is no number arrives as -1 and fails the same test as a number past the end. With
    // the 27 default links "0" to "26" open one, and "27" only logs.
    if (i < 0 || i >= int(moreApp.size())) {
        Log::Warning("UIOutDoor: no more-apps link for " + ButtonName);
        return;
    }
    engine::Application::OpenURL(moreApp[size_t(i)]);
}

void UIOutDoor::ClickMoreApp2(const std::string& url) { engine::Application::OpenURL(url); }

// A modal panel freezes the home while it is open and hides the ads over it.
void UIOutDoor::ShowModal(engine::GameObject* panel) {
    engine::Time::SetTimeScale(0);
    HideAds();
    SetShown(panel, true);
}

// Sets the speed to 1 rather than to an earlier value, because ShowModal does not remember one. A
// caller that runs the home at another speed has to set it again.
void UIOutDoor::HideModal(engine::GameObject* panel) {
    engine::Time::SetTimeScale(1);
    ShowAds();
    SetShown(panel, false);
}

void UIOutDoor::ShowRatePanel() { ShowModal(RatePanel); }

void UIOutDoor::CloseRatePanel() { HideModal(RatePanel); }

void UIOutDoor::Share() {
    // Closed first, so that time runs and the ads are back before the player is sent to the share
    // dialog; Rate does the same before opening the store.
    CloseRatePanel();
    engine::Application::Share(ShareText());
}

void UIOutDoor::Rate() {
    CloseRatePanel();
    engine::Application::OpenURL(StoreLinkPrefix + engine::Application::identifier());
}

void UIOutDoor::SmallGames() {
    if (IsNGUI && MenuGuard::Blocked()) return;
    // With the ad service the scene name goes to the interstitial call instead of being loaded
    // here; without it the selector loads at once. GoDress and GoEat always load directly.
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) {
        ads->HideBannerAds();
        ads->ShowInterstitialAds(SceneNames::Games);
    } else {
        engine::SceneManager::LoadScene(SceneNames::Games);
    }
}

void UIOutDoor::GoDress() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    engine::SceneManager::LoadScene("DressScene");
}

void UIOutDoor::GoEat() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    engine::SceneManager::LoadScene(EatScene);
}

void UIOutDoor::ShowExitPanel() { ShowModal(ExitPanel); }

void UIOutDoor::HideExitPanel() { HideModal(ExitPanel); }

void UIOutDoor::Exit() {
    // Undoes the freeze that ShowExitPanel set, since this path does not go through HideModal.
    engine::Time::SetTimeScale(1);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->DestroyBanner();
    engine::Application::Quit();
}

std::string UIOutDoor::ShareText() {
    return std::string("I find a cool Chatty Game, the link is ") + StoreLinkPrefix +
           engine::Application::identifier() + " . Wish play with you.Come join me! ";
}

std::vector<std::string> UIOutDoor::DefaultMoreApps() {
    std::vector<std::string> links;
    for (const char* app : kMoreApps) links.push_back(std::string(StoreLinkPrefix) + "com.chatty." + app);
    return links;
}

std::vector<std::string> UIOutDoor::DefaultMoreAppTitles() {
    std::vector<std::string> titles;
    for (const char* app : kMoreApps) {
        std::string t = app;
        // Works by distance in the alphabet, so the names must begin with a lower-case letter: the
        // "p" of "puppy" becomes "P".
        t[0] = char(t[0] - 'a' + 'A');
        titles.push_back("Chatty " + t);
    }
    return titles;
}
