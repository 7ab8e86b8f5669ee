/*
 * Keeps a page number in step with the horizontal clip offset of a scroll panel. Update reads the
 * offset each frame and swaps the dots when the page changes, while Next and Previous go the other
 * way through GoTo, setting the page first and then the offset. DownLoad takes its app from the
 * same page number.
 */
#include "ads/UIFullScreenMore.h"

#include "ads/MoreAppsHandler.h"
#include "engine/platform/Application.h"

UIFullScreenMore::UIFullScreenMore() {
    Bind("Next", &UIFullScreenMore::Next);
    Bind("Previous", &UIFullScreenMore::Previous);
    Bind("DownLoad", &UIFullScreenMore::DownLoad);
}

void UIFullScreenMore::ShowDot(int page, bool on) {
    if (page >= 0 && page < int(ScrollBarTag.size()) && ScrollBarTag[size_t(page)])
        ScrollBarTag[size_t(page)]->SetActive(on);
}

void UIFullScreenMore::Update() {
    if (!panel) return;
    float x = panel->clipOffset().x;
    int page = ShowTag;  // exactly 240 or 700, and 960 or more, keep the page
    if (x < 240)
        page = 0;
    else if (x > 240 && x < 700)
        page = 1;
    else if (x > 700 && x < 960)
        page = 2;
    if (page == ShowTag) return;
    // The first change comes from -1, which has no dot to switch off.
    UpShowTag = ShowTag;
    ShowTag = page;
    ShowDot(ShowTag, true);
    if (UpShowTag != ShowTag) {
        if (UpShowTag >= 0 && UpShowTag <= 2 && UpShowTag < int(ScrollBarTag.size()) &&
            ScrollBarTag[size_t(UpShowTag)] && ScrollBarTag[size_t(UpShowTag)]->activeSelf())
            ShowDot(UpShowTag, false);
        UpShowTag = ShowTag;
    }
}

// Update must agree with the page set here: 0 reads back as page 0 and 480 as page 1, while 960
// lies outside its ranges and so leaves page 2 alone.
void UIFullScreenMore::GoTo(int page, float offset) {
    ShowTag = page;
    Setvec = {offset, 0};
    if (panel) panel->SetClipOffset(Setvec);
    for (int i = 0; i < int(ScrollBarTag.size()); ++i) ShowDot(i, i == ShowTag);
}

void UIFullScreenMore::Next() {
    if (ShowTag == 0)
        GoTo(1, 480);
    else if (ShowTag == 1)
        GoTo(2, 960);
    else
        GoTo(0, 0);
}

void UIFullScreenMore::Previous() {
    if (ShowTag == 2)
        GoTo(1, 480);
    else if (ShowTag == 1)
        GoTo(0, 0);
    else
        GoTo(2, 960);
}

void UIFullScreenMore::DownLoad() {
    // The initial -1 also takes the third app; an index past the end of AppIds opens nothing.
    size_t index = ShowTag == 0 ? 0 : ShowTag == 1 ? 1 : 2;
    if (index < AppIds.size()) engine::Application::OpenURL(MoreAppsHandler::StoreLinkPrefix + AppIds[index]);
}

void UIFullScreenMore::Publish(engine::Fields& f) const {
    f.Add("ShowTag", ShowTag);
    f.Add("UpShowTag", UpShowTag);
    f.Add("Setvec", Setvec.x);
}
