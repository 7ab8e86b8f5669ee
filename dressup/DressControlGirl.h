#pragma once
// The girl's complete suits: suit i puts the material at MaterialPath[k] + (i + 1)
// on each of her eight pieces (ear ring, eyes, two hair parts, trousers, shoes,
// top, scarf) and shows the scarf when the suit has one. The suit is stored as
// "CurrentGirlIndex", a bought suit as "HaveBuyGirlSuit" + i. In store mode it is
// the wardrobe; in home mode (InStoreScene false) it only dresses her.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MaterialSlots.h"
#include "dressup/DressShop.h"

struct GirlDressSuit {
    static constexpr int Pieces = 8;
    int Price = 0;                                   // not read: the controller's Price list counts
    std::array<std::string, Pieces> MaterialPath;    // path prefixes, in the pieces' order
    std::vector<bool> showScarf;                     // one flag per suit
};

class DressControlGirl : public engine::Component {
    ENGINE_TYPE(DressControlGirl)
public:
    static constexpr const char* IndexKey = "CurrentGirlIndex";
    static constexpr const char* BoughtPrefix = "HaveBuyGirlSuit";

    // content
    bool InStoreScene = true;
    GirlDressSuit DressSet;
    std::vector<int> Price;                               // one per suit
    engine::MaterialSlots* Pieces = nullptr;              // slot k: piece k (ear ring ... scarf)
    engine::GameObject* Scarf = nullptr;                   // shown when the suit has a scarf
    engine::GameObject* SelectPanel = nullptr;
    ButtonState Buttons;
    DressShop Shop;

    // state
    int CurrentIndex = 0;

    DressControlGirl();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void ClickButton(const std::string& index);
    void ClickHideSelect();
    void SelectPlayer();

    void GetIndex();
    void SetPlayerDress(bool SetData);
    void InitDressState();
};
