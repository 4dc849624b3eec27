# SPDX-License-Identifier: GPL-3.0-or-later
# The web page: the same sources and main flow, built by Emscripten into a
# site of three files (index.html, jupiter.js, jupiter.wasm) and a variant in
# one HTML file that opens from disk. Included by the top-level CMakeLists.txt
# when the toolchain is Emscripten's.
#
# The flow asks its questions one after another and waits for each answer;
# in the browser it waits suspended by Asyncify, woken by the page's key events.

set(JUPITER_WEB_SITE_DIR ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "Where the site's three files go")
set(JUPITER_WEB_SINGLE_FILE_DIR ${PROJECT_SOURCE_DIR}/build-web-single CACHE PATH "Where the one-file page goes")

# Small code first: -Oz everywhere, and C++ exceptions, which the program uses
# for its failure report and which Emscripten leaves off unless asked.
add_compile_options(-Oz -fexceptions)
add_link_options(-Oz -fexceptions)

# The font converter runs on the build machine, so it is compiled with the
# build machine's compiler rather than Emscripten's.
find_program(JUPITER_HOST_CXX NAMES c++ g++ REQUIRED)
set(font_tool ${CMAKE_BINARY_DIR}/host/font_converter)
add_custom_command(
  OUTPUT ${font_tool}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${JUPITER_HOST_CXX} -std=c++20 -O2 ${PROJECT_SOURCE_DIR}/tools/psf_font_table.cpp -lz -o ${font_tool}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/psf_font_table.cpp
  COMMENT "Building the font converter for the build machine")
add_executable(psf_font_table IMPORTED)
set_target_properties(psf_font_table PROPERTIES IMPORTED_LOCATION ${font_tool})
add_custom_target(psf_font_table_tool DEPENDS ${font_tool})

add_subdirectory(src)
add_dependencies(jupiter_console psf_font_table_tool)

set(page_script ${PROJECT_SOURCE_DIR}/web/page.js)
set(page_html ${PROJECT_SOURCE_DIR}/web/index.html)
set(web_link_options
  -sENVIRONMENT=web
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=[\"jupiter_waitForKey\"]"
  -sALLOW_MEMORY_GROWTH
  -sMALLOC=emmalloc
  -sSUPPORT_LONGJMP=0
  "--pre-js=${page_script}")
target_link_options(jupiter PRIVATE ${web_link_options})
set_target_properties(jupiter PROPERTIES LINK_DEPENDS ${page_script})

# The one-file variant: the WebAssembly inside the JavaScript, the JavaScript
# inside the page.
add_executable(jupiter_single_file ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(jupiter_single_file PRIVATE jupiter_app jupiter_displays jupiter_warnings)
target_link_options(jupiter_single_file PRIVATE ${web_link_options} -sSINGLE_FILE)
set_target_properties(jupiter_single_file PROPERTIES LINK_DEPENDS ${page_script})

add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${JUPITER_WEB_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${JUPITER_WEB_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${page_html} $<TARGET_FILE:jupiter>
          $<TARGET_FILE_DIR:jupiter>/jupiter.wasm ${JUPITER_WEB_SITE_DIR}
  DEPENDS jupiter ${page_html}
  COMMENT "Site in ${JUPITER_WEB_SITE_DIR}")
add_custom_target(web_single_file ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE=${page_html} -DSCRIPT=$<TARGET_FILE:jupiter_single_file>
          -DOUTPUT=${JUPITER_WEB_SINGLE_FILE_DIR}/jupiter.html -P ${PROJECT_SOURCE_DIR}/web/InlineScript.cmake
  DEPENDS jupiter_single_file ${page_html} ${PROJECT_SOURCE_DIR}/web/InlineScript.cmake
  COMMENT "One-file page in ${JUPITER_WEB_SINGLE_FILE_DIR}/jupiter.html")
