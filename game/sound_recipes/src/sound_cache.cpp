// A clip's kept file (engine/core/kept_file.h): its format and name as the meta, its float
// samples as they lie in memory as the payload.
#include "game/sound_recipes/sound_cache.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/kept_file.h"

namespace quibbo {

namespace {
// The limit counts frames, 26,460,000 of them, so a clip at a lower sample rate may run longer
// than ten minutes.
constexpr std::uint64_t kMostFrames = 44100ull * 60 * 10;  // ten minutes: no sound is longer

// Copied byte for byte into the meta, so the fields' order and widths are part of the file format.
// They lie at offsets 0, 4 and 8 with no padding, which leaves no unset bytes in the file.
struct Format {
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
    std::uint64_t frames = 0;
};

// The name follows the 16 bytes of the format without a length or terminator: "coin" gives a meta
// of 20 bytes, and formatIn works out the name's length from that size.
qb::kept_file::Bytes metaOf(const Format& format, const std::string& name) {
    qb::kept_file::Bytes meta(sizeof format + name.size());
    std::memcpy(meta.data(), &format, sizeof format);
    std::memcpy(meta.data() + sizeof format, name.data(), name.size());
    return meta;
}

// The format, when the meta is this clip's and describes a clip that can be.
std::optional<Format> formatIn(const qb::kept_file::Bytes& meta, const std::string& name) {
    Format f;
    // The size is compared first, which keeps both the memcmp and the later memcpy inside the
    // meta.
    if (meta.size() != sizeof f + name.size() ||
        std::memcmp(meta.data() + sizeof f, name.data(), name.size()) != 0)
        return std::nullopt;
    std::memcpy(&f, meta.data(), sizeof f);
    // Checked before anything is sized by these numbers: samplesIn allocates frames * channels
    // floats, and kept narrows the frame count to int. Zero frames pass.
    const bool sane =
        f.sampleRate > 0 && (f.channels == 1 || f.channels == 2) && f.frames <= kMostFrames;
    return sane ? std::optional(f) : std::nullopt;
}

std::optional<std::vector<float>> samplesIn(const qb::kept_file::Bytes& payload,
                                            const Format& format) {
    std::vector<float> samples(static_cast<std::size_t>(format.frames * format.channels));
    // Only an exact fit is taken: 1000 stereo frames need 2000 floats, 8000 bytes. Anything else
    // returns nullopt, and the clip is made again.
    if (payload.size() != samples.size() * sizeof(float)) return std::nullopt;
    std::memcpy(samples.data(), payload.data(), payload.size());
    return samples;
}

// Files of this name made by other code: never read again, so they go.
void removeStale(const std::filesystem::path& folder, const std::string& name,
                 const std::filesystem::path& current) {
    // With an error code, a folder that can't be opened gives an end iterator and the loop does
    // nothing; a file that can't be removed is left.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        // Name, dash, 16 hex digits and the 6 characters of ".sound": 26 for "hit". The exact
        // length keeps out a longer clip name that starts with the same text and a dash.
        const bool sameName = file.size() == name.size() + 1 + 16 + 6 &&
                              file.compare(0, name.size() + 1, name + "-") == 0 &&
                              file.ends_with(".sound");
        if (sameName && entry.path() != current) std::filesystem::remove(entry.path(), ec);
    }
}
}  // namespace

SoundCache::SoundCache(std::filesystem::path folder, std::uint64_t codeKey)
    : folder_(std::move(folder)), key_(codeKey) {}

std::filesystem::path SoundCache::fileFor(const std::string& name) const {
    // Sixteen digits and the terminating null. The zero padding fixes the length that removeStale
    // counts on.
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(key_));
    return folder_ / (name + "-" + key + ".sound");
}

qb::AudioClipPtr SoundCache::kept(const std::string& name, Maker make) const {
    const std::filesystem::path path = fileFor(name);
    auto meta = qb::kept_file::readMeta(path, key_);
    const auto format = meta ? formatIn(*meta, name) : std::nullopt;
    if (!format) return nullptr;
    // The reader owns copies of all it needs, this cache included, so it can outlive the object
    // that made it. If the payload can't be read or doesn't fit, it makes the clip anew, which
    // also writes the file again.
    auto samples = [cache = *this, name, path, meta = std::move(*meta), format = *format,
                    make = std::move(make)] {
        if (const auto payload = qb::kept_file::readPayload(path, cache.key_, meta))
            if (auto read = samplesIn(*payload, format)) return std::move(*read);
        return cache.make(name, make)->samples();
    };
    return std::make_shared<qb::AudioClip>(name, static_cast<int>(format->frames),
                                           std::move(samples), static_cast<int>(format->sampleRate),
                                           static_cast<int>(format->channels));
}

qb::AudioClipPtr SoundCache::make(const std::string& name, const Maker& make) const {
    qb::AudioClipPtr clip = make();
    keep(name, *clip);
    return clip;
}

qb::AudioClipPtr SoundCache::clip(const std::string& name, Maker make) const {
    if (qb::AudioClipPtr clip = kept(name, make)) return clip;
    // The parameter hides the member function of the same name, hence this->. kept was given a
    // copy of the maker, so it is still whole here.
    return this->make(name, make);
}

// Older files go only after a successful write; a failed one leaves them alone and the caller
// still gets its clip.
void SoundCache::keep(const std::string& name, const qb::AudioClip& clip) const {
    const Format format{static_cast<std::uint32_t>(clip.sampleRate()),
                        static_cast<std::uint32_t>(clip.channels()),
                        static_cast<std::uint64_t>(clip.frames())};
    const std::filesystem::path path = fileFor(name);
    if (qb::kept_file::write(path, key_, metaOf(format, name),
                             qb::kept_file::bytesOf(clip.samples())))
        removeStale(folder_, name, path);
}

}  // namespace quibbo
