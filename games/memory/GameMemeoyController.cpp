/*
 * Runs the memory game from a per-frame touch poll and two coroutines. NewGame resets the counters
 * and CreateDeck builds the cards, shadows and destinations; Deal then flies the cards into place
 * and clears isDealing, which lets Update read touches. TouchCheck records a picked card and
 * starts Turn, and the Turn of a move's second card judges the pair and closes the move. EndCheck
 * then deals the next deck or ends the game. Cards, shadows and destinations are looked up by tag,
 * and Deal matches them by index.
 */
#include "games/memory/GameMemeoyController.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ads/MobileAdsManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "games/memory/CardProperties.h"
#include "games/memory/DeckLayout.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace {
constexpr float kFrontScale = 1.15f;   // the front picture is drawn a little larger than the back
constexpr int kFallbackW = 128, kFallbackH = 144;
constexpr float kEndOfMoveWait = 0.1f;

// The straight line from a to b, exact at both ends.
Vector3 Blend(Vector3 a, Vector3 b, float t) {
    // The callers' t overshoots on the last frame, for example 1.04; clamping makes the card land
    // exactly on b.
    t = Mathf::Clamp01(t);
    return a * (1 - t) + b * t;
}

// Each range starts where the card stands edge-on: 90 on the way from 0 to 180, 270 on the way
// from 180 to 360. Trading the faces there hides the change.
bool InSwapRange(float angle) { return (angle >= 90 && angle < 180) || (angle >= 270 && angle < 360); }

void SetText(ui::Label* l, int value) {
    if (l) l->text = std::to_string(value);
}
SpriteRenderer& AddPicture(GameObject& g, const std::shared_ptr<Texture>& t, int fallbackW, int fallbackH, int order) {
    auto& r = g.AddComponent<SpriteRenderer>();
    r.texture = t;
    // A missing or invalid picture still gets a size, so the card keeps its place in the layout.
    const bool sized = t && t->image && t->image->Valid();
    r.size = sized ? Vector2(float(t->image->width), float(t->image->height)) : Vector2(float(fallbackW), float(fallbackH));
    r.sortingOrder = order;
    return r;
}
}  // namespace

GameMemeoyController::GameMemeoyController() {
    Bind("RestartGame", &GameMemeoyController::RestartGame);
    Bind("BackTOSelectGameScene", &GameMemeoyController::BackTOSelectGameScene);
    Bind("CloseGameAds", &GameMemeoyController::CloseGameAds);
    Bind("ShowRewardedAd", &GameMemeoyController::ShowRewardedAd);
    Bind("ContinueGame", &GameMemeoyController::ContinueGame);
}

void GameMemeoyController::Awake() { _audio = GetComponent<AudioSource>(); }

void GameMemeoyController::Start() {
    _panels.Add(Screen::Play, gamemain);
    _panels.Add(Screen::Offer, gameads);
    _panels.Add(Screen::Result, gameover);
    // NewGame shows the play screen, so the panels have to be registered first.
    NewGame();
}

void GameMemeoyController::Update() {
    // Tested ahead of the guards below, so leaving also works during a deal and after a game over.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        BackTOSelectGameScene();
        return;
    }
    if (isDealing || is_gameover) return;
    TouchCheck();
}

// ---------------------------------------------------------------- a game

void GameMemeoyController::RestartGame() {
    Play(soundButtonClick);
    NewGame();
}

void GameMemeoyController::NewGame() {
    coin = score = step = maxstep = 0;
    // The coins restart at zero, so the record of coins already credited must restart with them.
    _credit.Reset();
    is_gameover = false;
    bestscore = PlayerPrefs::GetInt(ScoreKey, 0);
    SetScreen(Screen::Play);
    RefreshLabels();
    CreateDeck();
}

void GameMemeoyController::RefreshLabels() {
    SetText(label_socre, score);
    SetText(label_bestscore, bestscore);
    SetText(label_coin, coin);
}

