#pragma once
// The build's version: the project version from CMake and the git revision of the source it
// was built from ("+changes" when the checkout had uncommitted edits), written at each build.

#include <string>

namespace qb {

const char* projectVersion();  // "0.9.0"
const char* gitRevision();     // "3f2a9c01de", or "" outside a git checkout

// "0.9.0 (3f2a9c01de)", or "0.9.0" without a revision: what the about panel and crash
// reports show.
std::string buildVersion();

}  // namespace qb
