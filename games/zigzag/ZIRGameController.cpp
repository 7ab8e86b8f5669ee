/*
 * Runs the zigzag drive from the waiting start to the result. Start fills the panel table, lays
 * the first road and pauses; the first Unpause sets the run going. From then on TurnPlayer sends
 * the car its headings, LateUpdate lengthens the road and moves the camera, and ChangeScore speeds
 * the game up through the time scale. GameOver starts a coroutine that reaches ResultCall directly
 * or after an interstitial ad. SetScreen changes panels, pause flag and time scale together, so a
 * change of screen should go through it.
 */
#include "games/zigzag/ZIRGameController.h"

#include "ads/MobileAdsManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "games/zigzag/ZIRSound.h"
#include "shell/LittleGameData.h"
#include "shell/SceneNames.h"

using namespace engine;

namespace {
constexpr float kFollowDistance = 10;   // a new section is built when the car comes this near the last tile
constexpr float kGroundPattern = -0.4f; // texture offset per world unit that keeps the ground's pattern in place

// Labels are optional; a null one is passed over.
void SetText(ui::Label* l, int value) {
    if (l) l->text = std::to_string(value);
}
// Null when there is no ads manager, so callers test it before use.
MobileAdsManager* Ads() { return MobileAdsManager::Instance.get(); }
}  // namespace

// Makes the methods callable by name, as messages and buttons do. Renaming a string here cuts off
// whoever sends it, without an error from the compiler.
ZIRGameController::ZIRGameController() {
    Bind("Pause", &ZIRGameController::Pause);
    Bind("Unpause", &ZIRGameController::Unpause);
    Bind("TurnPlayer", &ZIRGameController::TurnPlayer);
    Bind("ChangeScore", &ZIRGameController::ChangeScore);
    Bind("LevelUp", &ZIRGameController::LevelUp);
    Bind("LevelUpEffect", &ZIRGameController::LevelUpEffect);
    Bind("GameOver", &ZIRGameController::GameOver);
    Bind("ButtonIsExitGame", &ZIRGameController::ButtonIsExitGame);
    Bind("ButtonYes", &ZIRGameController::ButtonYes);
    Bind("ButtonNo", &ZIRGameController::ButtonNo);
    Bind("ExitLittleGame", &ZIRGameController::ExitLittleGame);
    Bind("BackTOSelectGameScene", &ZIRGameController::BackTOSelectGameScene);
    Bind("EarnCoin", &ZIRGameController::EarnCoin);
    Bind("GameMainRestart", &ZIRGameController::GameMainRestart);
    Bind("Restart", &ZIRGameController::Restart);
    Bind("MainMenu", &ZIRGameController::MainMenu);
    Bind("SetPlayer", &ZIRGameController::SetPlayer);
    Bind("ShowRewardedAd", &ZIRGameController::ShowRewardedAd);
    Bind("VedioAdsClose", &ZIRGameController::VedioAdsClose);
    Bind("RewardResumeGame", &ZIRGameController::RewardResumeGame);
    Bind("ResultCall", &ZIRGameController::ResultCall);
    Bind("ResultAdsCall", &ZIRGameController::ResultAdsCall);
    Bind("createSection", &ZIRGameController::createSection);
}

// Built from the active scene's name, so scenes with different names keep separate high scores.
std::string ZIRGameController::HighScoreKey() { return SceneManager::ActiveSceneName() + "_HighScore"; }

// ---------------------------------------------------------------- start

