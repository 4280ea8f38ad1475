#include "game/scenes/solution_replay.h"

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace quibbo {

namespace {
constexpr float kSwipePixels = 80.f;

glm::vec2 swipeDirection(Move move) {
    switch (move) {
        case Move::Up:
            return {0.f, 1.f};
        case Move::Down:
            return {0.f, -1.f};
        case Move::Right:
            return {1.f, 0.f};
        case Move::Left:
            break;
    }
    return {-1.f, 0.f};
}

// Frames until `seconds` more have passed on the replay's clock.
void runFor(double& clock, double seconds, double frameSeconds, const ReplayFrame& frame) {
    const double until = clock + seconds;
    while (clock + frameSeconds * 0.5 < until) {
        frame();
        clock += frameSeconds;
    }
}
}  // namespace

void replaySolution(qb::Engine& engine, std::span<const SolutionStep> steps, double frameSeconds,
                    const ReplayFrame& frame) {
    double clock = 0.0;
    runFor(clock, kReplayLead, frameSeconds, frame);
    qb::Input* input = engine.findSystem<qb::Input>();
    const auto* ui = engine.findSystem<qb::UiSystem>();
    if (!input || !ui) return;
    for (const SolutionStep& step : steps) {
        if (!step.move) {
            runFor(clock, step.waitSeconds, frameSeconds, frame);
            continue;
        }
        const double start = clock;
        const glm::vec2 centre = ui->screenSize() * 0.5f;
        const glm::vec2 end = centre + swipeDirection(*step.move) * kSwipePixels;
        input->touchDown(0, centre);
        runFor(clock, frameSeconds, frameSeconds, frame);
        input->touchMove(0, end);
        runFor(clock, frameSeconds, frameSeconds, frame);
        input->touchUp(0, end);
        runFor(clock, frameSeconds, frameSeconds, frame);
        runFor(clock, kReplayMoveTime - (clock - start), frameSeconds, frame);
    }
}

double replaySeconds(std::span<const SolutionStep> steps) {
    double seconds = kReplayLead;
    for (const SolutionStep& step : steps)
        seconds += step.move ? kReplayMoveTime : step.waitSeconds;
    return seconds;
}

}  // namespace quibbo
