#pragma once
// The three-animal home: the child picks the lion (0), the giraffe (1) or the
// elephant (2); the choice is kept as "CurrentPlayer", the lion's mane and the
// elephant's hair piece as "LionHairState" and "ElephantHairState", and each
// animal has its own wardrobe.
#include <string>
#include <vector>

#include "engine/core/Object.h"

class UIChangePlayer : public engine::Component {
    ENGINE_TYPE(UIChangePlayer)
public:
    // content
    std::vector<engine::GameObject*> Players;        // one per animal
    std::vector<engine::GameObject*> SelectPanels;   // the chosen animal's panel
    std::vector<engine::GameObject*> SelectToggles;  // the chosen animal's mark
    engine::GameObject* ButtonBack = nullptr;        // shown while the wardrobe is open
    engine::GameObject* SelectButtons = nullptr;     // hidden while the wardrobe is open
    int TestIndex = -1;                              // 0 or more: overrides the stored choice
    engine::GameObject* LionHair = nullptr;          // the lion's mane
    std::vector<engine::GameObject*> ElephantHair;   // the elephant's hair pieces
    std::vector<engine::Component*> DressControl;    // each animal's wardrobe (ShowDress, HideDress)

    UIChangePlayer();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void SelectPlayer(const std::string& indexSet);
    void SetLionHair(const std::string& HairTypeSet);
    void SetElephantHair(const std::string& HairTypeSet);
    void SelectDress();
    void HideDress();

private:
    // Shows animal `index`; with `store`, remembers it as "CurrentPlayer".
    void Show(int index, bool store);
    void ApplyLionHair(int n);
    bool ApplyElephantHair(int n);
    engine::Component* CurrentDress() const;
};
