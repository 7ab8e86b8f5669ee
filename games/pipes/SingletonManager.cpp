/*
 * Fills a scene with shared objects by name, building only those it does not find.
 * PuzzleSingletons supplies the names with their builder functions, and Awake walks that list in
 * order, so values must be filled before Awake runs.
 */
#include "games/pipes/SingletonManager.h"

#include "engine/data/Resources.h"
#include "games/pipes/AudioClips.h"
#include "games/pipes/AudioSources.h"
#include "games/pipes/Bubbles.h"
#include "games/pipes/DataManager.h"
#include "games/pipes/PipesContent.h"
#include "games/pipes/PipesManager.h"

using engine::GameObject;

namespace Pipes {

void SingletonManager::Awake() {
    for (const auto& t : values) {
        // Only the name is compared, so an existing object is kept as it is, without checking its
        // components.
        if (GameObject::FindAny(t.name)) continue;
        auto& go = GameObject::Create(t.name);
        t.build(go);
    }
}

namespace {
std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    // Sound("Click") loads "Audio/PipeClick".
    return engine::Resources::LoadClip(std::string("Audio/Pipe") + name);
}
}  // namespace

std::vector<SingletonManager::Template> PuzzleSingletons() {
    return {
        {"DataManager",
         [](GameObject& go) {
             auto& data = go.AddComponent<DataManager>();
             data.serilizationMethod = DataManager::defaultSerilizationMethod;
             for (const auto& m : Content::Missions()) {
                 MissionData record;
                 record.ID = m.ID;
                 // Only the mission with ID 1 starts open: IDs 1, 2 and 3 give false, true and
                 // true.
                 record.isLocked = m.ID != 1;
                 record.levelsData = *DataManager::GetLevelData(&m.levels);
                 data.puzzleMissions.push_back(std::move(record));
             }
         }},
        {"PipesManager", [](GameObject& go) { go.AddComponent<PipesManager>().pipes = Content::Catalogue(); }},
        {"AudioSources",
         [](GameObject& go) {
             // Both sources are in place before AudioSources is added, and their order matters
             // because only the first is set to half volume.
             go.AddComponent<engine::AudioSource>().volume = 0.5f;
             go.AddComponent<engine::AudioSource>();
             go.AddComponent<AudioSources>();
         }},
        {"AudioClips",
         [](GameObject& go) {
             auto& c = go.AddComponent<AudioClips>();
             c.backgroundMusic = Sound("Tune");
             c.buttonClickSFX = Sound("Click");
             c.dropStarSFX = Sound("DropStar");
             c.increaseSFX = Sound("Increase");
             c.lockedSFX = Sound("Locked");
             c.completedSFX = Sound("Completed");
             c.rotateSFX = Sound("Rotate");
             c.counterSFX = Sound("Counter");
         }},
        {"Bubbles", [](GameObject& go) { go.AddComponent<Bubbles>(); }},
    };
}

}  // namespace Pipes
