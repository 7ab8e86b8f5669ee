/*
 * Puts the stored wardrobe choice on the home character once, at Start. PlayerType chooses the
 * route: the parrots read a folder name under PlayerName, while the types dressed by path read
 * PlayerName + "Path".
 */
#include "dressup/DressInit.h"

#include "engine/data/PlayerPrefs.h"
#include "dressup/DressControl2.h"
#include "shell/PlayerPrefsKey.h"

using engine::PlayerPrefs;
using Type = PlayerAniController::PlayerType;

namespace {
void Put(engine::MaterialSlots* r, int slot, const std::string& path) {
    if (r) r->SetMaterialPath(slot, path);
}
}  // namespace

std::string DressInit::EyeNumber(const std::string& path) {
    const size_t cut = path.find('_');
    // "Skin_4" gives "4"; "Skin" and "My_Skin_4" give an empty string, which leaves the eyes
    // alone.
    if (cut == std::string::npos || path.find('_', cut + 1) != std::string::npos) return "";
    return path.substr(cut + 1);
}

void DressInit::Start() {
    const std::string path = PlayerPrefs::GetString(PlayerName + "Path", DefaultSkinName);
    switch (PlayerType) {
        case Type::ParrotCouple: {
            const std::string folder = PlayerPrefs::GetString(PlayerName, DefaultSkinName);
            Put(Body, 0, folder + "/Body");
            Put(Wings, 0, folder + "/Wings");
            Put(Tail, 0, folder + "/Tail");
            break;
        }
        case Type::Fox: {
            Put(Body, 0, path);
            const std::string eyes = EyeNumber(path);
            if (!eyes.empty()) {
                // DressControl2 numbers eyes by list place plus one, so home and wardrobe agree as
                // long as the number in the path is that place: the first item's path must end in
                // "_1".
                Put(EyeLeft, 0, DressControl2::EyePrefix + eyes);
                Put(EyeRight, 0, DressControl2::EyePrefix + eyes);
            }
            break;
        }
        case Type::Giraffe: Put(Body, 1, path); break;
        case Type::Panda: case Type::Clown: case Type::SweetGirl: case Type::ThreeLion: case Type::ThreeElephant:
        case Type::PrettyGirl: case Type::Donkey: case Type::Elephant: break;  // dressed by others
        default: Put(Body, 0, path); break;
    }
    // Sets the hat both ways, so one left visible in the scene is hidden when nothing is stored.
    if (Hat) Hat->SetActive(PlayerPrefs::GetInt(PrefKeys::ChristmasHat, 0) == 1);
}

void DressInit::Publish(engine::Fields& f) const {
    f.Add("PlayerName", PlayerName);
    f.Add("PlayerType", PlayerTypeName(PlayerType));
}
