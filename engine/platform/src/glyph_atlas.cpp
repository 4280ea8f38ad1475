/*
 * Answers a request for a letter from the records in glyphs_ and missing_, and asks the source to
 * render only what neither knows. A new picture is copied in at the shelf cursor, which moves
 * right along a row and then down to the next. A Full result records nothing, so the same request
 * can succeed after clear().
 */
#include "glyph_atlas.h"

#include <vector>

namespace qb::platform {

namespace {
constexpr int kPadding = 1;  // keeps neighbours out of the filtering
}

GlyphAtlas::GlyphAtlas(std::unique_ptr<GlyphSource> source, int side)
    : source_(std::move(source)), side_(side) {
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(side) * side, 0);
    texture_ = Texture(side, side, empty.data(), true, Texture::Format::Coverage);
}

void GlyphAtlas::clear() {
    // missing_ is kept, since emptying the texture does not give the font new letters.
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GlyphAtlas::Result GlyphAtlas::find(char32_t codePoint, int size, AtlasGlyph& out) {
    const auto key = std::make_pair(size, codePoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        out = it->second;
        return Result::Found;
    }
    if (missing_.count(key)) return Result::Missing;
    GlyphImage image;
    if (!source_->render(codePoint, size, image)) {
        missing_[key] = true;
        return Result::Missing;
    }
    AtlasGlyph glyph;
    glyph.advance = image.advance;
    glyph.offset = {static_cast<float>(image.left), static_cast<float>(image.top)};
    // A letter without a picture, such as a space, takes no room but is still recorded for its
    // advance.
    if (image.width > 0 && !place(image, glyph)) return Result::Full;
    glyphs_[key] = glyph;
    out = glyph;
    return Result::Found;
}

bool GlyphAtlas::place(const GlyphImage& image, AtlasGlyph& glyph) {
    const int w = image.width + kPadding, h = image.height + kPadding;
    if (w > side_ || h > side_) {
        // Reporting Full here would have the caller clear and retry without end, as no empty atlas
        // could hold it.
        glyph.size = {0.f, 0.f};  // larger than the whole atlas: drawn as nothing
        return true;
    }
    // With a side of 1024 and the cursor at 1000, a padded width of 31 would reach 1031, so a new
    // shelf starts below the tallest glyph of this one.
    if (shelfX_ + w > side_) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (shelfY_ + h > side_) return false;
    texture_.update(shelfX_, shelfY_, image.width, image.height, image.coverage.data());
    const float side = static_cast<float>(side_);
    glyph.uvTopLeft = {shelfX_ / side, shelfY_ / side};
    glyph.uvBottomRight = {(shelfX_ + image.width) / side, (shelfY_ + image.height) / side};
    glyph.size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

}  // namespace qb::platform
