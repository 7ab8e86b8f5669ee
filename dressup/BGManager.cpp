/*
 * Picks one picture by random index at wake and puts it on the renderer with the texture cleared;
 * the early return keeps an empty list from being indexed.
 */
#include "dressup/BGManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void BGManager::Awake() {
    if (!backgroundRenderer || backgrounds.empty()) {
        engine::Log::Warning("[BGManager] Missing background or no sprites assigned!");
        return;
    }
    shown = backgrounds[size_t(engine::Random::Range(0, int(backgrounds.size())))];
    backgroundRenderer->texture = nullptr;
    backgroundRenderer->sprite = shown;
}

void BGManager::Publish(engine::Fields& f) const { f.Add("background", shown); }
