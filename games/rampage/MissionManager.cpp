/*
 * Pays a score as experience, as a pop-up and as coins, in that order. The visit's running total
 * and the credit object belong together: AddCoin hands over the total, not the single score, so
 * Initialize clears both at the start of a visit.
 */
#include "games/rampage/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/ui/UI.h"
#include "games/common/CoinCredit.h"
#include "games/rampage/AudioManager.h"
#include "games/rampage/PlayerGrowing.h"
#include "shell/Loader.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace DestroySpace {

Weak<GameObject> MissionManager::UIParent;
std::shared_ptr<AudioClip> MissionManager::CoinClip;

namespace {
CoinCredit credit;
int total = 0;  // coins earned in this visit
}  // namespace

void MissionManager::Initialize() {
    UIParent = GameObject::Find("Canvas");
    if (!UIParent) Log::Warning("MissionManager: no \"Canvas\"; coin pop-ups go at the root");
    credit.Reset();
    total = 0;
}

int MissionManager::earned() { return total; }

void MissionManager::AddCoin(const std::string& type, int score) {
    if (score == 0) return;
    Log::Info("MissionManager: " + type + " pays " + std::to_string(score));
    if (PlayerGrowing* growing = PlayerGrowing::Instance()) growing->AddXp(score);
    GameObject* popup = Loader::LoadUI("AddCoin");
    // The experience has already been given here, but total, balance and sound stay untouched.
    if (!popup) return;
    popup->transform().SetParent(UIParent ? &UIParent->transform() : nullptr, false);
    popup->transform().localScale = {1, 1, 1};
    if (auto* w = popup->GetComponent<ui::Widget>()) {
        w->anchorMin = w->anchorMax = {0.5f, 0.5f};
        w->anchoredPosition = {PopupX, PopupY};
    }
    // Set apart from the widget's anchored position, so a pop-up without a Widget is placed too.
    popup->transform().localPosition = {PopupX, PopupY, 0};
    if (Transform* text = popup->transform().Find("Coin/Text"))
        if (auto* label = text->gameObject().GetComponent<ui::Label>()) label->text = "x " + std::to_string(score);
    // The pool takes the pop-up back after the delay and may hand it out again, so parent, place
    // and text are set on each call.
    if (SpawnPool* pool = PoolManager::Get(Loader::EffectPool)) pool->Despawn(popup, PopupSeconds);
    total += score;
    // Scores of 10 and then 15 call this with 10 and then 25.
    credit.Credit(total);
    AudioManager::Play(CoinClip, 1, true);
}

}  // namespace DestroySpace
