#pragma once
// Two characters sharing one skin list: items 0 to 2 are the first's, the others
// the second's. A click that can be paid (or costs nothing) shows the item's
// character, stores it as "CurrentPlayer" (0 or 1) and lets DressControl2 select
// or buy; one that cannot switches nothing and opens the not-enough-coins panel.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/MaterialSlots.h"
#include "dressup/DressControl2.h"

class DressDonkey : public engine::Component {
    ENGINE_TYPE(DressDonkey)
public:
    static constexpr int FirstsItems = 3;  // items 0 to 2

    // content
    DressControl2* Control = nullptr;
    engine::MaterialSlots* Players[2] = {nullptr, nullptr};  // the two bodies

    DressDonkey();
    void Awake() override;
    void Publish(engine::Fields& f) const override;

    void ClickButton(const std::string& buttonIndex);
    // Shows the stored character and makes its body the controller's.
    void ShowStored();
};
