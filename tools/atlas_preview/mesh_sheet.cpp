/*
 * Draws meshes in software onto one sheet of equal cells. Each mesh gets a fresh colour and depth
 * buffer at a multiple of the cell's size, is framed by its own bounds, and is rasterised triangle
 * by triangle with lighting per pixel. The large picture is then averaged down into its cell.
 * Nothing is carried from one mesh to the next, so large and small meshes fill their cells alike.
 */
#include "mesh_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace quibbo::preview {
namespace {

// Samples along each axis: 2 means four per sheet pixel, so a 256-pixel cell is drawn at 512.
constexpr int kSupersample = 2;

// A square picture with row 0 at the top. Both vectors must hold size × size entries before
// drawMesh runs, as it only indexes into them.
struct Target {
    int size;
    std::vector<glm::vec3> colour;
    std::vector<float> depth;
};

struct Projected {
    glm::vec2 screen;  // pixels, x right, y up
    float depth;
};

glm::vec3 shade(const glm::vec3& albedo, glm::vec3 normal, const glm::vec3& toEye) {
    // Blending the corners' normals shortens them, so the length is restored before the light is
    // measured.
    normal = glm::normalize(normal);
    const glm::vec3 toLight = glm::normalize(glm::vec3(-0.45f, 0.85f, -0.55f));
    const float diffuse = std::max(glm::dot(normal, toLight), 0.f);
    const float sky = 0.5f + 0.5f * normal.y;  // a little more light from above than below
    const glm::vec3 halfway = glm::normalize(toLight + toEye);
    const float specular = std::pow(std::max(glm::dot(normal, halfway), 0.f), 40.f);
    // The result can pass 1: a white surface facing the light gets about 0.38 + 0.15 + 0.55 = 1.08
    // before the highlight. meshSheet clamps it when it writes bytes.
    return albedo * (0.38f + 0.17f * sky + 0.55f * diffuse) + glm::vec3(0.18f * specular);
}

void drawMesh(const qb::Mesh& mesh, Target& target) {
    const qb::Bounds bounds = mesh.localBounds();
    const glm::vec3 centre = bounds.center();
    // The lower limit keeps the eye away from the centre when the mesh is a single point;
    // otherwise the view would have no direction.
    const float radius = std::max(glm::length(bounds.extents()), 1e-3f);
    const glm::vec3 viewDir = glm::normalize(glm::vec3(-0.5f, -0.55f, 1.f));
    const float fov = glm::radians(28.f);
    // Dividing by the sine puts the bounding sphere just inside the view cone, with 2% to spare.
    // The eye is then about 4.2 radii away, so the whole mesh lies in front of it and needs no
    // clipping before the divide by w.
    const glm::vec3 eye = centre - viewDir * (radius / std::sin(fov * 0.5f) * 1.02f);
    const glm::mat4 viewProjection =
        glm::perspectiveLH_NO(fov, 1.f, 0.01f, 100.f) * glm::lookAtLH(eye, centre, {0, 1, 0});
    const float size = float(target.size);
    std::vector<Projected> projected;
    for (const qb::Vertex& v : mesh.vertices) {
        const glm::vec4 clip = viewProjection * glm::vec4(v.position, 1.f);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        projected.push_back({{(ndc.x * 0.5f + 0.5f) * size, (ndc.y * 0.5f + 0.5f) * size}, ndc.z});
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1],
                            ic = mesh.indices[t + 2];
        const Projected &a = projected[ia], &b = projected[ib], &c = projected[ic];
        // Twice the signed area, positive when the corners run anticlockwise on screen. The test
        // below also drops zero area, so the weights never divide by zero.
        const float area = (b.screen.x - a.screen.x) * (c.screen.y - a.screen.y) -
                           (b.screen.y - a.screen.y) * (c.screen.x - a.screen.x);
        if (area <= 0.f) continue;  // clockwise on screen: a back face
        const glm::vec2 lo = glm::min(a.screen, glm::min(b.screen, c.screen));
        const glm::vec2 hi = glm::max(a.screen, glm::max(b.screen, c.screen));
        const int x0 = std::max(0, int(std::floor(lo.x))),
                  x1 = std::min(target.size - 1, int(hi.x));
        const int y0 = std::max(0, int(std::floor(lo.y))),
                  y1 = std::min(target.size - 1, int(hi.y));
        const qb::Vertex &va = mesh.vertices[ia], &vb = mesh.vertices[ib], &vc = mesh.vertices[ic];
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                // Each weight is the share of the triangle opposite its corner. The three add up
                // to 1, and a negative one means the pixel's centre is outside.
                const float wa = ((b.screen.x - p.x) * (c.screen.y - p.y) -
                                  (b.screen.y - p.y) * (c.screen.x - p.x)) /
                                 area;
                const float wb = ((c.screen.x - p.x) * (a.screen.y - p.y) -
                                  (c.screen.y - p.y) * (a.screen.x - p.x)) /
                                 area;
                const float wc = 1.f - wa - wb;
                if (wa < 0.f || wb < 0.f || wc < 0.f) continue;
                const float depth = wa * a.depth + wb * b.depth + wc * c.depth;
                // Screen y runs up while rows run down, so y = 0 goes to the last row.
                const std::size_t at =
                    std::size_t(target.size - 1 - y) * std::size_t(target.size) + std::size_t(x);
                // Smaller is nearer. On a tie the triangle drawn first keeps the pixel.
                if (depth >= target.depth[at]) continue;
                target.depth[at] = depth;
                const glm::vec3 position = wa * va.position + wb * vb.position + wc * vc.position;
                const glm::vec3 normal = wa * va.normal + wb * vb.normal + wc * vc.normal;
                const glm::vec3 albedo =
                    glm::vec3(wa * va.colour + wb * vb.colour + wc * vc.colour);
                target.colour[at] = shade(albedo, normal, glm::normalize(eye - position));
            }
        }
    }
}

}  // namespace

