#include "app/Homes.h"

#include "character/HomeScene.h"
#include "dressup/WardrobeScenes.h"

using PlayerType = PlayerAniController::PlayerType;
using HomeScene::Home;

namespace {

// A home with the menu and no wardrobe or stories of its own yet. A home with content of its own
// (stories, a wardrobe's applier) gets a builder function of its own below, which builds
// HomeScene::BuildWithMenu and adds to it.
engine::SceneBuilder Plain(PlayerType type, const std::string& name = "") {
    return [type, name] { HomeScene::BuildWithMenu(type, name); };
}

}  // namespace

namespace Homes {

const std::vector<Sibling>& Siblings() {
    static const std::vector<Sibling> siblings = {
        {"fox", "Fox", PlayerType::Fox, Plain(PlayerType::Fox)},
        {"tyrannosaurus", "Dino", PlayerType::Tyrannosaurus, Plain(PlayerType::Tyrannosaurus)},
        {"kingkong", "King Kong", PlayerType::KingKong, Plain(PlayerType::KingKong)},
        {"clown", "Clown", PlayerType::Clown, Plain(PlayerType::Clown)},
        {"parrots", "Parrots", PlayerType::ParrotCouple, Plain(PlayerType::ParrotCouple, "ParrotOne")},
        {"lion", "Lion", PlayerType::ThreeLion, Plain(PlayerType::ThreeLion)},
        {"elephant", "Elephant", PlayerType::Elephant, Plain(PlayerType::Elephant)},
        {"donkey", "Donkey", PlayerType::Donkey, Plain(PlayerType::Donkey)},
        {"prettygirl", "Pretty Girl", PlayerType::PrettyGirl, Plain(PlayerType::PrettyGirl)},
        {"rabbit", "Rabbit", PlayerType::Rabbit, Plain(PlayerType::Rabbit)},
        {"panda", "Panda", PlayerType::Panda, Plain(PlayerType::Panda)},
    };
    return siblings;
}

void BuildCatHome() {
    Home home = HomeScene::BuildWithMenu(PlayerType::Cat);
    WardrobeScenes::DressCatHome(home);
    // the cat's stories go here
}

}  // namespace Homes
