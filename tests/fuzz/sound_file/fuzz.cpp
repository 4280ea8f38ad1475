// A sound cache file of any bytes: read back when it checks out, else made afresh, never a
// crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/synth.h"
#include "game/sound_recipes/sound_cache.h"

namespace {
const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-sound-XXXXXX");
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return made;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The seeds were kept under this key and name.
    const quibbo::SoundCache cache(folder(), 7);
    const auto file = cache.fileFor("beep");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto make = [] { return qb::synth::makeClip("beep", qb::synth::Samples(441, 0.5f)); };
    if (const qb::AudioClipPtr clip = cache.kept("beep", make)) (void)clip->samples();
    return 0;
}
