// Engine core costs: a frame walking many components, many waiting routines resuming at once.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

struct Empty : qb::Behaviour<Empty> {
    // Does nothing, so the time measured is the engine's own cost of reaching the component.
    void update() override {}
};

void BM_FrameWith1000EmptyComponents(benchmark::State& state) {
    qb::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.createObject("o").addComponent<Empty>();
    // An untimed frame first, so that work done once for new components stays out of the figure.
    engine.frame(1.f / 60.f);
    for (auto _ : state) engine.frame(1.f / 60.f);
}
BENCHMARK(BM_FrameWith1000EmptyComponents)->Unit(benchmark::kMicrosecond);

struct Waiter : qb::Behaviour<Waiter> {
    qb::Routine loop() {
        // Goes straight back to waiting after a resume, so the routines are due again in the next
        // frame.
        for (;;) co_await qb::nextFrame();
    }
};

void BM_Resume10000WaitingRoutines(benchmark::State& state) {
    qb::Engine engine;
    Waiter& w = engine.createObject("w").addComponent<Waiter>();
    // One component owns all the routines, which keeps the cost of walking components out of the
    // result.
    for (int i = 0; i < 10000; ++i) w.startRoutine(w.loop());
    engine.frame(1.f / 60.f);
    for (auto _ : state) engine.frame(1.f / 60.f);
}
BENCHMARK(BM_Resume10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
