#pragma once
// The wardrobe of a character with several types (colours), each with numbered
// dresses: the material at SaveName + "_" + (type + 1) + "_" + dress number
// dresses the body and the extra parts. The type is stored under PlayerName, the
// dress number under PlayerName + "DressIndex"; a type is bought under "HaveBuy" +
// PlayerName + type, a dress under "HaveBuy" + PlayerName + "Dress_" + (number - 1),
// so a dress bought once is bought for every type.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MaterialSlots.h"
#include "dressup/DressShop.h"

class DressControl3 : public engine::Component {
    ENGINE_TYPE(DressControl3)
public:
    // content
    engine::MaterialSlots* PlayerRender = nullptr;
    std::vector<engine::MaterialSlots*> OtherRender;
    std::vector<engine::GameObject*> Dresses;      // one dress panel per type
    std::vector<int> PlayerPrice;                  // one price per type
    std::vector<int> DressPrice;                   // one price per dress, for every type
    std::string PlayerName = "PlayerName";         // the key
    std::string SaveName = "SaveName";             // the materials' path prefix
    engine::GameObject* TypePanel = nullptr;
    engine::GameObject* SelectPanel = nullptr;
    std::vector<ButtonState> PlayerButtonState;    // one per type button (its first marker, lock and label)
    std::vector<ButtonState> DressButtonState;     // one row of dress buttons per type
    DressShop Shop;
    bool AutoShowPanel = true;                     // false in a home: the wardrobe opens only when asked

    // state
    int PlayerType = 0;
    int CurrentIndex = 1;  // the dress number, from 1

    DressControl3();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void SelectPlayerType(const std::string& type);
    void ShowDress();
    void HideDress();
    void ClickButton(const std::string& index);
    void ClickHideSelect();
    void ChangeStates();

    void GetIndex();
    void SetPlayerDress(bool SetData);
    void SetPlayerTypeState();
    void SelectDressType();
    // The material path of `type` (from 0) and dress `number` (from 1).
    std::string PathOf(int type, int number) const;

private:
    void Dress(const std::string& path);
    std::string TypeKey(int type) const;
    std::string DressKey(int number) const;
};
