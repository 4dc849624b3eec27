# SPDX-License-Identifier: GPL-3.0-or-later
# The build keeps the program's layers apart. Every layer is a static library
# whose headers are visible only to the libraries that link it: each library
# gets an include root of its own in the build tree, holding links to exactly
# its own headers under their usual paths ("console/Console.h"). A source that
# includes a header of a layer it does not link fails to compile.

option(JUPITER_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (CI)" OFF)

# One set of warnings for every target of the project.
add_library(jupiter_warnings INTERFACE)
target_compile_options(jupiter_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor
  # clang counts sign changes as conversions too; gcc, the compiler of record,
  # does not, and int rows and columns index the screen throughout.
  $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>
  $<$<BOOL:${JUPITER_WARNINGS_AS_ERRORS}>:-Werror>)

# jupiter_layer(NAME SOURCES file... HEADERS file... [DEPENDS layer...] [PRIVATE_LIBRARIES lib...]
#               [PUBLIC_LIBRARIES lib...])
# Paths are relative to the calling CMakeLists.txt; headers keep their path below src/.
function(jupiter_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;HEADERS;DEPENDS;PRIVATE_LIBRARIES;PUBLIC_LIBRARIES" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${root})
  foreach(header IN LISTS LAYER_HEADERS)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${source})
    get_filename_component(folder ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name}
    PUBLIC ${LAYER_DEPENDS} ${LAYER_PUBLIC_LIBRARIES}
    PRIVATE jupiter_warnings ${LAYER_PRIVATE_LIBRARIES})
endfunction()
