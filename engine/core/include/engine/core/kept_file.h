#pragma once
// Kept files: what the game made once and can make again (sounds, the icon atlas), kept in a
// cache folder so that a later run reads it instead. A file holds a key naming the code that
// made it, a small description (`meta`, readable alone) and the made bytes (`payload`), each
// with its size and hash. A file is trusted only when magic, key, sizes and hashes all check
// out: another key, a cut, grown or garbled file reads as nothing, and the caller makes the
// thing afresh and writes it again. Files are written beside their place and renamed into it,
// so a reader in this or another process sees a whole old file or a whole new one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace qb::kept_file {

using Bytes = std::vector<std::byte>;

struct Contents {
    Bytes meta;
    Bytes payload;
};

// Everything, checked.
std::optional<Contents> read(const std::filesystem::path& file, std::uint64_t key);
// The meta alone: everything but the payload's hash is checked (its size is), so the payload
// must be read (readPayload) before it is trusted.
std::optional<Bytes> readMeta(const std::filesystem::path& file, std::uint64_t key);
// The payload of a file whose meta is `meta`, checked against both.
std::optional<Bytes> readPayload(const std::filesystem::path& file, std::uint64_t key,
                                 std::span<const std::byte> meta);

// Makes the folder when missing; false when the file could not be written (nothing of it is
// left behind then).
bool write(const std::filesystem::path& file, std::uint64_t key, std::span<const std::byte> meta,
           std::span<const std::byte> payload);

// The bytes of a value's object representation, for meta and payload.
template <class T>
std::span<const std::byte> bytesOf(const std::vector<T>& values) {
    return std::as_bytes(std::span(values));
}

}  // namespace qb::kept_file
