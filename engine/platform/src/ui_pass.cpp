// The interface pass. Sections: set-up, images, texts.
#include "ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/utf8.h"

namespace qb::platform {

namespace {

// A button that cannot be pressed now also loses some of its colour, so it reads as off
// even where its tint is light.
glm::vec4 shownColour(const UiDrawItem& item) {
    glm::vec4 c = item.colour;
    if (item.disabled) {
        const float grey = glm::dot(glm::vec3(c), glm::vec3(0.3f, 0.59f, 0.11f));
        c = glm::vec4(glm::mix(glm::vec3(c), glm::vec3(grey), 0.45f), c.a);
    }
    return premultiplied(c);
}

}  // namespace

// ---- set-up

float UiPass::Frame::width() const {
    return glm::length(across);
}
float UiPass::Frame::height() const {
    return glm::length(up);
}

void UiPass::setSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas) {
    atlas_.reset();
    atlasTexture_.reset();
    reportedSprites_.clear();
    if (!atlas) return;
    if (atlas->width <= 0 || atlas->height <= 0 ||
        atlas->pixels.size() < std::size_t(atlas->width) * std::size_t(atlas->height) * 4) {
        log::error("The sprite atlas has fewer pixels than its size says; images are drawn plain");
        return;
    }
    atlasTexture_ =
        std::make_unique<Texture>(atlas->width, atlas->height, atlas->pixels.data(), true);
    // The pixels live on in the texture; only where each sprite lies is kept here, so that
    // the caller's copy can go.
    atlas_ = SpriteAtlas{atlas->width, atlas->height, {}, atlas->sprites};
}

void UiPass::draw(const std::vector<UiDrawItem>& items, glm::ivec2 size, float seconds) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    batch_->begin(pixelProjection(size), seconds);
    for (const UiDrawItem& item : items) {
        const glm::vec4 colour = shownColour(item);
        if (colour.a <= 0.f) continue;
        wobble_ = item.wobble > 0.f ? glm::vec4(item.wobble, item.wobbleCentre, item.wobbleSize)
                                    : glm::vec4(0.f);
        if (item.kind == UiDrawKind::Image)
            image(item, colour);
        else
            text(item, colour);
    }
    batch_->flush();
}

// ---- images

const Texture& UiPass::imageTexture(const UiDrawItem& item, const Sprite*& sprite, UvFrame& uv) {
    sprite = nullptr;
    if (!item.sprite.empty() && atlas_ && atlasTexture_) sprite = atlas_->find(item.sprite);
    if (sprite) {
        const SpriteUv u = atlas_->uv(*sprite);
        uv = {u.bottomLeft, u.topRight};
        return *atlasTexture_;
    }
    if (!item.sprite.empty() && reportedSprites_.insert(item.sprite).second)
        log::warning((atlasTexture_ ? "No sprite named '" : "No sprite atlas for '") + item.sprite +
                     "'; drawn as a plain rectangle");
    uv = {shapes_->solid[0], shapes_->solid[0]};
    return shapes_->texture;
}

