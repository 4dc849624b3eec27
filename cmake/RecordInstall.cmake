# SPDX-License-Identifier: GPL-3.0-or-later
# The last step of an install (install(SCRIPT), run inside cmake_install.cmake
# after every file is in place and stripped): writes the record that
# Uninstall.cmake reads. JUPITER_INSTALL_RECORDS, the records' folder, is set
# by the step before; CMAKE_INSTALL_MANIFEST_FILES is CMake's own list of the
# files this install wrote, below DESTDIR.
include("${CMAKE_CURRENT_LIST_DIR}/InstallRecords.cmake")

set(destdir "$ENV{DESTDIR}")
jupiter_install_record_path("${JUPITER_INSTALL_RECORDS}" "${destdir}" "${CMAKE_INSTALL_PREFIX}" record)
set(text "DESTDIR ${destdir}\nPREFIX ${CMAKE_INSTALL_PREFIX}\n")
foreach(listed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  file(SHA256 "${destdir}${listed}" checksum)
  string(APPEND text "FILE ${checksum} ${listed}\n")
endforeach()
file(WRITE "${record}" "${text}")
