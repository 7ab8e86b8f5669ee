// The clown's costume through his dress scene and his home: a fresh install, the
// piece shop (browsing, buying, choosing, closing), the complete outfits, the
// applier at home, and what the shop does with bad numbers and gone scenes.
#include <gtest/gtest.h>

#include "dressup/ClownDressControl.h"
#include "dressup/ClownPieces.h"
#include "dressup/ClownSelectControl.h"
#include "dressup/ReactionCollection.h"
#include "dressup/ReplacFurnitureReaction.h"
#include "dressup/SoundReaction.h"
#include "dressup/UIFurnitureInfo.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/render/MaterialSlots.h"
#include "engine/render/MeshRenderer.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/dressup/Wardrobe.h"

using namespace engine;
using testing::Game;

namespace {

// Drives the clown's dress scene and home through their own buttons, then checks that three things
// agree: the stored preferences, the shop's widgets and what hangs on the clown. A test starts a
// game with Dress or Start, clicks by name with Press, and reads results back through Pref, Text,
// Slot and Worn. The preferences are the state shared between the scenes: loading DressScene again
// repeats the set-up over whatever is stored by then. A scene load needs more frames than the one
// Press runs, so tests run extra frames before they look at the new scene.
struct Clown : testing::Wardrobe {
    // `before` seeds coins and flags ahead of the scene's set-up, so the pieces are set up from
    // those values and not from a fresh install.
    static Game Dress(const std::function<void()>& before = {}) { return Start("clown", "", before); }
    // The fallback 12345 marks a key that was not written, which a fallback of 0 could not tell
    // from a stored "not chosen" or "not bought".
    static int Pref(const std::string& key) { return PlayerPrefs::GetInt(key, 12345); }
    // "(none)" plays the same part for text keys: it means that nothing was stored under the key.
    static std::string Text(const std::string& key) { return PlayerPrefs::GetString(key, "(none)"); }
    // The frame after the click lets the result reach the panels and the clown before the caller
    // checks them.
    static void Press(Game& game, const std::string& button) {
        game.Click("//" + button);
        game.RunFrames(1);
    }
    // Dereferences without a check, so it may be called only while the dress scene is loaded; the
    // instance reads as null once the home has replaced that scene.
    static UIFurnitureInfo& Info() { return *UIFurnitureInfo::instance.get(); }
    // What the clown wears: the paths in his body's slots and the objects under his anchors.
    static std::string Slot(Game& game, const char* slot) { return game.Field("//Clown", std::string("MaterialSlots.slot.") + slot); }
    // The anchor must exist, since the result of Find is used unchecked. A bare anchor gives an
    // empty text, and two pieces left on it would read "Hair_1,Hair_2", so comparing with a single
    // name also proves that the previous piece is gone.
    static std::string Worn(Game& game, const char* anchor) {
        GameObject* a = game.Find(std::string("//") + anchor);
        std::string names;
        // Children that are no longer alive are passed over, so a piece just replaced does not
        // count as worn.
        for (Transform* c : a->transform().children())
            if (c->gameObject().alive()) names += (names.empty() ? "" : ",") + c->gameObject().name;
        return names;
    }
    // The child `name` of the buy button.
    static GameObject& OfBuy(const char* name) { return Info().buttonbuy->transform().Find(name)->gameObject(); }
    // Shows the open piece again, as browsing to it does.
    static void ReplaceFurnitureAgain(Game& game) {
        // Showing the piece again works out its buttons and the grey price background from the
        // current coins, which may have changed while the panel was open.
        Info().ReplaceFurniture();
        game.RunFrames(1);
    }
    // Sets an exact balance by adding the difference: from 50 coins, a target of 39 adds -11.
    static void SetCoins(int coins) { PlayerPrefsKey::AddGameCoins(coins - PlayerPrefsKey::GetGameCoins()); }
};

// Save names of the first piece in each of the five categories. A flag's key is the save name with
// "IsSelect", "IsBuy" or "IsFirst" put after it, as in "ClownHair_1IsBuy".
const char* const kSaves[] = {"ClownHair_1", "ClownFace_1", "ClownTie_1", "ClownBody_1", "ClownFeet_1"};

// Opens the home before the shop has been set up even once, so what the clown wears there comes
// from the control's defaults. The shop's set-up then has to reach the same five pieces by its own
// flags.
TEST_F(Clown, AFreshInstallWearsTheFiveDefaultsAtHomeAndTheShopMarksTheSamePiecesChosen) {
    auto game = Start("clown", "GameScene");
    auto* control = GameObject::FindObjectOfType<ClownDressControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->HairName, "Hair/Hair_1");
    EXPECT_EQ(control->FaceName, "Face/Face_1");
    EXPECT_EQ(control->TieName, "Neck/Tie_1");
    EXPECT_EQ(control->SkinName, "Skin/Body_1");
    EXPECT_EQ(control->FeetName, "Feet/Feet_1");
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");
    EXPECT_EQ(Worn(game, "TiePoint"), "Tie_1");
    auto* body = control->BodyRender;
    // Face, skin and feet are materials in body slots 0, 1 and 3, while hair and tie are objects
    // hung under anchors; this is why the checks use both path() and Worn.
    EXPECT_EQ(body->path(0), "Face/Face_1");
    EXPECT_EQ(body->path(1), "Skin/Body_1");
    EXPECT_EQ(body->path(2), "");  // the belly is never dressed
    EXPECT_EQ(body->path(3), "Feet/Feet_1");
    // A slot can hold a path whose material was not found, so the material is checked apart from
    // the path.
    EXPECT_NE(body->material(1), nullptr);

