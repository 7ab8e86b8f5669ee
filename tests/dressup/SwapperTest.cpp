// The sweet girl's outfit swapper through her dress scene and her home: the very
// first start, choices numbered across garments, the one-piece dress taking the top
// and trousers off and bringing its bag, taking off, browsing round, buying, the
// coin offer, what home and the next start show, and bad category numbers.
#include <gtest/gtest.h>

#include "dressup/Swapper.h"
#include "dressup/UIDressGirl.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/MaterialSlots.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/dressup/Wardrobe.h"

using namespace engine;
using testing::Game;

namespace {

struct SweetGirl : testing::Wardrobe {
    // Starts the dress scene after an earlier start that left `store`'s outfit.
    static Game After(const std::function<void()>& store) {
        return Start("sweetgirl", "", [&] {
            PlayerPrefs::SetInt(Swapper::FirstLoadKey, 1);
            store();
        });
    }
    static int Pref(const std::string& key) { return PlayerPrefs::GetInt(key, 12345); }
    static Swapper& Of(Game& game) { return *game.Find("//SweetGirl")->GetComponent<Swapper>(); }
    static ui::Slider& Toggle(Game& game) { return *game.Find("//ClickConfirm")->GetComponent<ui::Slider>(); }
    static void Press(Game& game, const std::string& button) {
        game.Click("//" + button);
        game.RunFrames(1);
    }
    // The colour `garment` is shown in: its variant's.
    static Color Colour(Game& game, const std::string& garment) {
        auto material = game.Find("//" + garment)->GetComponent<MaterialSlots>()->material(0);
        return material ? material->color : Color::clear();
    }
    static void Home(Game& game) {
        SceneManager::LoadScene("GameScene");
        game.RunFrames(2);
    }
    static void Dress(Game& game) {
        SceneManager::LoadScene("DressScene");
        game.RunFrames(2);
    }
};

TEST_F(SweetGirl, TheFirstStartWearsTheDefaultCategoriesOnceForTheApp) {
    auto game = Start("sweetgirl");
    EXPECT_EQ(Pref("FirstLoadGirl"), 1);
    // Top and trousers are worn from the start; the jeans cost coins and are owned all the same.
    EXPECT_EQ(Pref("SweetGirlTop"), 0);
    EXPECT_EQ(Pref("SweetGirlTop0"), 1);
    EXPECT_EQ(Pref("SweetGirlTrousers"), 0);
    EXPECT_EQ(Pref("SweetGirlTrousers0"), 1);
    // The others are not worn; a priced choice 0 is stored not owned, a free one -1.
    EXPECT_EQ(Pref("SweetGirlDress"), -1);
    EXPECT_EQ(Pref("SweetGirlDress0"), 0);
    EXPECT_EQ(Pref("SweetGirlHair"), -1);
    EXPECT_EQ(Pref("SweetGirlHair0"), -1);
    EXPECT_TRUE(game.Active("//TShirt"));
    EXPECT_FALSE(game.Active("//OnePiece"));
    EXPECT_FALSE(game.Active("//HairBow"));

    // Later starts, in any scene with her, leave the store alone.
    PlayerPrefs::SetInt("SweetGirlTop", 3);
    SceneManager::LoadScene("GameScene");
    game.RunFrames(2);
    EXPECT_EQ(Pref("SweetGirlTop"), 3);
    EXPECT_FALSE(game.Active("//TShirt"));
    EXPECT_TRUE(game.Active("//Blouse"));  // choice 3: the blouse's first variant
}

TEST_F(SweetGirl, ChoicesAreNumberedAcrossGarmentsAndAnUnknownOneShowsNothing) {
    struct Row {
        int stored;
        bool tshirt, blouse;
        const char* name;
    };
    for (const Row& r : {Row{0, true, false, "Pink T-shirt"}, Row{2, true, false, "Sun T-shirt"},
                         Row{3, false, true, "Mint blouse"}, Row{4, false, true, "Purple blouse"},
                         Row{5, false, false, "Pink T-shirt"}, Row{-7, false, false, "Pink T-shirt"}}) {
        SCOPED_TRACE(r.stored);
        auto game = After([&] { PlayerPrefs::SetInt("SweetGirlTop", r.stored); });
        EXPECT_EQ(game.Active("//TShirt"), r.tshirt);
        EXPECT_EQ(game.Active("//Blouse"), r.blouse);
        Press(game, "ClickClothes_0");
        EXPECT_EQ(game.Text("//ShowLabel"), r.name);
    }
}

TEST_F(SweetGirl, WearingTheDressTakesTopAndTrousersOffAndTakingItOffBringsThemBack) {
    auto game = Start("sweetgirl", "", [] { PlayerPrefsKey::AddGameCoins(100); });
    Press(game, "ClickClothes_2");
    EXPECT_TRUE(game.Active("//OnePiece"));       // a preview
    EXPECT_FALSE(game.Active("//TShirt"));
    EXPECT_FALSE(game.Active("//ClickConfirm"));  // not owned: buy instead
    Press(game, "ClickBuy");
    EXPECT_EQ(Pref("SweetGirlDress"), 0);
    EXPECT_TRUE(game.Active("//ClickConfirm"));
    EXPECT_EQ(Toggle(game).value, 1);             // buying leaves the toggle where it was
    Press(game, "WearButton");
    EXPECT_EQ(Pref("SweetGirlTop"), -1);
    EXPECT_EQ(Pref("SweetGirlTrousers"), -1);
    EXPECT_EQ(Toggle(game).value, 0);
    EXPECT_EQ(game.Field("//ToggleSprite", "Image.sprite"), "Confirm-Cloakroom");

    // At home she wears the dress alone.
    SceneManager::LoadScene("GameScene");
    game.RunFrames(2);
    EXPECT_TRUE(game.Active("//OnePiece"));
    EXPECT_FALSE(game.Active("//TShirt"));
    EXPECT_FALSE(game.Active("//Trousers"));

    SceneManager::LoadScene("DressScene");
    game.RunFrames(2);
    Press(game, "ClickClothes_2");
    Press(game, "WearButton");  // take it off
    EXPECT_EQ(Pref("SweetGirlDress"), -1);
    EXPECT_EQ(Pref("SweetGirlTop"), 0);
    EXPECT_EQ(Pref("SweetGirlTrousers"), 0);
    EXPECT_EQ(game.Field("//ToggleSprite", "Image.sprite"), "Cancel-Cloakroom");
}

TEST_F(SweetGirl, TheDressBringsItsBagOnlyWhenNoneIsCarriedAndTakingTheDressOffTakesTheBagToo) {
    struct Row {
        bool skyBagFirst;  // she has bought and carries the sky bag before the dress
        int bag;           // the bag stored once the dress is worn
        std::uint32_t colour;
    };
    for (const Row& r : {Row{false, 0, 0xB892FF}, Row{true, 1, 0x7FD3FF}}) {
        SCOPED_TRACE(r.skyBagFirst);
        auto game = Start("sweetgirl", "", [] { PlayerPrefsKey::AddGameCoins(100); });
        EXPECT_EQ(Pref("SweetGirlBag"), -1);
        EXPECT_FALSE(game.Active("//Handbag"));
        if (r.skyBagFirst) {
            Press(game, "ClickClothes_5");
            Press(game, "ChangeNext");
            Press(game, "ClickBuy");  // 15 coins; bought is worn
            EXPECT_EQ(Pref("SweetGirlBag"), 1);
        }
        Press(game, "ClickClothes_2");
        EXPECT_TRUE(game.Active("//OnePiece"));  // the preview shows the dress with the bag
        EXPECT_TRUE(game.Active("//Handbag"));
        EXPECT_EQ(Colour(game, "Handbag"), Color::Hex(r.colour));
        Press(game, "ClickBuy");
        Press(game, "WearButton");
        EXPECT_EQ(Pref("SweetGirlDress"), 0);
        EXPECT_EQ(Pref("SweetGirlBag"), r.bag);
        EXPECT_EQ(Pref("SweetGirlTop"), -1);

        Home(game);
        EXPECT_TRUE(game.Active("//OnePiece"));
        EXPECT_TRUE(game.Active("//Handbag"));
        EXPECT_EQ(Colour(game, "Handbag"), Color::Hex(r.colour));
        EXPECT_FALSE(game.Active("//TShirt"));

        // Off with the dress: the bag goes with it, the top and trousers come back.
        Dress(game);
        Press(game, "ClickClothes_2");
        Press(game, "WearButton");
        EXPECT_EQ(Pref("SweetGirlDress"), -1);
        EXPECT_EQ(Pref("SweetGirlBag"), -1);
        EXPECT_EQ(Pref("SweetGirlTop"), 0);
        EXPECT_EQ(Pref("SweetGirlBag1"), r.skyBagFirst ? 1 : 12345);  // a bought bag is still hers
        Home(game);
        EXPECT_FALSE(game.Active("//OnePiece"));
        EXPECT_FALSE(game.Active("//Handbag"));
        EXPECT_TRUE(game.Active("//TShirt"));
        EXPECT_TRUE(game.Active("//Trousers"));
    }
}

TEST_F(SweetGirl, TakingOffACategoryThatHidesNothingLeavesItsChoiceZero) {
    auto game = After([] {
        PlayerPrefs::SetInt("SweetGirlShoes", 2);
        PlayerPrefs::SetInt("SweetGirlShoes2", 1);
    });
    Press(game, "ClickClothes_3");
    EXPECT_EQ(Toggle(game).value, 0);  // worn
    Press(game, "WearButton");
    EXPECT_EQ(Pref("SweetGirlShoes"), 0);
}

TEST_F(SweetGirl, BrowsingWrapsBothWaysAndWritesNothing) {
    auto game = Start("sweetgirl");
    Press(game, "ClickClothes_0");
    Press(game, "ChangePrevious");
    EXPECT_EQ(Of(game).CurrentIndex, 4);
    EXPECT_EQ(game.Text("//ShowLabel"), "Purple blouse");
    EXPECT_EQ(game.Text("//ClothPrice"), "60");
    EXPECT_TRUE(game.Active("//Blouse"));
    EXPECT_TRUE(game.Active("//ClickBuy"));
    Press(game, "ChangeNext");
    EXPECT_EQ(Of(game).CurrentIndex, 0);
    EXPECT_TRUE(game.Active("//TShirt"));
    EXPECT_EQ(Pref("SweetGirlTop"), 0);
}

TEST_F(SweetGirl, BuyingWithCoinsEqualToThePriceAndWithTooFew) {
    for (int coins : {40, 39}) {
        SCOPED_TRACE(coins);
        auto game = Start("sweetgirl", "", [&] {
            PlayerPrefsKey::AddGameCoins(coins - PlayerPrefsKey::GetGameCoins());
        });
        Press(game, "ClickClothes_2");  // the rose dress, 40 coins
        Press(game, "ClickBuy");
        bool bought = coins >= 40;
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), bought ? 0 : coins);
        EXPECT_EQ(Pref("SweetGirlDress0"), bought ? 1 : 0);
        EXPECT_EQ(Pref("SweetGirlDress"), bought ? 0 : -1);
        EXPECT_EQ(Pref("SweetGirlUnlockDress"), bought ? 1 : 12345);
        EXPECT_EQ(game.Active("//AddCoinPanel"), !bought);
        EXPECT_EQ(Pref("SweetGirlTop"), 0);  // buying leaves the other categories alone
        EXPECT_EQ(game.Text("//CoinLabel"), std::to_string(bought ? 0 : coins));
    }
}

