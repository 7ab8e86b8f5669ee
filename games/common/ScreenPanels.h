#pragma once
// The panels of a mini-game's screens. A game keeps its screens as an
// `enum class` with one SetScreen() whose switch runs each screen's entry
// actions; the panels that belong to a screen are listed here once, and
// Show(screen) shows them and hides every other one, in place of rows of
// SetActive calls:
//
//   enum class Screen { Play, Offer, Result };
//   _panels.Add(Screen::Play, gamemain);          // once, when the game starts
//   void SetScreen(Screen s) { _panels.Show(s); switch (s) { ... } }
#include <utility>
#include <vector>

#include "engine/core/Object.h"

template <class Screen>
class ScreenPanels {
public:
    // `panel` shows on `screen` (absent panels are skipped; a panel may show on several screens).
    void Add(Screen screen, engine::GameObject* panel) {
        if (panel) _panels.emplace_back(screen, panel);
    }
    // Shows the panels of `screen` and hides the others.
    void Show(Screen screen) {
        for (const auto& [s, panel] : _panels)
            if (s != screen && !On(screen, panel)) panel->SetActive(false);
        for (const auto& [s, panel] : _panels)
            if (s == screen) panel->SetActive(true);
        _current = screen;
    }
    Screen current() const { return _current; }

private:
    bool On(Screen screen, engine::GameObject* panel) const {
        for (const auto& [s, p] : _panels)
            if (s == screen && p == panel) return true;
        return false;
    }
    std::vector<std::pair<Screen, engine::GameObject*>> _panels;
    Screen _current{};
};