    // The two frames let the load and the piece set-up finish before the flags are read.
    SceneManager::LoadScene("DressScene");
    game.RunFrames(2);
    for (const char* s : kSaves) {
        SCOPED_TRACE(s);
        // The three flags are separate: chosen now, owned, and first set-up already done. The last
        // one stops later starts from applying the built-in choice again.
        EXPECT_EQ(Pref(std::string(s) + "IsSelect"), 1);
        EXPECT_EQ(Pref(std::string(s) + "IsBuy"), 1);
        EXPECT_EQ(Pref(std::string(s) + "IsFirst"), 1);
    }
    EXPECT_EQ(Pref("ClownHair_2IsSelect"), 0);
    EXPECT_EQ(Pref("ClownHair_2IsBuy"), 12345);  // priced, not chosen: not stored as bought
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");
    EXPECT_EQ(Slot(game, "Skin"), "Skin/Body_1");
    // Set-up stores the chosen flag, not the category key: the home's default covers it.
    EXPECT_EQ(Text("PlayerHair"), "(none)");
}

// Seeds a returning player who chose the third hat, then checks which flags the set-up respects
// and which it writes again.
TEST_F(Clown, TheAssetsChoiceCountsOnlyAtTheFirstStartAndAFreePieceIsBoughtAtEverySetUp) {
    auto game = Dress([] {
        // With IsFirst already 1, the set-up treats both hats as seen before and leaves their
        // stored IsSelect values to decide.
        for (const char* s : {"ClownHair_1", "ClownHair_3"}) PlayerPrefs::SetInt(std::string(s) + "IsFirst", 1);
        PlayerPrefs::SetInt("ClownHair_1IsSelect", 0);
        PlayerPrefs::SetInt("ClownHair_3IsSelect", 1);
        PlayerPrefs::SetInt("ClownHair_3IsBuy", 1);
    });
    EXPECT_EQ(Pref("ClownHair_1IsSelect"), 0);  // the asset's flag is ignored after the first start
    EXPECT_EQ(Pref("ClownHair_1IsBuy"), 1);     // free: bought all the same
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_3");
    Press(game, "ButtonClick_0");
    // current_tag counts from 0, so Hair_3 is 2; the category opens on the chosen piece and not on
    // the first.
    EXPECT_EQ(Info().current_tag, 2);
    EXPECT_TRUE(game.Active("//LabelCurrent"));
    EXPECT_TRUE(game.Active("//ButtonOk"));

    // Takes ownership of the free hat away while its IsFirst stays 1. Getting it back after the
    // reload proves that the grant for free pieces does not depend on the first start.
    PlayerPrefs::DeleteKey("ClownHair_1IsBuy");
    SceneManager::LoadScene("DressScene");
    game.RunFrames(2);
    EXPECT_EQ(Pref("ClownHair_1IsBuy"), 1);
}

// Previews change the clown but not the stored choice, so each way out of a preview must restore
// the piece the flags name.
TEST_F(Clown, BrowsingWrapsPreviewsOnTheClownAndClosingInAnyWayPutsTheChosenPieceBack) {
    auto game = Dress();
    Press(game, "ButtonClick_0");  // hats
    EXPECT_TRUE(game.Active("//PanelFurniture"));
    // The pressed state and the sprite are checked on both buttons, as opening one category must
    // mark that button alone.
    EXPECT_EQ(game.Field("//ButtonClick_0", "UIFurnitureButton.pressed"), "true");
    EXPECT_EQ(game.Field("//ButtonClick_1", "UIFurnitureButton.pressed"), "false");
    EXPECT_EQ(game.Find("//ButtonClick_0")->GetComponent<ui::Button>()->sprite, "ButtonDownSelect");
    EXPECT_EQ(game.Find("//ButtonClick_1")->GetComponent<ui::Button>()->sprite, "ButtonDown");
    // There are four hats: left from tag 0 lands on 3, and right from 3 lands on 0 again.
    Press(game, "ButtonLeft");  // wraps to the last
    EXPECT_EQ(Info().current_tag, 3);
    EXPECT_EQ(game.Text("//LabelName"), "Jester cap");
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_4");
    Press(game, "ButtonRight");
    EXPECT_EQ(Info().current_tag, 0);
    Press(game, "ButtonRight");
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");

    // The X, another category and the outfit panel each end the preview.
    Press(game, "Buttonback");
    EXPECT_FALSE(game.Active("//PanelFurniture"));
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");
    // Leaves Hair_2 on as a preview and opens the suits without closing first; the switch itself
    // has to put Hair_1 back.
    Press(game, "ButtonClick_0");
    Press(game, "ButtonRight");
    Press(game, "ButtonClick_3");  // suits
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");
    Press(game, "ButtonRight");
    // Suits go into a body slot and not under an anchor, so this covers restoring a material as
    // well as an object.
    EXPECT_EQ(Slot(game, "Skin"), "Skin/Body_2");
    EXPECT_EQ(Text("PlayerSkin"), "(none)");  // a preview stores nothing
    Press(game, "Buttonback");
    EXPECT_EQ(Slot(game, "Skin"), "Skin/Body_1");
}