void GameMemeoyController::RefreshMoves() {
    SetText(label_step, step);
    // The check on maxstep avoids a division by zero before a budget is set.
    if (slider_step) slider_step->SetValue(maxstep > 0 ? float(step) / float(maxstep) : 0.f, false);
}

// ---------------------------------------------------------------- the deck

void GameMemeoyController::StopDeckRoutines() {
    if (_dealRoutine) StopCoroutine(_dealRoutine);
    for (int id : _turnRoutines) StopCoroutine(id);
    _dealRoutine = 0;
    _turnRoutines.clear();
}

void GameMemeoyController::ClearDeck() {
    // Nothing of the old deck may run on once its cards are gone.
    StopDeckRoutines();
    // Cards and shadows are children of _deckParent and destinations are children of _temp, so
    // these two objects hold the whole deck.
    if (GameObject* g = _deckParent.get()) Destroy(g);
    if (GameObject* g = _temp.get()) Destroy(g);
    _deckParent.reset();
    _temp.reset();
    selectedCards = {};
    totalMoves = 0;
    uncoveredCards = 0;
    // A Turn stopped halfway never reaches its own reset of this flag, and TouchCheck picks no
    // card while it is set.
    isUncovering = false;
    isTouching = false;
}

void GameMemeoyController::CreateDeck() {
    // Three decks are dealt at each size: level_add goes 1, 2, 3, and the next call finds 3 > 2,
    // adds a pair and starts counting again. From the initial values the fourth deck is the first
    // with 3 pairs. Restarts count as deals too, and the size stops at MaxPairs.
    if (level_add > 2) {
        pairCount = std::min(pairCount + 1, MaxPairs);
        level_add = 0;
    }
    ++level_add;
    step = maxstep = 2 * pairCount;
    RefreshMoves();
    // Keeps Update from reading touches until Deal has placed the last card.
    isDealing = true;
    ClearDeck();

    chosenCardsBack = spriteCardsBack.empty() ? 0 : Random::Range(0, int(spriteCardsBack.size()));
    std::vector<int> fronts(spriteCardsFront.size());
    std::iota(fronts.begin(), fronts.end(), 0);
    DeckLayout::Shuffle(fronts);
    if (!fronts.empty() && int(fronts.size()) < pairCount)
        Log::Warning("GameMemeoyController: fewer front pictures than pairs; pictures repeat");
    chosenCardsFront.assign(size_t(pairCount), 0);
    // The first pairCount entries of the shuffled list are distinct pictures. With 3 pictures and
    // 5 pairs the modulo takes entries 0, 1, 2, 0, 1. With no pictures the indices stay 0 and are
    // not used for a lookup below.
    for (int i = 0; i < pairCount && !fronts.empty(); ++i) chosenCardsFront[size_t(i)] = fronts[size_t(i) % fronts.size()];

    std::vector<int> pairs;
    // Each pair index goes in twice, so 2 pairs give 0, 0, 1, 1 before the shuffle; the position
    // in the shuffled list decides the card's cell.
    for (int i = 0; i < pairCount; ++i) pairs.insert(pairs.end(), {i, i});
    DeckLayout::Shuffle(pairs);

    auto back = spriteCardsBack.empty() ? nullptr : spriteCardsBack[size_t(chosenCardsBack)];
    const bool sized = back && back->image && back->image->Valid();
    // The back picture sets the card size for the whole deck: the grid spacing, the touch test and
    // the fallback size of the other pictures all use it.
    _cardW = sized ? back->image->width : kFallbackW;
    _cardH = sized ? back->image->height : kFallbackH;

    GameObject& deck = GameObject::Create("DeckParent");
    GameObject& temp = GameObject::Create("Temp");
    _deckParent = &deck;
    _temp = &temp;
    const DeckLayout::Grid grid = DeckLayout::GridFor(int(pairs.size()));
    for (int k = 0; k < int(pairs.size()); ++k) {
        GameObject& card = GameObject::Create("Card", &deck.transform());
        card.tag = "Card";
        card.transform().SetPosition(dealingStartPosition);
        GameObject& front = GameObject::Create("CardFront", &card.transform());
        auto frontPicture = spriteCardsFront.empty() ? nullptr : spriteCardsFront[size_t(chosenCardsFront[size_t(pairs[size_t(k)])])];
        // Front -1 and back 1 differ only in sign, so Turn can bring the other face on top by
        // negating both. The shadow's -2 stays below either face.
        AddPicture(front, frontPicture, _cardW, _cardH, -1);
        front.transform().localScale = Vector3::one() * kFrontScale;
        // Turned half round, so the picture reads the right way once the card is face up.
        front.transform().SetLocalEulerAngles({0, 180, 0});
        GameObject& backSide = GameObject::Create("CardBack", &card.transform());
        AddPicture(backSide, back, _cardW, _cardH, 1);
        card.AddComponent<CardProperties>().pair = pairs[size_t(k)];

        const DeckLayout::Cell cell = DeckLayout::CellOf(k, grid.rows);
        GameObject& dest = GameObject::Create("Destination", &temp.transform());
        dest.tag = "Destination";
        // Positions are in picture pixels here and FitDeck scales their parent afterwards. Cards
        // 128 wide with padding 4 put the columns at 0, 132, 264 and so on.
        dest.transform().localPosition = {float(cell.column * (_cardW + cardsPadding)),
                                          float(cell.row * (_cardH + cardsPadding)), 0};
        if (shadow) {
            GameObject& s = GameObject::Create("CardShadow", &deck.transform());
            s.tag = "CardShadow";
            s.transform().SetPosition(dealingStartPosition);
            // A shadow picture is drawn untinted; without one the renderer gets black at 30
            // percent opacity.
            AddPicture(s, spriteCardShadow, _cardW, _cardH, -2).color = spriteCardShadow ? Color::white() : Color(0, 0, 0, 0.3f);
        }
    }
    // Has to come before Deal, which reads the destinations' world positions and the scaled shadow
    // offset.
    FitDeck(_cardW, _cardH);
    _dealRoutine = StartCoroutine(Deal());
}