void ZIRGameController::Start() {
    // An object may be listed under several screens. The pause panel is under Confirm as well, so
    // it stays up behind the leave question.
    _panels.Add(Screen::Paused, pauseCanvas);
    _panels.Add(Screen::Confirm, pauseCanvas);
    _panels.Add(Screen::Confirm, gameisexitCanvas);
    _panels.Add(Screen::Play, gameCanvas);
    _panels.Add(Screen::Play, canvesgame);
    _panels.Add(Screen::Ending, gameCanvas);
    _panels.Add(Screen::Result, gameresultCanvas);

    ChangeScore(0);  // the run's first coin
    if (gameresultCanvas) gameresultCanvas->SetActive(false);
    highScore = PlayerPrefs::GetInt(HighScoreKey(), 0);
    RefreshLabels();

    itemDropList.clear();
    // The list holds each drop dropChance times, so a plain random pick is weighted: chances of 3
    // and 1 give 4 entries, and the first drop comes 3 times in 4. A chance of 0 keeps a drop out.
    for (const auto& drop : itemDrops)
        for (int i = 0; i < drop.dropChance; ++i) itemDropList.push_back(drop.droppedObject);

    SetPlayer(currentPlayer);
    if (!cameraObject) cameraObject = GameObject::FindWithTag("MainCamera");
    createSection(precreateRoads);
    Pause();  // waits behind the start panel
}

void ZIRGameController::SetScreen(Screen screen) {
    // The panels change first, then the flags. Ending and Result leave isPaused and the time scale
    // as they were.
    _panels.Show(screen);
    switch (screen) {
        case Screen::Paused:
        case Screen::Confirm:
            isPaused = true;
            Time::SetTimeScale(0);
            if (adsCanvase) adsCanvase->SetActive(false);
            break;
        case Screen::Play:
            isPaused = false;
            // gameSpeed rather than 1, so a pause doesn't lose the speed gained so far.
            Time::SetTimeScale(gameSpeed);
            break;
        case Screen::Ending:
            isGameOver = true;
            break;
        case Screen::Result:
            if (adsCanvase) adsCanvase->SetActive(false);
            SetText(youscore, score);
            SetText(youcoin, coin);
            break;
    }
}

// ---------------------------------------------------------------- the road

void ZIRGameController::createSection(int count) {
    // `count` is in sections, not tiles: a section is one turn tile or a whole straight run. After
    // a turn a straight always follows, so two turns never touch; without a turn template the road
    // is straight throughout.
    for (int i = 0; i < count; ++i) {
        if (previousWasATurn || roadTurn.empty())
            StraightRun();
        else
            Turn();
    }
}

// The last tile placed is the anchor for the next one. When the template yields nothing the anchor
// stays, so the road can continue from the last real tile.
GameObject* ZIRGameController::PlaceTile(const std::string& path, Vector3 position, Quaternion rotation) {
    GameObject* tile = Templates::Instantiate(path, position, rotation);
    if (tile) nextRoadSection = tile;
    return tile;
}

void ZIRGameController::StraightRun() {
    if (!roadStraight.empty()) {
        // Tiles in this run, drawn between x and y and rounded: a draw of 4.6 gives 5.
        const int n = int(Mathf::Round(Random::Range(roadSectionLength.x, roadSectionLength.y)));
        // Drawn once per run, so the run's items line up on one side instead of zigzagging.
        const float offset = Random::Range(-itemDropOffset, itemDropOffset);
        const float size = float(defaultRoadSize);
        const bool alongX = roadDirection == 90;
        for (int k = 0; k < n; ++k) {
            const GameObject* last = nextRoadSection.get();
            // Measured from the latest tile on each pass, which chains the tiles; without any tile
            // the road starts from the origin.
            const Vector3 from = last ? last->transform().position() : Vector3();
            GameObject* tile = alongX ? PlaceTile(roadStraight, from + Vector3(size, 0, 0), Quaternion::Euler(0, 90, 0))
                                      : PlaceTile(roadStraight, from + Vector3(0, 0, size), Quaternion());
            if (!tile) break;
            const Transform& t = tile->transform();
            // When there are drops, each tile gets a pick from the weighted list, placed on the
            // tile and shifted sideways by the run's offset.
            if (!itemDropList.empty()) {
                const std::string& item = itemDropList[size_t(Random::Range(0, int(itemDropList.size())))];
                if (GameObject* g = Templates::Instantiate(item, t.position(), t.rotation()))
                    g->transform().Translate(Vector3::right() * offset);
            }
            if (!groundDetails.empty()) {
                const std::string& detail = groundDetails[size_t(Random::Range(0, int(groundDetails.size())))];
                const float ground = groundObject ? groundObject->transform().position().y : 0.f;
                // The ground's height is added to the tile's: a tile at 0 over ground at -2 puts
                // the detail at -2.
                const Vector3 at{t.position().x, t.position().y + ground, t.position().z};
                // At least one tile size from the middle of the road, so details stand beside it.
                float side = Random::Range(size, size + detailsOffset);
                if (alongX) side = -side;  // the +z side of a run along +x
                if (GameObject* g = Templates::Instantiate(detail, at, t.rotation()))
                    g->transform().Translate(Vector3::right() * side);
            }
        }
    }
    // Cleared even when no straight template is set, so the next section may be a turn.
    previousWasATurn = false;
}

