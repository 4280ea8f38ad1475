// The cache's files: a fixed header (magic, code key, format, length, a hash of the samples, a
// hash of the header itself and the clip's name) and the float samples as they are in memory.
// Sections: hashing, reading, writing, the cache.
#include "game/sounds/sound_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

namespace quibbo {

namespace {
// Compared on reading before the file's other fields are relied on; a file that starts with other
// bytes counts as a miss, not an error.
constexpr std::array<char, 8> kMagic{'Q', 'B', 'S', 'O', 'U', 'N', 'D', '1'};
// 26,460,000 frames. The bound keeps the size arithmetic in readHeader from wrapping and lets the
// frame count fit the int that a clip takes.
constexpr std::uint64_t kMostFrames = 44100ull * 60 * 10;  // ten minutes: no sound is longer

// Written and hashed as raw bytes, so it must hold no padding, whose bytes would be indeterminate:
// 8 + 8 + 4 + 4 + 8 + 8 + 8 = 48. A new field has to keep that true and the assertion in step.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t key = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
    std::uint64_t frames = 0;
    std::uint64_t samplesHash = 0;
    std::uint64_t headerHash = 0;  // of everything above and the name
};
static_assert(sizeof(Header) == 48, "the header is written as it lies in memory");

// ---- hashing: not against an attacker, against a cut, garbled or swapped file.

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    // Multiplying by an odd number loses nothing, and the shift brings high bits down to the low
    // ones, so for a given word two different states stay different.
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// Takes eight bytes at a time, then the rest padded with zeros, then the size. For 11 bytes the
// loop takes one word and leaves i at 8, and the tail holds the last 3. The size tells data that
// ends in zero bytes from shorter data with the same padded tail.
std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t h) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, since the bytes need not be aligned for
        // a 64-bit word.
        std::memcpy(&word, bytes + i, 8);
        h = mix(h, word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    return mix(mix(h, tail), size);
}

// Takes the header by value, so clearing the hash field leaves the caller's copy alone; writer and
// reader both hash with that field at zero. The name goes in too, so a file copied to another
// clip's path fails the check.
std::uint64_t headerHash(Header header, const std::string& name) {
    header.headerHash = 0;
    return hashBytes(name.data(), name.size(), hashBytes(&header, sizeof header, 1));
}

std::uint64_t samplesHash(const std::vector<float>& samples) {
    return hashBytes(samples.data(), samples.size() * sizeof(float), 2);
}

// ---- reading

struct File {
    // Owned by this struct and closed once in the destructor, so a File is passed by reference: a
    // copy would close the same descriptor again. It stays -1 when the open failed.
    int fd = -1;
    explicit File(const std::filesystem::path& path) : fd(::open(path.c_str(), O_RDONLY)) {}
    ~File() {
        if (fd >= 0) ::close(fd);
    }
    bool read(void* into, std::size_t size) const {
        auto* at = static_cast<char*>(into);
        // A read may deliver fewer bytes than asked, so it goes on until all have come. The end of
        // the file before that is a failure, just as an error is.
        while (size > 0) {
            const ssize_t got = ::read(fd, at, size);
            if (got <= 0) return false;
            at += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }
};

std::size_t sampleCount(const Header& header) {
    return static_cast<std::size_t>(header.frames * header.channels);
}

// The header when the file is whole and was written by this code for this name.
std::optional<Header> readHeader(const File& file, std::uint64_t key, const std::string& name) {
    Header header;
    struct stat info {};
    if (file.fd < 0 || !file.read(&header, sizeof header) || ::fstat(file.fd, &info) != 0)
        return std::nullopt;
    // The order matters: the frame and channel limits are tested before sampleCount multiplies
    // them. The exact size then catches a cut or lengthened file before its samples are allocated:
    // 100 stereo frames need 48 + 200 * 4 = 848 bytes.
    const bool good = header.magic == kMagic && header.key == key &&
                      header.headerHash == headerHash(header, name) && header.sampleRate > 0 &&
                      (header.channels == 1 || header.channels == 2) &&
                      header.frames <= kMostFrames &&
                      static_cast<std::uint64_t>(info.st_size) ==
                          sizeof header + sampleCount(header) * sizeof(float);
    return good ? std::optional(header) : std::nullopt;
}

std::optional<std::vector<float>> readSamples(const std::filesystem::path& path, std::uint64_t key,
                                              const std::string& name) {
    const File file(path);
    // Checked again although kept has already done so, because the file may have been replaced or
    // removed between the two.
    const auto header = readHeader(file, key, name);
    if (!header) return std::nullopt;
    std::vector<float> samples(sampleCount(*header));
    // The header's own hash says nothing about the samples, so changed samples in a file of the
    // right length are found here.
    if (!file.read(samples.data(), samples.size() * sizeof(float)) ||
        samplesHash(samples) != header->samplesHash)
        return std::nullopt;
    return samples;
}

// ---- writing: into a file of its own, renamed over the old one when complete, so that a
// reader (in this or another run) sees the old file or the new one, never half of one.

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(fd, at, size);
        if (put <= 0) return false;
        at += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool writeFile(const std::filesystem::path& path, const Header& header,
               const std::vector<float>& samples) {
    // Beside the target, so that the rename stays within one file system. The added suffix also
    // keeps removeStale from taking another writer's unfinished file for a stale one.
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written = writeAll(fd, &header, sizeof header) &&
                         writeAll(fd, samples.data(), samples.size() * sizeof(float));
    // Closed whether or not the writing worked, and the result counts, since some file systems
    // report a failed write only at the close.
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

// Files of this name made by other code: never read again, so they go.
void removeStale(const std::filesystem::path& folder, const std::string& name,
                 const std::filesystem::path& current) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        // The name, a dash, 16 hex digits and ".sound": 27 characters for "roll". The exact length
        // keeps a name that begins another apart: "star" wants 27 as well, while a "star-chime"
        // file has 33.
        const bool sameName = file.size() == name.size() + 1 + 16 + 6 &&
                              file.compare(0, name.size() + 1, name + "-") == 0 &&
                              file.ends_with(".sound");
        if (sameName && entry.path() != current) std::filesystem::remove(entry.path(), ec);
    }
}
}  // namespace

