# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a header that defines JUPITER_BUILD_IDENTITY: the SHA-256 of
# the SHA-256 of each file named after "--", which are the libraries and the
# sources the program is made of. Any change to one of them, its sources or
# the way it was compiled, gives another identity; the window's module is
# compiled with the identity of the program it belongs to, which checks it.
# Usage: cmake -DOUTPUT=header -P BuildIdentity.cmake -- FILE...
set(digests "")
set(files_follow FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  set(argument "${CMAKE_ARGV${index}}")
  if(files_follow)
    file(SHA256 "${argument}" digest)
    string(APPEND digests "${digest}\n")
  elseif(argument STREQUAL "--")
    set(files_follow TRUE)
  endif()
endforeach()
string(SHA256 identity "${digests}")
file(WRITE "${OUTPUT}" "// Written by cmake/BuildIdentity.cmake: what this build of the program is.
#pragma once
#define JUPITER_BUILD_IDENTITY \"${identity}\"
")
