#pragma once
// TrueTypeGlyphs: letters from a TrueType file through SDL_ttf, one opened size per
// rendering size (the file is read once and kept in memory).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "glyph_source.h"

typedef struct _TTF_Font TTF_Font;

namespace qb::platform {

class TrueTypeGlyphs : public GlyphSource {
  public:
    // Null with the reason in `error` when the file is missing or is no font.
    static std::unique_ptr<TrueTypeGlyphs> open(const std::string& path, std::string& error);
    ~TrueTypeGlyphs() override;

    int sizeFor(float lineHeight) const override;
    FontMetrics metrics(int size) override;
    bool render(char32_t codePoint, int size, GlyphImage& out) override;
    float kerning(char32_t left, char32_t right, int size) override;

  private:
    explicit TrueTypeGlyphs(std::vector<char> file) : file_(std::move(file)) {}
    TTF_Font* font(int size);

    std::vector<char> file_;
    std::map<int, TTF_Font*> fonts_;
    float heightPerSize_ = 1.f;  // line height in pixels per point of size
};

}  // namespace qb::platform
