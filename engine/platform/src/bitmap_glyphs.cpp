/*
 * Copies SDL's test font into a table of bits once, at construction, then answers glyph requests
 * from that table by enlarging each font pixel into a square. sizeFor turns a line height into the
 * whole multiple that metrics and render take as their size. If the surface or renderer cannot be
 * made, the table stays zero and glyphs are blank but still advance.
 */
#include "bitmap_glyphs.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_test_font.h>

namespace qb::platform {

namespace {
constexpr int kLineCells = 10;  // a cell and a little air between lines, in font pixels
}

BitmapGlyphs::BitmapGlyphs() {
    // The test library only draws through a renderer; draw every character once into a
    // small surface and keep the bits.
    constexpr int kCount = static_cast<int>(kLast - kFirst + 1);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kCell * kCount, kCell, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        for (int i = 0; i < kCount; ++i)
            SDLTest_DrawCharacter(renderer, i * kCell, 0, static_cast<Uint32>(kFirst) + i);
        // SDL may batch draw calls, so they must reach the surface before its pixels are read.
        SDL_RenderPresent(renderer);
        for (int i = 0; i < kCount; ++i)
            for (int y = 0; y < kCell; ++y) {
                // Rows are stepped by pitch, in bytes, because a surface may pad them.
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
                std::uint8_t bits = 0;
                // Any colour bit counts as ink and alpha is ignored. The leftmost pixel takes the
                // highest bit, the order render tests.
                for (int x = 0; x < kCell; ++x)
                    if (row[i * kCell + x] & 0x00FFFFFFu)
                        bits |= static_cast<std::uint8_t>(0x80 >> x);
                rows_[static_cast<std::size_t>(i)][static_cast<std::size_t>(y)] = bits;
            }
        SDLTest_CleanupTextDrawing();
        SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
}

int BitmapGlyphs::sizeFor(float lineHeight) const {
    // Rounds to the nearest multiple but never to 0: a height of 34 gives 3, and 4 gives 1.
    return std::max(1, static_cast<int>(std::lround(lineHeight / kLineCells)));
}

FontMetrics BitmapGlyphs::metrics(int size) {
    return {static_cast<float>(size * (kCell + 1)), static_cast<float>(size * kLineCells)};
}

bool BitmapGlyphs::render(char32_t codePoint, int size, GlyphImage& out) {
    if (codePoint < kFirst || codePoint > kLast) return false;
    const auto& bits = rows_[codePoint - kFirst];
    out = {};
    out.advance = static_cast<float>(size * kCell);
    out.width = out.height = size * kCell;
    out.top = size * (kCell - 1);  // the last row of the cell hangs below the baseline
    // At size 3 the image is 24 by 24, and its column 7 reads font column 2.
    out.coverage.resize(static_cast<std::size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<std::size_t>(y * out.width + x)] =
                (bits[static_cast<std::size_t>(y / size)] & (0x80 >> (x / size))) ? 255 : 0;
    return true;
}

}  // namespace qb::platform