TEST_F(SweetGirl, TheCoinOfferOpensFromTheBarAndForATooDearGarmentAndOnlyAWatchedVideoPays) {
    auto game = Start("sweetgirl");  // 50 coins
    auto& ads = Ads();
    Press(game, "ClickAddCoin");
    EXPECT_TRUE(game.Active("//AddCoinPanel"));
    Press(game, "WatchAds");  // no video ready: nothing
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
    Press(game, "CloseAddCoin");
    EXPECT_FALSE(game.Active("//AddCoinPanel"));

    Press(game, "ClickClothes_0");
    Press(game, "ChangePrevious");  // the purple blouse, 60 coins
    Press(game, "ClickBuy");
    EXPECT_TRUE(game.Active("//AddCoinPanel"));
    EXPECT_EQ(Pref("SweetGirlTop4"), 12345);
    ads.SetReady(AdType::Rewarded, true);
    ads.result = ShowResult::Skipped;
    Press(game, "WatchAds");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
    ads.result = ShowResult::Finished;
    Press(game, "WatchAds");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 70);
    EXPECT_EQ(game.Text("//CoinLabel"), "70");
    EXPECT_EQ(ads.shows.size(), 2u);
    Press(game, "CloseAddCoin");
    EXPECT_FALSE(game.Active("//AddCoinPanel"));
    Press(game, "ClickBuy");  // affordable now
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 10);
    EXPECT_EQ(game.Text("//CoinLabel"), "10");
    EXPECT_EQ(Pref("SweetGirlTop"), 4);
    EXPECT_FALSE(game.Active("//AddCoinPanel"));
}