// Tests both sides of the price: 30 coins buy the 30-coin hat and leave 0, while 29 leave every
// stored value as it was.
TEST_F(Clown, BuyingAPieceTakesItsPriceChoosesItAndWithOneCoinShortOpensTheOffer) {
    struct Row {
        int coins;
        bool bought;
    };
    for (const Row& r : {Row{30, true}, Row{29, false}}) {  // the top hat costs 30
        SCOPED_TRACE(r.coins);
        // Each row starts its own game, so the hat bought in the first row is not owned in the
        // second.
        auto game = Dress([&] { SetCoins(r.coins); });
        Press(game, "ButtonClick_0");
        Press(game, "ButtonRight");
        EXPECT_TRUE(game.Active("//ButtonBuy"));
        EXPECT_FALSE(game.Active("//ButtonOk"));
        EXPECT_EQ(OfBuy("Label").GetComponent<ui::Label>()->text, "30");
        // The Buy button stays visible and can be pressed when the piece is too dear; only the
        // grey background differs, and the press then leads to the coin offer.
        EXPECT_EQ(OfBuy("SpriteBg").activeInHierarchy(), !r.bought);  // grey while too dear
        Press(game, "ButtonBuy");
        if (r.bought) {
            EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
            EXPECT_EQ(game.Text("//CoinLabel"), "0");
            EXPECT_EQ(Pref("ClownHair_2IsBuy"), 1);
            EXPECT_EQ(Pref("ClownHair_2IsSelect"), 1);
            // Choosing a piece must clear the flag of the one before it, or two pieces of a
            // category would be marked chosen at the next set-up.
            EXPECT_EQ(Pref("ClownHair_1IsSelect"), 0);
            EXPECT_EQ(Text("PlayerHair"), "Hair/Hair_2");
            EXPECT_FALSE(game.Active("//PanelFurniture"));
            // The panel has closed by now. The hat stays on because it became the chosen piece
            // before the close restored the choice.
            EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");
        } else {
            EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 29);
            EXPECT_TRUE(game.Active("//AddCoinPanel"));
            EXPECT_EQ(Pref("ClownHair_2IsBuy"), 12345);
            EXPECT_EQ(Text("PlayerHair"), "(none)");
            // A refused purchase leaves the category open behind the offer, so the player can go
            // on browsing or try again.
            EXPECT_TRUE(game.Active("//PanelFurniture"));
        }
    }
}

// Calls the panel's methods directly where their buttons are hidden, to show that the ownership
// rules sit in the methods and not merely in what is visible.
TEST_F(Clown, WearTakesOnlyAnOwnedPieceAndBuyingAnOwnedOneAgainCostsNothing) {
    auto game = Dress([] { SetCoins(100); });
    // Counts plays of "Coin" since the last ClearRecord, so the record is cleared before each
    // purchase under test.
    auto coinSounds = [] {
        int n = 0;
        for (const PlayRecord& r : Mixer().Record()) n += r.clip == "Coin";
        return n;
    };
    Press(game, "ButtonClick_0");
    Press(game, "ButtonRight");  // the top hat, 30 coins, not bought: "Wear" is hidden
    ASSERT_FALSE(game.Active("//ButtonOk"));
    // The player has 100 coins, so the refusal comes from the hat not being owned and not from a
    // lack of money.
    Info().ButtonOk();  // a tap that reaches it all the same
    game.RunFrames(1);
    EXPECT_TRUE(game.Active("//PanelFurniture"));  // still browsing, the hat still a preview
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");
    EXPECT_EQ(Text("PlayerHair"), "(none)");
    EXPECT_EQ(Pref("ClownHair_2IsSelect"), 0);
    EXPECT_EQ(Pref("ClownHair_2IsBuy"), 12345);
    EXPECT_EQ(Pref("ClownHair_1IsSelect"), 1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 100);

    Mixer().ClearRecord();
    Press(game, "ButtonBuy");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 70);
    EXPECT_EQ(coinSounds(), 1);
    Press(game, "ButtonClick_0");
    // The category opens on the hat just bought, tag 1, so one step left reaches the curls at tag
    // 0.
    Press(game, "ButtonLeft");
    Press(game, "ButtonOk");  // back to the curls
    EXPECT_EQ(Text("PlayerHair"), "Hair/Hair_1");

    // The bought hat again through "Buy": taken, not paid for twice, no coin sound.
    Press(game, "ButtonClick_0");
    Press(game, "ButtonRight");
    ASSERT_FALSE(game.Active("//ButtonBuy"));
    Mixer().ClearRecord();
    // Buying an owned piece acts as wearing it: the balance stays at 70, yet the choice moves from
    // Hair_1 to Hair_2 and the panel closes.
    Info().ButtonBuy();
    game.RunFrames(1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 70);
    EXPECT_EQ(coinSounds(), 0);
    EXPECT_EQ(Text("PlayerHair"), "Hair/Hair_2");
    EXPECT_EQ(Pref("ClownHair_2IsSelect"), 1);
    EXPECT_EQ(Pref("ClownHair_1IsSelect"), 0);
    EXPECT_FALSE(game.Active("//PanelFurniture"));
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");
}

