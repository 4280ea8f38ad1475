# One executable per helper of tools/, made from the .cpp files of tools/<name>/ and put at
# build/tools/<name>, whatever the tool:
#
#   quibbo_tool(NAME level_check DEPS quibbo_app)
#
# Called from tools/CMakeLists.txt, whose build folder is build/tools, so no tool's own build
# folder can take the name its executable needs.
function(quibbo_tool)
  cmake_parse_arguments(T "" "NAME" "DEPS" ${ARGN})
  set(out ${CMAKE_BINARY_DIR}/tools)
  # A build tree configured before this rule holds the tool's build folder under that name.
  if(IS_DIRECTORY ${out}/${T_NAME}/CMakeFiles)
    file(REMOVE_RECURSE ${out}/${T_NAME})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/${T_NAME}/*.cpp)
  add_executable(${T_NAME} ${sources})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})
endfunction()
