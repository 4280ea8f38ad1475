#pragma once
// A small anti-aliased 2D rasterizer for pictures drawn by code (icons, panel frames).
// Shapes are signed distance fields: distance in pixels to the outline, negative inside. They
// combine (unite, subtract, intersect, grow) and are painted with a colour or a gradient,
// crisp with a one-pixel anti-aliased edge or blurred for soft shadows and glows.
//
// Canvas coordinates are pixels with the origin at the top-left corner of the picture and y
// down, like its rows; pixel (x, y) covers [x, x+1) × [y, y+1). Angles are radians from +x
// towards +y, which is clockwise as the picture is seen.

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace qb::raster {

struct Shape {
    std::function<float(glm::vec2)> distance;
    glm::vec2 min{0.f}, max{0.f};  // a box that holds every point inside the shape
};

Shape circle(glm::vec2 centre, float radius);
Shape ring(glm::vec2 centre, float radius, float width);  // radius to the middle of the band
Shape roundedRect(glm::vec2 min, glm::vec2 max, float radius);
// A closed polygon of any orientation; crossing edges count even-odd.
Shape polygon(std::vector<glm::vec2> points);
// Strokes with round caps and joins.
Shape segment(glm::vec2 a, glm::vec2 b, float width);
Shape polyline(std::vector<glm::vec2> points, float width, bool closed = false);
Shape arc(glm::vec2 centre, float radius, float fromAngle, float toAngle, float width);

Shape unite(Shape a, Shape b);
Shape subtract(Shape from, Shape cut);
Shape intersect(Shape a, Shape b);
// Moves the outline outwards by `amount` (inwards when negative); outer corners turn round.
Shape grow(Shape shape, float amount);
Shape translated(Shape shape, glm::vec2 offset);
Shape rotated(Shape shape, glm::vec2 pivot, float angle);
Shape scaled(Shape shape, glm::vec2 pivot, float factor);

// Straight-alpha colours along the line from `from` to `to`, constant beyond its ends.
struct Gradient {
    glm::vec2 from{0.f}, to{0.f, 1.f};
    glm::vec4 fromColour{1.f}, toColour{1.f};
    glm::vec4 at(glm::vec2 p) const;
};

class Canvas {
  public:
    Canvas(int width, int height);  // fully transparent

    int width() const { return width_; }
    int height() const { return height_; }

    // Paints over what is there (source over). Colours are straight alpha; `blur` is the
    // standard deviation in pixels of a Gaussian softening of the outline (0: crisp).
    void fill(const Shape& shape, const glm::vec4& colour, float blur = 0.f);
    void fill(const Shape& shape, const Gradient& gradient, float blur = 0.f);
    // A soft copy of the shape, moved by `offset`: drop shadows and glows.
    void shadow(const Shape& shape, const glm::vec4& colour, float blur, glm::vec2 offset);

    glm::vec4 pixel(int x, int y) const;  // premultiplied alpha, 0 to 1
    // Rows from the top, four bytes per pixel, premultiplied alpha.
    std::vector<std::uint8_t> rgba8() const;
    // The same with straight alpha, as picture files and window icons take it.
    std::vector<std::uint8_t> straightRgba8() const;

  private:
    void paint(const Shape& shape, float blur, const std::function<glm::vec4(glm::vec2)>& colour);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace qb::raster
