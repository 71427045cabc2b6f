# Sets `result` to every source file below `folder`. A file named NAME.web.cpp holds the browser's way of doing what
# NAME.cpp does on the desktop: each build takes one of the two.
function(sources_of result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB_RECURSE browser CONFIGURE_DEPENDS ${folder}/*.web.cpp)
  if(files AND browser)
    list(REMOVE_ITEM files ${browser})
  endif()
  if(EMSCRIPTEN)
    foreach(file ${browser})
      string(REGEX REPLACE "\\.web\\.cpp$" ".cpp" desktop ${file})
      list(REMOVE_ITEM files ${desktop})
    endforeach()
    list(APPEND files ${browser})
  endif()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A library made of src/<name> that stands on the given layers. Its include path holds only a link to its own
# folder, so including a header of a layer that it does not stand on fails the build.
function(add_layer name)
  set(includes ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${includes}/${name} SYMBOLIC)

  sources_of(sources ${name})
  # An empty source lets a layer exist before it has code.
  file(CONFIGURE OUTPUT ${includes}.cpp CONTENT "")
  add_library(${name} STATIC ${sources} ${includes}.cpp)
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(name STREQUAL engine OR name STREQUAL foundations)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM foundations)
  endif()
  if(NOT name STREQUAL engine)
    # The frame's time goes to the engine; the game's own code gains more from building quickly, and in the browser,
    # where it is downloaded before the first picture, from being small.
    target_compile_options(${name} PRIVATE $<IF:$<BOOL:${EMSCRIPTEN}>,-Oz,-O1>)
  endif()
endfunction()
