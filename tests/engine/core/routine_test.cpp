// Timed routines: game and real time, stopping, owner death, and the coroutine type's lifetime.
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace qb {
namespace {

// Each routine waits in one way and leaves a mark once the wait is over, so the tests can tell
// from the marks how far it got.
class Timer : public Behaviour<Timer> {
  public:
    std::vector<std::pair<std::string, std::int64_t>> marks;  // what, frame
    void mark(std::string what) { marks.emplace_back(std::move(what), engine().time().frameCount); }

    Routine gameSecond() {
        mark("begin");
        co_await waitSeconds(1.0);
        mark("game");
    }
    Routine realSecond() {
        co_await waitRealSeconds(1.0);
        mark("real");
    }
    Routine everyFrame() {
        for (;;) {
            co_await nextFrame();
            mark("tick");
        }
    }
    Routine untilFlag() {
        // The predicate is a named local and not a temporary inside the co_await; the note above
        // Counted gives the reason.
        auto flagSet = [this] { return flag; };
        co_await waitUntil(flagSet);
        mark("flag");
    }
    Routine afterZeroSeconds() {
        co_await waitSeconds(0.0);
        mark("zero");
    }
    Routine afterStep() {
        co_await nextFixedStep();
        mark("step");
    }
    bool flag = false;
};

struct RoutineTest : ::testing::Test {
    // Must stay above timer, whose initializer uses it. Frames last 0.1 s, so a wait of one second
    // takes ten.
    test::TestEngine engine{0.1f};
    Timer& timer = engine.createObject("timer").addComponent<Timer>();
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& [w, f] : timer.marks) n += (w == what);
        return n;
    }
};

TEST_F(RoutineTest, StartRunsAtOnceToTheFirstWait) {
    // The body runs inside this call up to its first co_await, so "begin" is there before any
    // frame.
    timer.startRoutine(timer.gameSecond());
    EXPECT_EQ(count("begin"), 1);
    EXPECT_EQ(count("game"), 0);
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
    timer.startRoutine(timer.gameSecond());
    timer.startRoutine(timer.realSecond());
    engine.time().timeScale = 0.f;
    // Ten frames make one second of real time and none of game time, so only the real wait ends.
    engine.step(10);
    EXPECT_EQ(count("real"), 1);
    EXPECT_EQ(count("game"), 0);
    engine.time().timeScale = 1.f;
    // Nine frames make 0.9 s of game time, one short; the frames at scale zero must not have
    // counted.
    engine.step(9);
    EXPECT_EQ(count("game"), 0);
    engine.step(1);
    EXPECT_EQ(count("game"), 1) << "due after exactly ten frames of 0.1 s of game time";
}

// A wait started inside a frame's hooks ends in a later frame, never in its own.
enum class StartedIn { Start, Update };

class TimerStarter : public Behaviour<TimerStarter> {
  public:
    Timer* timer = nullptr;
    StartedIn when = StartedIn::Start;
    void start() override {
        if (when == StartedIn::Start) begin();
    }
    // Runs every frame, so begun_ keeps it from starting the routines again.
    void update() override {
        if (when == StartedIn::Update && !begun_) begin();
    }

  private:
    void begin() {
        begun_ = true;
        timer->startRoutine(timer->everyFrame());
        timer->startRoutine(timer->afterZeroSeconds());
    }
    bool begun_ = false;
};

class WaitsLastAtLeastOneFrame : public RoutineTest,
                                 public ::testing::WithParamInterface<StartedIn> {};

TEST_P(WaitsLastAtLeastOneFrame, EvenWhenStartedInsideAFrame) {
    auto& starter = engine.createObject("starter").addComponent<TimerStarter>();
    starter.timer = &timer;
    starter.when = GetParam();
    engine.step();
    EXPECT_EQ(count("tick"), 0) << "resumed in the frame that started it";
    EXPECT_EQ(count("zero"), 0) << "a zero wait ended in the frame that started it";
    engine.step(3);
    // Three more frames give three ticks, one a frame, while the zero wait ends once and its
    // routine is over.
    EXPECT_EQ(count("tick"), 3);
    EXPECT_EQ(count("zero"), 1);
}

INSTANTIATE_TEST_SUITE_P(Routine, WaitsLastAtLeastOneFrame,
                         ::testing::Values(StartedIn::Start, StartedIn::Update),
                         [](const auto& tested) {
                             return tested.param == StartedIn::Start ? "InStart" : "InUpdate";
                         });