// The turn tile is still laid in the old direction, and only then does roadDirection flip between
// 0 (along +z) and 90 (along +x). With size 1 and the last tile at (0, 0, 5), the turn lands at
// (0, 0, 6) and the following straight at (1, 0, 6).
void ZIRGameController::Turn() {
    const GameObject* last = nextRoadSection.get();
    const Vector3 from = last ? last->transform().position() : Vector3();
    const float size = float(defaultRoadSize);
    if (roadDirection != 90) {
        PlaceTile(roadTurn, from + Vector3(0, 0, size), Quaternion());
        roadDirection = 90;
    } else {
        PlaceTile(roadTurn, from + Vector3(size, 0, 0), Quaternion::Euler(0, 180, 0));
        roadDirection = 0;
    }
    previousWasATurn = true;
}

// ---------------------------------------------------------------- every frame

void ZIRGameController::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) ButtonIsExitGame();
    if (cameraObject && groundObject) {
        const Vector3 c = cameraObject->transform().position();
        Transform& g = groundObject->transform();
        // The ground follows the camera in x and z at its own height, so a finite ground is enough
        // for an endless road.
        g.SetPosition({c.x, g.position().y, c.z});
        // Despite the names, these hold the camera's position: the previous one and the current
        // one.
        playerPrevPos = playerPos;
        playerPos = c;
        // Shifts the pattern against the ground's movement, which would otherwise drag it along.
        // At x 10 the offset is -4.
        if (auto* r = groundObject->GetComponent<MeshRenderer>())
            r->MaterialInstance().mainTextureOffset = {kGroundPattern * c.x, kGroundPattern * c.z};
    }
}

// Follows the car after it has moved in Update. The camera position set here is the one the next
// Update uses for the ground.
void ZIRGameController::LateUpdate() {
    GameObject* car = CurrentCar();
    if (!car) return;
    const Vector3 p = car->transform().position();
    // At most one section a frame. The distance is to the road's end, so it's the tiles still
    // ahead that count, not the distance driven.
    if (const GameObject* last = nextRoadSection.get(); last && Vector3::Distance(p, last->transform().position()) < kFollowDistance)
        createSection(1);
    if (cameraObject) {
        Transform& c = cameraObject->transform();
        c.SetPosition({p.x, c.position().y, p.z});
    }
    if (messageObject) messageObject->transform().SetPosition(p);
}

// ---------------------------------------------------------------- pause and the tap

void ZIRGameController::Pause() { SetScreen(Screen::Paused); }

void ZIRGameController::Unpause() {
    SetScreen(Screen::Play);
    // Only the first call starts the run and shows the opening message; later ones just resume.
    if (!gameStart) {
        gameStart = true;
        LevelUpEffect();
    }
}

// Null for an index out of range as well as for an empty slot, so callers need only one test.
GameObject* ZIRGameController::CurrentCar() const {
    if (currentPlayer < 0 || currentPlayer >= int(playerObjects.size())) return nullptr;
    return playerObjects[size_t(currentPlayer)];
}

// Each call uses up a heading. Without a list it swaps 0 and 90; with one it advances first and
// wraps round, so for {0, 90} index 0 gives 90 next, then 0.
float ZIRGameController::NextHeading() {
    if (turnDirections.empty()) {
        turnDirection = turnDirection == 0 ? 90.f : 0.f;
    } else {
        turnDirectionIndex = (turnDirectionIndex + 1) % int(turnDirections.size());
        turnDirection = turnDirections[size_t(turnDirectionIndex)];
    }
    return turnDirection;
}

