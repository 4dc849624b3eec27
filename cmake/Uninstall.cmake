# SPDX-License-Identifier: GPL-3.0-or-later
# Removes exactly the files that the last install wrote, as listed in
# MANIFEST (CMake's install_manifest.txt), below $ENV{DESTDIR} when it is set:
# the manifest holds the paths without it, so uninstall must be given the
# same DESTDIR as install. Then it removes the program's own directories
# (named OWN_DIRECTORY_NAME, such as share/doc/jupiter) when they are left
# empty. Shared directories such as bin or share/applications stay, even when
# empty.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist (run make install first)")
endif()

file(STRINGS "${MANIFEST}" installed_files)
set(own_directories)
foreach(listed IN LISTS installed_files)
  set(installed "$ENV{DESTDIR}${listed}")
  if(EXISTS "${installed}" OR IS_SYMLINK "${installed}")
    message(STATUS "Removing ${installed}")
    file(REMOVE "${installed}")
    if(EXISTS "${installed}" OR IS_SYMLINK "${installed}")
      message(FATAL_ERROR "Could not remove ${installed}")
    endif()
  else()
    message(STATUS "Already gone: ${installed}")
  endif()
  get_filename_component(directory "${installed}" DIRECTORY)
  get_filename_component(directory_name "${directory}" NAME)
  if(directory_name STREQUAL OWN_DIRECTORY_NAME)
    list(APPEND own_directories "${directory}")
  endif()
endforeach()

list(REMOVE_DUPLICATES own_directories)
foreach(directory IN LISTS own_directories)
  # rmdir removes a directory only when it is empty.
  execute_process(COMMAND rmdir "${directory}" RESULT_VARIABLE not_empty ERROR_QUIET)
  if(NOT not_empty)
    message(STATUS "Removed the empty ${directory}")
  endif()
endforeach()
