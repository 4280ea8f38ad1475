/*
 * Fills the leaderboard's texts once, at start, from what is stored on the device. Each chapter's
 * caption gets the sum of its levels' stars, and the rows below get the best runs in the order
 * readBestRuns returns them. Rows without a run are hidden, and noRuns shows only when there is no
 * run.
 */
#include "game/menus/local_leaderboard.h"

#include <array>
#include <charconv>
#include <string_view>

#include "engine/prefs/prefs_system.h"
#include "game/progress/runner_best_runs.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

namespace {
bool number(std::string_view text, int& value) {
    // from_chars stops at the first character that is not part of the number, so the end is
    // checked too: "07" gives 7, while "1a" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string LocalLeaderboard::dateForPlayers(const std::string& isoDate) {
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = 0, day = 0;
    // Text of another length, or with an unreadable day or month, is returned unchanged. Month
    // "03" and day "07" become "7 Mar" followed by the year. The length test comes first because
    // substr throws when its start lies past the end.
    if (isoDate.size() != 10 || !number(isoDate.substr(5, 2), month) ||
        !number(isoDate.substr(8, 2), day) || month < 1 || month > 12)
        return isoDate;
    return std::to_string(day) + " " + kMonths[month - 1] + " " + isoDate.substr(0, 4);
}

void LocalLeaderboard::start() {
    qb::Prefs& store = qb::prefs();
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        if (chapter >= static_cast<int>(chapterStars.size()) || !chapterStars[chapter]) continue;
        int stars = 0;
        // Chapters count from 0 and k from 1, so chapter 1 begins with the level right after
        // chapter 0's last.
        for (int k = 1; k <= kLevelsPerChapter; ++k)
            stars += readLevelStars(store, chapter * kLevelsPerChapter + k);
        chapterStars[chapter]->text =
            std::to_string(stars) + " / " + std::to_string(kLevelsPerChapter * kMostStars);
    }
    const std::vector<RunnerRun> best = readBestRuns(store);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const bool kept = i < best.size();
        if (runs[i].row) runs[i].row->setActive(kept);
        if (!kept) continue;
        if (runs[i].stars)
            runs[i].stars->text =
                std::to_string(best[i].stars) + (best[i].stars == 1 ? " star" : " stars");
        if (runs[i].date) runs[i].date->text = dateForPlayers(best[i].date);
    }
    if (noRuns) noRuns->setActive(best.empty());
}

}  // namespace quibbo
