#pragma once
// A vertical list of entries, each an icon, a title and a tap action, laid out
// from the top of the view down. Every entry is a child button "Entry<i>" (from
// 0) holding an icon "Icon" (a TextureImage) and a label "Title", so it is
// drawn and tapped like any other widget. Put the view inside a ScrollPanel
// (as its content) to scroll a long list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/UI.h"

namespace engine::ui {

class ListView : public Widget {
    ENGINE_TYPE(ListView)
public:
    // content
    float entryHeight = 120;                  // canvas units
    float spacing = 12;                       // between entries
    float iconSize = 100;                     // the icon's square
    int titleFontSize = 36;
    Color entryColor = Color::white();
    Color titleColor = Color::Hex(0x2B2D42);
    ScrollPanel* scroll = nullptr;            // when set, its content size follows the list

    ListView() { raycastTarget = false; }

    // Adds an entry at the end; `action` runs when it is tapped. Returns its index.
    int Add(std::shared_ptr<Texture> icon, const std::string& title, std::function<void()> action);
    // Removes every entry (the count becomes 0).
    void Clear();
    int count() const { return int(_entries.size()); }
    // The button of entry `index`, or nullptr.
    Button* Entry(int index) const;
    // The title of entry `index`, or "".
    std::string TitleAt(int index) const;
    // Height of all entries with their spacing.
    float contentHeight() const;
    void Publish(Fields& f) const override;

private:
    struct Item {
        Weak<Button> button;
        std::string title;
    };
    std::vector<Item> _entries;  // state
};

}  // namespace engine::ui
