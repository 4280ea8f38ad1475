#pragma once
// UiPass: the interface's draw list over the frame: images (sprites from the atlas, 9-sliced
// panels, filled bars and radial timers, plain rectangles) and texts from the glyph atlas,
// tinted, with the pressed and disabled looks, in the list's order.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/sprite_atlas.h"
#include "engine/ui/ui_draw_list.h"
#include "glyph_atlas.h"
#include "shape_texture.h"
#include "sprite_batch.h"
#include "text_layout.h"

namespace qb::platform {

class UiPass {
  public:
    UiPass(SpriteBatch& batch, GlyphAtlas& glyphs, const ShapeTexture& shapes)
        : batch_(&batch), glyphs_(&glyphs), shapes_(&shapes) {}

    void setSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas);
    // `seconds`: real time, for the wobble's ripple.
    void draw(const std::vector<UiDrawItem>& items, glm::ivec2 size, float seconds = 0.f);

  private:
    // The item's rectangle: local fractions (0..1 across, 0..1 up) to screen pixels.
    struct Frame {
        glm::vec2 origin, across, up;
        glm::vec3 at(glm::vec2 f) const { return glm::vec3(origin + f.x * across + f.y * up, 0.f); }
        float width() const;
        float height() const;
    };
    // Sprite texture coordinates: fractions of the sprite to atlas coordinates.
    struct UvFrame {
        glm::vec2 bottomLeft, topRight;
        glm::vec2 at(glm::vec2 f) const { return glm::mix(bottomLeft, topRight, f); }
    };
    void image(const UiDrawItem& item, const glm::vec4& colour);
    void sliced(const Frame& frame, const UvFrame& uv, const Sprite& sprite, const UiDrawItem& item,
                const glm::vec4& colour);
    void filled(const Frame& frame, const UvFrame& uv, const UiDrawItem& item,
                const glm::vec4& colour);
    void text(const UiDrawItem& item, const glm::vec4& colour);
    void quad(const Frame& frame, const UvFrame& uv, glm::vec2 from, glm::vec2 to,
              const glm::vec4& colour);
    const Texture& imageTexture(const UiDrawItem& item, const Sprite*& sprite, UvFrame& uv);

    SpriteBatch* batch_;
    GlyphAtlas* glyphs_;
    const ShapeTexture* shapes_;
    std::optional<SpriteAtlas> atlas_;  // its sprites' places, without its pixels
    std::unique_ptr<Texture> atlasTexture_;
    std::set<std::string, std::less<>> reportedSprites_;
    std::vector<PlacedGlyph> placed_;
    const Texture* currentTexture_ = nullptr;  // the image being drawn
    glm::vec4 wobble_{0.f};                    // of the item being drawn (SpriteVertex)
};

}  // namespace qb::platform