void ZIRGameController::TurnPlayer() {
    GameObject* car = CurrentCar();
    // Tested before NextHeading is called: a tap that is ignored must not use up a heading, or the
    // car and turnDirection would drift apart.
    if (!gameStart || isPaused || !car) return;
    car->SendMessage("SetTurn", NextHeading());
}

// ---------------------------------------------------------------- score and speed

void ZIRGameController::RefreshLabels() {
    SetText(label_score, score);
    SetText(label_bestscore, highScore);
    SetText(youbestcoin, highScore);
    SetText(label_coin, coin);
}

void ZIRGameController::ChangeScore(int changeValue) {
    score += changeValue;
    // One coin for each call, whatever changeValue is, so a call with 0 still pays.
    coin += 1;
    if (score > highScore) {
        highScore = score;
        // Stored at once, so the record survives leaving in the middle of a run.
        PlayerPrefs::SetInt(HighScoreKey(), highScore);
    }
    RefreshLabels();
    increaseCount += changeValue;
    // With a level every 10 points, a count of 9 and a gain of 5 make 14: the speed rises one step
    // and 4 are kept.
    if (increaseCount >= levelUpEveryScore) {
        increaseCount -= levelUpEveryScore;  // one step per call; the rest waits for the next
        gameSpeed += levelUpSpeedIncrease;
        Time::SetTimeScale(gameSpeed);
        LevelUpEffect();
    }
}

// A speed step on demand; increaseCount is untouched, so the next step by score comes when it
// would have anyway.
void ZIRGameController::LevelUp() {
    gameSpeed += levelUpSpeedIncrease;
    Time::SetTimeScale(gameSpeed);
    LevelUpEffect();
}

void ZIRGameController::LevelUpEffect() {
    // Animation and text are each optional, and the sound plays even without a message object.
    if (messageObject) {
        if (auto* anim = messageObject->GetComponent<Animation>()) anim->Play();
        if (!levelUpMessages.empty())
            if (Transform* t = messageObject->transform().Find("Base/Text"))
                if (auto* text = t->gameObject().GetComponent<TextMesh>())
                    text->text = levelUpMessages[size_t(Random::Range(0, int(levelUpMessages.size())))];
    }
    Zigzag::PlayOnTagged(soundSourceTag, soundLevelUp);
}

// ---------------------------------------------------------------- the run's end

void ZIRGameController::GameOver(float delay) {
    // One run end at a time: a second one (the leave question answered while a crash
    // is still being shown) takes the place of the first, so the result comes once.
    if (_runEnd) StopCoroutine(_runEnd);
    // The handle is what lets a later call cancel this ending while it is still waiting.
    _runEnd = StartCoroutine(RunEnd(delay));
}

Routine ZIRGameController::RunEnd(float delay) {
    if (MobileAdsManager* ads = Ads(); ads && ads->IsVideoAdReady()) ads->ShowVideoAd();
    co_await WaitForSeconds(delay);
    // The wait is over, so the handle is dropped; a later GameOver then has no old routine to
    // stop.
    _runEnd = 0;
    SetScreen(Screen::Ending);
    // Without a result panel the run stays on the Ending screen.
    if (gameresultCanvas) {
        MobileAdsManager* ads = Ads();
        // The interstitial comes only while the counter is 0, and ResultCall raises it, so the
        // next endings go straight to the result until it is 0 again. With an ad, the result waits
        // for the closed event.
        if (LittleGameData::Game_Car_Ads_Num == 0 && ads && ads->IsInterstitialReady()) {
            ads->InterstitialClosed.Add(this, "ResultAdsCall", [this] { ResultAdsCall(); });
            ads->ShowInterstitialAds("");
        } else {
            ResultCall();
        }
        // Written here as well, because on the ad path the Result screen, which also fills them,
        // comes later.
        SetText(youscore, score);
        SetText(youcoin, coin);
    }
    Zigzag::PlayOnTagged(soundSourceTag, soundGameOver);
}

