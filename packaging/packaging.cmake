# Installation of the `lorit` program, included by the top-level
# CMakeLists.txt once the target exists.
#
# `cmake --install` puts the program into the standard directories; on
# freedesktop systems (Linux and the BSDs) it adds the menu entry, the hicolor
# icons, the AppStream metainfo, the manual page and the copyright file. The
# Debian package is built from these rules by debhelper (debian/).

include(GNUInstallDirs)

set(LORIT_ICON_SIZES 16 22 24 32 48 64 128 256)
set(_lorit_pkg_dir ${CMAKE_CURRENT_LIST_DIR})
cmake_path(GET _lorit_pkg_dir PARENT_PATH _lorit_top_dir)
if(WIN32)
  # Beside the programs, in the one folder a Windows program has.
  set(_lorit_doc_dir ${CMAKE_INSTALL_BINDIR}/licenses)
else()
  set(_lorit_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/lorit)
endif()
set(_lorit_gen_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# Writes the AppStream metainfo for a web site host to `output`: with a host
# it names the home page and the screenshot the site serves (docs/screenshot.png
# published as https://HOST/screenshot.png), without one it names neither.
function(lorit_write_metainfo host output)
  set(LORIT_METAINFO_WEB "")
  if(host)
    string(CONCAT LORIT_METAINFO_WEB
      "\n  <url type=\"homepage\">https://${host}/</url>"
      "\n  <screenshots>"
      "\n    <screenshot type=\"default\">"
      "\n      <caption>The reinforcement calculator</caption>"
      "\n      <caption xml:lang=\"ru\">Арматурный калькулятор</caption>"
      "\n      <image type=\"source\" width=\"441\" height=\"273\">https://${host}/screenshot.png</image>"
      "\n    </screenshot>"
      "\n  </screenshots>")
  endif()
  configure_file(${_lorit_pkg_dir}/${LORIT_APP_ID}.metainfo.xml.in ${output} @ONLY)
endfunction()

install(TARGETS lorit
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
  set(_lorit_metainfo ${_lorit_gen_dir}/${LORIT_APP_ID}.metainfo.xml)
  lorit_write_metainfo("${LORIT_WEBSITE_HOST}" ${_lorit_metainfo})
  configure_file(${_lorit_pkg_dir}/lorit.1 ${_lorit_gen_dir}/lorit.1 @ONLY)

  install(FILES ${_lorit_pkg_dir}/${LORIT_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_lorit_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${_lorit_top_dir}/resources/lorit.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS LORIT_ICON_SIZES)
    install(FILES ${_lorit_pkg_dir}/icons/hicolor/${size}x${size}/apps/lorit.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  # Installed as it is; packaging tools (dh_compress) compress it their way.
  install(FILES ${_lorit_gen_dir}/lorit.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # The machine-readable copyright file, the same one the Debian package has.
  install(FILES ${_lorit_top_dir}/debian/copyright DESTINATION ${_lorit_doc_dir})
else()
  install(FILES ${_lorit_top_dir}/LICENSE DESTINATION ${_lorit_doc_dir})
endif()
if(LORIT_BUNDLE_FONT)
  # The font's licence travels with the font built into the program.
  install(FILES ${_lorit_top_dir}/resources/fonts/LICENSE-OFL.txt DESTINATION ${_lorit_doc_dir})
endif()

if(BUILD_TESTING AND UNIX AND NOT APPLE)
  find_program(LORIT_DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(LORIT_DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop_entry_valid
             COMMAND ${LORIT_DESKTOP_FILE_VALIDATE} ${_lorit_pkg_dir}/${LORIT_APP_ID}.desktop)
    # Warnings and hints leave the exit status at 0 but still mean a faulty entry.
    set_tests_properties(packaging.desktop_entry_valid PROPERTIES
                         FAIL_REGULAR_EXPRESSION "(error|warning|hint):")
  endif()

  find_program(LORIT_APPSTREAMCLI appstreamcli)
  if(LORIT_APPSTREAMCLI)
    # The metainfo as configured, and as it reads with a web site configured.
    set(_lorit_metainfo_web ${_lorit_gen_dir}/with-website/${LORIT_APP_ID}.metainfo.xml)
    lorit_write_metainfo(lorit.example.org ${_lorit_metainfo_web})
    foreach(variant IN ITEMS configured with_website)
      if(variant STREQUAL configured)
        set(_file ${_lorit_metainfo})
      else()
        set(_file ${_lorit_metainfo_web})
      endif()
      add_test(NAME packaging.metainfo_valid_${variant}
               COMMAND ${LORIT_APPSTREAMCLI} validate --pedantic --no-net --no-color ${_file})
      # Pedantic notes and infos leave the exit status at 0; any of them fails.
      set_tests_properties(packaging.metainfo_valid_${variant} PROPERTIES
                           FAIL_REGULAR_EXPRESSION "^[EWIP]: ")
    endforeach()
  endif()

  add_test(NAME packaging.install_tree
           COMMAND ${CMAKE_COMMAND}
                   -D BUILD_DIR=${CMAKE_BINARY_DIR}
                   -D CONFIG=$<CONFIG>
                   -D STAGE_DIR=${_lorit_gen_dir}/install-test
                   -D BINDIR=${CMAKE_INSTALL_BINDIR}
                   -D DATADIR=${CMAKE_INSTALL_DATADIR}
                   -D MANDIR=${CMAKE_INSTALL_MANDIR}
                   -D DOCDIR=${_lorit_doc_dir}
                   -D APP_ID=${LORIT_APP_ID}
                   "-D ICON_SIZES=${LORIT_ICON_SIZES}"
                   -P ${_lorit_pkg_dir}/check-install.cmake)

  # The font licence built into the program and debian/copyright's copy of it
  # are one text, with no character lost to a conversion.
  add_test(NAME packaging.font_licence_copies
           COMMAND ${CMAKE_COMMAND} -D LICENCE=${_lorit_top_dir}/resources/fonts/LICENSE-OFL.txt
                   -D COPYRIGHT=${_lorit_top_dir}/debian/copyright
                   -P ${_lorit_pkg_dir}/check-licence-copies.cmake)

  # The Debian package's version is the project's version (a native package).
  add_test(NAME packaging.debian_version
           COMMAND ${CMAKE_COMMAND} -D CHANGELOG=${_lorit_top_dir}/debian/changelog
                   -D VERSION=${PROJECT_VERSION} -P ${_lorit_pkg_dir}/check-version.cmake)
endif()
