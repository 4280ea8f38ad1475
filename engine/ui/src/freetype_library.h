#pragma once
// FreeType, loaded when the first font file is opened rather than at start-up: only a run
// that measures text without a window needs it.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace qb::ui {

struct FreeTypeLibrary {
    FT_Library library = nullptr;
    decltype(&FT_New_Memory_Face) newMemoryFace = nullptr;
    decltype(&FT_Done_Face) doneFace = nullptr;
    decltype(&FT_Set_Char_Size) setCharSize = nullptr;
    decltype(&FT_Get_Char_Index) charIndex = nullptr;
    decltype(&FT_Load_Glyph) loadGlyph = nullptr;
    decltype(&FT_Get_Kerning) getKerning = nullptr;
    decltype(&FT_MulFix) mulFix = nullptr;
};

// Loaded and initialised once; null when FreeType cannot be loaded, and then `error` says why
// (every later call too).
const FreeTypeLibrary* freeTypeLibrary(std::string& error);

}  // namespace qb::ui
