#pragma once
// A three-page promotion screen: the child swipes (or presses next and
// previous) through three of the maker's apps, a dot marks the page shown, and
// the download button opens the store page of the app on that page.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollPanel.h"

class UIFullScreenMore : public engine::Component {
    ENGINE_TYPE(UIFullScreenMore)
public:
    // content
    std::vector<engine::GameObject*> ScrollBarTag;  // one dot per page
    engine::ui::ScrollPanel* panel = nullptr;       // the pages, 480 units apart
    std::vector<std::string> AppIds{"com.chatty.puppy", "com.chatty.kitten", "com.chatty.panda"};  // page 0, 1, others

    // state
    int ShowTag = -1;         // the page shown
    int UpShowTag = -1;       // the page shown before
    engine::Vector2 Setvec;   // the offset last set

    UIFullScreenMore();
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void Next();
    void Previous();
    // Opens the store page of the app on the current page.
    void DownLoad();

private:
    void GoTo(int page, float offset);
    void ShowDot(int page, bool on);
};
