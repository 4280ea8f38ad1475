#pragma once
// Texture: a texture that owns its GL name. Pixels are rows from the top of the image.
// RGBA textures hold four bytes a pixel; coverage textures one, and read as (c, c, c, c):
// white, premultiplied, a quarter of the memory (glyphs). WebGL 2, which cannot swizzle, holds
// them as RGBA and reads them the same.

#include <cstdint>
#include <utility>

#include "gl_api.h"

namespace qb::platform {

class Texture {
  public:
    enum class Format { Rgba, Coverage };

    Texture() = default;
    Texture(int width, int height, const std::uint8_t* pixels, bool smooth,
            Format format = Format::Rgba);
    Texture(Texture&& other) noexcept { *this = std::move(other); }
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void update(int x, int y, int width, int height, const std::uint8_t* pixels);
    void bind(int unit = 0) const;

  private:
    GLuint id_ = 0;
    Format format_ = Format::Rgba;
};

}  // namespace qb::platform
