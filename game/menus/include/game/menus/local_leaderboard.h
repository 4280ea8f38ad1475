#pragma once
// LocalLeaderboard: the start scene's leaderboard, read from this device's save before its first
// frame. Chapter rows: the stars each chapter of ten levels has been won with (the best of each
// level), out of 30. Runner rows: the runner's best runs, best first, each its stars and the day
// it was run ("4 Jan 2026"); rows without a run are hidden, and `noRuns` shows while there is
// none.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace quibbo {

class LocalLeaderboard : public qb::Behaviour<LocalLeaderboard> {
  public:
    static constexpr int kChapters = 5;
    static constexpr int kLevelsPerChapter = 10;

    std::vector<qb::Ref<qb::Text>> chapterStars;  // one per chapter, the first chapter first
    struct RunRow {
        qb::Ref<qb::GameObject> row;
        qb::Ref<qb::Text> stars;
        qb::Ref<qb::Text> date;
    };
    std::vector<RunRow> runs;  // one per kept run, the best first
    qb::Ref<qb::GameObject> noRuns;

    // "2026-01-04" as a player reads it, "4 Jan 2026"; any other text as it is.
    static std::string dateForPlayers(const std::string& isoDate);

    void start() override;
};

}  // namespace quibbo