// With no category open there is no piece to price, so Buy has to stop before it touches coins or
// keys.
TEST_F(Clown, BuyingWithNoCategoryOpenOnlyOpensTheNotReadyPanel) {
    // 100 coins would pay for the top hat, which rules out the coin offer as the reason nothing is
    // bought.
    auto game = Dress([] { SetCoins(100); });
    Info().ButtonBuy();
    game.RunFrames(1);
    EXPECT_TRUE(game.Active("//PanelGoldNotUnlock"));
    EXPECT_FALSE(game.Active("//AddCoinPanel"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 100);
    for (const char* key : {"PlayerHair", "PlayerFace", "PlayerTie", "PlayerSkin", "PlayerFeet"})
        EXPECT_EQ(Text(key), "(none)") << key;
    EXPECT_EQ(Pref("ClownHair_2IsBuy"), 12345);
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");
    Press(game, "ButtonCloseNotUnlock");
    EXPECT_FALSE(game.Active("//PanelGoldNotUnlock"));
}

// The set-up counts a price of 0 or less as free. The -1 row also guards against subtracting a
// negative price, which would raise 50 coins to 51.
TEST_F(Clown, APiecePricedZeroOrBelowIsBoughtAtItsSetUpAndTakenForNothing) {
    for (int price : {0, -1}) {
        SCOPED_TRACE(price);
        auto game = Dress([] { SetCoins(50); });
        // The pieces are shared for the whole run, so the new price outlives the scene. The reload
        // below is needed because ownership of free pieces is granted at set-up.
        ClownPieces::Category(FurnitureType::Hair)->furnituredatas[1]->furniture_price = price;  // the top hat
        SceneManager::LoadScene("DressScene");
        game.RunFrames(2);
        EXPECT_EQ(Pref("ClownHair_2IsBuy"), 1);
        Press(game, "ButtonClick_0");
        Press(game, "ButtonRight");
        EXPECT_TRUE(game.Active("//ButtonOk"));
        EXPECT_FALSE(game.Active("//ButtonBuy"));
        Info().ButtonBuy();  // even through "Buy", no coins change hands
        game.RunFrames(1);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
        EXPECT_EQ(Text("PlayerHair"), "Hair/Hair_2");
    }
}

// Follows the reward from offer to purchase, then checks that an answer arriving in another scene
// is dropped.
TEST_F(Clown, AVideoWatchedToTheEndFromTheTooDearOfferPaysForThePieceAndALeftSceneGetsNothing) {
    auto game = Dress([] { SetCoins(15); });
    // The logo's ad service stays for the run: it takes the scripted provider.
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    ASSERT_NE(MobileAdsManager::Instance.get(), nullptr);
    // The scripted provider lets the test decide when an ad is ready and when its result arrives.
    // It has to be in place before the offer is used.
    MobileAdsManager::Instance->SetProvider(provider);
    auto& ads = *provider;
    ads.SetReady(AdType::Rewarded, true);
    Press(game, "ButtonClick_0");
    Press(game, "ButtonRight");
    Press(game, "ButtonBuy");  // 30 for the top hat
    ASSERT_TRUE(game.Active("//AddCoinPanel"));
    Press(game, "WatchAds");
    // One finished video adds 20 coins: 15 + 20 = 35, enough for the 30-coin hat.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 35);
    Press(game, "CloseAddCoin");
    // The piece was last shown with 15 coins, so it is shown again before the grey background is
    // judged against 35.
    ReplaceFurnitureAgain(game);
    EXPECT_FALSE(OfBuy("SpriteBg").activeInHierarchy());  // affordable now
    Press(game, "ButtonBuy");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 5);
    EXPECT_EQ(Text("PlayerHair"), "Hair/Hair_2");

    // An answer that comes after the child has gone home adds nothing.
    ads.answerAtOnce = false;
    // Opens the offer by its own button this time, with no purchase behind it. The answer is now
    // held back until FinishPending.
    Press(game, "ClickAddCoin");
    Press(game, "WatchAds");
    SceneManager::LoadScene("GameScene");
    game.RunFrames(2);
    // The video counts as watched to the end, but the scene that asked for it is gone, so the
    // balance stays at 5 and does not become 25.
    ads.FinishPending(ShowResult::Finished);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 5);
}

// Walks through all five categories in one game, so a choice in one must not disturb the keys
// already stored for the others.
TEST_F(Clown, ChoosingAPieceOfEachCategoryStoresItsPathUnderTheCategoryKeyAndTheHomeWearsIt) {
    struct Row {
        int button;
        const char* key;
        const char* path;
        const char* other;  // the category's first piece, no longer chosen
    };
    // The category keys and the save names do not match word for word: PlayerSkin goes with
    // ClownBody_1, and the tie's path starts with "Neck/".
    const Row rows[] = {{0, "PlayerHair", "Hair/Hair_2", "ClownHair_1"}, {1, "PlayerFace", "Face/Face_2", "ClownFace_1"},
                        {2, "PlayerTie", "Neck/Tie_2", "ClownTie_1"},    {3, "PlayerSkin", "Skin/Body_2", "ClownBody_1"},
                        {4, "PlayerFeet", "Feet/Feet_2", "ClownFeet_1"}};
    auto game = Dress([] { SetCoins(500); });
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        Press(game, "ButtonClick_" + std::to_string(r.button));
        // Each category opens on its first piece, so one step right gives the second, the one each
        // row's path names.
        Press(game, "ButtonRight");
        Press(game, "ButtonBuy");
        EXPECT_EQ(Text(r.key), r.path);
        EXPECT_EQ(Pref(std::string(r.other) + "IsSelect"), 0);
    }
    // An owned piece is taken with "Wear", for nothing.
    const int coins = PlayerPrefsKey::GetGameCoins();
    Press(game, "ButtonClick_0");
    // Hair_2 is the chosen hat, so the category opens at tag 1 and one step left gives the owned
    // Hair_1.
    Press(game, "ButtonLeft");
    EXPECT_TRUE(game.Active("//ButtonOk"));
    Press(game, "ButtonOk");
    EXPECT_EQ(Text("PlayerHair"), "Hair/Hair_1");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins);

    Press(game, "ClickBackToHome");
    game.RunFrames(2);
    ASSERT_EQ(game.SceneName(), "GameScene");
    // The home reads the stored paths: hair shows the later choice of the first piece, while the
    // other four categories keep their second pieces.
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");
    EXPECT_EQ(Worn(game, "TiePoint"), "Tie_2");
    auto* body = GameObject::FindObjectOfType<ClownDressControl>()->BodyRender;
    EXPECT_EQ(body->path(0), "Face/Face_2");
    EXPECT_EQ(body->path(1), "Skin/Body_2");
    EXPECT_EQ(body->path(3), "Feet/Feet_2");
    EXPECT_EQ(game.Text("//CoinLabel"), std::to_string(coins));  // the balance at home
}

