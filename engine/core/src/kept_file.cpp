// Layout: a fixed header (magic, key, sizes and hashes of meta and payload, a hash of the
// header itself), the meta, the payload. Sections: hashing, reading, writing.
#include "engine/core/kept_file.h"

#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace qb::kept_file {

namespace {
// Compared first of all; a file that starts otherwise reads as nothing.
constexpr std::array<char, 8> kMagic{'Q', 'B', 'K', 'E', 'P', 'T', '0', '1'};
// Nothing the game keeps comes near this; a size above it is a garbled header.
constexpr std::uint64_t kLargest = std::uint64_t{1} << 31;

struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t key = 0;
    std::uint64_t metaSize = 0;
    std::uint64_t payloadSize = 0;
    std::uint64_t metaHash = 0;
    std::uint64_t payloadHash = 0;
    std::uint64_t headerHash = 0;  // of everything above
};
// Seven fields of eight bytes leave no padding, whose unset bytes would otherwise get into the
// file and the header's hash.
static_assert(sizeof(Header) == 56, "the header is written as it lies in memory");

// ---- hashing: not against an attacker, against a cut, garbled or swapped file.

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    // The product wraps at 64 bits and carries changes upward only; the shift below brings the
    // high bits back down.
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// The seed tells the parts apart: 1 for the header, 2 for the meta, 3 for the payload. Whole words
// go in first, then the rest padded with zeros, then the length: 20 bytes make two words and a
// tail of four bytes.
std::uint64_t hashOf(std::span<const std::byte> bytes, std::uint64_t seed) {
    std::uint64_t h = seed;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = mix(h, word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    // Without the length, one byte 1 and the bytes 1, 0 would hash alike, as both pad to the same
    // tail.
    return mix(mix(h, tail), bytes.size());
}

// Works on a copy, so the caller's hash stays. The field counts as zero both when writing and when
// checking.
std::uint64_t headerHash(Header header) {
    header.headerHash = 0;
    return hashOf(std::as_bytes(std::span(&header, 1)), 1);
}

// ---- reading

class File {
  public:
    explicit File(const std::filesystem::path& path)
        : fd_(regular_file::open(path, O_RDONLY, why_)) {}
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Loops because one call may return fewer bytes than asked. An error or an early end of file
    // gives false.
    bool read(void* into, std::size_t size) const {
        auto* at = static_cast<char*>(into);
        while (size > 0) {
            const ssize_t got = ::read(fd_, at, size);
            if (got <= 0) return false;
            at += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }
    std::optional<std::uint64_t> size() const {
        struct stat info {};
        if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
        return static_cast<std::uint64_t>(info.st_size);
    }
    // Reads on from where the last read stopped, so the parts must be asked for in file order:
    // header, meta, payload.
    std::optional<Bytes> bytes(std::uint64_t size) const {
        Bytes out(size);
        if (!read(out.data(), out.size())) return std::nullopt;
        return out;
    }

  private:
    // Must stay declared before fd_: members are built in this order, and opening the file writes
    // into this string.
    std::string why_;  // unused: a file that cannot be opened reads as nothing
    int fd_;
};

// The header and the meta, when both check out and the file is exactly as long as they say.
std::optional<Header> readHead(const File& file, std::uint64_t key, Bytes& meta) {
    const auto size = file.size();
    Header h;
    if (!size || !file.read(&h, sizeof h)) return std::nullopt;
    // The sizes are held against the real file length before memory is reserved for them. With
    // each at most 2^31, their sum cannot overflow 64 bits.
    if (h.magic != kMagic || h.key != key || h.headerHash != headerHash(h) ||
        h.metaSize > kLargest || h.payloadSize > kLargest ||
        *size != sizeof h + h.metaSize + h.payloadSize)
        return std::nullopt;
    auto read = file.bytes(h.metaSize);
    if (!read || hashOf(*read, 2) != h.metaHash) return std::nullopt;
    // Handed over only once its hash matches; a failed read leaves the caller's meta as it was.
    meta = std::move(*read);
    return h;
}

// Call it right after readHead, which leaves the file positioned at the payload.
std::optional<Bytes> readChecked(const File& file, const Header& h) {
    auto payload = file.bytes(h.payloadSize);
    if (!payload || hashOf(*payload, 3) != h.payloadHash) return std::nullopt;
    return payload;
}

// ---- writing

bool writeAll(int fd, std::span<const std::byte> bytes) {
    const std::byte* at = bytes.data();
    std::size_t size = bytes.size();
    while (size > 0) {
        const ssize_t put = ::write(fd, at, size);
        if (put <= 0) return false;
        at += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}
}  // namespace

std::optional<Contents> read(const std::filesystem::path& file, std::uint64_t key) {
    const File f(file);
    Contents out;
    const auto header = readHead(f, key, out.meta);
    if (!header) return std::nullopt;
    auto payload = readChecked(f, *header);
    if (!payload) return std::nullopt;
    out.payload = std::move(*payload);
    return out;
}

// Stops before the payload: its length has been checked, its contents have not.
std::optional<Bytes> readMeta(const std::filesystem::path& file, std::uint64_t key) {
    Bytes meta;
    if (!readHead(File(file), key, meta)) return std::nullopt;
    return meta;
}

std::optional<Bytes> readPayload(const std::filesystem::path& file, std::uint64_t key,
                                 std::span<const std::byte> meta) {
    const File f(file);
    Bytes read;
    const auto header = readHead(f, key, read);
    // Sizes are compared first, as std::equal here takes as many bytes from meta as read holds.
    if (!header || read.size() != meta.size() ||
        !std::equal(read.begin(), read.end(), meta.begin()))
        return std::nullopt;
    return readChecked(f, *header);
}

bool write(const std::filesystem::path& file, std::uint64_t key, std::span<const std::byte> meta,
           std::span<const std::byte> payload) {
    Header h;
    h.key = key;
    h.metaSize = meta.size();
    h.payloadSize = payload.size();
    h.metaHash = hashOf(meta, 2);
    h.payloadHash = hashOf(payload, 3);
    h.headerHash = headerHash(h);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces the old file in one step. A reader finds either the old contents or the new.
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written = writeAll(fd, std::as_bytes(std::span(&h, 1))) && writeAll(fd, meta) &&
                         writeAll(fd, payload);
    // Closed whether or not the writing worked; close can itself report a failed write, so its
    // result counts too.
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace qb::kept_file
