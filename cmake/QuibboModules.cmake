# One static library per engine module or game subsystem. Public headers live in
# <module>/include and are all a dependant sees; <module>/src holds sources and internals.
#
#   quibbo_module(NAME quibbo_core DIR engine/core DEPS ... PRIVATE_DEPS ...)
#
# Arrows point one way, and the build keeps them so: a module links only libraries defined
# before it (engine modules in engine/CMakeLists.txt, game libraries in game/CMakeLists.txt, both
# lowest first), so a back-arrow is a configure error; and a game library never links the
# platform, so no game file has SDL, OpenGL or the platform's headers on its include path.
function(quibbo_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  string(REGEX MATCH "^[a-z]+" layer ${M_DIR})
  # The tree says what the build does: engine/<name> and game/<name> each hold quibbo_<name>,
  # declared in the folder's own CMakeLists.txt.
  string(REGEX REPLACE "^(engine|game)/" "" folder ${M_DIR})
  if(NOT M_DIR MATCHES "^(engine|game)/[a-z_]+$" OR NOT M_NAME STREQUAL "quibbo_${folder}"
     OR NOT CMAKE_CURRENT_SOURCE_DIR STREQUAL "${CMAKE_SOURCE_DIR}/${M_DIR}")
    message(FATAL_ERROR "${M_NAME} (${M_DIR}, declared in ${CMAKE_CURRENT_SOURCE_DIR}): a "
      "library is declared in the folder of its name, engine/<name> or game/<name> holding "
      "quibbo_<name>")
  endif()
  foreach(dep IN LISTS M_DEPS M_PRIVATE_DEPS)
    if(NOT dep MATCHES "^quibbo_")
      continue()
    endif()
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${M_NAME} (${M_DIR}) links ${dep}, which does not lie below it: "
        "a library links only libraries defined before it (DESIGN.md, Layers)")
    endif()
    get_target_property(dep_layer ${dep} QUIBBO_LAYER)
    if(layer STREQUAL "game" AND dep_layer STREQUAL "platform")
      message(FATAL_ERROR "${M_NAME} (${M_DIR}) links ${dep}: the game sees the engine's "
        "model (quibbo_engine), never the platform (DESIGN.md, Layers)")
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${M_DIR}/src/*.cpp)
  # Where a platform differs, src/native/ holds the desktop's side and src/web/ the browser's;
  # a build compiles only its own (DESIGN.md, The browser build).
  if(EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "/src/native/")
  else()
    list(FILTER sources EXCLUDE REGEX "/src/web/")
  endif()
  if(NOT sources)
    message(FATAL_ERROR "${M_NAME}: ${M_DIR}/src holds no .cpp file")
  endif()
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME}
    PUBLIC ${CMAKE_SOURCE_DIR}/${M_DIR}/include
    PRIVATE ${CMAKE_SOURCE_DIR}/${M_DIR}/src)
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  if(M_DIR STREQUAL "engine/platform")
    set(layer platform)
  endif()
  set_target_properties(${M_NAME} PROPERTIES QUIBBO_LAYER ${layer})
  if(layer STREQUAL "game")
    target_link_libraries(quibbo_game INTERFACE ${M_NAME})
  endif()
endfunction()

# One GoogleTest executable per folder of tests/, registered with CTest. RUNS_GAME: the tests
# start the built game (its path is in QUIBBO_BINARY), so the game is built first. ENV: more
# environment settings for the tests.
function(quibbo_test_folder)
  cmake_parse_arguments(T "RUNS_GAME" "NAME;DIR" "DEPS;ENV" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "${T_NAME}: ${T_DIR} holds no test")
  endif()
  add_executable(${T_NAME} ${sources})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} quibbo_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  set(env ${T_ENV})
  if(T_RUNS_GAME)
    add_dependencies(${T_NAME} quibbo)
    list(APPEND env "QUIBBO_BINARY=$<TARGET_FILE:quibbo>")
  endif()
  # NO_PRETTY_VALUES: a parameter's printed value (bytes, addresses) is not part of a test's name,
  # which stays short and the same from build to build, so `ctest -R` finds it.
  if(env)
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "${env}")
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()

# A generated header `HEADER` (on TARGET's private include path) holding `NAMESPACE::NAME`, a
# key that changes whenever one of SOURCES (paths from the source root) or the compiler and its
# flags change: what the game keeps in its cache is found under it (cmake/WriteCodeKey.cmake).
function(quibbo_code_key)
  cmake_parse_arguments(K "" "TARGET;HEADER;NAMESPACE;NAME" "SOURCES" ${ARGN})
  list(TRANSFORM K_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE paths)
  # Relative paths in the hash, so two checkouts of the same code share their cache.
  string(REPLACE ";" "|" sources_arg "${K_SOURCES}")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  set(build "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
  set(dir ${CMAKE_BINARY_DIR}/generated/${K_TARGET})
  add_custom_command(OUTPUT ${dir}/${K_HEADER}
    COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources_arg}" "-DBUILD=${build}"
            "-DNAMESPACE=${K_NAMESPACE}" "-DNAME=${K_NAME}" -DOUT=${dir}/${K_HEADER}
            -P ${CMAKE_SOURCE_DIR}/cmake/WriteCodeKey.cmake
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${paths} ${CMAKE_SOURCE_DIR}/cmake/WriteCodeKey.cmake
    COMMENT "Code key ${K_NAMESPACE}::${K_NAME}"
    VERBATIM)
  target_sources(${K_TARGET} PRIVATE ${dir}/${K_HEADER})
  target_include_directories(${K_TARGET} PRIVATE ${dir})
endfunction()