TEST_F(RoutineTest, ConditionAndFixedStepWaits) {
    timer.startRoutine(timer.untilFlag());
    timer.startRoutine(timer.afterStep());
    engine.step();
    EXPECT_EQ(count("flag"), 0);
    // The wait for a physics step ends within the first frame, while the condition holds its
    // routine back until the flag is set.
    EXPECT_EQ(count("step"), 1);
    timer.flag = true;
    engine.step();
    EXPECT_EQ(count("flag"), 1);
}

TEST_F(RoutineTest, StopByHandleAndByDeactivation) {
    const RoutineHandle ticking = timer.startRoutine(timer.everyFrame());
    // Started between frames, the routine is resumed by this first frame, which gives the one
    // tick. The count must then stay at 1 after the stop.
    engine.step();
    timer.stopRoutine(ticking);
    EXPECT_FALSE(timer.isRunning(ticking));
    engine.step(2);
    EXPECT_EQ(count("tick"), 1);

    timer.startRoutine(timer.everyFrame());
    // Switched off and on again with no frame between: the object is active when the next frame
    // runs, yet its routine must be gone.
    timer.gameObject().setActive(false);
    timer.gameObject().setActive(true);
    engine.step(2);
    EXPECT_EQ(count("tick"), 1) << "deactivating the object stops its routines for good";
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumes) {
    timer.startRoutine(timer.everyFrame());
    engine.destroy(timer.gameObject());
    // The first of these frames frees the object and its Timer, so from here on only the engine's
    // own count may be read, not timer.
    engine.step(3);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, NamedDelayedCallsInGameTimeCanBeCancelled) {
    int calls = 0;
    timer.invoke("Hide", 0.3, [&] { ++calls; });
    // Adds 10 where the other adds 1, so the total would give away a cancelled call that ran after
    // all. Both are due after three frames of 0.1 s.
    timer.invoke("Other", 0.3, [&] { calls += 10; });
    EXPECT_TRUE(timer.isInvoking("Hide"));
    timer.cancelInvoke("Other");
    engine.step(2);
    EXPECT_EQ(calls, 0);
    engine.step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.isInvoking("Hide"));
}

// g++ 12.2 double-destroys aggregate temporaries inside co_await; this keeps the routine type
// and its waits honest: every constructed local is destroyed exactly once, done or stopped.
struct Counted {
    // Goes up with each construction and copy and down with each destruction: above zero at the
    // end means a leaked local, below zero one destroyed twice. Declaring the copy constructor
    // leaves the type without a move constructor, so moves are counted as copies.
    static inline int alive = 0;
    static inline int constructed = 0;
    Counted() { ++alive, ++constructed; }
    Counted(const Counted&) { ++alive, ++constructed; }
    ~Counted() { --alive; }
};

class Lifetimes : public Behaviour<Lifetimes> {
  public:
    Routine holdsLocals() {
        Counted local;
        co_await waitSeconds(0.1);
        Counted second = local;
        // Captures by value, so the closure holds a Counted of its own that must live as long as
        // the wait that calls it.
        auto predicate = [second] { return true; };
        co_await waitUntil(predicate);
        co_await nextFrame();
    }
    Routine waitsForever() {
        Counted local;
        for (;;) co_await nextFrame();
    }
};

TEST(RoutineLifetime, EveryLocalIsDestroyedOnceWhetherTheRoutineEndsOrIsStopped) {
    Counted::alive = Counted::constructed = 0;
    {
        // The inner block destroys the engine before the last count, so the routine still waiting
        // must give up its local during teardown.
        test::TestEngine engine{0.05f};
        Lifetimes& l = engine.createObject("l").addComponent<Lifetimes>();
        l.startRoutine(l.holdsLocals());
        l.startRoutine(l.waitsForever());
        const RoutineHandle stopped = l.startRoutine(l.waitsForever());
        // At 0.05 s a frame, the 0.1 s wait takes two frames, which leaves room in five for the
        // two short waits after it to end.
        engine.step(5);
        l.stopRoutine(stopped);
        EXPECT_EQ(Counted::alive, 1) << "only the routine that still waits holds a local";
    }
    EXPECT_EQ(Counted::alive, 0);
    // At least five: local, second and the captured copy in holdsLocals, and one local in each of
    // the two routines that wait forever. This keeps the zero above from passing with nothing
    // built.
    EXPECT_GE(Counted::constructed, 5);
}

}  // namespace
}  // namespace qb
