/*
 * Keeps a piece's chosen and bought flags in step with the store. Init runs at each scene start:
 * the first run writes the content's choice, and later runs read back what the setters have stored
 * since.
 */
#include "dressup/FurnitureData.h"

#include "engine/data/PlayerPrefs.h"

using engine::PlayerPrefs;

void FurnitureData::Init(FurnitureType t) {
    type = t;
    SpecificInit();
}

void FurnitureData::SpecificInit() {
    const std::string& s = furniture_save_name;
    if (PlayerPrefs::GetInt(s + s_isfirst, 0) != 0) {
        furniture_is_slelect = PlayerPrefs::GetInt(s + s_isselect, 0) == 1;
    } else {
        PlayerPrefs::SetInt(s + s_isfirst, 1);
        PlayerPrefs::SetInt(s + s_isselect, furniture_is_slelect ? 1 : 0);
        // A piece chosen from the start must also count as bought, whatever its price.
        if (furniture_is_slelect) PlayerPrefs::SetInt(s + s_isbuy, 1);
    }
    // Done on every start, so a piece whose price becomes 0 later is owned too. It must come
    // before the read below, which fills the mirror.
    if (furniture_price <= 0) PlayerPrefs::SetInt(s + s_isbuy, 1);
    furniture_is_buy = PlayerPrefs::GetInt(s + s_isbuy, 0) == 1;
    furniture_is_unlock = true;
}

void FurnitureData::SetFurnitreIsSelect(bool is_select) {
    furniture_is_slelect = is_select;
    PlayerPrefs::SetInt(furniture_save_name + s_isselect, is_select ? 1 : 0);
}

bool FurnitureData::GetFurnitreIsBuy() {
    furniture_is_buy = PlayerPrefs::GetInt(furniture_save_name + s_isbuy, 0) == 1;
    return furniture_is_buy;
}

void FurnitureData::SetFurntureIsBuy() {
    PlayerPrefs::SetInt(furniture_save_name + s_isbuy, 1);
    furniture_is_buy = true;
}

void FurnitureData::SetFurnitreState(const std::string& fur_name) { PlayerPrefs::SetString(CategoryKey(type), fur_name); }

const char* FurnitureData::CategoryKey(FurnitureType t) {
    switch (t) {
        case FurnitureType::Hair: return "PlayerHair";
        case FurnitureType::Face: return "PlayerFace";
        case FurnitureType::Tie: return "PlayerTie";
        case FurnitureType::Skin: return "PlayerSkin";
        case FurnitureType::Foot: return "PlayerFeet";
    }
    // Reached only by a value outside the enum, which falls back to hair.
    return "PlayerHair";
}
