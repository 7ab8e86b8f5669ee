// Voice repeat while the character listens: the machine's frame on its own (a
// loudness measure over the newest 256 samples, the threshold's upkeep, the
// character's free check) and the whole home scene's frame around it, with heap
// allocations per frame. The cut of the recording when playback starts is the
// one place the machine allocates; it is measured separately.
#include <benchmark/benchmark.h>

#include "bench/CountAllocations.h"
#include "character/HomeScene.h"
#include "character/RepeatStateMachine.h"
#include "engine/audio/MicrophoneFeed.h"
#include "engine/core/Runtime.h"

using bench::allocations;

namespace {
using AnimalsStates = RepeatStateMachine::AnimalsStates;
constexpr double kFrame = 1.0 / 60;

// The cat's home, listening to a long steady sound.
RepeatStateMachine& ListeningHome() {
    engine::Runtime::Start({});
    HomeScene::Home home;
    {
        engine::BuildScope scope;
        home = HomeScene::BuildFor(PlayerAniController::PlayerType::Cat);
    }
    auto& rt = engine::Runtime::Get();
    for (int i = 0; i < 240 && home.voiceRepeat->currentState() != AnimalsStates::Idle; ++i) rt.Step(kFrame);
    engine::MicrophoneFeed::QueueTone(2500, 0.3, 100000);
    for (int i = 0; i < 60 && home.voiceRepeat->currentState() != AnimalsStates::Listen; ++i) rt.Step(kFrame);
    for (int i = 0; i < 30; ++i) rt.Step(kFrame);  // a steady state of listening
    return *home.voiceRepeat;
}

// Runs `frame` once per iteration while listening; counts allocations per frame.
template <class Frame>
void WhileListening(benchmark::State& state, RepeatStateMachine& repeat, Frame frame) {
    if (repeat.currentState() != AnimalsStates::Listen) state.SkipWithError("not listening");
    long long before = allocations.load(), frames = 0;
    for (auto _ : state) {
        frame();
        repeat._Had_Rec_Secs = 0.5f;  // never near the buffer's limit
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations.load() - before) / double(frames);
    if (repeat.currentState() != AnimalsStates::Listen) state.SkipWithError("stopped listening");
    engine::Runtime::Shutdown();
}

// The machine's own frame.
void ListenFrame(benchmark::State& state) {
    RepeatStateMachine& repeat = ListeningHome();
    WhileListening(state, repeat, [&] { repeat.Update(); });
}
BENCHMARK(ListenFrame)->Unit(benchmark::kNanosecond);

// The whole home frame while listening (microphone, animator, poses, mixer, every component).
void HomeFrameWhileListening(benchmark::State& state) {
    RepeatStateMachine& repeat = ListeningHome();
    WhileListening(state, repeat, [] { engine::Runtime::Get().Step(kFrame); });
}
BENCHMARK(HomeFrameWhileListening)->Unit(benchmark::kMicrosecond);

// The cut when playback starts: a 5 s recording copied out of the buffer and back.
void PlaybackCut(benchmark::State& state) {
    RepeatStateMachine& repeat = ListeningHome();
    long long cutAllocations = 0, cuts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        repeat.SetCurrentState(AnimalsStates::Idle);
        repeat.SetCurrentState(AnimalsStates::Listen);
        repeat.m_rec_end_pos = (repeat.m_rec_start_pos + 50000) % 150000;
        long long before = allocations.load();
        state.ResumeTiming();
        repeat.SetCurrentState(AnimalsStates::Speak);
        state.PauseTiming();
        cutAllocations += allocations.load() - before;
        ++cuts;
        state.ResumeTiming();
    }
    state.counters["allocs_per_cut"] = double(cutAllocations) / double(cuts);
    engine::Runtime::Shutdown();
}
BENCHMARK(PlaybackCut)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
