/*
 * Fills a table of FreeType's functions from the shared library at run time and initialises the
 * library. The first call of freeTypeLibrary does the work and keeps the outcome; later calls hand
 * out the same table or repeat the same error without another try.
 */
#include "freetype_library.h"

#include "engine/core/shared_library.h"

namespace qb::ui {

namespace {
constexpr const char* kFreeType = "libfreetype.so.6";

struct Loaded {
    FreeTypeLibrary library;
    std::string error;  // empty once loaded
};

Loaded load() {
    Loaded loaded;
    SharedLibrary freeType(kFreeType);
    FreeTypeLibrary& l = loaded.library;
    decltype(&FT_Init_FreeType) init = nullptr;
    freeType.find("FT_Init_FreeType", init);
    freeType.find("FT_New_Memory_Face", l.newMemoryFace);
    freeType.find("FT_Done_Face", l.doneFace);
    freeType.find("FT_Set_Char_Size", l.setCharSize);
    freeType.find("FT_Get_Char_Index", l.charIndex);
    freeType.find("FT_Load_Glyph", l.loadGlyph);
    freeType.find("FT_Get_Kerning", l.getKerning);
    freeType.find("FT_MulFix", l.mulFix);
    loaded.error = freeType.error();
    // The order of the tests matters: `init` is still null when its lookup failed, so it may be
    // called only once the error is known to be empty.
    if (loaded.error.empty() && init(&l.library) != 0)
        loaded.error = std::string("cannot initialise ") + kFreeType;
    return loaded;
}
}  // namespace

const FreeTypeLibrary* freeTypeLibrary(std::string& error) {
    static const Loaded loaded = load();
    error = loaded.error;
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace qb::ui
