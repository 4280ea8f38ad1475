/*
 * Turns single characters into cropped coverage pictures with the numbers needed to place them.
 * open() checks the library, reads the file and tries a probe size before it hands out an object.
 * Metrics, rendering and kerning then go through font(), which opens a size on first use and keeps
 * it in fonts_ until destruction. Those fonts read straight from file_, so its bytes must stay put
 * while they are open.
 */
#include "truetype_glyphs.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <SDL2/SDL_ttf.h>

namespace qb::platform {

std::unique_ptr<TrueTypeGlyphs> TrueTypeGlyphs::open(const std::string& path, std::string& error) {
    if (!TTF_WasInit()) {
        error = std::string("the TrueType renderer did not start: ") + TTF_GetError();
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return nullptr;
    }
    std::vector<char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::unique_ptr<TrueTypeGlyphs> glyphs(new TrueTypeGlyphs(std::move(file)));
    constexpr int kProbe = 100;
    TTF_Font* probe = glyphs->font(kProbe);
    if (!probe) {
        error = path + " is not a usable font: " + TTF_GetError();
        return nullptr;
    }
    // A font 120 pixels high at size 100 gives 1.2 pixels per unit of size, the ratio sizeFor()
    // works from.
    glyphs->heightPerSize_ = static_cast<float>(TTF_FontHeight(probe)) / kProbe;
    return glyphs;
}

// The body runs before the members are destroyed, so the fonts close while file_ still exists.
TrueTypeGlyphs::~TrueTypeGlyphs() {
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TrueTypeGlyphs::font(int size) {
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    // The stream borrows file_ without copying it, and the 1 in the next call makes SDL_ttf close
    // the stream, even when opening fails. A failed size is not stored, so the next call tries
    // again.
    SDL_RWops* memory = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
    TTF_Font* f = memory ? TTF_OpenFontRW(memory, 1, size) : nullptr;
    if (!f) return nullptr;
    // Light hinting keeps the letters' own round shapes, which suits a chunky font.
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[size] = f;
    return f;
}

int TrueTypeGlyphs::sizeFor(float lineHeight) const {
    return renderingSize(lineHeight, heightPerSize_);
}

FontMetrics TrueTypeGlyphs::metrics(int size) {
    TTF_Font* f = font(size);
    if (!f) return {};
    return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(TTF_FontHeight(f))};
}

bool TrueTypeGlyphs::render(char32_t codePoint, int size, GlyphImage& out) {
    TTF_Font* f = font(size);
    if (!f || !TTF_GlyphIsProvided32(f, codePoint)) return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
    out = {};
    out.advance = static_cast<float>(advance);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(f, codePoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return true;  // a space: nothing to draw, but it advances
    // The picture spans the whole line; keep only the inked box. The pen sits at column
    // max(0, −minX) and the baseline at row ascent.
    int top = surface->h, bottom = -1, left = surface->w, right = -1;
    const auto alphaAt = [surface](int x, int y) {
        // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels,
        // not by width.
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4);
        return static_cast<std::uint8_t>(row[x] >> 24);  // ARGB8888
    };
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // With no inked pixel bottom stays -1, and the glyph keeps only its advance.
    if (bottom >= 0) {
        out.width = right - left + 1;
        out.height = bottom - top + 1;
        out.coverage.resize(static_cast<std::size_t>(out.width * out.height));
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.coverage[static_cast<std::size_t>(y * out.width + x)] =
                    alphaAt(left + x, top + y);
        // With minX = -2 the pen is at column 2, so ink from column 0 gives left = -2; with minX =
        // 3 the pen is at column 0 and ink from column 3 gives 3.
        out.left = left - std::max(0, -minX);
        out.top = TTF_FontAscent(f) - top;
    }
    SDL_FreeSurface(surface);
    return true;
}

float TrueTypeGlyphs::kerning(char32_t left, char32_t right, int size) {
    TTF_Font* f = font(size);
    return f ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, left, right)) : 0.f;
}

}  // namespace qb::platform