// An outfit has its own record in ClownFullDress and HaveBuyClownSave_2, but its pieces also have
// to be written into the piece shop's flags and category keys, or the two panels would disagree.
TEST_F(Clown, AnOutfitIsBoughtAtItsPriceRecordedForEveryPieceAndTheShopAgreesAtTheNextStart) {
    // One coin short of the price, so the first press must be refused with nothing written.
    auto game = Dress([] { SetCoins(39); });  // the second outfit costs 40
    Press(game, "ShowSelect");
    EXPECT_TRUE(game.Active("//Panel_Select"));
    EXPECT_FALSE(game.Active("//Panel_Dress"));
    EXPECT_TRUE(game.Active("//Select_0"));
    EXPECT_FALSE(game.Active("//Lock_0"));  // free: never locked
    EXPECT_TRUE(game.Active("//Lock_1"));
    EXPECT_EQ(game.Text("//Price_1"), "40");
    EXPECT_EQ(Text("ClownFullDress"), "(none)");  // opening writes nothing
    Press(game, "ClickButton_1");
    EXPECT_TRUE(game.Active("//AddCoinPanel"));
    EXPECT_EQ(Text("ClownFullDress"), "(none)");
    EXPECT_EQ(Pref("HaveBuyClownSave_2"), 12345);

    // Exactly the price. The purchase must succeed and leave 0, which shows that the comparison
    // includes the equal case.
    SetCoins(40);
    Press(game, "CloseAddCoin");
    Press(game, "ClickButton_1");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
    // The save names count from 1 and the buttons from 0: ClickButton_1 buys ClownSave_2.
    EXPECT_EQ(Pref("HaveBuyClownSave_2"), 1);
    EXPECT_EQ(Text("ClownFullDress"), "ClownSave_2");
    EXPECT_FALSE(game.Active("//Lock_1"));
    EXPECT_TRUE(game.Active("//Select_1"));
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");
    EXPECT_EQ(Slot(game, "Face"), "Face/Face_2");
    const std::pair<const char*, const char*> keys[] = {{"PlayerHair", "Hair/Hair_2"}, {"PlayerFace", "Face/Face_2"},
                                                        {"PlayerTie", "Neck/Tie_2"},   {"PlayerSkin", "Skin/Body_2"},
                                                        {"PlayerFeet", "Feet/Feet_2"}};
    for (const auto& [key, path] : keys) EXPECT_EQ(Text(key), path) << key;
    // All five first pieces lose their chosen flag, so each category is left with just the
    // outfit's piece marked.
    for (const char* s : kSaves) EXPECT_EQ(Pref(std::string(s) + "IsSelect"), 0) << s;
    for (const char* s : {"ClownHair_2", "ClownFace_2", "ClownTie_2", "ClownBody_2", "ClownFeet_2"}) {
        EXPECT_EQ(Pref(std::string(s) + "IsSelect"), 1) << s;
        EXPECT_EQ(Pref(std::string(s) + "IsBuy"), 1) << s;
    }

    // Back at the pieces, a category opens on the outfit's piece and closing keeps it on.
    Press(game, "ClickHideSelect");
    EXPECT_TRUE(game.Active("//Panel_Dress"));
    Press(game, "ButtonClick_0");
    // The category was not opened since the outfit was bought, yet it starts at tag 1, because the
    // outfit updated the same flags that the piece shop reads.
    EXPECT_EQ(Info().current_tag, 1);
    Press(game, "Buttonback");
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");

    // At the next start the piece shop has the outfit's pieces bought and chosen.
    SceneManager::LoadScene("DressScene");
    game.RunFrames(2);
    // The tie was not browsed in this test, so its chosen and owned state can come only from
    // recording the outfit.
    Press(game, "ButtonClick_2");
    EXPECT_EQ(Info().current_tag, 1);
    EXPECT_TRUE(game.Active("//ButtonOk"));
    EXPECT_TRUE(game.Active("//LabelCurrent"));
    EXPECT_EQ(Worn(game, "TiePoint"), "Tie_2");
}

