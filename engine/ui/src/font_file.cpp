/*
 * Measures a font file's letters through FreeType, in whole pixels. FontFile::open loads the
 * library, reads the file into memory and makes a face from it; the measuring methods then work on
 * that one face. The face has a single current size, so whatever depends on the size has to call
 * useSize first. Metrics and advances are kept per size, and a kept answer leaves the face's size
 * alone.
 */
#include "engine/ui/font_file.h"

#include <fstream>
#include <iterator>

#include "freetype_library.h"

namespace qb {

namespace {
// 26.6 fixed point to whole pixels, rounded up, as SDL_ttf rounds its metrics.
int ceilPixels(FT_Pos value) {
    // Adding 63 and clearing the low six bits rounds up to a multiple of 64: 65 becomes 128, so 2
    // pixels, while 64 stays 1 pixel.
    return static_cast<int>(((value + 63) & -64) / 64);
}
}  // namespace

struct FontFile::Face {
    const ui::FreeTypeLibrary* freeType = nullptr;
    std::vector<FT_Byte> file;  // FreeType reads the face from it for as long as it lives
    FT_Face face = nullptr;
    int size = 0;  // the size the face is set to now
    // The body runs before the members are destroyed, so the face is released while `file` still
    // holds its bytes. The pointer is null when opening failed.
    ~Face() {
        if (face) freeType->doneFace(face);
    }
};

std::unique_ptr<FontFile> FontFile::open(const std::string& path, std::string& error) {
    const ui::FreeTypeLibrary* freeType = ui::freeTypeLibrary(error);
    if (!freeType) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->freeType = freeType;
    face->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Returning here destroys `face`, which also releases a face that did open but holds only
    // fixed-size bitmaps.
    if (freeType->newMemoryFace(freeType->library, face->file.data(),
                                static_cast<FT_Long>(face->file.size()), 0, &face->face) != 0 ||
        !FT_IS_SCALABLE(face->face)) {
        error = path + " is not a usable font";
        return nullptr;
    }
    std::unique_ptr<FontFile> font(new FontFile(std::move(face)));
    constexpr int kProbe = 100;  // the renderer's probe, so both pick the same sizes
    // With a line height of 117 at size 100 the ratio is 1.17, and sizeFor(23.4) then gives 20. It
    // has to be positive because sizeFor divides by it.
    font->heightPerSize_ = font->metrics(kProbe).lineHeight / kProbe;
    if (font->heightPerSize_ <= 0.f) {
        error = path + " has no line height";
        return nullptr;
    }
    return font;
}

FontFile::FontFile(std::unique_ptr<Face> face) : face_(std::move(face)) {}
FontFile::~FontFile() = default;

bool FontFile::useSize(int size) {
    if (face_->size == size) return true;
    // The size is in 1/64 points, and a resolution of 0 means 72 dpi, where a point is a pixel.
    // After a failure the remembered size stays as it was, so the next call tries again.
    if (face_->freeType->setCharSize(face_->face, 0, size * 64, 0, 0) != 0) return false;
    face_->size = size;
    return true;
}

int FontFile::sizeFor(float lineHeight) const {
    return renderingSize(lineHeight, heightPerSize_);
}

FontMetrics FontFile::metrics(int size) {
    if (auto it = metrics_.find(size); it != metrics_.end()) return it->second;
    if (!useSize(size)) return {};
    const FT_Face f = face_->face;
    const FT_Fixed scale = f->size->metrics.y_scale;
    const auto& mulFix = face_->freeType->mulFix;
    // The descender is negative below the baseline, so subtracting it adds the depth: 900 and -300
    // font units make a height of 1200, scaled and then rounded up.
    const FontMetrics m{static_cast<float>(ceilPixels(mulFix(f->ascender, scale))),
                        static_cast<float>(ceilPixels(mulFix(f->ascender - f->descender, scale)))};
    metrics_[size] = m;
    return m;
}

std::optional<float> FontFile::advance(char32_t codePoint, int size) {
    const auto key = std::make_pair(size, codePoint);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    std::optional<float> found;
    const FT_UInt glyph = face_->freeType->charIndex(face_->face, codePoint);
    if (glyph != 0 && useSize(size) &&
        face_->freeType->loadGlyph(face_->face, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0)
        found = static_cast<float>(ceilPixels(face_->face->glyph->metrics.horiAdvance));
    // An empty result is kept as well, so a letter the font lacks (glyph 0) is looked up once per
    // size.
    advances_[key] = found;
    return found;
}

float FontFile::kerning(char32_t left, char32_t right, int size) {
    if (!FT_HAS_KERNING(face_->face) || !useSize(size)) return 0.f;
    const ui::FreeTypeLibrary& ft = *face_->freeType;
    FT_Vector delta{0, 0};
    if (ft.getKerning(face_->face, ft.charIndex(face_->face, left),
                      ft.charIndex(face_->face, right), FT_KERNING_DEFAULT, &delta) != 0)
        return 0.f;
    // FT_KERNING_DEFAULT gives distances already fitted to whole pixels, so the shift loses
    // nothing: -64 becomes -1.
    return static_cast<float>(delta.x >> 6);
}

}  // namespace qb
