# Run at every build (cmake -P): writes the build's version, the project version and the git
# revision when the source is a git checkout, into OUT, touching it only when it changes so
# nothing rebuilds for nothing.
#   -DVERSION=0.9.0 -DSOURCE_DIR=... -DOUT=.../build_version.cpp
set(revision "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=10 HEAD
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE revision ERROR_QUIET
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    set(revision "")
  else()
    execute_process(COMMAND ${GIT_EXECUTABLE} status --porcelain --untracked-files=no
      WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE changes ERROR_QUIET)
    if(changes)
      string(APPEND revision "+changes")
    endif()
  endif()
endif()
set(text "// Written by cmake/WriteBuildVersion.cmake at build time.\n#include \"engine/device/build_version.h\"\n\nnamespace qb {\nconst char* projectVersion() { return \"${VERSION}\"; }\nconst char* gitRevision() { return \"${revision}\"; }\n}  // namespace qb\n")
file(CONFIGURE OUTPUT ${OUT} CONTENT "${text}" @ONLY)
