# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what an install of this build folder wrote, as its record lists it
# (InstallRecords.cmake). The place comes from the environment as for the
# install: DESTDIR (empty for none; an absolute path) and PREFIX (DEFAULT_PREFIX
# when unset). An uninstall that names a place this build folder never
# installed to removes nothing and fails, naming the places it did install to.
#
# A listed file is removed only when it is still the file that was installed
# (the same SHA-256): one changed since, or replaced by a link, a directory or
# another program's file, is kept and named. Then the program's own
# directories (those below PREFIX with a component named OWN_DIRECTORY_NAME,
# such as lib/jupiter or share/doc/jupiter/docs) are removed when left empty;
# shared ones such as bin stay, even when empty. An uninstall that removed no
# file fails; one that removed them all forgets its record.
# Usage: cmake -DRECORDS=dir -DDEFAULT_PREFIX=prefix -DOWN_DIRECTORY_NAME=name -P Uninstall.cmake
cmake_minimum_required(VERSION 3.25)  # the policies of the project, in script mode
include("${CMAKE_CURRENT_LIST_DIR}/InstallRecords.cmake")

# Says why on standard error, as it stands, and fails.
function(refuse why)
  message(NOTICE "${why}")
  message(FATAL_ERROR "Nothing removed")
endfunction()

set(destdir "$ENV{DESTDIR}")
set(prefix "$ENV{PREFIX}")
if(prefix STREQUAL "")
  set(prefix "${DEFAULT_PREFIX}")
endif()
if(NOT destdir STREQUAL "" AND NOT IS_ABSOLUTE "${destdir}")
  refuse("DESTDIR=${destdir} is not an absolute path")
endif()
jupiter_install_place("${destdir}" "${prefix}" asked)

jupiter_install_record_path("${RECORDS}" "${destdir}" "${prefix}" record)
if(NOT EXISTS "${record}")
  file(GLOB records "${RECORDS}/*.txt")
  set(places)
  foreach(other IN LISTS records)
    file(STRINGS "${other}" header LIMIT_COUNT 2)
    string(REGEX REPLACE "^DESTDIR ([^;]*);PREFIX (.*)$" "DESTDIR=\\1 PREFIX=\\2" place "${header}")
    string(APPEND places "\n  ${place}")
  endforeach()
  if(places STREQUAL "")
    set(places "\n  none")
  endif()
  refuse("This build folder made no install to ${asked}. It installed to:${places}")
endif()

file(STRINGS "${record}" lines REGEX "^FILE ")
set(removed 0)
set(kept)
set(own_directories)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^FILE ([0-9a-f]+) (.*)$" "\\1" installed_checksum "${line}")
  string(REGEX REPLACE "^FILE ([0-9a-f]+) (.*)$" "\\2" listed "${line}")
  set(installed "${destdir}${listed}")
  if(NOT EXISTS "${installed}" AND NOT IS_SYMLINK "${installed}")
    message(STATUS "Already gone: ${installed}")
  else()
    set(checksum "")
    if(NOT IS_SYMLINK "${installed}" AND NOT IS_DIRECTORY "${installed}")
      file(SHA256 "${installed}" checksum)
    endif()
    if(NOT checksum STREQUAL installed_checksum)
      message(STATUS "Kept, changed since it was installed: ${installed}")
      list(APPEND kept "${installed}")
    else()
      message(STATUS "Removing ${installed}")
      file(REMOVE "${installed}")
      if(EXISTS "${installed}")
        message(FATAL_ERROR "Could not remove ${installed}")
      endif()
      math(EXPR removed "${removed} + 1")
    endif()
  endif()
  # The installed file's directories below the prefix that are the program's own.
  file(RELATIVE_PATH below_prefix "${prefix}" "${listed}")
  get_filename_component(directory "${below_prefix}" DIRECTORY)
  while(NOT directory STREQUAL "")
    string(REPLACE "/" ";" components "${directory}")
    if(OWN_DIRECTORY_NAME IN_LIST components)
      list(APPEND own_directories "${destdir}${prefix}/${directory}")
    endif()
    get_filename_component(directory "${directory}" DIRECTORY)
  endwhile()
endforeach()

# Deepest first, so that a folder emptied of its folders goes too.
list(REMOVE_DUPLICATES own_directories)
list(SORT own_directories)
list(REVERSE own_directories)
foreach(directory IN LISTS own_directories)
  # rmdir removes a directory only when it is empty.
  execute_process(COMMAND rmdir "${directory}" RESULT_VARIABLE not_empty ERROR_QUIET)
  if(NOT not_empty)
    message(STATUS "Removed the empty ${directory}")
  endif()
endforeach()

list(LENGTH kept kept_count)
if(removed EQUAL 0)
  refuse("Every file that the install to ${asked} wrote is gone or changed")
endif()
if(kept_count EQUAL 0)
  file(REMOVE "${record}")
  message(STATUS "Removed the ${removed} files installed to ${asked}")
else()
  message(STATUS "Removed ${removed} files installed to ${asked}; kept ${kept_count} changed since:")
  foreach(file IN LISTS kept)
    message(STATUS "  ${file}")
  endforeach()
endif()
