# The browser build's program (included by app/CMakeLists.txt under emscripten): quibbo.js and
# quibbo.wasm, with quibbo.data packing the level files and the interface's font in the installed
# layout the game looks for (/share/quibbo, app/src/game_data.h), and the page beside them in
# build-web/.
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS ${font})
  message(FATAL_ERROR "the interface's font ${font} is missing: apt-get install fonts-dejavu-core")
endif()
set(content ${CMAKE_SOURCE_DIR}/game/content/data)
file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${content}/*)
set(pre_js ${CMAKE_SOURCE_DIR}/web/quibbo_pre.js)
target_link_options(quibbo PRIVATE
  -fexceptions
  # One build for the page and for node (the journeys run headless there).
  -sENVIRONMENT=web,node
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # main returns into the browser's frame loop; its end is the program's (frame_driver.h).
  -sEXIT_RUNTIME=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -lnodefs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','NODEFS','addRunDependency','removeRunDependency','callMain']"
  "-sEXPORTED_FUNCTIONS=['_main','_quibbo_page_hidden','_quibbo_set_safe_area']"
  "SHELL:--pre-js ${pre_js}"
  "SHELL:--preload-file ${content}/levels@/share/quibbo/levels"
  "SHELL:--preload-file ${font}@/share/quibbo/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET quibbo APPEND PROPERTY LINK_DEPENDS ${pre_js} ${packed})

# The page: copied beside the program, so build-web/ is what a server serves.
foreach(page_file index.html page.css page.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/page/${page_file} ${CMAKE_BINARY_DIR}/${page_file} COPYONLY)
endforeach()
