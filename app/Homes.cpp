/*
 * Pairs each sibling app with the function that builds its home scene. Most builders come from
 * Dressed, which joins the common home with its menu and one dressing function; the parrots, the
 * donkey and the panda bring builders of their own. The table in Siblings feeds the scene
 * registration, the app definitions and the launcher alike, while the default app's cat is built
 * apart from it by BuildCatHome.
 */
#include "app/Homes.h"

#include "character/ExtrasScenes.h"
#include "character/HomeScene.h"
#include "character/PandaHome.h"
#include "character/ParrotHome.h"
#include "dressup/Backgrounds.h"
#include "dressup/ClownScenes.h"
#include "dressup/SweetGirlScenes.h"
#include "dressup/WardrobeScenes.h"

using PlayerType = PlayerAniController::PlayerType;
using HomeScene::Home;

namespace {

// A home whose character the wardrobe's applier dresses.
engine::SceneBuilder Dressed(PlayerType type, void (*dress)(Home&), const std::string& name = "") {
    // Captures by value because the builder outlives this call in the static table; nothing is
    // built until the scene is loaded.
    return [type, dress, name] {
        Home home = HomeScene::BuildWithMenu(type, name);
        dress(home);
    };
}

// The homes whose character wears the coat its wardrobe stored.
void DressCoat(Home& home) { WardrobeScenes::DressCoatHome(home); }

// The girls' homes: dressed by their wardrobes, with their extras.
void DressPrettyGirl(Home& home) {
    // `dress` is a single function pointer, so a home that needs two steps gets a function of its
    // own that runs both.
    WardrobeScenes::DressGirlHome(home);
    ExtrasScenes::AddGirlGames(home);
}
void DressSweetGirl(Home& home) {
    SweetGirlScenes::DressHome(home);
    ExtrasScenes::AddSweetGirlAction(home);
}

}  // namespace

namespace Homes {

const std::vector<Sibling>& Siblings() {
    // Made on the first call and kept for the whole run, so references to it stay valid. `app`
    // must be unique: it keys the scene table, ends the package id and names the launcher's
    // picture, as in "Family/fox".
    static const std::vector<Sibling> siblings = {
        {"fox", "Fox", PlayerType::Fox, Dressed(PlayerType::Fox, WardrobeScenes::DressFoxHome)},
        {"tyrannosaurus", "Dino", PlayerType::Tyrannosaurus, Dressed(PlayerType::Tyrannosaurus, DressCoat)},
        {"kingkong", "King Kong", PlayerType::KingKong, Dressed(PlayerType::KingKong, DressCoat)},
        {"clown", "Clown", PlayerType::Clown, Dressed(PlayerType::Clown, ClownScenes::DressHome)},
        {"parrots", "Parrots", PlayerType::ParrotCouple, ParrotHome::Build},
        {"lion", "Lion", PlayerType::ThreeLion, Dressed(PlayerType::ThreeLion, WardrobeScenes::DressTypesHome)},
        {"elephant", "Elephant", PlayerType::Elephant, Dressed(PlayerType::Elephant, WardrobeScenes::DressTypesHome)},
        {"donkey", "Donkey", PlayerType::Donkey, WardrobeScenes::BuildDonkeyHome},
        {"prettygirl", "Pretty Girl", PlayerType::PrettyGirl, Dressed(PlayerType::PrettyGirl, DressPrettyGirl)},
        {"rabbit", "Rabbit", PlayerType::Rabbit, Dressed(PlayerType::Rabbit, DressCoat)},
        {"panda", "Panda", PlayerType::Panda, PandaHome::Build},
        {"sweetgirl", "Sweet Girl", PlayerType::SweetGirl, Dressed(PlayerType::SweetGirl, DressSweetGirl)},
        {"dog", "Dog", PlayerType::Dog, Dressed(PlayerType::Dog, ExtrasScenes::DressDogHome)},
        {"mouse", "Mouse", PlayerType::Mouse, Dressed(PlayerType::Mouse, ExtrasScenes::DressMouseHome)},
        {"giraffe", "Giraffe", PlayerType::Giraffe, Dressed(PlayerType::Giraffe, ExtrasScenes::DressGiraffeHome)},
    };
    return siblings;
}

void BuildCatHome() {
    // The home comes first, since the dressing and the snowman both work on the Home it returns.
    Home home = HomeScene::BuildWithMenu(PlayerType::Cat);
    WardrobeScenes::DressCatHome(home);
    HomeScene::AddDanceFloor();
    Backgrounds::AddChooser();
    ExtrasScenes::AddSnowMan(home);
}

}  // namespace Homes
