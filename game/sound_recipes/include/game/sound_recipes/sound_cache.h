#pragma once
// SoundCache: made sounds kept in a folder (the user's cache), so that a later run of the same
// code reads them instead of making them again. One kept file a clip (engine/core/kept_file.h),
// "<name>-<key>.sound", where the key names the code that made it. A file is trusted only when
// its key, its description and its samples check out; anything else (another key, a cut or
// changed file) is made afresh and written over. A folder that cannot be written costs only the
// time of making the sounds. Safe from several threads and processes at once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace quibbo {

class SoundCache {
  public:
    // Makes the clip of a name: its samples, already held to −1..1, at one sample rate.
    using Maker = std::function<qb::AudioClipPtr()>;

    SoundCache(std::filesystem::path folder, std::uint64_t codeKey);

    // The kept clip of this name, its length read now and its samples on their first use
    // (made by `make` and kept again if the file turns out bad by then); null when the folder
    // holds no good file for it. Reads only the file's header.
    qb::AudioClipPtr kept(const std::string& name, Maker make) const;
    // Makes the clip and keeps it.
    qb::AudioClipPtr make(const std::string& name, const Maker& make) const;
    // kept, else make.
    qb::AudioClipPtr clip(const std::string& name, Maker make) const;

    std::filesystem::path fileFor(const std::string& name) const;

  private:
    void keep(const std::string& name, const qb::AudioClip& clip) const;

    std::filesystem::path folder_;
    std::uint64_t key_;
};

}  // namespace quibbo