// Shows that the outfit panel has its own idea of the current outfit. A hat bought singly changes
// the piece choice but not that outfit, so opening the panel shows Hair_1 until the player goes
// back.
TEST_F(Clown, LookingAtTheOutfitsAndGoingBackPutsTheChosenPiecesBackOn) {
    auto game = Dress([] { SetCoins(100); });
    Press(game, "ButtonClick_0");
    Press(game, "ButtonRight");
    Press(game, "ButtonBuy");  // the top hat
    Press(game, "ShowSelect");
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");  // the stored outfit, shown
    Press(game, "ClickHideSelect");
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");
    // Showing the outfit was only a preview: the key still holds the hat that was bought.
    EXPECT_EQ(Text("PlayerHair"), "Hair/Hair_2");
}

// The outfit number reaches ClickButton as text, so both its form and its range have to be checked
// before it is used as an index.
TEST_F(Clown, OutfitNumbersThatNameNoOutfitDoNothingStoreNothingAndWarn) {
    auto game = Dress([] { SetCoins(500); });
    Press(game, "ShowSelect");
    auto* select = GameObject::FindObjectOfType<ClownSelectControl>();
    // "4" lies one past the last index and "-1" below the first. "1.5" matters because a parser
    // that stops at the dot would take it for 1 and sell the second outfit.
    for (const char* bad : {"4", "-1", "x", "", "1.5"}) {
        SCOPED_TRACE(bad);
        // Cleared for each value, so a warning from one row cannot pass the next.
        Log::Clear();
        select->ClickButton(bad);
        EXPECT_TRUE(Log::Contains("ClownSelectControl: "));
        EXPECT_EQ(Text("ClownFullDress"), "(none)");
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 500);
    }
}

// One category without its reaction must not stop the other pieces of the outfit from being
// recorded.
TEST_F(Clown, RecordingAnOutfitSkipsACategoryWithoutItsReactionWithAWarning) {
    auto game = Dress();
    auto* select = GameObject::FindObjectOfType<ClownSelectControl>();
    // The tie button's collection holds a sound instead of its category.
    select->TieReaction->reactions = {std::make_shared<SoundReaction>()};
    // Start runs again because the control had already started with the tie's real collection.
    select->Start();
    // Cleared after Start, so the warning checked below has to come from showing or choosing the
    // outfit.
    Log::Clear();
    Press(game, "ShowSelect");
    Press(game, "ClickButton_0");
    EXPECT_TRUE(Log::Contains("ClownSelectControl: no tie category to record ClownTie_1 in"));
    EXPECT_EQ(Text("PlayerTie"), "(none)");
    // This flag is from the scene's own set-up, which grants the free tie; it does not mean that
    // the outfit was recorded for the tie.
    EXPECT_EQ(Pref("ClownTie_1IsBuy"), 1);
    EXPECT_EQ(Text("PlayerHair"), "Hair/Hair_1");  // the others are recorded
}

// Switching the clown on applies the stored keys again. A part whose path is unchanged keeps its
// object, and a changed one is replaced.
TEST_F(Clown, SwitchingTheHomeClownOnAgainWithTheSameKeysRecreatesNothing) {
    auto game = Start("clown", "GameScene");
    Weak<GameObject> hat = game.Find("//Hair_1");  // weakly: it may be freed
    ASSERT_NE(hat.get(), nullptr);
    auto* clown = &GameObject::FindObjectOfType<ClownDressControl>()->gameObject();
    clown->SetActive(false);
    clown->SetActive(true);
    game.RunFrames(1);
    // Compares the objects themselves, since a hat destroyed and made anew would also be called
    // "Hair_1".
    EXPECT_EQ(hat, game.Find("//Hair_1"));
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");

    PlayerPrefs::SetString("PlayerHair", "Hair/Hair_3");
    PlayerPrefs::SetString("PlayerTie", "");  // an empty path takes the tie off
    // The new keys are not picked up by being written; the clown has to be switched off and on for
    // them to be applied.
    clown->SetActive(false);
    clown->SetActive(true);
    game.RunFrames(1);
    // The weak reference now reads null, so the old hat was really destroyed and not just hidden
    // or detached.
    EXPECT_EQ(hat.get(), nullptr);
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_3");
    EXPECT_EQ(Worn(game, "TiePoint"), "");
}

// A stored path that finds nothing leaves its own place bare and warns. It does not fall back to
// the default piece and does not stop the other parts.
TEST_F(Clown, StoredPathsThatNameNoPieceDressNothingThereWithAWarning) {
    struct Row {
        const char* key;
        const char* stored;
        const char* warning;
    };
    // Hair and tie look for a template, face and skin for a material, hence the two kinds of
    // warning. "../Neck/Tie_1" finds nothing although "Neck/Tie_1" exists, so stored paths are not
    // resolved as folders.
    for (const Row& r : {Row{"PlayerHair", "Hair/Hair_99", "no template at \"Hair/Hair_99\""},
                         Row{"PlayerTie", "../Neck/Tie_1", "no template at \"../Neck/Tie_1\""},
                         Row{"PlayerFace", "Face/Face_9", "no material at \"Face/Face_9\""},
                         Row{"PlayerSkin", "/etc/passwd", "no material at \"/etc/passwd\""}}) {
        SCOPED_TRACE(r.stored);
        // Cleared before the start, because the paths are applied, and the warning given, while
        // the home loads.
        Log::Clear();
        auto game = Start("clown", "GameScene", [&] { PlayerPrefs::SetString(r.key, r.stored); });
        EXPECT_TRUE(Log::Contains(r.warning));
        auto* body = GameObject::FindObjectOfType<ClownDressControl>()->BodyRender;
        const std::string key = r.key;
        if (key == "PlayerHair") {
            EXPECT_EQ(Worn(game, "HairPoint"), "");
        } else if (key == "PlayerTie") {
            EXPECT_EQ(Worn(game, "TiePoint"), "");
        } else {
            // Slot 0 is the face and slot 1 the skin, the same order the body uses elsewhere.
            EXPECT_EQ(body->material(key == "PlayerFace" ? 0 : 1), nullptr);
        }
        EXPECT_EQ(body->path(3), "Feet/Feet_1");  // the others as stored or by default
    }
}

