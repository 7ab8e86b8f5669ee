/*
 * Builds each entry as a child button placed by its index, and keeps a parallel record of weak
 * button references and titles. Adding and clearing both pass the new height to the attached
 * scroll panel, whose drag limits depend on it.
 */
#include "engine/ui/ListView.h"

#include "engine/ui/TextureImage.h"

namespace engine::ui {

int ListView::Add(std::shared_ptr<Texture> icon, const std::string& title, std::function<void()> action) {
    int index = count();
    auto& entry = Create<Button>("Entry" + std::to_string(index), *this);
    entry.anchorMin = {0, 1};
    entry.anchorMax = {1, 1};
    entry.pivot = {0.5f, 1};
    // With the default sizes entry 2 sits at -2 * (120 + 12) = -264. The place is computed only
    // here, so changing entryHeight or spacing later does not move entries already added.
    entry.anchoredPosition = {0, -float(index) * (entryHeight + spacing)};
    entry.sizeDelta = {0, entryHeight};
    entry.color = entryColor;
    if (action) entry.AddListener(std::move(action));

    auto& picture = Create<TextureImage>("Icon", entry);
    picture.anchorMin = picture.anchorMax = {0, 0.5f};
    picture.pivot = {0, 0.5f};
    picture.anchoredPosition = {10, 0};
    picture.sizeDelta = {iconSize, iconSize};
    picture.texture = std::move(icon);

    auto& label = Create<Label>("Title", entry);
    label.anchorMin = {0, 0};
    label.anchorMax = {1, 1};
    float indent = iconSize + 30;
    label.sizeDelta = {-indent, 0};
    label.anchoredPosition = {indent / 2, 0};
    label.text = title;
    label.fontSize = titleFontSize;
    label.alignment = Label::Align::Left;
    label.color = titleColor;

    _entries.push_back({Weak<Button>(&entry), title});
    if (scroll) scroll->contentSize.y = contentHeight();
    return index;
}

void ListView::Clear() {
    // The references are weak, so a button destroyed elsewhere reads as null and is skipped.
    for (Item& item : _entries)
        if (Button* b = item.button.get()) engine::Destroy(&b->gameObject());
    _entries.clear();
    if (scroll) scroll->contentSize.y = 0;
}

Button* ListView::Entry(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return _entries[size_t(index)].button.get();
}

std::string ListView::TitleAt(int index) const {
    if (index < 0 || index >= count()) return "";
    return _entries[size_t(index)].title;
}

float ListView::contentHeight() const {
    int n = count();
    // Gaps lie only between entries: three at the default sizes need 3 * 120 + 2 * 12 = 384.
    // Without the zero case an empty list would come out at -12.
    return n == 0 ? 0 : float(n) * entryHeight + float(n - 1) * spacing;
}

void ListView::Publish(Fields& f) const {
    f.Add("count", count());
    std::string titles;
    for (const Item& item : _entries) titles += (titles.empty() ? "" : "|") + item.title;
    f.Add("titles", titles);
    Widget::Publish(f);
}

}  // namespace engine::ui
