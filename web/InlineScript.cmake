# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT: the page PAGE with its <script src="jupiter.js"> replaced by
# the contents of SCRIPT, so that the page needs no other file.
# Usage: cmake -DPAGE=index.html -DSCRIPT=jupiter.js -DOUTPUT=page.html -P InlineScript.cmake
file(READ ${PAGE} page)
file(READ ${SCRIPT} script)
set(reference "<script src=\"jupiter.js\"></script>")
string(FIND "${page}" "${reference}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${reference}")
endif()
# The script ends at the first "</script" in it, so there must be none.
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\" and cannot be inlined")
endif()
string(REPLACE "${reference}" "<script>\n${script}</script>" page "${page}")
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT} "${page}")