// The offered count is half the list, rounded down, and browsing has to wrap within that count and
// not within the full list.
TEST_F(Clown, WithIsOutdoorOnlyTheFirstHalfIsOfferedAndWithNoneOfferedNothingHappens) {
    auto game = Dress([] { SetCoins(500); });
    // Builds a hair category under its own save names, so its flags cannot mix with those of the
    // real hats. Init runs last, when the list is complete.
    auto make = [](int count) {
        auto r = std::make_shared<ReplacFurnitureReaction>();
        r->is_outdoor = true;
        r->currentFurnitureType = FurnitureType::Hair;
        r->replacefurnitureparent = {GameObject::Find("HairPoint")};
        for (int i = 0; i < count; ++i) {
            auto p = std::make_shared<FurnitureObjectData>();
            p->furniture_save_name = "Outdoor" + std::to_string(i);
            p->furniture_name = "Outdoor " + std::to_string(i);
            p->furniture_object = "Hair/Hair_" + std::to_string(i + 1);
            p->furniture_price = 10;
            r->furnituredatas.push_back(p);
        }
        r->Init();
        return r;
    };
    // Five pieces give 5 / 2 = 2 offered, so the tags go 0, 1, 0 to the right, and left from 0
    // gives 1.
    Info().ShowFurnitureInfo(make(5));
    EXPECT_EQ(Info().current_tag, 0);
    Press(game, "ButtonRight");
    EXPECT_EQ(Info().current_tag, 1);
    Press(game, "ButtonRight");
    EXPECT_EQ(Info().current_tag, 0);
    Press(game, "ButtonLeft");
    EXPECT_EQ(Info().current_tag, 1);

    // One piece gives 1 / 2 = 0 offered: a category is open but empty, so wrapping by the count
    // must not divide by zero or move the tag.
    Info().ShowFurnitureInfo(make(1));
    EXPECT_EQ(game.Field("//UIFurnitureInfo", "UIFurnitureInfo.offered"), "0");
    // Called by name, so each handler runs whether or not its button is showing.
    for (const char* b : {"ButtonLeft", "ButtonRight", "ButtonOk", "ButtonBuy"}) Info().Call(b);
    game.RunFrames(1);
    EXPECT_EQ(Info().current_tag, 0);
    EXPECT_EQ(Pref("Outdoor0IsBuy"), 12345);
    EXPECT_EQ(Text("PlayerHair"), "(none)");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 500);
    // An open category with nothing on offer is not the same as no category: Buy stays silent here
    // and does not open the not-ready panel.
    EXPECT_FALSE(game.Active("//PanelGoldNotUnlock"));
}

// Builds reactions by hand on shapes without body slots, to cover the path where a material
// replaces the whole surface and not one slot.
TEST_F(Clown, AFaceOrFeetPieceOnAPlainShapeDressesTheFirstTwoAnchorsWholeAndASkinGoesIntoEachBodysSlot) {
    auto game = Dress();
    ClownPieces::RegisterPieces();
    auto& a = CreatePrimitive("PlainA", PrimitiveType::Sphere, nullptr, {}, Vector3::one(), Color::white());
    auto& b = CreatePrimitive("PlainB", PrimitiveType::Sphere, nullptr, {}, Vector3::one(), Color::white());
    auto& c = CreatePrimitive("PlainC", PrimitiveType::Sphere, nullptr, {}, Vector3::one(), Color::white());
    // Both types use the same three shapes, so the feet material must also replace the face
    // material left by the first pass.
    for (FurnitureType type : {FurnitureType::Face, FurnitureType::Foot}) {
        ReplacFurnitureReaction r;
        r.currentFurnitureType = type;
        r.replacefurnitureparent = {&a.gameObject(), &b.gameObject(), &c.gameObject()};
        auto piece = std::make_shared<FurnitureMetialData>();
        piece->furniture_material = type == FurnitureType::Face ? "Face/Face_3" : "Feet/Feet_2";
        r.furnituredatas.push_back(piece);
        r.ShowCurrentTagObj(0);
        const auto expected = Resources::Load<Material>(piece->furniture_material);
        // Compares with the material that Resources gives for the same path, so the right material
        // has to be there and not just some material.
        EXPECT_EQ(a.material, expected);
        EXPECT_EQ(b.material, expected);
        EXPECT_EQ(c.material, nullptr);  // only the first two
    }
    // Two bodies: a skin goes into the slot of each.
    GameObject& twin = GameObject::Create("Twin");
    // The twin has only two slots, with "Skin" at index 1 as on the clown, so one RenderIndex fits
    // both bodies.
    auto& twinBody = twin.AddComponent<MaterialSlots>();
    for (const char* s : {"Face", "Skin"}) twinBody.AddSlot(s, {});
    ReplacFurnitureReaction skin;
    skin.currentFurnitureType = FurnitureType::Skin;
    skin.RenderIndex = 1;
    skin.replacefurnitureparent = {GameObject::Find("Clown"), &twin};
    auto suit = std::make_shared<FurnitureMetialData>();
    suit->furniture_material = "Skin/Body_3";
    skin.furnituredatas.push_back(suit);
    skin.ShowCurrentTagObj(0);
    // Both bodies are checked, since dressing only the first parent would still pass on the clown.
    EXPECT_EQ(Slot(game, "Skin"), "Skin/Body_3");
    EXPECT_EQ(twinBody.path(1), "Skin/Body_3");
}

