/*
 * Creates a GL texture, replaces parts of it and binds it for drawing. The format picked at
 * construction is kept, so later updates describe their pixels to GL the same way. The GL name has
 * one owner: a move takes it and leaves zero behind, which the destructor skips.
 */
#include "texture.h"

namespace qb::platform {

namespace {
GLenum layoutOf(Texture::Format format) {
    return format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}
}  // namespace

Texture::Texture(int width, int height, const std::uint8_t* pixels, bool smooth, Format format)
    : format_(format) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed; GL's default alignment of 4 would read a 5-pixel coverage row as 8
    // bytes and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = format == Format::Rgba ? GL_RGBA8 : GL_R8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layoutOf(format), GL_UNSIGNED_BYTE,
                 pixels);
    // A one-channel texture would otherwise sample as (c, 0, 0, 1).
    if (format == Format::Coverage)
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    // No mipmaps are made, so GL's default minifying filter would leave the texture incomplete.
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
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
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layoutOf(format_), GL_UNSIGNED_BYTE,
                    pixels);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace qb::platform
