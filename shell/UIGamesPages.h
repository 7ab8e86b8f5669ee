#pragma once
// The selector's pages of game buttons: one page shows at a time; the arrow
// buttons ("PreviousPage", "NextPage") and a sideways swipe turn the pages,
// and "PageLabel" says which page shows ("2 / 3").
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

class UIGamesPages : public engine::Component {
    ENGINE_TYPE(UIGamesPages)
public:
    // content
    std::vector<engine::GameObject*> pages;      // each page's buttons, in order
    engine::GameObject* previousButton = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::ui::Label* pageLabel = nullptr;
    float swipeDistance = 120;                   // a sideways move this long (pixels) turns a page

    // state
    int page = 0;                                // the page shown

    UIGamesPages();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void NextPage();
    void PreviousPage();
    // Shows page `index` (kept within the pages).
    void ShowPage(int index);

private:
    bool _pressed = false;              // a press is down
    engine::Vector2 _pressStart;        // where it went down
};
