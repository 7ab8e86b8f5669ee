/*
 * Shows one page of buttons at a time. The arrow buttons and swipes all end in ShowPage, which
 * clamps the index and then sets pages, arrows and label from the result, so they cannot disagree.
 */
#include "shell/UIGamesPages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"

using namespace engine;

UIGamesPages::UIGamesPages() {
    Bind("NextPage", &UIGamesPages::NextPage);
    Bind("PreviousPage", &UIGamesPages::PreviousPage);
}

void UIGamesPages::Start() { ShowPage(page); }

void UIGamesPages::Update() {
    // A sideways swipe anywhere turns the page: to the left for the next one.
    if (Input::GetMouseButtonDown(0)) {
        _pressed = true;
        _pressStart = Input::mousePosition();
    } else if (_pressed && Input::GetMouseButtonUp(0)) {
        _pressed = false;
        const Vector2 move = Input::mousePosition() - _pressStart;
        // At the default distance of 120 a move of (-130, 60) turns to the next page, since 130 is
        // more than 2 * 60; (-130, 65) is too steep and does nothing.
        if (std::fabs(move.x) >= swipeDistance && std::fabs(move.x) > 2 * std::fabs(move.y)) {
            if (move.x < 0)
                NextPage();
            else
                PreviousPage();
        }
    }
}

void UIGamesPages::NextPage() { ShowPage(page + 1); }
void UIGamesPages::PreviousPage() { ShowPage(page - 1); }

void UIGamesPages::ShowPage(int index) {
    const int count = int(pages.size());
    // std::clamp needs a lower bound no greater than the upper, so an empty list is handled apart.
    // With 3 pages, index 3 becomes 2: the last page stays and the next button is off.
    page = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    for (int i = 0; i < count; ++i)
        if (pages[size_t(i)]) pages[size_t(i)]->SetActive(i == page);
    if (previousButton) previousButton->SetActive(page > 0);
    if (nextButton) nextButton->SetActive(page + 1 < count);
    if (pageLabel) {
        pageLabel->text = std::to_string(page + 1) + " / " + std::to_string(std::max(count, 1));
        pageLabel->gameObject().SetActive(count > 1);
    }
}

void UIGamesPages::Publish(Fields& f) const {
    f.Add("page", page);
    f.Add("pages", int(pages.size()));
}
