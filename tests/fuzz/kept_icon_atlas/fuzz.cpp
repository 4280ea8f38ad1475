// A kept icon atlas's description of any bytes, with pixels of any size: the icons' atlas or
// nothing, never a crash. The input is the description; its first byte picks the pixels' size.
#include <cstddef>
#include <cstdint>

#include "game/art/kept_icon_atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    const qb::kept_file::Bytes meta(bytes + 1, bytes + size);
    // The seeds describe a 1024 × 1024 atlas; other sizes try the pixel check.
    const std::size_t side = data[0] == 0 ? 1024 : data[0];
    (void)quibbo::keptAtlas(meta, qb::kept_file::Bytes(side * side * 4));
    return 0;
}