TEST_F(SweetGirl, FromTheHomesDressButtonAGarmentIsBoughtWornAtHomeAndKeptAfterARestart) {
    const std::string dir = testing::MakeTempDir();
    auto home = [&dir] { return StartOn(dir, "sweetgirl", "GameScene"); };
    const Color mint = Color::Hex(0x7FE0C0);
    {
        auto game = home();
        EXPECT_TRUE(game.Active("//TShirt"));
        game.Click("//GoDress");
        game.RunFrames(2);
        ASSERT_EQ(game.SceneName(), "DressScene");
        Press(game, "ClickClothes_0");
        Press(game, "ChangePrevious");
        Press(game, "ChangePrevious");
        ASSERT_EQ(game.Text("//ShowLabel"), "Mint blouse");  // 30 of the 50 coins a player starts with
        Press(game, "ClickBuy");
        Press(game, "ClickBackToHome");
        game.RunFrames(2);
        ASSERT_EQ(game.SceneName(), "GameScene");
        EXPECT_EQ(game.Text("//CoinLabel"), "20");
        EXPECT_TRUE(game.Active("//Blouse"));
        EXPECT_FALSE(game.Active("//TShirt"));
        EXPECT_EQ(Colour(game, "Blouse"), mint);
    }
    {
        auto game = home();  // the app started again on the same data
        EXPECT_EQ(game.Text("//CoinLabel"), "20");
        EXPECT_TRUE(game.Active("//Blouse"));
        EXPECT_FALSE(game.Active("//TShirt"));
        EXPECT_EQ(Colour(game, "Blouse"), mint);
        game.Click("//GoDress");
        game.RunFrames(2);
        Press(game, "ClickClothes_0");  // opens on the blouse she wears, hers to wear
        EXPECT_EQ(game.Text("//ShowLabel"), "Mint blouse");
        EXPECT_EQ(Toggle(game).value, 0);
        EXPECT_TRUE(game.Active("//ClickConfirm"));
    }
    testing::RemoveDir(dir);
}

