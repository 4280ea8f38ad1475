#pragma once
// Whether a folder can hold the files the game writes, asked before it relies on them.

#include <filesystem>
#include <string>

namespace qb {

// Makes the folder when missing and proves a file can be written in it (only a file actually
// made there proves it). Empty when it can; else why not, in a few words ("it is not a
// folder").
std::string whyFolderCannotBeWritten(const std::filesystem::path& folder);

}  // namespace qb
