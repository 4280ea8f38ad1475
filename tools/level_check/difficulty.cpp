/*
 * Turns a level's layout into difficulty figures on the grid simulator alone. Props and mixers are
 * first flattened into one list of hazards, which serves twice: it is matched against the cells
 * the known solution visits, and it decides whether a bot is hit. Each bot grows a move list and
 * simulates it again from the start at every step. The seeds are fixed by the caller, so equal
 * input gives equal figures.
 */
#include "difficulty.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "game/content/level_simulator.h"

namespace quibbo::tools {
namespace {

struct Hazard {
    std::vector<GridCell> cells;  // where it hurts
    bool timed = false;
    float liveShare = 1.f;  // of its cycle, for a timed one
};

std::vector<Hazard> hazardsOf(const LevelLayout& level) {
    std::vector<Hazard> hazards;
    // A spatula only stings: no hazard.
    for (GridCell c : level.mixers) hazards.push_back({{c}});
    for (const PropLayout& p : level.props) {
        switch (p.kind) {
            case PropKind::Flame:
            case PropKind::Water:
                // The cells stay together as one hazard, so a flame three cells long counts once
                // on the route.
                hazards.push_back({p.cells});
                break;
            case PropKind::Knife:
            case PropKind::Teapot:
                // Live for `lasts` out of each `every`: 1 in 4 gives a share of 0.25.
                hazards.push_back({{p.front()}, true, p.lasts / p.every});
                break;
            case PropKind::Kettle:
                hazards.push_back({{p.front()}, true, p.open / (p.open + p.closed)});
                break;
            case PropKind::Mixer:
                hazards.push_back({{p.front()}, true, 0.5f});
                break;
            case PropKind::Mover: {
                // The share takes two cells of the row as dangerous at a time: a row from -2 to 2
                // has five cells and gives 2 / 5 = 0.4, and a row of one or two cells is capped at
                // 1.
                Hazard row{{}, true, std::min(1.f, 2.f / float(p.to - p.from + 1))};
                for (int z = p.from; z <= p.to; ++z) row.cells.push_back({p.cell().x, z});
                hazards.push_back(std::move(row));
                break;
            }
            default:
                break;
        }
    }
    return hazards;
}

// The cell itself and its four side neighbours are near; a diagonal one is at distance 2 and is
// not.
bool near(GridCell a, GridCell b) {
    return std::abs(a.x - b.x) + std::abs(a.z - b.z) <= 1;
}

// The cells the known solution passes through, start included.
std::vector<GridCell> routeOf(const LevelLayout& level) {
    std::vector<GridCell> route{level.hero};
    for (size_t n = 1; n <= level.solution.size(); ++n)
        route.push_back(simulate(level, std::span(level.solution).first(n)).cell);
    return route;
}

// A static hazard is met when the route passes over or beside it; a timed one when the route
// crosses what it covers.
void countOnRoute(const LevelLayout& level, const std::vector<Hazard>& hazards, Difficulty& d) {
    const std::vector<GridCell> route = routeOf(level);
    for (const Hazard& h : hazards) {
        const bool met = std::any_of(route.begin(), route.end(), [&](GridCell r) {
            return std::any_of(h.cells.begin(), h.cells.end(),
                               [&](GridCell c) { return h.timed ? r == c : near(r, c); });
        });
        if (!met) continue;
        ++d.hazardsOnRoute;
        if (h.timed) ++d.timedOnRoute;
    }
}

const Hazard* timedHazardAt(const std::vector<Hazard>& hazards, GridCell cell) {
    for (const Hazard& h : hazards)
        if (h.timed && std::find(h.cells.begin(), h.cells.end(), cell) != h.cells.end()) return &h;
    return nullptr;
}

bool playOneBot(const LevelLayout& level, const std::vector<Hazard>& hazards, qb::Random& rng) {
    // An 11-move solution gives 33 moves; a solution shorter than four moves counts as four, so
    // the limit is at least 12.
    const size_t patience = 3 * std::max<size_t>(level.solution.size(), 4);
    const int allStars = static_cast<int>(level.stars.size());
    std::vector<Move> moves;
    SimulationResult now = simulate(level, moves);
    while (moves.size() < patience) {
        std::vector<std::pair<Move, float>> choices;
        for (Move m : {Move::Up, Move::Down, Move::Left, Move::Right}) {
            moves.push_back(m);
            const SimulationResult next = simulate(level, moves);
            moves.pop_back();
            if (next.outcome == Outcome::Fell || next.cell == now.cell) continue;
            float weight = 1.f;
            if (next.stars() > now.stars()) weight = 6.f;
            // This replaces the star weight. Ending without every star keeps a small weight rather
            // than none, so a bot seldom does it but can still take it when no other move is left.
            if (next.outcome == Outcome::Won || next.outcome == Outcome::TooFewStars)
                weight = next.stars() == allStars ? 12.f : 0.2f;
            choices.emplace_back(m, weight);
        }
        if (choices.empty()) return false;
        float total = 0.f;
        for (const auto& c : choices) total += c.second;
        float pick = rng.range(0.f, total);
        // Weighted draw: with weights 1, 6 and 1 the total is 8, and a pick of 5 passes the first,
        // drops to 4 and lands in the second. The last choice stands in if rounding leaves the
        // pick above every weight.
        Move chosen = choices.back().first;
        for (const auto& [m, w] : choices) {
            if (pick <= w) {
                chosen = m;
                break;
            }
            pick -= w;
        }
        moves.push_back(chosen);
        now = simulate(level, moves);
        // Comes before the outcome test, so a bot can be hit on the very move that would have won.
        if (const Hazard* h = timedHazardAt(hazards, now.cell); h && rng.value() < h->liveShare)
            return false;
        if (now.outcome != Outcome::Playing)
            return now.outcome == Outcome::Won && now.stars() == allStars;
    }
    return false;
}

}  // namespace

Difficulty measureDifficulty(const LevelLayout& level, std::uint64_t firstSeed) {
    Difficulty d;
    if (const auto route = shortestThreeStarRoute(level))
        d.shortestRoute = static_cast<int>(route->size());
    const std::vector<Hazard> hazards = hazardsOf(level);
    countOnRoute(level, hazards, d);
    qb::Random rng;
    for (int i = 0; i < kBotPlayers; ++i) {
        // Reseeding for each player keeps its game independent of how many numbers the earlier
        // ones drew.
        rng.seed(firstSeed + static_cast<std::uint64_t>(i));
        if (playOneBot(level, hazards, rng)) ++d.botWins;
    }
    return d;
}

}  // namespace quibbo::tools
