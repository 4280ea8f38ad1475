#pragma once
// FontFile: a TrueType font's measures, read from its file without a window, exactly as the
// window's renderer measures the same file (SDL_ttf over FreeType, light hinting: advances
// and line heights rounded up to whole pixels at each rendering size). A test lays the
// interface's texts out with it and sees the lines a window draws; FreeType is loaded on the
// first open, so a run that never measures never loads it.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/text_layout.h"

namespace qb {

// The font the game's texts are drawn in (a Debian package, fonts-dejavu-core).
inline constexpr const char* kDefaultFontPath =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontFile final : public FontMeasure {
  public:
    // Null with the reason in `error` when FreeType cannot be loaded, or the file is missing or
    // is no font.
    static std::unique_ptr<FontFile> open(const std::string& path, std::string& error);
    ~FontFile() override;

    int sizeFor(float lineHeight) const override;
    FontMetrics metrics(int size) override;
    std::optional<float> advance(char32_t codePoint, int size) override;
    float kerning(char32_t left, char32_t right, int size) override;

  private:
    struct Face;
    explicit FontFile(std::unique_ptr<Face> face);
    bool useSize(int size);

    std::unique_ptr<Face> face_;
    float heightPerSize_ = 1.f;  // line height in pixels per unit of size
    std::map<int, FontMetrics> metrics_;
    std::map<std::pair<int, char32_t>, std::optional<float>> advances_;
};

}  // namespace qb
