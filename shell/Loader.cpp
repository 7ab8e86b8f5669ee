/*
 * Finds resources by putting a folder in front of a short name, and spawns effects and UI objects
 * from one shared pool. LoadObject and LoadTextFile are the exceptions that take the whole path.
 */
#include "shell/Loader.h"

#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "shell/effects/DestroyOnParticlesDone.h"

using namespace engine;

std::shared_ptr<Resource> Loader::LoadObject(const std::string& path) { return Resources::Load(path); }

GameObject* Loader::LoadPooledObject(const std::string& templateName) {
    SpawnPool* pool = PoolManager::Get(EffectPool);
    if (!pool) {
        // The pool is scene content; without it nothing can be spawned.
        Log::Error(std::string("No pool named ") + EffectPool);
        return nullptr;
    }
    return pool->Spawn(templateName);
}

GameObject* Loader::LoadEffect(const std::string& aName, Vector3 aPosition, bool aDelete) {
    // Callers pass the name without the suffix: "Spark" spawns the template "Spark_Prefab".
    GameObject* effect = LoadPooledObject(aName + EffectSuffix);
    if (!effect) return nullptr;
    effect->transform().SetPosition(aPosition);
    if (aDelete) {
        // An instance from the pool may still carry the component from an earlier use, so it is
        // added only when absent, while Initialize runs for every such spawn.
        auto* done = effect->GetComponent<DestroyOnParticlesDone>();
        if (!done) done = &effect->AddComponent<DestroyOnParticlesDone>();
        done->Initialize();
    }
    return effect;
}

std::shared_ptr<Material> Loader::LoadMaterial(const std::string& name) {
    return Resources::Load<Material>(std::string(MaterialFolder) + name);
}

std::shared_ptr<Texture> Loader::LoadTexture(const std::string& name) {
    return Resources::Load<Texture>(std::string(TextureFolder) + name);
}

std::shared_ptr<TextAsset> Loader::LoadTextFile(const std::string& path) { return Resources::Load<TextAsset>(path); }

std::shared_ptr<AudioClip> Loader::LoadAudio(const std::string& name) {
    return Resources::LoadClip(std::string(AudioFolder) + name);
}

// Uses the effect pool too, but with the template's full name: no suffix is added.
GameObject* Loader::LoadUI(const std::string& name) { return LoadPooledObject(name); }

std::shared_ptr<PhysicMaterial> Loader::LoadPhysicMaterial(const std::string& name) {
    return Resources::Load<PhysicMaterial>(std::string(PhysicMaterialFolder) + name);
}