void GameMemeoyController::FitDeck(int w, int h) {
    GameObject* deck = _deckParent.get();
    GameObject* temp = _temp.get();
    if (!deck || !temp) return;
    std::vector<Vector3> destinations;
    for (Transform* d : temp->transform().children()) destinations.push_back(d->localPosition);
    const GameObject* table = GameObject::Find("Table");
    const float tableScale = table ? table->transform().lossyScale().x : 1.f;
    const DeckLayout::Fit fit = DeckLayout::FitToTable(destinations, float(w), float(h), {shadowOffsetX, shadowOffsetY},
                                                       float(cardsPadding), tableScale);
    // The parent's scale does not act on its own position, so the shift is scaled by hand. A
    // destination at the centre then lands at -centre * scale + centre * scale = 0.
    temp->transform().localPosition = Vector3(-fit.centre.x, -fit.centre.y, 0) * fit.scale;
    deck->transform().localScale = temp->transform().localScale = Vector3::one() * fit.scale;
    // Deal and ShadowOf work with world positions, so they need the offset after scaling, not the
    // one in picture pixels.
    shadOffsetX = shadowOffsetX * fit.scale;
    shadOffsetY = shadowOffsetY * fit.scale;
}

Routine GameMemeoyController::Deal() {
    const auto cards = GameObject::FindGameObjectsWithTag("Card");
    const auto shadows = GameObject::FindGameObjectsWithTag("CardShadow");
    const auto destinations = GameObject::FindGameObjectsWithTag("Destination");
    // Index k ties a card to its destination and its shadow. The loop stops at the shorter list,
    // and a card without a shadow flies alone.
    for (size_t k = 0; k < cards.size() && k < destinations.size(); ++k) {
        Play(soundDealCard);
        const Vector3 target = destinations[k]->transform().position();
        const Vector3 shadowTarget = target + Vector3(shadOffsetX, shadOffsetY, 0);
        GameObject* shadowObject = k < shadows.size() ? shadows[k] : nullptr;
        float t = 0;
        while (true) {
            // At dealTime 4 and frames of 0.02 s, t grows by 0.08 a frame and passes 1 on the 13th
            // step.
            t += Time::deltaTime() * dealTime;
            cards[k]->transform().SetPosition(Blend(dealingStartPosition, target, t));
            if (shadowObject) shadowObject->transform().SetPosition(Blend(dealingStartPosition, shadowTarget, t));
            // Tested after the move, so the final step has already put the card on its target.
            if (t >= 1) break;
            co_await WaitFrames(1);
        }
        // The loop above leaves without waiting; without this frame the next card would take its
        // first step in the same frame.
        co_await WaitFrames(1);
    }
    isDealing = false;
}

