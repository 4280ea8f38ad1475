// Meta layout, all little 32-bit integers: width, height, the sprite count, then per sprite
// the name's length and bytes, its position, size and border (left, bottom, right, top).
#include "game/art/kept_icon_atlas.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "game/art/icons.h"

namespace quibbo {

namespace {
// Bounds the pixel count before it is multiplied: 16384 × 16384 × 4 is 2^30, which fits even a
// 32-bit size.
constexpr std::int32_t kLargestSide = 16384;

// Appends values back to back with no padding or tags, so only the order gives them meaning.
// done() moves the bytes out, so call it last.
class Writer {
  public:
    void number(std::int32_t n) { bytes(&n, sizeof n); }
    void text(const std::string& s) {
        number(static_cast<std::int32_t>(s.size()));
        bytes(s.data(), s.size());
    }
    qb::kept_file::Bytes done() { return std::move(out_); }

  private:
    void bytes(const void* data, std::size_t size) {
        const auto* b = static_cast<const std::byte*>(data);
        out_.insert(out_.end(), b, b + size);
    }
    qb::kept_file::Bytes out_;
};

// Every read fails once one has run past the end.
class Reader {
  public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit Reader(const qb::kept_file::Bytes& in) : in_(in) {}
    std::optional<std::int32_t> number() {
        std::int32_t n = 0;
        if (!take(&n, sizeof n)) return std::nullopt;
        return n;
    }
    std::optional<std::string> text() {
        const auto size = number();
        // The length comes from the file, so it is compared with what is left before any memory is
        // taken for it. The take() below then cannot fail.
        if (!size || *size < 0 || static_cast<std::size_t>(*size) > in_.size() - at_)
            return std::nullopt;
        std::string s(static_cast<std::size_t>(*size), '\0');
        take(s.data(), s.size());
        return s;
    }
    bool atEnd() const { return at_ == in_.size(); }

  private:
    bool take(void* into, std::size_t size) {
        // at_ never passes the size, so the subtraction cannot wrap, whereas at_ + size could. A
        // failed take leaves the position alone.
        if (size > in_.size() - at_) return false;
        std::memcpy(into, in_.data() + at_, size);
        at_ += size;
        return true;
    }
    const qb::kept_file::Bytes& in_;
    std::size_t at_ = 0;
};

bool sameBorder(const qb::SpriteBorder& a, const qb::SpriteBorder& b) {
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

bool inside(const qb::Sprite& s, int width, int height) {
    // Subtracting from the side instead of adding position and size avoids overflow with huge
    // values, and works because the position is known not to be negative by then. In a width of
    // 1024, x = 1000 allows a size of 24 but not 25.
    return s.position.x >= 0 && s.position.y >= 0 && s.size.x > 0 && s.size.y > 0 &&
           s.size.x <= width - s.position.x && s.size.y <= height - s.position.y;
}
}  // namespace

// Must write in exactly the order keptAtlas reads. The header takes 12 bytes and a sprite 36 plus
// its name, so a five-letter name makes 41. The pixels are not included; keep() stores them as the
// payload.
qb::kept_file::Bytes keptAtlasMeta(const qb::SpriteAtlas& atlas) {
    Writer w;
    w.number(atlas.width);
    w.number(atlas.height);
    w.number(static_cast<std::int32_t>(atlas.sprites.size()));
    for (const auto& [name, s] : atlas.sprites) {
        w.text(name);
        for (int n : {s.position.x, s.position.y, s.size.x, s.size.y, s.border.left,
                      s.border.bottom, s.border.right, s.border.top})
            w.number(n);
    }
    return w.done();
}

// Accepts all or nothing: any mismatch returns nullopt, and no half-filled atlas gets out.
std::optional<qb::SpriteAtlas> keptAtlas(const qb::kept_file::Bytes& meta,
                                         qb::kept_file::Bytes payload) {
    Reader r(meta);
    qb::SpriteAtlas atlas;
    // Declarators are evaluated from left to right, so the three numbers are read in file order.
    const auto width = r.number(), height = r.number(), count = r.number();
    if (!width || !height || !count || *width <= 0 || *height <= 0 || *width > kLargestSide ||
        *height > kLargestSide ||
        payload.size() != static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 4)
        return std::nullopt;
    atlas.width = *width;
    atlas.height = *height;
    // With the count equal to the table's, and each name below both known and new, no icon can be
    // missing.
    if (*count != static_cast<std::int32_t>(iconNames().size())) return std::nullopt;
    for (std::int32_t i = 0; i < *count; ++i) {
        const auto name = r.text();
        std::int32_t n[8];
        for (std::int32_t& v : n) {
            const auto read = r.number();
            if (!read) return std::nullopt;
            v = *read;
        }
        if (!name) return std::nullopt;
        const qb::Sprite sprite{{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5], n[6], n[7]}};
        // The border must still be the one in the table, so editing a border there makes older
        // files fail and be drawn again.
        const auto border = iconBorder(*name);
        if (!border || !sameBorder(*border, sprite.border) ||
            !inside(sprite, atlas.width, atlas.height) ||
            !atlas.sprites.emplace(*name, sprite).second)
            return std::nullopt;
    }
    // Bytes left over mean that the layout differs from the one read here.
    if (!r.atEnd()) return std::nullopt;
    atlas.pixels.resize(payload.size());
    std::memcpy(atlas.pixels.data(), payload.data(), payload.size());
    return atlas;
}

}  // namespace quibbo
