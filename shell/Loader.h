#pragma once
// Resources by folder and effects from the shared effect pool.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/Resources.h"

namespace engine {
class GameObject;
class AudioClip;
}  // namespace engine

class Loader {
public:
    static constexpr const char* MaterialFolder = "Materials/";
    static constexpr const char* TextureFolder = "Textures/";
    static constexpr const char* AudioFolder = "Audio/";
    static constexpr const char* PhysicMaterialFolder = "PhysicMaterials/";
    static constexpr const char* EffectPool = "EffectPool";
    static constexpr const char* EffectSuffix = "_Prefab";

    // The resource at that path, of any kind; nullptr when none.
    static std::shared_ptr<engine::Resource> LoadObject(const std::string& aPathObjectName);
    // A new instance of the template from "EffectPool"; nullptr when the entry has no template
    // (or, logged as an error, when the pool or the name is unknown).
    static engine::GameObject* LoadPooledObject(const std::string& templateName);
    // Spawns aName + "_Prefab" at aPosition; with aDelete it goes back to the pool when its particles are done.
    static engine::GameObject* LoadEffect(const std::string& aName, engine::Vector3 aPosition, bool aDelete);
    static std::shared_ptr<engine::Material> LoadMaterial(const std::string& aPathMaterialName);
    static std::shared_ptr<engine::Texture> LoadTexture(const std::string& aPathTextureName);
    static std::shared_ptr<engine::TextAsset> LoadTextFile(const std::string& aPathTextFileName);
    static std::shared_ptr<engine::AudioClip> LoadAudio(const std::string& anAudioSourceName);
    static engine::GameObject* LoadUI(const std::string& anUISourceName);
    static std::shared_ptr<engine::PhysicMaterial> LoadPhysicMaterial(const std::string& aPathPhysicMaterialName);
};