// ---------------------------------------------------------------- touches and turns

void GameMemeoyController::TouchCheck() {
    const bool pressing = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::touchCount() > 0;
    if (!pressing || isTouching || isUncovering || uncoveredCards >= 2) {
        isTouching = false;
        return;
    }
    isTouching = true;
    // The press already counts as handled here, although no card is picked.
    if (PlayerPrefsKey::IsMouseOverUI()) return;  // a press on a button is not a press on the table
    GameObject* card = CardAt(Input::mousePosition());
    CardProperties* props = card ? card->GetComponent<CardProperties>() : nullptr;
    // Refusing a selected card keeps one card from filling both places of a move and matching
    // itself; solved cards stay face up.
    if (!props || props->selected || props->solved) return;
    // The guard above keeps uncoveredCards at 0 or 1 here, so it is a valid index. Card and count
    // are both recorded before the turn starts, because Turn recognises the second card by them.
    selectedCards[size_t(uncoveredCards)] = card;
    props->selected = true;
    ++uncoveredCards;
    TurnCard(*card, true);
}

GameObject* GameMemeoyController::CardAt(Vector2 screen) const {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray ray = cam->ScreenPointToRay(screen);
    // A ray running parallel to the cards' plane never meets it, and the division below would blow
    // up.
    if (std::fabs(ray.direction.z) < 1e-6f) return nullptr;
    for (GameObject* card : GameObject::FindGameObjectsWithTag("Card")) {
        const Vector3 c = card->transform().position();
        // The point where the ray crosses the plane at the card's own depth.
        const Vector3 p = ray.GetPoint((c.z - ray.origin.z) / ray.direction.z);
        const Vector3 s = card->transform().lossyScale();
        // lossyScale converts the card's pixels to world units: 128 pixels at scale 0.01 reach
        // 0.64 to either side of the centre.
        if (std::fabs(p.x - c.x) <= float(_cardW) * std::fabs(s.x) / 2 &&
            std::fabs(p.y - c.y) <= float(_cardH) * std::fabs(s.y) / 2)
            return card;
    }
    return nullptr;
}

// Finds the shadow by place, not by a stored link: Deal leaves it at the card's position plus the
// scaled offset. The squared limit 1e-10 allows a distance of 0.00001. If none matches, the result
// is null and Turn turns the card alone.
GameObject* GameMemeoyController::ShadowOf(const GameObject& card) const {
    const Vector3 want = card.transform().position() + Vector3(shadOffsetX, shadOffsetY, 0);
    for (GameObject* s : GameObject::FindGameObjectsWithTag("CardShadow"))
        if ((s->transform().position() - want).sqrMagnitude() < 1e-10f) return s;
    return nullptr;
}

