/*
 * Paints a level into a square canvas and returns its pixels. Every position goes through one
 * mapping from grid cell to picture point, and shapes are built around those points. Later fills
 * cover earlier ones, so the order of drawing is the order of layers: board, props, stars, cake,
 * hero and, on top, the solution's path.
 */
#include "level_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/canvas_raster.h"

namespace quibbo::tools {

namespace {
using namespace qb::raster;

constexpr float kCell = 48.f;
constexpr float kMargin = 16.f;
constexpr int kSide = 2 * kTableHalfSize + 1;

// Takes 0xRRGGBB: 0xffc21a becomes 1.0, 194 / 255 = 0.76 and 26 / 255 = 0.10.
constexpr glm::vec4 rgb(std::uint32_t hex, float alpha = 1.f) {
    return {float((hex >> 16) & 0xff) / 255.f, float((hex >> 8) & 0xff) / 255.f,
            float(hex & 0xff) / 255.f, alpha};
}

// The centre of a cell in the picture: row x + 5 from the top, column z + 5 from the left.
glm::vec2 centreOf(GridCell cell) {
    // The axes swap here: z runs across the picture and x runs down. With a half size of 5, cell
    // (0, 0) lies at 16 + 5.5 * 48 = 280 both ways.
    return {kMargin + (float(cell.z + kTableHalfSize) + 0.5f) * kCell,
            kMargin + (float(cell.x + kTableHalfSize) + 0.5f) * kCell};
}

// The inset is taken off each side: an inset of 2 gives a box 44 wide, and two neighbouring boxes
// stand 4 apart.
Shape cellBox(GridCell cell, float inset) {
    const glm::vec2 c = centreOf(cell);
    const glm::vec2 half(kCell * 0.5f - inset);
    return roundedRect(c - half, c + half, 6.f);
}

Shape stripes(GridCell cell) {
    const glm::vec2 c = centreOf(cell);
    // A slanted line longer than the cell, so that its ends fall outside the box it is clipped to
    // below.
    Shape lines =
        segment(c + glm::vec2(-kCell, kCell * 0.5f), c + glm::vec2(kCell * 0.5f, -kCell), 4.f);
    for (const float shift : {-16.f, 16.f}) lines = unite(lines, translated(lines, {shift, 0.f}));
    return intersect(lines, cellBox(cell, 3.f));
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it; a radius of 17
// gives inner corners at 7.65. The first angle is minus a quarter turn, which points up because y
// grows downwards in the picture.
Shape star(glm::vec2 centre, float radius) {
    std::vector<glm::vec2> points;
    for (int k = 0; k < 10; ++k) {
        const float angle =
            -std::numbers::pi_v<float> / 2.f + float(k) * std::numbers::pi_v<float> / 5.f;
        const float r = k % 2 == 0 ? radius : radius * 0.45f;
        points.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return polygon(std::move(points));
}

// The struck cells are striped first so that the prop's own body stays on top of them. The switch
// has no default: a kind without a case would show only its stripes.
void drawProp(Canvas& canvas, const PropLayout& prop) {
    const glm::vec2 c = centreOf(prop.cell());
    for (const GridCell& struck : prop.strikes())
        canvas.fill(stripes(struck), rgb(0xe0453a, 0.55f));
    switch (prop.kind) {
        case PropKind::Kettle:
        case PropKind::Teapot:
            canvas.fill(circle(c, 17.f), rgb(0x98a4b3));
            break;
        case PropKind::Knife:
            canvas.fill(roundedRect(c - glm::vec2(8.f, 17.f), c + glm::vec2(8.f, 17.f), 3.f),
                        rgb(0x8a5a3c));
            break;
        case PropKind::Water:
            for (const GridCell& cell : prop.cells)
                canvas.fill(cellBox(cell, 4.f), rgb(0x4aa3df, 0.7f));
            break;
        case PropKind::Ball:
            for (const GridCell& cell : prop.cells)
                canvas.fill(circle(centreOf(cell), 12.f), rgb(0xf2c14e));
            break;
        case PropKind::Mixer:
            canvas.fill(circle(c, 17.f), rgb(0xc3b1f2));
            break;
        case PropKind::Toaster:
            canvas.fill(roundedRect(c - glm::vec2(17.f), c + glm::vec2(17.f), 5.f), rgb(0x98a4b3));
            // The body sits on the prop's own cell, while the ring marks the cell in front of it.
            canvas.fill(ring(centreOf(prop.front()), 14.f, 4.f), rgb(0x98a4b3));
            break;
        case PropKind::Door:
            canvas.fill(roundedRect(c - glm::vec2(20.f, 8.f), c + glm::vec2(20.f, 8.f), 3.f),
                        rgb(0x8a5a3c));
            break;
        case PropKind::Button:
            canvas.fill(circle(c, 9.f), rgb(0xe0453a));
            break;
        case PropKind::Flame:
            for (const GridCell& cell : prop.cells)
                canvas.fill(cellBox(cell, 6.f), rgb(0xff8a1f, 0.85f));
            break;
        case PropKind::Jam:
            for (const GridCell& cell : prop.cells)
                canvas.fill(cellBox(cell, 4.f), rgb(0xb0163a, 0.6f));
            break;
        case PropKind::Plate:
            canvas.fill(ring(c, 15.f, 5.f), rgb(0xffffff));
            break;
        case PropKind::Mover:
            // The road keeps the prop's row x and spans z from `from` to `to`; it is drawn first
            // so the two touching discs lie over it.
            canvas.fill(segment(centreOf({prop.cell().x, prop.from}),
                                centreOf({prop.cell().x, prop.to}), 3.f),
                        rgb(0x3b2f4a, 0.6f));
            canvas.fill(
                unite(circle(c - glm::vec2(7.f, 0.f), 7.f), circle(c + glm::vec2(7.f, 0.f), 7.f)),
                rgb(0x20182a));
            break;
    }
}

// Every cell the solution's rolls pass, from the start.
std::vector<glm::vec2> solutionPath(const LevelLayout& level) {
    std::vector<glm::vec2> points{centreOf(level.hero)};
    GridCell at = level.hero;
    for (const Move move : level.solution) {
        // Pure grid steps: the level is not consulted, so props or holes do not alter the path. A
        // solution of n moves gives n + 1 points.
        at = rolledCell(at, move);
        points.push_back(centreOf(at));
    }
    return points;
}
}  // namespace

LevelPicture drawLevel(const LevelLayout& level) {
    // With 11 cells a side this is 2 * 16 + 11 * 48 = 560 pixels.
    const int side = int(2.f * kMargin + float(kSide) * kCell);
    Canvas canvas(side, side);
    canvas.fill(roundedRect({0.f, 0.f}, {float(side), float(side)}, 12.f), rgb(0x2e2a3a));
    // Holes get a box as well, in a darker colour, so the whole grid can be counted in the
    // picture.
    for (int x = -kTableHalfSize; x <= kTableHalfSize; ++x)
        for (int z = -kTableHalfSize; z <= kTableHalfSize; ++z)
            canvas.fill(cellBox({x, z}, 2.f),
                        level.hasTable({x, z}) ? rgb(0xfff4e0) : rgb(0x3f3a4f));
    for (const PropLayout& prop : level.props) drawProp(canvas, prop);
    for (const GridCell& m : level.mixers) canvas.fill(circle(centreOf(m), 15.f), rgb(0xe0453a));
    for (const GridCell& s : level.spatulas) {
        const glm::vec2 c = centreOf(s);
        canvas.fill(segment(c - glm::vec2(14.f, 0.f), c + glm::vec2(14.f, 0.f), 8.f),
                    rgb(0x98a4b3));
    }
    for (const GridCell& s : level.stars) canvas.fill(star(centreOf(s), 17.f), rgb(0xffc21a));
    canvas.fill(circle(centreOf(level.cake), 18.f), rgb(0xff6f91));
    canvas.fill(circle(centreOf(level.cake), 9.f), rgb(0xfff4e0));
    const glm::vec2 hero = centreOf(level.hero);
    canvas.fill(roundedRect(hero - glm::vec2(15.f), hero + glm::vec2(15.f), 5.f), rgb(0xffc23d));

    // Each roll a segment, lighter at the start, so the order reads even where it crosses.
    const std::vector<glm::vec2> path = solutionPath(level);
    // Starting at 1 means an empty solution, whose path is the start alone, skips the loop and its
    // division by zero. With 11 moves t runs from 1 / 11 to 1, so the last roll has the full end
    // colour.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float t = float(i) / float(path.size() - 1);
        canvas.fill(segment(path[i - 1], path[i], 5.f),
                    glm::mix(rgb(0x5cc6f5, 0.8f), rgb(0x1c4fd0, 0.9f), t));
    }
    // The path holds at least the hero's start, so there is a last point even without moves.
    canvas.fill(circle(path.back(), 6.f), rgb(0x1c4fd0));

    return {side, side, canvas.straightRgba8()};
}

}  // namespace quibbo::tools
