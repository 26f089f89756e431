# Installation and packaging of the `lorit` program, included by the top-level
# CMakeLists.txt once the target exists.
#
# `cmake --install` puts the program into the standard directories; on
# freedesktop systems (Linux and the BSDs) it adds the menu entry, the hicolor
# icons, the AppStream metainfo, the manual page and the Debian copyright file.
# CPack builds a .deb whose dependencies dpkg-shlibdeps computes from the binary.

include(GNUInstallDirs)

set(LORIT_APP_ID io.github.lorit.Lorit)
set(LORIT_ICON_SIZES 16 22 24 32 48 64 128 256)
set(_lorit_pkg_dir ${CMAKE_CURRENT_LIST_DIR})
cmake_path(GET _lorit_pkg_dir PARENT_PATH _lorit_top_dir)
set(_lorit_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/lorit)

install(TARGETS lorit
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
  install(FILES ${_lorit_pkg_dir}/lorit.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_lorit_pkg_dir}/${LORIT_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${_lorit_top_dir}/resources/lorit.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS LORIT_ICON_SIZES)
    install(FILES ${_lorit_pkg_dir}/icons/hicolor/${size}x${size}/apps/lorit.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()

  # Manual pages are installed compressed, as Debian expects; a fixed time
  # stamp keeps the archive the same from build to build.
  set(_lorit_man_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/lorit.1.gz)
  configure_file(${_lorit_pkg_dir}/lorit.1 ${CMAKE_CURRENT_BINARY_DIR}/packaging/lorit.1 COPYONLY)
  file(ARCHIVE_CREATE OUTPUT ${_lorit_man_gz}
       PATHS ${CMAKE_CURRENT_BINARY_DIR}/packaging/lorit.1
       FORMAT raw COMPRESSION GZip MTIME 0)
  install(FILES ${_lorit_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # Debian keeps the licence as the machine-readable copyright file.
  install(FILES ${_lorit_pkg_dir}/copyright DESTINATION ${_lorit_doc_dir})
else()
  install(FILES ${_lorit_top_dir}/LICENSE DESTINATION ${_lorit_doc_dir})
endif()

if(BUILD_TESTING AND UNIX AND NOT APPLE)
  find_program(LORIT_DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(LORIT_DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop_entry_valid
             COMMAND ${LORIT_DESKTOP_FILE_VALIDATE} ${_lorit_pkg_dir}/lorit.desktop)
    # Warnings leave the exit status at 0 but still mean a faulty entry.
    set_tests_properties(packaging.desktop_entry_valid PROPERTIES
                         FAIL_REGULAR_EXPRESSION "(error|warning):")
  endif()

  find_program(LORIT_APPSTREAMCLI appstreamcli)
  if(LORIT_APPSTREAMCLI)
    add_test(NAME packaging.metainfo_valid
             COMMAND ${LORIT_APPSTREAMCLI} validate --no-net
                     ${_lorit_pkg_dir}/${LORIT_APP_ID}.metainfo.xml)
  endif()

  add_test(NAME packaging.install_tree
           COMMAND ${CMAKE_COMMAND}
                   -D BUILD_DIR=${CMAKE_BINARY_DIR}
                   -D CONFIG=$<CONFIG>
                   -D STAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/packaging/install-test
                   -D BINDIR=${CMAKE_INSTALL_BINDIR}
                   -D DATADIR=${CMAKE_INSTALL_DATADIR}
                   -D MANDIR=${CMAKE_INSTALL_MANDIR}
                   -D DOCDIR=${_lorit_doc_dir}
                   -D APP_ID=${LORIT_APP_ID}
                   "-D ICON_SIZES=${LORIT_ICON_SIZES}"
                   -P ${_lorit_pkg_dir}/check-install.cmake)
endif()

# CPack: a Debian package on Linux; the settings shared by all generators come first.
if(LORIT_CONTACT_EMAIL)
  set(_lorit_maintainer "The Lorit developers <${LORIT_CONTACT_EMAIL}>")
else()
  set(_lorit_maintainer "The Lorit developers <lorit@localhost>")
endif()

set(CPACK_PACKAGE_NAME lorit)
set(CPACK_PACKAGE_VENDOR "The Lorit developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${_lorit_maintainer})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "concrete characteristics and reinforcement calculator")
# Debian wants the long description in lines of under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
A small reference and calculation tool for structural engineers who
design concrete and reinforced concrete members to the code SNB 5.03.01.
It shows the normative and design characteristics of heavy concrete for
a chosen strength class and workability grade, and computes the
cross-section area and mass of up to five groups of reinforcing bars.
The interface is in Russian.]])
set(CPACK_RESOURCE_FILE_LICENSE ${_lorit_top_dir}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME lorit)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${_lorit_maintainer})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (context menus, buttons) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(LORIT_WEBSITE_HOST)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${LORIT_WEBSITE_HOST}/")
endif()

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
endif()

include(CPack)
