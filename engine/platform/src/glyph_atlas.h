#pragma once
// GlyphAtlas: letters rendered on demand into one texture, by code point and size, packed in
// shelves. When the texture is full it starts over empty (the caller draws what it has
// first), so any amount of text keeps working.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <glm/vec2.hpp>

#include "glyph_source.h"
#include "texture.h"

namespace qb::platform {

struct AtlasGlyph {
    glm::vec2 uvTopLeft{0.f}, uvBottomRight{0.f};  // v = 0 is the texture's first row
    glm::vec2 size{0.f};                           // pixels of the picture (0: nothing to draw)
    glm::vec2 offset{0.f};                         // from the pen: left, and up to the top row
    float advance = 0.f;
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(std::unique_ptr<GlyphSource> source, int side = 1024);

    GlyphSource& source() { return *source_; }
    const Texture& texture() const { return texture_; }

    enum class Result { Found, Missing, Full };
    // Missing: the font has no such letter. Full: clear() and ask again.
    Result find(char32_t codePoint, int size, AtlasGlyph& out);
    void clear();

  private:
    bool place(const GlyphImage& image, AtlasGlyph& glyph);

    std::unique_ptr<GlyphSource> source_;
    int side_;
    Texture texture_;
    std::map<std::pair<int, char32_t>, AtlasGlyph> glyphs_;  // size, code point
    std::map<std::pair<int, char32_t>, bool> missing_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace qb::platform