// ---- the cache

SoundCache::SoundCache(std::filesystem::path folder, std::uint64_t codeKey)
    : folder_(std::move(folder)), key_(codeKey) {}

std::filesystem::path SoundCache::fileFor(const std::string& name) const {
    // 16 hex digits and the terminating zero. The padding to full width is what removeStale's
    // length test counts on.
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(key_));
    return folder_ / (name + "-" + key + ".sound");
}

// Reads just the header now and leaves the samples to the function given to the clip. Returns null
// on a miss, which sends the caller on to make the sound.
qb::AudioClipPtr SoundCache::kept(const std::string& name, Maker make) const {
    const std::filesystem::path path = fileFor(name);
    const auto header = readHeader(File(path), key_, name);
    if (!header) return nullptr;
    // Holds copies of the cache, name and maker, so it does not depend on this object still being
    // there when it runs. If the samples turn out to be bad by then, the sound is made anew and
    // its file rewritten.
    auto samples = [cache = *this, name, path, make = std::move(make)] {
        if (auto read = readSamples(path, cache.key_, name)) return std::move(*read);
        return cache.make(name, make)->samples();
    };
    return std::make_shared<qb::AudioClip>(name, static_cast<int>(header->frames),
                                           std::move(samples), static_cast<int>(header->sampleRate),
                                           static_cast<int>(header->channels));
}

qb::AudioClipPtr SoundCache::make(const std::string& name, const Maker& make) const {
    qb::AudioClipPtr clip = make();
    // A failed write is not reported: the clip is returned all the same, and the next request
    // finds no good file and makes it again.
    keep(name, *clip);
    return clip;
}

qb::AudioClipPtr SoundCache::clip(const std::string& name, Maker make) const {
    // The maker is copied here, not moved, because a miss still needs it on the next line.
    if (qb::AudioClipPtr clip = kept(name, make)) return clip;
    return this->make(name, make);
}

void SoundCache::keep(const std::string& name, const qb::AudioClip& clip) const {
    Header header;
    header.key = key_;
    header.sampleRate = static_cast<std::uint32_t>(clip.sampleRate());
    header.channels = static_cast<std::uint32_t>(clip.channels());
    header.frames = static_cast<std::uint64_t>(clip.frames());
    header.samplesHash = samplesHash(clip.samples());
    // Last, because it covers the fields set above; a field changed after this would make the file
    // unreadable.
    header.headerHash = headerHash(header, name);
    const std::filesystem::path path = fileFor(name);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Older files go only once the new one is in place, so a failed write removes none of them.
    if (writeFile(path, header, clip.samples())) removeStale(folder_, name, path);
}

}  // namespace quibbo
