/*
 * Rebuilds the wearer's material path at Start from the two numbers DressControl3 stores, then
 * sets the hair. PlayerSaveName has to equal that wardrobe's PlayerName, or the defaults are worn.
 */
#include "dressup/DressInitThreeEle.h"

#include "engine/data/PlayerPrefs.h"
#include "dressup/DressShop.h"
#include "shell/PlayerPrefsKey.h"

using engine::PlayerPrefs;
using Type = PlayerAniController::PlayerType;

std::string DressInitThreeEle::StoredPath() const {
    // Types are stored from 0 but named from 1; with nothing stored the path ends in "_1_1".
    const int type = PlayerPrefs::GetInt(PlayerSaveName, 0) + 1;
    const int dress = PlayerPrefs::GetInt(PlayerSaveName + "DressIndex", 1);
    return PathSet + "/" + PlayerName + "_" + std::to_string(type) + "_" + std::to_string(dress);
}

void DressInitThreeEle::Start() {
    if (Body) Body->SetMaterialPath(0, StoredPath());
    if (PlayerType == Type::ThreeLion && LionHair)
        LionHair->SetActive(PlayerPrefs::GetInt(PrefKeys::LionHairState, 0) == 0);
    if (PlayerType == Type::ThreeElephant) {
        const int h = PlayerPrefs::GetInt(PrefKeys::ElephantHairState, 8);
        // A number outside the list leaves every hair object as the scene has it.
        if (!StoredNumberInRange(h, int(ElephantHair.size()), PrefKeys::ElephantHairState, "DressInitThreeEle")) return;
        for (int i = 0; i < int(ElephantHair.size()); ++i)
            if (ElephantHair[size_t(i)]) ElephantHair[size_t(i)]->SetActive(i == h);
    }
}
