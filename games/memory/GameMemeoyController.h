#pragma once
// The memory card game: deals a deck of face-down pairs onto the table, turns
// two cards a move, counts the moves against a budget of twice the pairs,
// scores a cleared deck and deals the next, larger one; when the moves run out
// it credits the game's coins and offers a continue, then the result screen.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/ui/UI.h"
#include "games/common/CoinCredit.h"
#include "games/common/LeaveOnce.h"
#include "games/common/ScreenPanels.h"

class CardProperties;

class GameMemeoyController : public engine::Component {
    ENGINE_TYPE(GameMemeoyController)
public:
    // content: pictures
    std::vector<std::shared_ptr<engine::Texture>> spriteCardsBack;   // back designs, one per deck
    std::vector<std::shared_ptr<engine::Texture>> spriteCardsFront;  // front pictures, 7 to 255
    std::shared_ptr<engine::Texture> spriteCardShadow;               // under each card
    // content: settings
    float uncoverTime = 4;           // a flip lasts 1 / uncoverTime s
    float dealTime = 4;              // each card flies for 1 / dealTime s
    float checkPairTime = 0.5f;      // seconds a non-matching pair stays face up
    int cardsPadding = 4;            // gap between cards, picture pixels
    bool shadow = true;              // give each card a shadow
    float shadowOffsetX = 4;         // shadow offset, picture pixels
    float shadowOffsetY = -4;
    engine::Vector3 dealingStartPosition{-12800, -12800, -8};  // where each card starts its flight
    // content: sounds, skipped when unset
    std::shared_ptr<engine::AudioClip> soundDealCard, soundButtonClick, soundUncoverCard, soundFoundPair, soundNoPair;
    // content: screens
    engine::ui::Label* label_socre = nullptr;       // score
    engine::ui::Label* label_bestscore = nullptr;   // best score
    engine::ui::Label* label_coin = nullptr;        // coins of this game
    engine::ui::Label* label_step = nullptr;        // moves left
    engine::ui::Slider* slider_step = nullptr;      // moves left / budget
    engine::GameObject* gamemain = nullptr;         // play screen
    engine::GameObject* gameover = nullptr;         // result screen
    engine::GameObject* gameads = nullptr;          // continue offer
    engine::GameObject* rewardedButton = nullptr;   // the offer's ad button, shown while an ad is ready
    engine::ui::Label* label_youscore = nullptr;    // score on the result screen
    engine::ui::Label* label_youcoin = nullptr;     // coins on the result screen

    // state: the deck
    int pairCount = 2;               // pairs in this deck (2 to 7); carries across restarts
    int level_add = 0;               // decks dealt at this size; carries across restarts
    float shadOffsetX = 0;           // shadow offset after the deck's scale
    float shadOffsetY = 0;
    int chosenCardsBack = 0;
    std::vector<int> chosenCardsFront;  // front picture of each pair index
    // state: the move
    int totalMoves = 0;
    int uncoveredCards = 0;          // turned in this move, 0 to 2
    std::array<engine::Weak<engine::GameObject>, 2> selectedCards;
    bool isTouching = false;
    bool isUncovering = false;
    bool isDealing = false;
    // state: the game
    int coin = 0;                    // earned in this game
    int score = 0;
    int bestscore = 0;               // stored "Memory_Score"
    int step = 0;                    // moves left
    int maxstep = 0;                 // move budget of this deck
    bool is_gameover = false;

    GameMemeoyController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // A new game at the current deck size.
    void RestartGame();
    // Deals the next deck (sized by how many were dealt before).
    void CreateDeck();
    // From the continue offer to the result screen.
    void CloseGameAds();
    // Offers a rewarded ad; a finished one continues the game.
    void ShowRewardedAd();
    // Back to play with a full move budget (after a finished rewarded ad).
    void ContinueGame();
    // Leaves to the mini-game selector through an interstitial.
    void BackTOSelectGameScene();

    // The game's screens: playing, the continue offer after a game over, the result.
    enum class Screen { Play, Offer, Result };
    void SetScreen(Screen screen);

    static constexpr const char* ScoreKey = "Memory_Score";
    static constexpr int MaxPairs = 7;

private:
    void NewGame();
    void ClearDeck();
    void StopDeckRoutines();
    // Starts turning `card` face up or face down.
    void TurnCard(engine::GameObject& card, bool faceUp);
    void BuildCard(int k, int rows, int w, int h, engine::Transform& deck, engine::Transform& temp);
    void FitDeck(int w, int h);
    engine::Routine Deal();
    engine::Routine Turn(engine::GameObject* card, bool faceUp);
    void EndOfMove();
    void EndCheck();
    void GameOver();
    void TouchCheck();
    engine::GameObject* CardAt(engine::Vector2 screen) const;
    engine::GameObject* ShadowOf(const engine::GameObject& card) const;
    void RefreshLabels();
    void RefreshMoves();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    engine::AudioSource* _audio = nullptr;      // the component's own sound player
    engine::Weak<engine::GameObject> _deckParent, _temp;
    int _dealRoutine = 0;                       // routines of the deck on the table
    std::vector<int> _turnRoutines;
    CoinCredit _credit;                         // coins of this game already added to the balance
    ScreenPanels<Screen> _panels;
    int _cardW = 0, _cardH = 0;                 // card size in picture pixels
    LeaveOnce _leave;
};
