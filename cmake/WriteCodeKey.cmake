# Run at build time (cmake -P): writes OUT, a header naming the code that makes something the
# game keeps in its cache (sounds, the icon atlas): a hash of its sources and of the compiler
# and flags that build them, so that what other code (or other arithmetic) made is never taken
# for this code's. Touches OUT only when the key changes.
#   -DSOURCES=a.cpp|b.h|... -DBUILD="compiler version flags" -DNAMESPACE=quibbo::sound
#   -DNAME=kSoundCodeKey -DOUT=.../sound_code_key.h
set(text "${BUILD}")
string(REPLACE "|" ";" sources "${SOURCES}")
foreach(source IN LISTS sources)
  file(READ ${source} content)
  string(APPEND text "\n--- ${source}\n${content}")
endforeach()
string(SHA256 hash "${text}")
string(SUBSTRING ${hash} 0 16 key)
set(header "// Written by cmake/WriteCodeKey.cmake at build time.\n#pragma once\n#include <cstdint>\n\nnamespace ${NAMESPACE} {\ninline constexpr std::uint64_t ${NAME} = 0x${key}ull;\n}  // namespace ${NAMESPACE}\n")
file(CONFIGURE OUTPUT ${OUT} CONTENT "${header}" @ONLY)
