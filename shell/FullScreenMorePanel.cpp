/*
 * Assembles the promotion screen from widgets and hands its parts to UIFullScreenMore, which
 * serves the paging and store buttons. A scroll panel one page wide looks onto a strip three pages
 * long, with the dots kept outside it so they stay put while the strip moves. The open and close
 * listeners switch the panel and the menu's ads together.
 */
#include "shell/FullScreenMorePanel.h"

#include <string>

#include "ads/UIFullScreenMore.h"
#include "engine/ui/ScrollPanel.h"
#include "shell/MenuWidgets.h"
#include "shell/UIOutDoor.h"

using namespace engine;
using namespace MenuWidgets;

namespace {

constexpr float kPageWidth = 480;  // the pages lie this far apart on the strip

// "com.chatty.puppy" reads "Chatty Puppy".
std::string TitleOf(const std::string& appId) {
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole id is used.
    std::string name = appId.substr(appId.rfind('.') + 1);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = char(name[0] - 'a' + 'A');
    return "Chatty " + name;
}

}  // namespace

namespace FullScreenMorePanel {

GameObject& Build(Transform& root, UIOutDoor& menu) {
    auto& box = AddModal(root, "FullScreenMorePanel", {900, 600});
    // AddModal returns the inner box; its parent is what gets shown and hidden, and carries the
    // component.
    GameObject& panel = box.transform().parent()->gameObject();
    auto& more = panel.AddComponent<UIFullScreenMore>();
    Transform& t = box.transform();
    AddLabel(t, "Title", "Our Apps", {0.5f, 1}, {0, -50}, {600, 60}, 44).bold = true;

    auto& pages = ui::Create<ui::ScrollPanel>("Pages", t);
    pages.Place({0.5f, 0.5f}, {0, 20}, {kPageWidth, 300});
    pages.color = Color::Hex(0xEAF6FF);
    pages.horizontal = true;
    pages.vertical = false;
    auto& strip = ui::Create<ui::Widget>("Strip", pages);
    strip.Place({0, 0.5f}, {0, 0}, {3 * kPageWidth, 300});
    strip.pivot = {0, 0.5f};
    strip.raycastTarget = false;
    pages.content = &strip;
    pages.contentSize = {3 * kPageWidth, 300};
    more.panel = &pages;

    const Color colors[3] = {Sun, Berry, Grass};
    for (int i = 0; i < 3; ++i) {
        auto& page = ui::Create<ui::Panel>("Page" + std::to_string(i), strip);
        // Anchored at the strip's left edge, the page centres are 240, 720 and 1200; each page is
        // 440 wide, leaving 40 between neighbours.
        page.Place({0, 0.5f}, {kPageWidth * (float(i) + 0.5f), 0}, {kPageWidth - 40, 280});
        page.color = colors[i];
        page.raycastTarget = false;  // drags go to the scroll panel
        // AppIds is read here, while the panel is being built; a page beyond its end gets an empty
        // title.
        const std::string title = size_t(i) < more.AppIds.size() ? TitleOf(more.AppIds[size_t(i)]) : "";
        AddLabel(page.transform(), "AppName", title, {0.5f, 0.5f}, {0, 0}, {kPageWidth - 80, 120}, 56).bold = true;

        auto& slot = ui::Create<ui::Panel>("DotSlot" + std::to_string(i), t);
        slot.Place({0.5f, 0.5f}, {-50 + 50 * float(i), -150}, {26, 26});
        slot.color = Color::Hex(0xD8D2C4);
        slot.raycastTarget = false;
        auto& dot = ui::Create<ui::Panel>("Dot" + std::to_string(i), slot);
        dot.Stretch();
        dot.color = Ink;
        dot.raycastTarget = false;
        dot.gameObject().SetActive(false);
        // Added in page order, so index i is page i's dot; it starts hidden while its slot stays
        // visible.
        more.ScrollBarTag.push_back(&dot.gameObject());
    }
    AddCallButton(t, more, "Previous", "", "<", {0.5f, 0.5f}, {-340, 20}, {120, 120}, Sky);
    AddCallButton(t, more, "Next", "", ">", {0.5f, 0.5f}, {340, 20}, {120, 120}, Sky);
    AddCallButton(t, more, "DownLoad", "", "Get it!", {0.5f, 0}, {0, 70}, {260, 90}, Grass);

    // Open and closed like the menu's other panels: the ads hide while it is open.
    AddButton(t, "CloseFullScreenMore", "X", {1, 1}, {-45, -45}, {70, 70}, Berry).AddListener([&menu, &panel] {
        panel.SetActive(false);
        menu.ShowAds();
    });
    menu.PromotionPanel = &panel;
    // Without a MainPanel no opener is made. Both listeners hold references, so menu and panel
    // must outlive the buttons.
    if (menu.MainPanel)
        AddButton(menu.MainPanel->transform(), "ShowFullScreenMore", "Top Apps", {0, 1}, {430, -50}, {150, 64}, Paper)
            .AddListener([&menu, &panel] {
                menu.HideAds();
                panel.SetActive(true);
            });
    return panel;
}

}  // namespace FullScreenMorePanel
