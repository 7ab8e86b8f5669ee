/*
 * Settles a level button's number, from its object name if none was set, and writes it on an empty
 * title label.
 */
#include "games/pipes/TableLevel.h"

#include <charconv>
#include <string>

#include "engine/ui/UI.h"

namespace Pipes {

void TableLevel::Start() {
    const std::string& name = gameObject().name;
    if (ID == -1) {
        auto dash = name.find('-');
        if (dash != std::string::npos) {
            int v = 0;
            auto [p, ec] = std::from_chars(name.data() + dash + 1, name.data() + name.size(), v);
            // The whole rest of the name must be a number: "Level-7" gives 7, while "Level-7b" and
            // "Level-" leave ID at -1.
            if (ec == std::errc() && p == name.data() + name.size()) ID = v;
        }
    }
    if (auto* title = transform().Find("LevelTitle"))
        if (auto* label = title->gameObject().GetComponent<engine::ui::Label>())
            if (label->text.empty()) label->text = std::to_string(ID);
}

void TableLevel::Publish(engine::Fields& f) const {
    f.Add("ID", ID);
    f.Add("starsNumber", int(starsNumber));
    f.Add("isLocked", isLocked);
}

}  // namespace Pipes