void ZIRGameController::ResultCall() {
    LittleGameData::Game_Car_Ads_Num += 1;
    SetScreen(Screen::Result);
}

void ZIRGameController::ResultAdsCall() {
    // Unsubscribes before showing the result, so an interstitial closed later doesn't bring the
    // result up again.
    if (MobileAdsManager* ads = Ads()) ads->InterstitialClosed.Remove(this, "ResultAdsCall");
    ResultCall();
}

void ZIRGameController::ShowRewardedAd() {
    MobileAdsManager* ads = Ads();
    if (ads && ads->IsRewardedAdReady()) ads->ShowRewardedAd([](ShowResult) {});  // nothing is granted
}

void ZIRGameController::VedioAdsClose() { SetScreen(Screen::Result); }

void ZIRGameController::RewardResumeGame() {
    // Takes the next heading from the same sequence as a tap, so the following tap carries on from
    // it.
    const float heading = NextHeading();
    if (GameObject* car = CurrentCar()) {
        car->SetActive(true);
        car->SendMessage("SetRestartposition", heading);
    }
    // The tag is matched as spelled, capital L included.
    if (GameObject* crash = GameObject::FindWithTag("PLayerCrash")) Destroy(crash);
    // The car is back, but time stands still until Unpause.
    Pause();
}

// ---------------------------------------------------------------- leaving

void ZIRGameController::ButtonIsExitGame() {
    // On the result screen there is no run left to lose, so it leaves without asking.
    if (gameresultCanvas && gameresultCanvas->activeSelf()) {
        ExitLittleGame();
        return;
    }
    SetScreen(Screen::Confirm);
}

void ZIRGameController::ButtonYes() {
    // Hidden by hand, because GameOver changes the screen only later, inside its coroutine.
    if (gameisexitCanvas) gameisexitCanvas->SetActive(false);
    GameOver(0);
}

void ZIRGameController::ButtonNo() { Unpause(); }

void ZIRGameController::ExitLittleGame() {
    // Credited before the load, while this object still holds the run's coins.
    EarnCoin();
    LittleGameData::Game_Start_Time = float(Time::time());
    SceneManager::LoadScene(SceneNames::Games);
}

// The run's coins go to the balance once, however often the child leaves or plays again.
void ZIRGameController::EarnCoin() { _credit.Credit(coin); }

void ZIRGameController::GameMainRestart() {
    // The load is requested before the coins are credited, so this relies on LoadScene returning
    // with the object still alive.
    Restart();
    EarnCoin();
}

// On its own this credits no coins; GameMainRestart is the variant that does.
void ZIRGameController::Restart() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

void ZIRGameController::MainMenu() { SceneManager::LoadScene(mainMenuLevelName); }

void ZIRGameController::SetPlayer(int playerNumber) {
    // Rejected before the loop, which would otherwise match no car and switch them all off.
    if (playerNumber < 0 || playerNumber >= int(playerObjects.size())) {
        Log::Warning("ZIRGameController: no car " + std::to_string(playerNumber) + "; the cars stay as they are");
        return;
    }
    for (size_t i = 0; i < playerObjects.size(); ++i)
        if (playerObjects[i]) playerObjects[i]->SetActive(int(i) == playerNumber);
}

void ZIRGameController::Publish(Fields& f) const {
    // Indexed by the Screen value, so the names must keep the order of that enum.
    static const char* const kScreens[] = {"paused", "confirm", "play", "ending", "result"};
    f.Add("screen", kScreens[int(_panels.current())]);
    f.Add("score", score);
    f.Add("highScore", highScore);
    f.Add("coin", coin);
    f.Add("gameSpeed", gameSpeed);
    f.Add("increaseCount", increaseCount);
    f.Add("turnDirection", turnDirection);
    f.Add("turnDirectionIndex", turnDirectionIndex);
    f.Add("roadDirection", roadDirection);
    f.Add("previousWasATurn", previousWasATurn);
    f.Add("currentPlayer", currentPlayer);
    f.Add("isGameOver", isGameOver);
    f.Add("isPaused", isPaused);
    f.Add("gameStart", gameStart);
}
