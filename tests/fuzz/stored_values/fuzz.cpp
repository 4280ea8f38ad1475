// Any bytes as the save file: the store opens, keeps only valid values, and can save again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        qb::log::setStderrLevel(qb::LogLevel::Error);
        // scripts/fuzz points TMPDIR at a tmpfs: every input is written, opened and reopened.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quibbo-fuzz-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = folder();
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry.path());
    std::ofstream(dir / qb::Prefs::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto store = qb::Prefs::open(dir);
    for (const qb::PrefEntry& entry : store->entries())
        if (!store->hasKey(entry.key)) std::abort();
    store->setInt("Coins", 7);
    if (!store->save()) std::abort();  // whatever the file held, the store can write again
    store.reset();
    if (qb::Prefs::open(dir)->getInt("Coins") != 7) std::abort();
    return 0;
}
