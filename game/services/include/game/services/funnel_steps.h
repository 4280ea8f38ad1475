#pragma once
// The player funnel: the numbered steps a new player passes, each reported once per
// installation through TallyoManager. Numbers are never reused or renumbered: the reported
// ones are remembered under their number.
//
//   1 FirstStart        the game opened for the first time (the splash scene)
//   2 TutorialFinished  the tutorial's last card, or its skip, leads into level 1
//   3 Level1Won         the first level won
//   4 Level5Won
//   5 Level10Won
//   6 FirstRunnerRun    the endless runner opened for the first time
//   7 FirstDailyReward  the first daily reward collected
//   8 FirstWheelSpin    the first spin of the fortune wheel
//  21..25 Chapter1Won..Chapter5Won  the last level of a level scene (10, 20, ... 50) won

#include <string>
#include <vector>

namespace quibbo::funnel {

struct Step {
    int number;
    std::string name;
};

inline const Step kFirstStart{1, "FirstStart"};
inline const Step kTutorialFinished{2, "TutorialFinished"};
inline const Step kFirstRunnerRun{6, "FirstRunnerRun"};
inline const Step kFirstDailyReward{7, "FirstDailyReward"};
inline const Step kFirstWheelSpin{8, "FirstWheelSpin"};

// The steps that winning `level` completes (none for most levels).
std::vector<Step> stepsForLevelWon(int level);

// Reports `step` through TallyoManager::instance; skipped when there is none.
void report(const Step& step);
void reportLevelWon(int level);

}  // namespace quibbo::funnel
