#pragma once
// The wardrobe of one character with a list of skins by path: an item dresses
// the body (or one slot of its material list), the extra parts and the eyes,
// and is stored under PlayerName (its SaveName), PlayerName + "Path" (its
// MaterialPath, which the home's applier reads) and PlayerName + "Type" (its index).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MaterialSlots.h"
#include "dressup/DressShop.h"

// One skin by path.
struct MouseDressMaterials {
    int Price = 0;             // coins; 0 = free
    std::string SaveName;      // its stored identity
    std::string MaterialPath;  // the material's resource path
};

class DressControl2 : public engine::Component {
    ENGINE_TYPE(DressControl2)
public:
    static constexpr const char* EyePrefix = "Eye/Eye_";

    // content
    std::vector<MouseDressMaterials> DressSet;
    int SkinRenderIndex = -1;                       // -1: the body's material; else that slot of its list
    engine::MaterialSlots* PlayerRender = nullptr;  // the body
    std::vector<engine::MaterialSlots*> OtherRender;
    std::vector<engine::MaterialSlots*> EyeRender;
    std::string PlayerName = "PlayerName";           // the key
    std::string DefaultMaterialName = "Skin";        // the SaveName when nothing is stored
    engine::GameObject* SelectPanel = nullptr;
    ButtonState Buttons;                             // markers and price labels of the item buttons
    DressShop Shop;
    bool AutoShowPanel = true;

    // state
    int CurrentIndex = 0;

    DressControl2();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void ClickButton(const std::string& index);
    void ClickHideSelect();
    void SelectPlayer();

    void GetIndex();
    void SetPlayerDress(bool SetData);
    void InitDressState();
    bool HaveBuy(int saveIndex) const;
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) { Shop.PlaySound(clip); }
    // The item's number when `index` names one, else false with a warning.
    bool ItemIndex(const std::string& index, int& out) const;
};
