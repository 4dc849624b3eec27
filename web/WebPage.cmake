# SPDX-License-Identifier: GPL-3.0-or-later
# The web page: the same sources and main flow, built by Emscripten into a
# site (index.html, jupiter.js, jupiter.wasm and the service worker that keeps
# them for use offline) and a variant in one HTML file that opens from disk.
# Included by the top-level CMakeLists.txt when the toolchain is Emscripten's.
#
# The flow asks its questions one after another and waits for each answer;
# in the browser it waits suspended by Asyncify, woken by the page's key events.

set(JUPITER_WEB_SITE_DIR ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "Where the site's files go")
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

# The page's scripts run inside the module (MODULARIZE), once in each run of
# the program; web/start.js, outside it, starts the first run.
set(page_scripts
  ${PROJECT_SOURCE_DIR}/web/page/small-picture.js
  ${PROJECT_SOURCE_DIR}/web/page/screen.js
  ${PROJECT_SOURCE_DIR}/web/page/keyboard.js
  ${PROJECT_SOURCE_DIR}/web/page/notes.js
  ${PROJECT_SOURCE_DIR}/web/page/files.js
  ${PROJECT_SOURCE_DIR}/web/page/spoken-text.js
  ${PROJECT_SOURCE_DIR}/web/page/program.js)
set(page_start ${PROJECT_SOURCE_DIR}/web/start.js)
set(page_html ${PROJECT_SOURCE_DIR}/web/index.html)
list(TRANSFORM page_scripts PREPEND "--pre-js=" OUTPUT_VARIABLE pre_js_options)
set(web_link_options
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH
  -sMALLOC=emmalloc
  -sSUPPORT_LONGJMP=0)
# Asyncify instruments every function that may be on the stack while the
# program waits for a key, and, not knowing where an indirect call leads,
# every function that makes one. The C++ library's strings, streams and
# locales make many and never call back into code that waits (the program's
# stream buffers only read and write), so they are left as they are, which
# saves much of the WebAssembly.
set(never_waiting_families
  basic_string char_traits to_string
  ctype codecvt collate messages locale numpunct moneypunct
  num_get __num_get num_put __num_put money_get __money_get money_put __money_put
  time_get __time_get_c_storage time_put
  ios_base basic_ios basic_istream basic_ostream basic_streambuf __stdinbuf __stdoutbuf
  istreambuf_iterator ostreambuf_iterator __iostream_category __libcpp_)
list(TRANSFORM never_waiting_families REPLACE "(.+)" "\"std::__2::\\1*\"" OUTPUT_VARIABLE never_waiting)
list(JOIN never_waiting "," never_waiting)
set(waiting_link_options
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=[\"jupiter_waitForKey\"]"
  "-sASYNCIFY_REMOVE=[${never_waiting}]")
target_link_options(jupiter PRIVATE ${web_link_options} ${waiting_link_options}
  -sMODULARIZE -sEXPORT_NAME=createJupiter ${pre_js_options} "--extern-post-js=${page_start}")
set_target_properties(jupiter PROPERTIES LINK_DEPENDS "${page_scripts};${page_start}")

# The same program linked without Asyncify, measured only: what waiting for
# a key costs in WebAssembly (it could not run, having no way to wait).
add_executable(jupiter_unsuspended ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(jupiter_unsuspended PRIVATE jupiter_app jupiter_displays jupiter_warnings)
target_link_options(jupiter_unsuspended PRIVATE ${web_link_options})

set(site_files ${JUPITER_WEB_SITE_DIR}/index.html ${JUPITER_WEB_SITE_DIR}/jupiter.js
               ${JUPITER_WEB_SITE_DIR}/jupiter.wasm ${JUPITER_WEB_SITE_DIR}/service-worker.js)
set(one_file_page ${JUPITER_WEB_SINGLE_FILE_DIR}/jupiter.html)
add_custom_command(
  OUTPUT ${site_files} ${one_file_page}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${JUPITER_WEB_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${JUPITER_WEB_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${page_html} $<TARGET_FILE:jupiter>
          $<TARGET_FILE_DIR:jupiter>/jupiter.wasm ${JUPITER_WEB_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -DSITE=${JUPITER_WEB_SITE_DIR} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/service-worker.js.in
          -P ${PROJECT_SOURCE_DIR}/web/ServiceWorker.cmake
  COMMAND ${CMAKE_COMMAND} -DSITE=${JUPITER_WEB_SITE_DIR} -DOUTPUT=${one_file_page}
          -P ${PROJECT_SOURCE_DIR}/web/OneFilePage.cmake
  DEPENDS jupiter ${page_html} ${PROJECT_SOURCE_DIR}/web/service-worker.js.in
          ${PROJECT_SOURCE_DIR}/web/ServiceWorker.cmake ${PROJECT_SOURCE_DIR}/web/OneFilePage.cmake
  COMMENT "Site in ${JUPITER_WEB_SITE_DIR}, one-file page in ${one_file_page}")
add_custom_target(web_site ALL DEPENDS ${site_files} ${one_file_page})

# The README's table of the page's sizes, from this build.
add_custom_target(web_page_sizes ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${JUPITER_WEB_SITE_DIR} -DONE_FILE=${one_file_page}
          -DUNSUSPENDED=$<TARGET_FILE_DIR:jupiter_unsuspended>/jupiter_unsuspended.wasm
          -DREADME=${PROJECT_SOURCE_DIR}/README.md -DSCRATCH=${CMAKE_BINARY_DIR}/page-sizes
          -P ${PROJECT_SOURCE_DIR}/web/PageSizes.cmake
  DEPENDS web_site jupiter_unsuspended ${PROJECT_SOURCE_DIR}/web/PageSizes.cmake)
