#pragma once
// The picture book of the jigsaw's menu: one page shows at a time; the arrow
// buttons or a sideways drag across the book turn a page (a drag to the left
// goes forward), and every turn raises OnFlip.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

class PageBook : public engine::Component {
    ENGINE_TYPE(PageBook)
public:
    // content
    std::vector<engine::GameObject*> Pages;     // in reading order
    engine::ui::Widget* DragArea = nullptr;     // where a drag turns a page
    engine::ui::Label* PageNumberText = nullptr;  // "2 / 5"
    float DragDistance = 80;                    // pixels sideways that make a drag a turn
    engine::Event<> OnFlip;                     // a page was turned
    // state
    int page = 0;                               // the page shown

    PageBook();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void NextPage();
    void PreviousPage();
    // Shows page `index` (held to the book), raising OnFlip when it changes.
    void TurnTo(int index);

private:
    void Show();
    bool _dragging = false;
    engine::Vector2 _dragFrom;
};
