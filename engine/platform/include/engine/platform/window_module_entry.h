#pragma once
// The platform as a module loaded at run time (libquibbo_window.so beside the game), so that a
// run without a window loads neither SDL nor GL nor their libraries. The module exports one
// function, Platform::open behind a C name; the engine it draws is the game's own (the game
// exports its symbols, and links whole every engine library the platform uses).

#include <string>

#include "engine/platform/platform.h"

namespace qb::platform {

inline constexpr const char* kWindowModuleFile = "libquibbo_window.so";
inline constexpr const char* kOpenWindowSymbol = "quibbo_open_window";
// As Platform::open; the caller owns what it returns.
using OpenWindowFunction = Platform* (*)(const WindowOptions& options, std::string& error);

}  // namespace qb::platform
