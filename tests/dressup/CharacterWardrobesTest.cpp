// Every home menu's "Dress" leads to a wardrobe of the character's own: a coat or a
// colour bought there is worn back at home, reached by the way home or the back key;
// no app keeps a stand-in for its wardrobe.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "character/PlayerAniController.h"
#include "dressup/ClownDressControl.h"
#include "dressup/DressControl.h"
#include "dressup/DressControl2.h"
#include "dressup/DressControl3.h"
#include "dressup/DressControlGirl.h"
#include "dressup/UIDress.h"
#include "dressup/UIDressGirl.h"
#include "engine/core/Scene.h"
#include "engine/render/MaterialSlots.h"
#include "games/Catalogue.h"
#include "tests/dressup/Wardrobe.h"

using namespace engine;
using testing::Wardrobe;

namespace {
// What the home's character wears in its body's coat slot.
std::string WornAtHome() {
    auto* character = GameObject::FindObjectOfType<PlayerAniController>();
    auto* slots = character ? character->GetComponent<MaterialSlots>() : nullptr;
    return slots ? slots->path(slots->IndexOf("Body")) : "(no body)";
}

// What the wardrobe's character wears, and the wardrobe's body.
MaterialSlots* WardrobeBody() {
    if (auto* c = GameObject::FindObjectOfType<DressControl2>()) return c->PlayerRender;
    if (auto* c = GameObject::FindObjectOfType<DressControl3>()) return c->PlayerRender;
    return nullptr;
}

// A wardrobe's controller or its menu.
bool AWardrobeIsThere() {
    return GameObject::FindObjectOfType<UIDress>() || GameObject::FindObjectOfType<DressControl>() || GameObject::FindObjectOfType<DressControl2>() ||
           GameObject::FindObjectOfType<DressControl3>() || GameObject::FindObjectOfType<DressControlGirl>() ||
           GameObject::FindObjectOfType<ClownDressControl>() || GameObject::FindObjectOfType<UIDressGirl>();
}
}  // namespace

TEST_F(Wardrobe, EachCharactersDressOpensItsWardrobeWhereWhatIsBoughtIsWornBackHome) {
    struct Row {
        const char* app;
        const char* buy;   // the button of an item within the start coins
        int price;
        const char* worn;  // what the character wears then, there and at home
    };
    const Row rows[] = {
        {"dog", "//ClickButton_1", 20, "Dog/DogSkin_2"},
        {"mouse", "//ClickButton_2", 40, "Mouse/MouseSkin_3"},
        {"giraffe", "//ClickButton_1", 20, "Giraffe/GiraffeSkin_2"},
        {"tyrannosaurus", "//ClickButton_1", 20, "Tyrannosaurus/TyrannosaurusSkin_2"},
        {"kingkong", "//ClickButton_1", 20, "KingKong/KingKongSkin_2"},
        {"rabbit", "//ClickButton_1", 20, "Rabbit/RabbitSkin_2"},
        {"panda", "//SelectPlayerType_1", 30, "Animals/Panda_2_1"},
        {"lion", "//SelectPlayerType_1", 30, "Animals/Lion_2_1"},
        {"elephant", "//SelectPlayerType_1", 30, "Animals/Elephant_2_1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.app);
        auto game = Start(row.app, "GameScene");
        const std::string own = WornAtHome();
        EXPECT_NE(own, row.worn);
        game.Click("//GoDress");
        game.RunFrames(2);
        ASSERT_EQ(game.SceneName(), "DressScene");
        MaterialSlots* body = WardrobeBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->path(body->IndexOf("Body")), own);  // the wardrobe starts with what the home showed
        EXPECT_EQ(game.Text("//CoinLabel"), "50");
        game.Click(row.buy);
        EXPECT_EQ(game.Text("//CoinLabel"), std::to_string(50 - row.price));
        EXPECT_EQ(body->path(body->IndexOf("Body")), row.worn);
        EXPECT_NE(body->material(body->IndexOf("Body")), nullptr);  // the path names a material

        game.Click("//ClickBackToHome");
        game.RunFrames(2);
        ASSERT_EQ(game.SceneName(), "GameScene");
        EXPECT_EQ(WornAtHome(), row.worn);
        // The back key leads home from the wardrobe too.
        game.Click("//GoDress");
        game.RunFrames(2);
        ASSERT_EQ(game.SceneName(), "DressScene");
        game.Back();
        game.RunFrames(2);
        EXPECT_EQ(game.SceneName(), "GameScene");
    }
}

TEST_F(Wardrobe, NoAppsSceneListKeepsAStandInForTheWardrobe) {
    for (const Catalogue::MiniGame& g : Catalogue::All())
        for (const Catalogue::GameScene& scene : g.scenes)
            if (scene.name == "DressScene") {
                EXPECT_FALSE(g.standIn);
                for (const std::string& app : g.apps) EXPECT_TRUE(scene.perApp.count(app)) << app;
            }
    std::vector<std::string> withWardrobe;
    {
        auto game = Start(Catalogue::PetsApp);
        for (const std::string& app : SceneManager::AppNames()) {
            const auto& scenes = SceneManager::FindApp(app)->scenes;
            if (std::find(scenes.begin(), scenes.end(), "DressScene") != scenes.end()) withWardrobe.push_back(app);
        }
    }
    // The crocodile and the animals dress in their homes.
    for (const char* app : {Catalogue::PipesApp, Catalogue::AnimalsApp})
        EXPECT_EQ(std::find(withWardrobe.begin(), withWardrobe.end(), app), withWardrobe.end()) << app;
    EXPECT_GE(withWardrobe.size(), std::size(Catalogue::CharacterApps));
    for (const std::string& app : withWardrobe) {
        SCOPED_TRACE(app);
        auto game = Start(app);
        ASSERT_EQ(game.SceneName(), "DressScene");
        EXPECT_TRUE(AWardrobeIsThere());
        EXPECT_EQ(GameObject::FindAny("StandInScreen"), nullptr);
    }
}
