#include "level/hazard_marks.h"

#include <map>
#include <memory>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/level/hazard_cue.h"
#include "level/level_parts.h"

namespace quibbo {

namespace {

constexpr glm::vec4 kStripe{0.23f, 0.16f, 0.2f, 1.f};  // a dark plum; the mark sets its alpha
constexpr float kMarkAlpha = 0.5f;                     // of a mark that does not blink
constexpr float kLift = 0.006f;                        // above the table top, below the hero

// Three stripes at 45 degrees across a cell, cut short near the corners to stay inside it.
std::shared_ptr<const qb::Mesh> stripes() {
    static const std::shared_ptr<const qb::Mesh> mesh = [] {
        auto m = std::make_shared<qb::Mesh>();
        const glm::mat4 diagonal =
            glm::rotate(glm::mat4(1.f), glm::radians(45.f), glm::vec3(0.f, 1.f, 0.f));
        constexpr float kGap = 0.3f;
        for (int k = -1; k <= 1; ++k) {
            const float length = k == 0 ? 1.05f : 0.5f;
            const glm::mat4 at = glm::translate(diagonal, glm::vec3(0.f, 0.f, k * kGap));
            m->append(qb::boxMesh({length, 0.01f, 0.09f}, kStripe), at);
        }
        return m;
    }();
    return mesh;
}

// Each dangerous cell, with the index of the timed prop that strikes it on a rhythm (none for
// the others).
std::map<GridCell, std::optional<std::size_t>> dangerCells(const LevelLayout& layout) {
    std::map<GridCell, std::optional<std::size_t>> cells;
    for (std::size_t i = 0; i < layout.props.size(); ++i) {
        const PropLayout& p = layout.props[i];
        const bool cued = p.timed() && p.kind != PropKind::Mover;
        for (GridCell c : p.strikes())
            if (cued)
                cells[c] = i;
            else
                cells.emplace(c, std::nullopt);
    }
    return cells;
}

// One beat before the steam, the whisk or the cleaver acts, its mark darkens (HazardCue).
void addCue(qb::GameObject& mark, const PropLayout& p, qb::Ref<AnimatorRunManager> striker) {
    auto& cue = mark.addComponent<HazardCue>();
    cue.mark = mark.getComponent<qb::MeshRenderer>();
    cue.striker = striker;
    const bool kettle = p.kind == PropKind::Kettle;
    cue.liveSeconds = kettle ? p.open : p.every;
    cue.restSeconds = kettle ? p.closed : p.every;
}

}  // namespace

void addHazardMarks(qb::Transform& level, const LevelLayout& layout,
                    const std::map<std::size_t, qb::Ref<AnimatorRunManager>>& strikers) {
    for (const auto& [c, timed] : dangerCells(layout)) {
        if (!layout.hasTable(c)) continue;
        qb::GameObject& mark = child(level, "HazardMark", cellCentre(c, kLift));
        auto& look = mark.addComponent<qb::MeshRenderer>();
        look.mesh = stripes();
        look.material.colour.a = kMarkAlpha;
        look.castShadow = false;
        if (!timed) continue;
        const auto striker = strikers.find(*timed);
        addCue(mark, layout.props[*timed],
               striker == strikers.end() ? qb::Ref<AnimatorRunManager>() : striker->second);
    }
}

}  // namespace quibbo
