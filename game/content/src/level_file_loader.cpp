/*
 * Builds the path of a level file from the data folder and the scene name, reads that file whole
 * and hands its text to parseLevelFile. The two path functions only compose paths and do not look
 * at the disk. A failed open or read comes back as the error text of the result, in place of
 * levels.
 */
#include "game/content/level_file_loader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace quibbo {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole file, or the reason it could not be read.
bool readWhole(const std::filesystem::path& path, std::string& text, std::string& reason) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, count);
    // A folder opens fine on Linux and fails only here.
    if (std::ferror(file.get())) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path contentDataDir(const std::filesystem::path& override) {
    if (!override.empty()) return override;
    return QUIBBO_CONTENT_DIR;
}

std::filesystem::path levelFilePath(const std::filesystem::path& dataDir,
                                    std::string_view sceneName) {
    return dataDir / "levels" / (std::string(sceneName) + ".level");
}

LevelFileResult loadLevelFile(const std::filesystem::path& path) {
    std::string text;
    std::string reason;
    if (!readWhole(path, text, reason))
        return {{}, path.string() + ": cannot read the level file: " + reason};
    // The temporary path string lives until the call returns, which is enough: Parser keeps only a
    // view of it.
    return parseLevelFile(text, path.string());
}

}  // namespace quibbo
