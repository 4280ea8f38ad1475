// The analytics manager: when the service starts, and the funnel's once-per-installation steps.
#include "game/services/tallyo_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/services/funnel_scene_steps.h"
#include "game/services/funnel_steps.h"
#include "service_engine.h"

namespace quibbo {
namespace {

// Names come back in the order they were sent, so comparing the list also shows repeats and wrong
// order. The status of each event is checked on the way.
std::vector<std::string> progressions(const qb::MemoryAnalytics& sent) {
    std::vector<std::string> names;
    for (const auto& event : sent.events) {
        EXPECT_EQ(event.status, qb::ProgressionStatus::Complete);
        names.push_back(event.progression);
    }
    return names;
}

// Can be called again on the same engine, which then goes through the splash once more over the
// same store, as a later start of the game would. The other two scenes are empty because only
// their loading matters.
void addManager(test::ServiceEngine& services) {
    services.engine.registerScene("Splash", [](qb::Scene& scene) {
        qb::GameObject& o = scene.createObject("TallyoManager");
        o.addComponent<TallyoManager>();
        o.addComponent<FunnelSceneSteps>();
    });
    services.engine.registerScene("EndlessRunner", [](qb::Scene&) {});
    services.engine.registerScene("Start", [](qb::Scene&) {});
    services.engine.loadFirstScene("Splash");
}

// The default platform name is "Linux", where no tracking question stands in the way, so one frame
// is enough for both the start and the first step.
TEST(TallyoManager, OnADesktopStartsReportingAtOnceWithTheFirstStart) {
    test::ServiceEngine services;
    // In place before the splash loads, since the line looked for is written during the first
    // frame.
    qb::LogCapture log;
    addManager(services);
    services.engine.step();
    EXPECT_TRUE(services.analytics().initialized());
    EXPECT_EQ(services.sent().starts, 1);
    EXPECT_EQ(progressions(services.sent()), std::vector<std::string>{"1 FirstStart"});
    EXPECT_EQ(log.count("funnel event: 1 FirstStart"), 1);
}

// The answer decides nothing about whether reporting starts, only when: the service is still off
// after the first frame and on after the second, for a refusal as well as for a consent.
TEST(TallyoManager, OnAnIPhoneEveryAnswerToTheTrackingQuestionStartsReporting) {
    for (auto answer :
         {qb::TrackingAuthorization::NotDetermined, qb::TrackingAuthorization::Restricted,
          qb::TrackingAuthorization::Denied, qb::TrackingAuthorization::Authorized}) {
        test::ServiceEngine services("iOS");
        // Set before the splash loads, because the question is already open in the first frame.
        services.analytics().trackingAnswer = answer;
        addManager(services);
        services.engine.step();
        EXPECT_FALSE(services.analytics().initialized()) << "started before the answer";
        services.engine.step();
        EXPECT_TRUE(services.analytics().initialized()) << static_cast<int>(answer);
        // The first start, reported while the question was open, was held, not lost.
        EXPECT_EQ(progressions(services.sent()), std::vector<std::string>{"1 FirstStart"});
    }
}

TEST(TallyoManager, ReportsAStepOncePerInstallationEvenUnderAnotherName) {
    test::ServiceEngine services;
    addManager(services);
    services.engine.step();
    TallyoManager& manager = *TallyoManager::instance;
    manager.FunnelFinished(3, "Level1Won");
    // The step's number is the key, not its name: the first call stored finishStepNum_3, so this
    // one is dropped and `parameters` still holds the first name.
    manager.FunnelFinished(3, "SomethingElse");
    EXPECT_EQ(manager.parameters,
              (std::map<std::string, std::string>{{"missionName", "3 Level1Won"}}));
    EXPECT_EQ(qb::prefs().getInt("finishStepNum_3"), 1);

    // A later run with the same store: the steps stay reported.
    services.engine.loadScene("Start");
    services.engine.step();
    addManager(services);
    services.engine.step();
    // Looked up again through the instance, because after the scene changes the earlier reference
    // need not be the current manager.
    TallyoManager::instance->FunnelFinished(3, "Level1Won");
    // The second splash adds no further "1 FirstStart" either, so two events remain from both
    // runs.
    EXPECT_EQ(progressions(services.sent()),
              (std::vector<std::string>{"1 FirstStart", "3 Level1Won"}));
}

// Nothing here calls FunnelFinished: loading the scene is what reports the step. The second round
// trip shows that a later load adds nothing.
TEST(TallyoManager, TheRunnersFirstLoadIsAFunnelStep) {
    test::ServiceEngine services;
    addManager(services);
    services.engine.step();
    for (int run = 0; run < 2; ++run) {
        services.engine.loadScene("EndlessRunner");
        services.engine.step(2);
        services.engine.loadScene("Start");
        services.engine.step(2);
    }
    EXPECT_EQ(progressions(services.sent()),
              (std::vector<std::string>{"1 FirstStart", "6 FirstRunnerRun"}));
}

TEST(Funnel, StepsByLevelWon) {
    struct Case {
        int level;
        std::vector<std::string> steps;
    };
    // A level can give several steps, and their order counts. The chapter steps shown are numbered
    // 20 + level / 10, so level 10 gives 21 and level 50 gives 25, while 60 and 0 give none
    // although they are multiples of ten too.
    const Case cases[] = {{1, {"3 Level1Won"}},
                          {2, {}},
                          {5, {"4 Level5Won"}},
                          {10, {"5 Level10Won", "21 Chapter1Won"}},
                          {20, {"22 Chapter2Won"}},
                          {50, {"25 Chapter5Won"}},
                          {60, {}},
                          {0, {}}};
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const auto& step : funnel::stepsForLevelWon(c.level))
            got.push_back(std::to_string(step.number) + " " + step.name);
        EXPECT_EQ(got, c.steps) << "level " << c.level;
    }
}

TEST(Funnel, WithoutAManagerNothingIsReported) {
    test::ServiceEngine services;
    // The pointer is static, so an earlier test in the same process may have left it set.
    TallyoManager::instance = nullptr;
    // Level 1 does have a funnel step, so an empty list here comes from the missing manager and
    // not from a level without steps.
    funnel::reportLevelWon(1);
    EXPECT_TRUE(services.sent().events.empty());
}

}  // namespace
}  // namespace quibbo
