# SPDX-License-Identifier: GPL-3.0-or-later
# Where a build folder keeps the record of an install: one file for each
# place it installed to (a DESTDIR and a PREFIX), in the folder `records`.
# The record names the place and lists each installed file with the SHA-256
# it had when installed:
#   DESTDIR <the DESTDIR, empty for none>
#   PREFIX <the install prefix>
#   FILE <sha256> <path below DESTDIR>
# Included by RecordInstall.cmake (at install time) and Uninstall.cmake.

function(jupiter_install_record_path records destdir prefix result)
  string(SHA1 place "DESTDIR ${destdir}\nPREFIX ${prefix}")
  set(${result} "${records}/${place}.txt" PARENT_SCOPE)
endfunction()

# "DESTDIR=... PREFIX=..." as a user would type them.
function(jupiter_install_place destdir prefix result)
  set(${result} "DESTDIR=${destdir} PREFIX=${prefix}" PARENT_SCOPE)
endfunction()
