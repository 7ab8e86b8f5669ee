/*
 * Steps one static index through the configured entries and applies the entry it lands on to the
 * lights and the scene's render settings. Start and the bound message share the same step.
 */
#include "games/skyflight/SFGTimesOfDay.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace SkyFlightGame {

int SFGTimesOfDay::index = 0;

namespace {
const bool registered = (Runtime::OnReset([] { SFGTimesOfDay::index = 0; }), true);
}  // namespace

SFGTimesOfDay::SFGTimesOfDay() { Bind("NextTimeOfDay", &SFGTimesOfDay::NextTimeOfDay); }

void SFGTimesOfDay::Start() {
    if (changeOnStart) NextTimeOfDay();
}

void SFGTimesOfDay::NextTimeOfDay() {
    if (timesOfDay.empty()) return;
    // Lights go off before one goes on, so entries may share a light.
    for (const TimeOfDay& t : timesOfDay)
        if (t.light) t.light->SetActive(false);
    // Steps before it reads: with 3 entries, index 0 leads to 1, then 2, then 0.
    index = (index + 1) % int(timesOfDay.size());
    const TimeOfDay& now = timesOfDay[size_t(index)];
    if (now.light) now.light->SetActive(true);
    RenderSettings& settings = SceneRenderSettings();
    settings.sky = true;
    settings.skyColor = now.sky;
    settings.fogColor = now.fogColor;
}

void SFGTimesOfDay::Publish(Fields& f) const { f.Add("index", index); }

}  // namespace SkyFlightGame