void GameMemeoyController::TurnCard(GameObject& card, bool faceUp) {
    // The id is kept so that StopDeckRoutines can stop the turn before its card is destroyed.
    if (int id = StartCoroutine(Turn(&card, faceUp))) _turnRoutines.push_back(id);
}

Routine GameMemeoyController::Turn(GameObject* card, bool faceUp) {
    // TouchCheck starts no further pick while this is set.
    isUncovering = true;
    Play(soundUncoverCard);
    GameObject* cardShadow = ShadowOf(*card);
    std::vector<SpriteRenderer*> faces;
    for (Transform* child : card->transform().children())
        if (auto* r = child->gameObject().GetComponent<SpriteRenderer>()) faces.push_back(r);

    const float start = faceUp ? 0.f : 180.f;
    size_t swapped = 0;
    bool swapping = false;
    float t = 0;
    while (true) {
        t += Time::deltaTime() * uncoverTime;
        // The cap on t makes the turn end at exactly 180 or 360 degrees, however long the last
        // frame was.
        const float angle = start + 180.f * std::min(t, 1.f);
        card->transform().SetLocalEulerAngles({0, angle, 0});
        if (cardShadow) cardShadow->transform().SetLocalEulerAngles({0, angle, 0});
        if (!swapping && InSwapRange(angle)) swapping = true;
        // Front and back trade places, one face per frame.
        if (swapping && swapped < faces.size()) {
            // The front goes from -1 to 1 and the back from 1 to -1; the face-down turn negates
            // them again and so restores the dealt order.
            faces[swapped]->sortingOrder = -faces[swapped]->sortingOrder;
            ++swapped;
        }
        if (t >= 1) break;
        co_await WaitFrames(1);
    }
    // A long frame may have jumped over the half-way angle: the faces still trade places.
    for (; swapped < faces.size(); ++swapped) faces[swapped]->sortingOrder = -faces[swapped]->sortingOrder;

    // Only the face-up turn of the move's second card judges the pair, once.
    if (faceUp && uncoveredCards == 2 && selectedCards[1] == card) {
        GameObject* first = selectedCards[0].get();
        CardProperties* a = first ? first->GetComponent<CardProperties>() : nullptr;
        CardProperties* b = card->GetComponent<CardProperties>();
        // If the first card or either card's properties are gone, the move counts as no pair.
        if (a && b && a->pair == b->pair) {
            Play(soundFoundPair);
            a->solved = b->solved = true;
        } else {
            Play(soundNoPair);
            // uncoveredCards is still 2 during this wait, so no third card can be picked while the
            // two are shown.
            co_await WaitForSeconds(checkPairTime);
            if (GameObject* f = selectedCards[0].get()) TurnCard(*f, false);
            TurnCard(*card, false);
        }
        EndOfMove();
        co_await WaitForSeconds(kEndOfMoveWait);
    }
    EndCheck();
    isUncovering = false;
}

// Closes the move whether or not the pair matched, so a found pair costs a move too. Clearing the
// selected flags lets an unmatched pair be picked again; a found one stays barred by its solved
// flag.
void GameMemeoyController::EndOfMove() {
    for (auto& c : selectedCards)
        if (GameObject* g = c.get())
            if (auto* p = g->GetComponent<CardProperties>()) p->selected = false;
    ++totalMoves;
    uncoveredCards = 0;
    --step;
    RefreshMoves();
}

