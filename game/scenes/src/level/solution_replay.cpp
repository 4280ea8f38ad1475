/*
 * Turns a solution, a list of moves and waits, into one-finger swipes on a running engine.
 * replaySchedule first fixes the frame at which each move starts, and playSchedule then feeds the
 * touches, each just before the frame that should see it. replaySolution chains the two, and
 * replaySeconds gives the nominal length without counting frames.
 */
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
    // Left ends up here, so the function returns a value after the switch as well.
    return {-1.f, 0.f};
}

// Counts the frames of a clock that moves a frame at a time, each wait measured from where the
// last one ended, so that a schedule keeps the frames the rule has always had.
class FrameClock {
  public:
    explicit FrameClock(double frameSeconds) : frameSeconds_(frameSeconds) {}
    void runFor(double seconds) {
        const double until = clock_ + seconds;
        // The half frame rounds a wait to the nearest whole frame: at 0.1 s a frame, 0.23 s runs 2
        // frames and 0.27 s runs 3. The frame time must be positive, or the clock would never
        // reach the end of a wait.
        while (clock_ + frameSeconds_ * 0.5 < until) {
            ++frames_;
            clock_ += frameSeconds_;
        }
    }
    double clock() const { return clock_; }
    int frames() const { return frames_; }

  private:
    double frameSeconds_;
    double clock_ = 0.0;
    int frames_ = 0;
};
}  // namespace

ReplaySchedule replaySchedule(std::span<const SolutionStep> steps, double frameSeconds) {
    ReplaySchedule schedule;
    FrameClock clock(frameSeconds);
    clock.runFor(kReplayLead);
    for (const SolutionStep& step : steps) {
        if (!step.move) {
            clock.runFor(step.waitSeconds);
            continue;
        }
        const double start = clock.clock();
        // The count of frames already run is also the zero-based index of the next one, which
        // playSchedule compares with its loop counter.
        schedule.moves.push_back({*step.move, clock.frames()});
        for (int i = 0; i < kReplaySwipeFrames; ++i) clock.runFor(frameSeconds);
        // Swipe and pause together take kReplayMoveTime. If the swipe alone used it up, the rest
        // is zero or negative and runFor adds no frame.
        clock.runFor(kReplayMoveTime - (clock.clock() - start));
    }
    schedule.frames = clock.frames();
    return schedule;
}

void playSchedule(qb::Engine& engine, const ReplaySchedule& schedule, const ReplayFrame& frame) {
    qb::Input* input = engine.findSystem<qb::Input>();
    const auto* ui = engine.findSystem<qb::UiSystem>();
    std::size_t next = 0;
    int fed = 0;  // frames of the next move's swipe fed so far
    glm::vec2 centre{0.f}, end{0.f};
    for (int i = 0; i < schedule.frames; ++i) {
        // The test is <= because a swipe spans several frames and next moves on only after its
        // last one. Without an input or UI system the frames still run, untouched.
        if (input && ui && next < schedule.moves.size() && schedule.moves[next].frame <= i) {
            if (fed == 0) {
                // Read anew for each swipe, so a screen that changes size between moves is
                // followed.
                centre = ui->screenSize() * 0.5f;
                end = centre + swipeDirection(schedule.moves[next].move) * kSwipePixels;
                input->touchDown(0, centre);
            } else if (fed == 1) {
                input->touchMove(0, end);
            } else {
                input->touchUp(0, end);
            }
            if (++fed == kReplaySwipeFrames) {
                ++next;
                fed = 0;
            }
        }
        frame();
    }
}

void replaySolution(qb::Engine& engine, std::span<const SolutionStep> steps, double frameSeconds,
                    const ReplayFrame& frame) {
    playSchedule(engine, replaySchedule(steps, frameSeconds), frame);
}

double replaySeconds(std::span<const SolutionStep> steps) {
    double seconds = kReplayLead;
    for (const SolutionStep& step : steps)
        seconds += step.move ? kReplayMoveTime : step.waitSeconds;
    return seconds;
}

}  // namespace quibbo
