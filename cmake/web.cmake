# The browser build of the game: nursery.js and nursery.wasm, the page that loads them, and the content packed for it.
# Its state for tests comes from the same code as playtest's.
add_executable(nursery ${sources} ${CMAKE_SOURCE_DIR}/tools/playtest/state.cpp)
target_include_directories(nursery PRIVATE . ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(nursery PRIVATE scenes PkgConfig::platform)
# Linked for size, as the code is downloaded before the first picture.
target_link_options(nursery PRIVATE
  -Oz --emit-symbol-map -fwasm-exceptions -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456
  @${CMAKE_SOURCE_DIR}/src/app/web/link.rsp -sTOTAL_STACK=1048576 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=_main,_nursery_state,_nursery_canvas_unlike_whole,_free" "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency"
  --pre-js ${CMAKE_SOURCE_DIR}/src/app/web/data_folder.js)
# What SDL calls in the page, and emscripten leaves out unless asked; a file, as the names begin with "$".
set_property(TARGET nursery APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/data_folder.js
                                                         ${CMAKE_SOURCE_DIR}/src/app/web/link.rsp)
