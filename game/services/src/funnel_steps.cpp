/*
 * Turns a won level into numbered funnel steps and hands them to TallyoManager, which records each
 * number once. Without a manager the steps are dropped.
 */
#include "game/services/funnel_steps.h"

#include "game/services/tallyo_manager.h"

namespace quibbo::funnel {

namespace {
constexpr int kLevelsPerChapter = 10;
constexpr int kChapters = 5;
constexpr int kFirstChapterStep = 21;
}  // namespace

std::vector<Step> stepsForLevelWon(int level) {
    std::vector<Step> steps;
    if (level == 1) steps.push_back({3, "Level1Won"});
    if (level == 5) steps.push_back({4, "Level5Won"});
    if (level == 10) steps.push_back({5, "Level10Won"});
    // Level 10 gives step 5 and also step 21, "Chapter1Won"; level 50 gives step 25; level 60
    // gives none, as chapter 6 is past kChapters. The first test keeps out level 0, which 10 also
    // divides.
    if (level > 0 && level % kLevelsPerChapter == 0 && level / kLevelsPerChapter <= kChapters) {
        const int chapter = level / kLevelsPerChapter;
        steps.push_back(
            {kFirstChapterStep + chapter - 1, "Chapter" + std::to_string(chapter) + "Won"});
    }
    return steps;
}

void report(const Step& step) {
    if (TallyoManager::instance) TallyoManager::instance->FunnelFinished(step.number, step.name);
}

void reportLevelWon(int level) {
    for (const Step& step : stepsForLevelWon(level)) report(step);
}

}  // namespace quibbo::funnel
