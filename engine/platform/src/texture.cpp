/*
 * Creates, refills, binds and frees one GL texture, hiding whether coverage can be stored in a
 * single channel. oneByte() makes that choice, and the internal format, the upload layout and the
 * swizzle all follow it, so they stay in agreement. The constructor and update() both pass their
 * pixels through stored(), and both leave the texture bound on whichever unit is active.
 */
#include "texture.h"

#include <vector>

namespace qb::platform {

namespace {
// WebGL 2 has no texture swizzle: there a coverage texture is stored as RGBA (c, c, c, c), which
// reads the same, for four times the memory.
#ifdef __EMSCRIPTEN__
constexpr bool kSwizzles = false;
#else
constexpr bool kSwizzles = true;
#endif

bool oneByte(Texture::Format format) {
    return kSwizzles && format == Texture::Format::Coverage;
}

GLenum layoutOf(Texture::Format format) {
    return oneByte(format) ? GL_RED : GL_RGBA;
}

// The pixels as the texture stores them: coverage widened where it cannot be swizzled.
const std::uint8_t* stored(Texture::Format format, int width, int height,
                           const std::uint8_t* pixels, std::vector<std::uint8_t>& widened) {
    // Null passes through, so the constructor can allocate storage without filling it. Otherwise
    // the result may point into widened, which the caller must keep alive until GL has copied the
    // pixels.
    if (format != Texture::Format::Coverage || kSwizzles || !pixels) return pixels;
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    widened.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t c = 0; c < 4; ++c) widened[i * 4 + c] = pixels[i];
    return widened.data();
}
}  // namespace

Texture::Texture(int width, int height, const std::uint8_t* pixels, bool smooth, Format format)
    : format_(format) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed: under GL's default alignment of 4, a one-byte image 3 pixels wide
    // would be read as 4 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = oneByte(format) ? GL_R8 : GL_RGBA8;
    std::vector<std::uint8_t> widened;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layoutOf(format), GL_UNSIGNED_BYTE,
                 stored(format, width, height, pixels, widened));
    if (oneByte(format))
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Only level 0 is uploaded, and GL's default minifying filter wants mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
        // Zeroing the source leaves its destructor nothing to delete, so the name keeps a single
        // owner.
        id_ = std::exchange(other.id_, 0);
        format_ = other.format_;
    }
    return *this;
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

void Texture::update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> widened;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layoutOf(format_), GL_UNSIGNED_BYTE,
                    stored(format_, width, height, pixels, widened));
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace qb::platform
