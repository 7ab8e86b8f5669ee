#pragma once
// The parrots' wardrobe: two parrots side by side; a tap on one glides the camera
// to it and opens its feathers (body, wings and tail materials of each item); the
// chosen item's SaveName is stored under that parrot's PlayerName. A guide hand
// shows after 2 s if nothing was tapped. The menu's buttons (home through an ad,
// the coins panel and its offer) are on it too.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MaterialSlots.h"
#include "dressup/DressMenu.h"
#include "dressup/DressShop.h"

struct DressMaterials {
    int Price = 0;
    std::string MaterialName;  // shown as the item's name
    std::string SaveName;      // its stored identity, also its folder ("<SaveName>/Body" ...)
    std::shared_ptr<engine::Material> Body, Tail, Wings;
};

struct PlayerMaterials {
    std::string PlayerName;       // the key of this parrot's choice
    std::string DefaultSkinName;  // the SaveName when nothing is stored
    engine::MaterialSlots* Body = nullptr;
    engine::MaterialSlots* Tail = nullptr;
    engine::MaterialSlots* Wings = nullptr;
};

class DressControl : public engine::Component {
    ENGINE_TYPE(DressControl)
public:
    static constexpr float GuideDelay = 2;    // seconds before the guide hand shows
    static constexpr float GlideTime = 0.5f;  // the camera's glide
    static constexpr float RayLength = 800;

    // content
    std::vector<DressMaterials> DressSet;
    PlayerMaterials Players[2];
    engine::Transform* CameraSet = nullptr;
    engine::Vector3 CameraPositions[3];       // default, first parrot, second parrot
    engine::GameObject* SelectPanel = nullptr;
    engine::GameObject* BackButton = nullptr;
    engine::GameObject* GuideLabel = nullptr;
    engine::GameObject* GuideHand = nullptr;
    ButtonState Buttons;
    engine::ui::Label* NameLabel = nullptr;
    DressShop Shop;

    // state
    int PlayerType = -1;  // the chosen parrot, -1: none
    int CurrentIndex = 0;
    bool HaveTouch = false;

    DressControl();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void ClickButton(const std::string& index);
    void ClickHideSelect();
    void ClickBackToHome();
    void ClickAddCoin();
    void CloseAddCoin();
    void WatchAds();
    void ShowGuide();

    void GetIndex();
    void SetPlayerDress(bool SetData);
    void InitDressState();
    // Selects parrot `parrot` (0 or 1).
    void SelectParrot(int parrot);

private:
    DressMenu _menu;
};