Picture meshSheet(const std::vector<const qb::Mesh*>& meshes, int cellSize, int columns) {
    // Rounds up, so a part-filled row counts: 12 meshes in 5 columns take 3 rows. The column count
    // must be at least 1.
    const int rows = (int(meshes.size()) + columns - 1) / columns;
    Picture sheet{columns * cellSize, rows * cellSize, {}};
    // Sets the alpha for good, as the loop below writes only the three colours. Cells without a
    // mesh stay white.
    sheet.rgba.assign(std::size_t(sheet.width) * std::size_t(sheet.height) * 4, 255);
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        const int big = cellSize * kSupersample;
        Target target{big, {}, {}};
        target.depth.assign(std::size_t(big) * std::size_t(big), std::numeric_limits<float>::max());
        for (int y = 0; y < big; ++y)  // a soft backdrop, lighter at the top
            for (int x = 0; x < big; ++x)
                target.colour.push_back(glm::mix(glm::vec3(0.99f, 0.96f, 0.9f),
                                                 glm::vec3(0.86f, 0.8f, 0.74f),
                                                 float(y) / float(big)));
        drawMesh(*meshes[m], target);
        // Fills row by row: with 5 columns of 256, mesh 7 goes to x = 512, y = 256.
        const int cellX = int(m) % columns * cellSize, cellY = int(m) / columns * cellSize;
        for (int y = 0; y < cellSize; ++y) {
            for (int x = 0; x < cellSize; ++x) {
                glm::vec3 sum(0.f);
                for (int sy = 0; sy < kSupersample; ++sy)
                    for (int sx = 0; sx < kSupersample; ++sx)
                        sum += target.colour[std::size_t(y * kSupersample + sy) * std::size_t(big) +
                                             std::size_t(x * kSupersample + sx)];
                sum /= float(kSupersample * kSupersample);
                const std::size_t at =
                    (std::size_t(cellY + y) * std::size_t(sheet.width) + std::size_t(cellX + x)) *
                    4;
                for (int k = 0; k < 3; ++k)
                    sheet.rgba[at + std::size_t(k)] = static_cast<std::uint8_t>(
                        std::lround(std::clamp(sum[k], 0.f, 1.f) * 255.f));
            }
        }
    }
    return sheet;
}

}  // namespace quibbo::preview
