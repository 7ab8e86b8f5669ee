/*
 * Waits sleepTime seconds, then loads the main scene; Invoke finds LoadNext by the name bound in
 * the constructor.
 */
#include "shell/Logo.h"

#include "engine/core/Scene.h"
#include "shell/SceneNames.h"

Logo::Logo() { Bind("LoadNext", &Logo::LoadNext); }

void Logo::Start() { Invoke("LoadNext", sleepTime); }

void Logo::LoadNext() { engine::SceneManager::LoadScene(SceneNames::Main); }

void Logo::Publish(engine::Fields& f) const {
    f.Add("sleepTime", sleepTime);
    f.Add("waiting", IsInvoking("LoadNext"));
}