void UiPass::quad(const Frame& frame, const UvFrame& uv, glm::vec2 from, glm::vec2 to,
                  const glm::vec4& colour) {
    // A wobbling quad is cut into a grid, so the shader has inner vertices to bend.
    constexpr int kWobbleCells = 8;
    const int cells = wobble_.x > 0.f ? kWobbleCells : 1;
    const glm::vec2 step = (to - from) / static_cast<float>(cells);
    for (int row = 0; row < cells; ++row)
        for (int col = 0; col < cells; ++col) {
            const glm::vec2 lo = from + step * glm::vec2(col, row), hi = lo + step;
            // Corners bottom-left, top-left, top-right, bottom-right, like the draw list's.
            const glm::vec2 f[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
            batch_->add(*currentTexture_,
                        {frame.at(f[0]), frame.at(f[1]), frame.at(f[2]), frame.at(f[3])},
                        {uv.at(f[0]), uv.at(f[1]), uv.at(f[2]), uv.at(f[3])}, colour, wobble_);
        }
}

void UiPass::image(const UiDrawItem& item, const glm::vec4& colour) {
    Frame frame{item.corners[0], item.corners[3] - item.corners[0],
                item.corners[1] - item.corners[0]};
    if (item.pressed) {
        // A held button gives a little under the finger.
        constexpr float kGive = 0.03f;
        frame.origin += (frame.across + frame.up) * (kGive * 0.5f);
        frame.across *= 1.f - kGive;
        frame.up *= 1.f - kGive;
    }
    const Sprite* sprite = nullptr;
    UvFrame uv;
    currentTexture_ = &imageTexture(item, sprite, uv);
    // A sprite without borders has nothing to keep: sliced, it is simply stretched.
    const bool hasBorder = sprite && (sprite->border.left || sprite->border.bottom ||
                                      sprite->border.right || sprite->border.top);
    if (item.imageType == ImageType::Sliced && hasBorder)
        sliced(frame, uv, *sprite, item, colour);
    else if (item.imageType == ImageType::Filled)
        filled(frame, uv, item, colour);
    else
        quad(frame, uv, {0.f, 0.f}, {1.f, 1.f}, colour);
}

void UiPass::sliced(const Frame& frame, const UvFrame& uv, const Sprite& sprite,
                    const UiDrawItem& item, const glm::vec4& colour) {
    const SpriteBorder& b = sprite.border;
    const float w = frame.width(), h = frame.height();
    if (w <= 0.f || h <= 0.f) return;
    // On screen: the item's borders, else the sprite's own in pixels; shrunk in proportion
    // when two opposite ones do not fit.
    glm::vec4 screen = item.borders;
    if (screen == glm::vec4(0.f)) screen = glm::vec4(b.left, b.bottom, b.right, b.top);
    const float fitX = std::min(1.f, w / std::max(screen.x + screen.z, 1e-3f));
    const float fitY = std::min(1.f, h / std::max(screen.y + screen.w, 1e-3f));
    const float xs[4] = {0.f, screen.x * fitX / w, 1.f - screen.z * fitX / w, 1.f};
    const float ys[4] = {0.f, screen.y * fitY / h, 1.f - screen.w * fitY / h, 1.f};
    const glm::vec2 spriteSize(sprite.size);
    const float us[4] = {0.f, b.left / spriteSize.x, 1.f - b.right / spriteSize.x, 1.f};
    const float vs[4] = {0.f, b.bottom / spriteSize.y, 1.f - b.top / spriteSize.y, 1.f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            const Frame part{glm::vec2(frame.at({xs[col], ys[row]})),
                             (xs[col + 1] - xs[col]) * frame.across,
                             (ys[row + 1] - ys[row]) * frame.up};
            const UvFrame partUv{uv.at({us[col], vs[row]}), uv.at({us[col + 1], vs[row + 1]})};
            quad(part, partUv, {0.f, 0.f}, {1.f, 1.f}, colour);
        }
}

void UiPass::filled(const Frame& frame, const UvFrame& uv, const UiDrawItem& item,
                    const glm::vec4& colour) {
    const float amount = std::clamp(item.fillAmount, 0.f, 1.f);
    if (amount <= 0.f) return;
    if (item.fillMethod == FillMethod::Horizontal)
        return quad(frame, uv, {0, 0}, {amount, 1}, colour);
    if (item.fillMethod == FillMethod::Vertical)
        return quad(frame, uv, {0, 0}, {1, amount}, colour);
    // Radial: a fan from the centre, clockwise from the top, with a point at every corner
    // passed so the edge follows the rectangle.
    constexpr float kTurn = 360.f;
    const float end = amount * kTurn;
    const auto edgePoint = [](float degrees) {
        const float a = glm::radians(degrees);
        const glm::vec2 d(std::sin(a), std::cos(a));
        return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
    };
    float from = 0.f;
    for (float corner : {45.f, 135.f, 225.f, 315.f, kTurn}) {
        const float to = std::min(corner, end);
        const glm::vec2 f[4] = {glm::vec2(0.5f), edgePoint(from), edgePoint(to), edgePoint(to)};
        batch_->add(*currentTexture_,
                    {frame.at(f[0]), frame.at(f[1]), frame.at(f[2]), frame.at(f[3])},
                    {uv.at(f[0]), uv.at(f[1]), uv.at(f[2]), uv.at(f[3])}, colour, wobble_);
        if (to >= end) break;
        from = to;
    }
}

// ---- texts

void UiPass::text(const UiDrawItem& item, const glm::vec4& colour) {
    const Frame frame{item.corners[0], item.corners[3] - item.corners[0],
                      item.corners[1] - item.corners[0]};
    const float w = frame.width(), h = frame.height();
    if (w <= 0.f || h <= 0.f || item.fontSize <= 0.f) return;
    const std::u32string letters = decodeUtf8(item.text);
    const TextBox box{item.fontSize, {w, h}, item.alignment, item.wrap};
    if (!layoutText(letters, box, *glyphs_, placed_)) {
        // The atlas is full: what is queued still points at the old letters, so draw it,
        // then start the atlas over for this text.
        batch_->flush();
        glyphs_->clear();
        if (!layoutText(letters, box, *glyphs_, placed_)) return;
    }
    // Upright text snaps to whole pixels so it stays crisp.
    const bool upright = std::abs(frame.up.x) < 1e-3f && std::abs(frame.across.y) < 1e-3f &&
                         frame.across.x > 0.f && frame.up.y > 0.f;
    // Light letters get a soft dark drop beneath them, to stand out on pastel colours.
    const float lightness = glm::dot(glm::vec3(item.colour), glm::vec3(0.3f, 0.59f, 0.11f));
    const bool dropShadow = lightness > 0.75f;
    const glm::vec2 drop(0.f, -std::max(1.f, item.fontSize * 0.06f));
    const glm::vec4 shadowColour = premultiplied({0.28f, 0.16f, 0.12f, 0.35f * colour.a});
    const Texture& texture = glyphs_->texture();
    for (int pass = dropShadow ? 0 : 1; pass < 2; ++pass)
        for (const PlacedGlyph& g : placed_) {
            glm::vec3 corners[4] = {
                frame.at(g.min / box.size), frame.at(glm::vec2(g.min.x, g.max.y) / box.size),
                frame.at(g.max / box.size), frame.at(glm::vec2(g.max.x, g.min.y) / box.size)};
            glm::vec3 shift(pass == 0 ? drop : glm::vec2(0.f), 0.f);
            if (upright) shift += glm::round(corners[0]) - corners[0];
            for (glm::vec3& c : corners) c += shift;
            batch_->add(texture, {corners[0], corners[1], corners[2], corners[3]},
                        {g.uvTopLeft * glm::vec2(1, 0) + g.uvBottomRight * glm::vec2(0, 1),
                         g.uvTopLeft, glm::vec2(g.uvBottomRight.x, g.uvTopLeft.y), g.uvBottomRight},
                        pass == 0 ? shadowColour : colour, wobble_);
        }
}

}  // namespace qb::platform
