// The homes' appliers dress the character from the store and never write to it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/MaterialSlots.h"
#include "dressup/DressInit.h"
#include "dressup/DressInitThreeEle.h"
#include "dressup/UIDressButton.h"
#include "dressup/WardrobeScenes.h"

using namespace engine;
using Type = PlayerAniController::PlayerType;

namespace {
// A body with a list of two slots and two eyes, each on its own object.
struct Body {
    MaterialSlots* body;
    MaterialSlots* eyes[2];
    GameObject* hat;
    explicit Body(const char* name) {
        GameObject& root = GameObject::Create(name);
        body = &root.AddComponent<MaterialSlots>();
        // Slots are numbered in the order they are added: "Skin" is slot 0 and "Spots" slot 1,
        // which is what path(0) and path(1) read in the tests.
        body->AddSlot("Skin", {&CreatePrimitive("Torso", PrimitiveType::Sphere, &root.transform())});
        body->AddSlot("Spots", {&CreatePrimitive("Patches", PrimitiveType::Sphere, &root.transform())});
        for (int i = 0; i < 2; ++i) {
            MeshRenderer& eye = CreatePrimitive(i ? "EyeR" : "EyeL", PrimitiveType::Sphere, &root.transform());
            // Each eye has a list of its own with a single slot, so an eye's picture is at path(0)
            // of that list and not in the body's.
            eyes[i] = &eye.gameObject().AddComponent<MaterialSlots>();
            eyes[i]->AddSlot("Eye", {&eye});
        }
        hat = &GameObject::Create("Hat", &root.transform());
    }
};
// The tests take just one step before they look, so the appliers must have finished dressing by
// the end of the first frame.
void Step() { Runtime::Get().Step(1.0 / 60); }
}  // namespace

TEST(DressInit, WhatEachTypeWearsAtHome) {
    struct Row {
        Type type;
        const char* storedPath;  // under PlayerName + "Path"; null: none
        int hat;                 // "ChristmasHat"
        const char* body;        // slot 0 afterwards
        const char* spots;       // slot 1 afterwards
        const char* eyes;        // both eyes afterwards
    };
    const Row rows[] = {
        {Type::Fox, "Fox/FoxSkin_3", 0, "Fox/FoxSkin_3", "", "Eye/Eye_3"},
        {Type::Fox, "FoxSkin", 1, "FoxSkin", "", ""},              // no "_": the eyes as they are
        {Type::Fox, "Fox/Fox_Skin_2", 0, "Fox/Fox_Skin_2", "", ""},  // two: the same
        {Type::Fox, nullptr, 0, "Skins/Default", "", ""},           // nothing stored: the default
        {Type::Giraffe, "Skins/Cat_2", 1, "", "Skins/Cat_2", ""},    // slot 1 of the body's list
        {Type::Cat, "Skins/Cat_4", 1, "Skins/Cat_4", "", ""},
        {Type::PrettyGirl, "Skins/Cat_4", 0, "", "", ""},            // dressed by her own suits
        {Type::Donkey, "Skins/Cat_4", 0, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(PlayerTypeName(row.type)) + " " + (row.storedPath ? row.storedPath : "-"));
        // Every row needs a store without the values of the row before. The fourth row stores no
        // path and expects the default, though the third has just stored one.
        Runtime::Start({});
        WardrobeScenes::RegisterMaterials();
        // The key is the PlayerName set below, "Skin", with "Path" added.
        if (row.storedPath) PlayerPrefs::SetString("SkinPath", row.storedPath);
        PlayerPrefs::SetInt("ChristmasHat", row.hat);
        Body b("Character");
        auto& init = b.body->gameObject().AddComponent<DressInit>();
        init.PlayerType = row.type;
        init.PlayerName = "Skin";
        init.DefaultSkinName = "Skins/Default";
        init.Body = b.body;
        init.EyeLeft = b.eyes[0];
        init.EyeRight = b.eyes[1];
        init.Hat = b.hat;
        Step();
        EXPECT_EQ(b.body->path(0), row.body);
        // The giraffe's path goes to slot 1 and leaves slot 0 empty; for the fox and the cat it is
        // the other way round.
        EXPECT_EQ(b.body->path(1), row.spots);
        // The eye number comes from the skin's path: "Fox/FoxSkin_3" has one "_", and the 3 after
        // it gives "Eye/Eye_3". "Skins/Cat_4" has one as well, yet the cat's eyes stay as they
        // are, so this goes by the type too.
        EXPECT_EQ(b.eyes[0]->path(0), row.eyes);
        EXPECT_EQ(b.eyes[1]->path(0), row.eyes);
        // The hat follows "ChristmasHat" alone. The girl and the donkey, whose skins are left
        // untouched, still have it hidden at 0.
        EXPECT_EQ(b.hat->activeSelf(), row.hat == 1);
        // The bare PlayerName is a key of its own, and it must still be missing after the
        // dressing.
        EXPECT_EQ(PlayerPrefs::GetString("Skin", "none"), "none");  // read only
    }
}

