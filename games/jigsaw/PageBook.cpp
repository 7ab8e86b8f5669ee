/*
 * Turns the pages of a picture book. Button calls, arrow keys and drags all end in TurnTo, which
 * sets the page before Show and OnFlip so that both work with the new one.
 */
#include "games/jigsaw/PageBook.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

using namespace engine;

PageBook::PageBook() {
    Bind("NextPage", &PageBook::NextPage);
    Bind("PreviousPage", &PageBook::PreviousPage);
}

void PageBook::Start() { Show(); }

void PageBook::Update() {
    if (Input::GetMouseButtonDown(0) && DragArea) {
        const Vector2 p = Input::mousePosition();
        // A press on a button is the button's, not a drag of the page.
        const auto* top = ui::WidgetAt(p);
        _dragging = DragArea->ScreenRect().Contains(p) && !(top && dynamic_cast<const ui::Selectable*>(top));
        _dragFrom = p;
    }
    if (_dragging && Input::GetMouseButtonUp(0)) {
        _dragging = false;
        const Vector2 d = Input::mousePosition() - _dragFrom;
        // With DragDistance 80, a release 100 pixels left and 30 up turns one page forward; 100
        // left and 120 up is mostly vertical and turns nothing.
        if (std::fabs(d.x) >= DragDistance && std::fabs(d.x) > std::fabs(d.y)) TurnTo(page + (d.x < 0 ? 1 : -1));
    }
    if (Input::GetKeyDown(KeyCode::Right)) NextPage();
    if (Input::GetKeyDown(KeyCode::Left)) PreviousPage();
}

void PageBook::NextPage() { TurnTo(page + 1); }
void PageBook::PreviousPage() { TurnTo(page - 1); }

void PageBook::TurnTo(int index) {
    // An empty book gives the range 0 to max(0, -1) = 0. At either end the index clamps back to
    // the current page, so OnFlip stays quiet.
    index = std::clamp(index, 0, std::max(0, int(Pages.size()) - 1));
    if (index == page) return;
    page = index;
    Show();
    OnFlip.Raise();
}

void PageBook::Show() {
    for (size_t i = 0; i < Pages.size(); ++i)
        if (Pages[i]) Pages[i]->SetActive(int(i) == page);
    if (PageNumberText) PageNumberText->text = std::to_string(page + 1) + " / " + std::to_string(Pages.size());
}

void PageBook::Publish(Fields& f) const {
    f.Add("page", page);
    f.Add("pages", int(Pages.size()));
}
