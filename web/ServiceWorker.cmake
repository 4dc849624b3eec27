# SPDX-License-Identifier: GPL-3.0-or-later
# Writes SITE/service-worker.js from TEMPLATE with the SHA-256 of each of the
# site's files and a build version made from them, so that a new build is a
# new worker with a cache of its own (web/service-worker.js.in).
# Usage: cmake -DSITE=build-web -DTEMPLATE=web/service-worker.js.in -P ServiceWorker.cmake
set(entries "")
set(hashes "")
foreach(name index.html jupiter.js jupiter.wasm)
  file(SHA256 ${SITE}/${name} hash)
  # The page is kept under the folder's address, at which it is opened.
  set(key ${name})
  if(name STREQUAL "index.html")
    set(key "./")
  endif()
  list(APPEND entries "'${key}': '${hash}'")
  string(APPEND hashes ${hash})
endforeach()
list(JOIN entries ", " BUILD_FILES)
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 BUILD_VERSION)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