TEST(DressInit, TheParrotsFoldersDressBodyWingsAndTail) {
    Runtime::Start({});
    WardrobeScenes::RegisterMaterials();
    // Here the key is the bare PlayerName, without the "Path" of the test above. Only the second
    // parrot has a folder stored, so the first falls back to its DefaultSkinName.
    PlayerPrefs::SetString("ParrotSkinTwo", "Parrots/Candy");
    Body one("ParrotOne"), two("ParrotTwo");
    for (auto* b : {&one, &two}) {
        auto& init = b->body->gameObject().AddComponent<DressInit>();
        init.PlayerName = b == &one ? "ParrotSkinOne" : "ParrotSkinTwo";
        init.DefaultSkinName = "Parrots/Green";
        init.Body = b->body;
        // The two eye objects serve as wings and tail, since each has a list with one slot. The
        // applier adds "/Body", "/Wings" or "/Tail" to the folder to get each part's path.
        init.Wings = b->eyes[0];
        init.Tail = b->eyes[1];
    }
    Step();
    EXPECT_EQ(one.body->path(0), "Parrots/Green/Body");
    EXPECT_EQ(two.body->path(0), "Parrots/Candy/Body");
    EXPECT_EQ(two.eyes[0]->path(0), "Parrots/Candy/Wings");
    EXPECT_EQ(two.eyes[1]->path(0), "Parrots/Candy/Tail");
    // A matching path does not show that a material came with it, so the slot's material is
    // checked as well.
    EXPECT_NE(two.body->material(0), nullptr);
}

// The path is built as PathSet/PlayerName_type_dress. The stored type counts from 0 and is raised
// by one, while the dress number is used as it is: type 1 with dress 3 gives
// "Animals/Elephant_2_3". With nothing stored the result is "_1_1".
TEST(DressInitThreeEle, TheStoredTypeAndDressTheManeAndTheHairPiece) {
    struct Row {
        Type type;
        int storedType, storedDress;  // -1: none stored
        int lionHair, elephantHair;   // -1: none stored
        const char* path;
        bool mane;
        int hairShown;                // -1: none
    };
    const Row rows[] = {
        {Type::ThreeElephant, -1, -1, -1, -1, "Animals/Elephant_1_1", true, 8},  // no hair stored: piece 8
        {Type::ThreeElephant, 1, 3, -1, 2, "Animals/Elephant_2_3", true, 2},
        {Type::ThreeElephant, 0, 2, -1, 9, "Animals/Elephant_1_2", true, -1},    // no such piece: left alone
        {Type::ThreeLion, 1, 2, 1, -1, "Animals/Elephant_2_2", false, -1},
        {Type::ThreeLion, -1, -1, 0, -1, "Animals/Elephant_1_1", true, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(PlayerTypeName(row.type)) + " " + row.path);
        Runtime::Start({});
        // A -1 in the table leaves the key out of the store altogether, so those rows test the
        // defaults and not a stored -1.
        if (row.storedType >= 0) PlayerPrefs::SetInt("EleDress", row.storedType);
        // The dress number has its own key, the PlayerSaveName followed by "DressIndex".
        if (row.storedDress >= 0) PlayerPrefs::SetInt("EleDressDressIndex", row.storedDress);
        if (row.lionHair >= 0) PlayerPrefs::SetInt("LionHairState", row.lionHair);
        if (row.elephantHair >= 0) PlayerPrefs::SetInt("ElephantHairState", row.elephantHair);
        Body b("Animal");
        auto& init = b.body->gameObject().AddComponent<DressInitThreeEle>();
        init.PathSet = "Animals";
        init.PlayerName = "Elephant";
        init.PlayerSaveName = "EleDress";
        init.Body = b.body;
        init.PlayerType = row.type;
        init.LionHair = &GameObject::Create("Mane", &b.body->transform());
        // The pieces are numbered 0 to 8, so 8 is the last one and the stored 9 in the table names
        // none. All start hidden, so a visible piece can only have been switched on by the
        // applier.
        for (int i = 0; i < 9; ++i) {
            init.ElephantHair.push_back(&GameObject::Create("Hair" + std::to_string(i), &b.body->transform()));
            init.ElephantHair.back()->SetActive(false);
        }
        Step();
        EXPECT_EQ(b.body->path(0), row.path);
        // For the lion a stored "LionHairState" of 1 hides the mane and 0 leaves it showing.
        EXPECT_EQ(init.LionHair->activeSelf(), row.mane);
        int shown = -1;
        for (int i = 0; i < 9; ++i)
            if (init.ElephantHair[size_t(i)]->activeSelf()) shown = i;
        EXPECT_EQ(shown, row.hairShown);
    }
}

TEST(UIDressButton, ShownAgainTheButtonsGetTheirNormalPictureAndStopAnimating) {
    Runtime::Start({});
    auto& row = GameObject::Create("Row");
    auto& canvas = ui::CreateCanvas("UI");
    auto& button = ui::Create<ui::Image>("Button", canvas);
    button.sprite = "ButtonUp";
    auto& animator = GameObject::Create("Glow").AddComponent<Animator>();
    // The row is switched off before the component is added, so that its first activation comes
    // only at SetActive(true), when both lists are filled. No frame is run afterwards: the reset
    // has to happen within that call.
    row.SetActive(false);
    auto& reset = row.AddComponent<UIDressButton>();
    // The empty entry must be passed over without harm. The real button starts as "ButtonUp", so
    // the change to "ButtonDown" can be seen.
    reset.Buttons = {&button, nullptr};
    reset.ButtonsAni = {&animator};
    row.SetActive(true);
    EXPECT_EQ(button.sprite, "ButtonDown");
    EXPECT_FALSE(animator.enabled());
}
