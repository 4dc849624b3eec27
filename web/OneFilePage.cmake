# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT: the site's page with everything it loads inside it, so that
# it opens from disk. The WebAssembly goes in as base64 in a script element
# that is never run, where the page looks for it (web/page/program.js), and
# the JavaScript in place of the page's <script src="jupiter.js">.
# Usage: cmake -DSITE=build-web -DOUTPUT=jupiter.html -P OneFilePage.cmake
file(READ ${SITE}/index.html page)
file(READ ${SITE}/jupiter.js script)
string(REGEX MATCH "<script src=\"jupiter.js\"[^>]*></script>" reference "${page}")
if(NOT reference)
  message(FATAL_ERROR "${SITE}/index.html has no <script src=\"jupiter.js\">")
endif()
# A script ends at the first "</script" in it, so there must be none.
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SITE}/jupiter.js holds \"</script\" and cannot be inlined")
endif()
execute_process(COMMAND base64 -w 0 ${SITE}/jupiter.wasm OUTPUT_VARIABLE program COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "${reference}"
       "<script id=\"program\" type=\"application/wasm;base64\">${program}</script>\n<script>\n${script}</script>"
       page "${page}")
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT} "${page}")