void GameMemeoyController::EndCheck() {
    const auto cards = GameObject::FindGameObjectsWithTag("Card");
    // all_of is true for an empty list, so without the first test a table with no cards would
    // count as cleared.
    const bool cleared = !cards.empty() && std::all_of(cards.begin(), cards.end(), [](GameObject* c) {
        const auto* p = c->GetComponent<CardProperties>();
        return p && p->solved;
    });
    // Tested before the move budget, so a deck cleared with the very last move is a win and not a
    // game over.
    if (cleared) {
        // Integer division: 2 or 3 pairs earn 2 coins, 7 pairs earn 4.
        coin += pairCount / 2 + 1;
        score += (10 * pairCount + 1) * (maxstep - step + 1);
        if (score > bestscore) {
            bestscore = score;
            PlayerPrefs::SetInt(ScoreKey, bestscore);
        }
        RefreshLabels();
        CreateDeck();
    } else if (step <= 0 && !is_gameover) {
        // Cards turning back face down call EndCheck again when they finish; the is_gameover test
        // keeps the game from ending twice.
        GameOver();
    }
}

// ---------------------------------------------------------------- the end of a game

void GameMemeoyController::SetScreen(Screen screen) {
    _panels.Show(screen);
    switch (screen) {
        case Screen::Play:
            break;
        case Screen::Offer: {
            const MobileAdsManager* ads = MobileAdsManager::Instance.get();
            // With no ads manager, or no ad ready, the button is hidden and the offer can just be
            // closed.
            if (rewardedButton) rewardedButton->SetActive(ads && ads->IsRewardedAdReady());
            // After a continue only the coins earned since the last game over are new.
            _credit.Credit(coin);
            break;
        }
        case Screen::Result:
            SetText(label_youscore, score);
            SetText(label_youcoin, coin);
            break;
    }
}

void GameMemeoyController::GameOver() {
    // The deck is left on the table, so a continue can go on with the pairs already found.
    is_gameover = true;
    SetScreen(Screen::Offer);
}

void GameMemeoyController::CloseGameAds() {
    Play(soundButtonClick);
    SetScreen(Screen::Result);
}

void GameMemeoyController::ShowRewardedAd() {
    Play(soundButtonClick);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    // Asked again at the press, since the ad may have gone since the offer was shown.
    if (!ads || !ads->IsRewardedAdReady()) return;
    // The scene may be closed before the ad reports back; the weak reference then yields null and
    // nothing is called.
    Weak<GameMemeoyController> self(this);
    ads->ShowRewardedAd(AdShowCallback([self](ShowResult result) {
        // With another result the callback does nothing, and the offer stays on screen.
        if (result == ShowResult::Finished)
            if (GameMemeoyController* c = self.get()) c->ContinueGame();
    }));
}

void GameMemeoyController::ContinueGame() {
    // Outside a game over this does nothing, so a running deck's moves cannot be refilled.
    if (!is_gameover) return;
    is_gameover = false;
    // Only the moves are renewed; score, coins and found pairs carry on.
    step = maxstep;
    RefreshMoves();
    SetScreen(Screen::Play);
}

void GameMemeoyController::BackTOSelectGameScene() { _leave.ToSelector(); }

// ---------------------------------------------------------------- sound and state

void GameMemeoyController::Play(const std::shared_ptr<AudioClip>& clip) {
    if (clip && _audio) _audio->PlayOneShot(clip);
}

void GameMemeoyController::Publish(Fields& f) const {
    // is_gameover covers both the offer and the result screen, so the active result panel tells
    // them apart; without that panel the state reads "gameover".
    f.Add("state", is_gameover ? (gameover && gameover->activeSelf() ? "result" : "gameover")
                               : (isDealing ? "dealing" : "playing"));
    f.Add("pairCount", pairCount);
    f.Add("level_add", level_add);
    f.Add("score", score);
    f.Add("bestscore", bestscore);
    f.Add("coin", coin);
    f.Add("coinCredited", _credit.credited());
    f.Add("step", step);
    f.Add("maxstep", maxstep);
    f.Add("totalMoves", totalMoves);
    f.Add("uncoveredCards", uncoveredCards);
    f.Add("isDealing", isDealing);
    f.Add("isUncovering", isUncovering);
    f.Add("is_gameover", is_gameover);
    f.Add("cards", int(GameObject::FindGameObjectsWithTag("Card").size()));
}
