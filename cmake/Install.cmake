# SPDX-License-Identifier: GPL-3.0-or-later
# Installation in the GNU layout (PREFIX/bin, PREFIX/share/...), the desktop
# icons rendered from the program's own globe, a record of each install, and
# an uninstall target that removes what the record of an install lists
# (Uninstall.cmake). Included from the top level after the program's
# targets are defined.
include(GNUInstallDirs)

# The icon sizes of the freedesktop hicolor theme that desktops look up first.
set(JUPITER_ICON_SIZES 48 64 128 256)

add_executable(render_icon ${PROJECT_SOURCE_DIR}/tools/render_icon.cpp)
target_link_libraries(render_icon PRIVATE jupiter_presentation jupiter_png jupiter_warnings)

set(icon_files)
foreach(size IN LISTS JUPITER_ICON_SIZES)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/jupiter.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND render_icon ${size} ${icon}
    DEPENDS render_icon
    COMMENT "Rendering the ${size} px icon")
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(jupiter_icons ALL DEPENDS ${icon_files})

install(TARGETS jupiter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where DisplayChoice looks for it relative to the program (src/console/displays).
install(TARGETS jupiter-window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/jupiter)
install(FILES ${PROJECT_SOURCE_DIR}/man/jupiter.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET jupiter-tables)
  install(TARGETS jupiter-tables RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/man/jupiter-tables.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The radio source regions of the radio_source column, where the program looks (src/tables).
  install(FILES ${PROJECT_SOURCE_DIR}/data/radio-sources.csv DESTINATION ${CMAKE_INSTALL_DATADIR}/jupiter)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/jupiter.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The Terminus glyphs are compiled into the program, so their licence goes with it.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/terminus-font-license.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The pictures the README shows, at the same place relative to it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
file(STRINGS ${PROJECT_SOURCE_DIR}/README.md readme_pictures REGEX "!\\[[^]]*\\]\\(docs/[^)]+\\)")
foreach(line IN LISTS readme_pictures)
  string(REGEX REPLACE ".*!\\[[^]]*\\]\\((docs/[^)]+)\\).*" "\\1" picture "${line}")
  install(FILES ${PROJECT_SOURCE_DIR}/${picture} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
endforeach()

# Last: the record of this install, for make uninstall.
set(install_records ${PROJECT_BINARY_DIR}/install-records)
install(CODE "set(JUPITER_INSTALL_RECORDS \"${install_records}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/RecordInstall.cmake)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DRECORDS=${install_records} -DDEFAULT_PREFIX=${CMAKE_INSTALL_PREFIX}
          -DOWN_DIRECTORY_NAME=${PROJECT_NAME} -P ${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake
  COMMENT "Removing the files that the install to DESTDIR and PREFIX wrote")