// The pieces live for the whole run but point at objects of one scene, so those references must
// read as null after the scene goes, and calls through them must do nothing.
TEST_F(Clown, TheShopsPanelAndThePiecesAnchorsReadAsAbsentOnceTheirSceneIsGone) {
    auto game = Dress();
    auto hats = ClownPieces::Category(FurnitureType::Hair);
    ASSERT_NE(UIFurnitureInfo::instance.get(), nullptr);
    SceneManager::LoadScene("GameScene");
    game.RunFrames(2);
    EXPECT_EQ(UIFurnitureInfo::instance.get(), nullptr);
    EXPECT_EQ(hats->uifurnitureinfo.get(), nullptr);
    // The list keeps its entry after the anchor is gone; only the reference in it is empty, so
    // code that walks the anchors has to check each one.
    EXPECT_EQ(hats->replacefurnitureparent.front().get(), nullptr);
    UIFurnitureInfo::Show();
    UIFurnitureInfo::Hide();
    // Tag 2 is Hair_3. Had the call looked up the home's HairPoint by name, the clown there would
    // now wear it, and the last check on his hat would fail.
    hats->ShowCurrentTagObj(2);  // nothing to put it on
    hats->ImmediateReaction();   // no panel to open
    game.RunFrames(1);
    EXPECT_EQ(Worn(game, "HairPoint"), "Hair_1");  // the home's own clown is untouched
    EXPECT_EQ(ClownPieces::Category(FurnitureType::Hair), hats);  // the same pieces for the run
}

// One click starts a chain of sounds, the second of them delayed, so the record is read at three
// moments.
TEST_F(Clown, TheRedNoseHonksAtOnceAndTheGiggleFollowsAfterItsDelay) {
    auto game = Dress();
    Mixer().ClearRecord();
    Press(game, "Interact");
    auto played = [] {
        std::vector<std::string> names;
        for (const PlayRecord& r : Mixer().Record()) names.push_back(r.clip);
        return names;
    };
    game.RunFrames(2);
    EXPECT_EQ(played(), std::vector<std::string>{"Honk"});
    // At about 0.3 seconds the giggle must still be waiting, and at about 0.6 it must have played
    // once; the two reads hold the delay between those times.
    game.RunSeconds(0.3);
    EXPECT_EQ(played(), std::vector<std::string>{"Honk"});
    game.RunSeconds(0.3);
    EXPECT_EQ(played(), (std::vector<std::string>{"Honk", "Giggle"}));
}

// Both games use one store directory, so the second start sees just what the first one saved.
TEST_F(Clown, FromTheHomesDressButtonAnOutfitIsBoughtWornAtHomeAndKeptAfterARestart) {
    const std::string dir = testing::MakeTempDir();
    auto home = [&dir] { return StartOn(dir, "clown", "GameScene"); };
    {
        auto game = home();
        game.Click("//GoDress");
        game.RunFrames(2);
        ASSERT_EQ(game.SceneName(), "DressScene");
        Press(game, "ShowSelect");
        // 50 - 40 = 10, the balance the home shows below.
        Press(game, "ClickButton_1");  // 40 of the 50 coins a player starts with
        Press(game, "ClickBackToHome");
        game.RunFrames(2);
        ASSERT_EQ(game.SceneName(), "GameScene");
        EXPECT_EQ(game.Text("//CoinLabel"), "10");
        EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");
    }
    {
        // The first game has been destroyed at the end of its block, so nothing in memory can
        // stand in for the saved choice.
        auto game = home();  // the app started again: the pieces are made afresh from the store
        EXPECT_EQ(Worn(game, "HairPoint"), "Hair_2");
        EXPECT_EQ(Worn(game, "TiePoint"), "Tie_2");
        EXPECT_EQ(GameObject::FindObjectOfType<ClownDressControl>()->BodyRender->path(1), "Skin/Body_2");
        game.Click("//GoDress");
        game.RunFrames(2);
        // The feet come last of the five categories; opening at tag 1 shows that the outfit's
        // piece flags were saved along with the paths the home reads.
        Press(game, "ButtonClick_4");
        EXPECT_EQ(Info().current_tag, 1);
        EXPECT_TRUE(game.Active("//LabelCurrent"));
        Press(game, "ShowSelect");
        EXPECT_TRUE(game.Active("//Select_1"));
        EXPECT_FALSE(game.Active("//Lock_1"));
    }
    // Removed only after both games have ended, as each of them used the directory.
    testing::RemoveDir(dir);
}

// Covers both ways out with a separate game for each, so the second does not depend on the first.
TEST_F(Clown, TheDressSceneLeavesForHomeByItsButtonAndByTheBackKey) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        auto game = Dress();
        // Leaves a category open on purpose: the back key has to lead home even then, and not
        // merely close the panel.
        Press(game, "ButtonClick_1");
        if (backKey)
            game.Back();
        else
            game.Click("//ClickBackToHome");
        game.RunFrames(3);
        EXPECT_EQ(game.SceneName(), "GameScene");
    }
}

}  // namespace