TEST_F(SweetGirl, AnUnwornCategoryPreviewsItsFirstChoiceWithTheToggleAtNotWorn) {
    auto game = Start("sweetgirl");
    Press(game, "ClickClothes_4");
    EXPECT_TRUE(game.Active("//HairBow"));
    EXPECT_EQ(Toggle(game).value, 1);
    EXPECT_EQ(game.Field("//ToggleSprite", "Image.sprite"), "Cancel-Cloakroom");
    EXPECT_TRUE(game.Active("//ClickConfirm"));  // the free bow: owned (stored -1 by the first start)
    EXPECT_EQ(Pref("SweetGirlHair"), -1);         // a preview writes no outfit
    Press(game, "WearButton");
    EXPECT_EQ(Pref("SweetGirlHair"), 0);
    // A free choice not stored yet is stored owned the first time it is shown.
    PlayerPrefs::DeleteKey("SweetGirlHair0");
    Press(game, "ChangeNext");
    Press(game, "ChangePrevious");
    EXPECT_EQ(Pref("SweetGirlHair0"), 1);
}

TEST_F(SweetGirl, ACategoryNumberThatNamesNoneChangesNothing) {
    auto game = Start("sweetgirl");
    for (const char* arg : {"6", "-1", "top", ""}) {
        SCOPED_TRACE(arg);
        int warnings = Log::Count("UIDressGirl");
        game.Find("//UIDressGirl")->GetComponent<UIDressGirl>()->ClickClothes(arg);
        game.RunFrames(1);
        EXPECT_GT(Log::Count("UIDressGirl"), warnings);
        EXPECT_FALSE(game.Active("//ClothesPanel"));
        EXPECT_EQ(game.Field("//UIDressGirl", "UIDressGirl.CurrentClothesType"), "-1");
        const std::pair<const char*, int> outfit[] = {{"SweetGirlTop", 0},   {"SweetGirlTrousers", 0},
                                                      {"SweetGirlDress", -1}, {"SweetGirlShoes", 0},
                                                      {"SweetGirlHair", -1},  {"SweetGirlBag", -1}};
        for (const auto& [key, worn] : outfit) EXPECT_EQ(Pref(key), worn) << key;  // as the first start left it
    }
}

TEST_F(SweetGirl, TheBackKeyLeavesForHomeLikeTheHomeButton) {
    auto game = Start("sweetgirl");
    game.Back();
    game.RunSeconds(1);
    EXPECT_EQ(game.SceneName(), "GameScene");
    game.RunSeconds(0.6);
    game.Click("//GoDress");  // the home menu's "Dress" comes back here
    game.RunSeconds(1);
    EXPECT_EQ(game.SceneName(), "DressScene");
}

}  // namespace

namespace {

// A category whose allNum disagrees with its garments' variants is warned about when the swapper wakes.
TEST_F(SweetGirl, ACategoryWhoseCountDisagreesWithItsVariantsIsWarnedAbout) {
    auto game = Start("sweetgirl");
    EXPECT_EQ(Log::Count("Swapper: "), 0);  // her own categories agree
    {
        BuildScope scope;
        auto& s = GameObject::Create("Doll").AddComponent<Swapper>();
        s.SavePath = "Doll";
        ClothSystem c;
        c.name = "Hat";
        c.allNum = 3;
        c.clothItems.push_back(ClothItem{});
        c.clothItems.back().clothInfos = {{nullptr, "Red", 0}, {nullptr, "Blue", 5}};
        s.Cloths = {c};
    }
    game.RunFrames(1);
    EXPECT_EQ(Log::Count("Swapper: Hat has allNum 3 but 2 variants"), 1);
}

}  // namespace
