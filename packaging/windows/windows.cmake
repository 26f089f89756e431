# Windows: the resources of both programs (icon, manifest, version), and the
# folder they are installed into with everything they need to run there: Qt's
# libraries and plugins, Qt's Russian texts, the mingw runtime and the
# licences. Included by the top-level CMakeLists.txt once the targets exist.
# scripts/package-windows.sh installs that folder and makes the zip and the
# MSI of it.
enable_language(RC)

set(_lorit_win_dir ${CMAKE_CURRENT_LIST_DIR})
set(_lorit_win_gen ${CMAKE_CURRENT_BINARY_DIR}/windows)
cmake_path(GET _lorit_win_dir PARENT_PATH _lorit_win_pkg)
cmake_path(GET _lorit_win_pkg PARENT_PATH _lorit_win_top)

# The version as Windows writes it, from the project's version.
set(LORIT_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
set(LORIT_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
file(STRINGS ${_lorit_win_top}/LICENSE LORIT_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set(LORIT_ICON ${_lorit_win_dir}/lorit.ico)

# lorit.exe and lorit-calc.exe: name, manifest name, description.
set(_lorit_programs
    "lorit|Lorit|Лорит"
    "lorit-calc|LoritCalc|Лорит: бетон и арматура в командной строке")
foreach(entry IN LISTS _lorit_programs)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 LORIT_INTERNAL_NAME)
  list(GET entry 1 LORIT_MANIFEST_NAME)
  list(GET entry 2 LORIT_DESCRIPTION)
  if(NOT TARGET ${LORIT_INTERNAL_NAME})
    continue()
  endif()
  set(LORIT_FILE_NAME ${LORIT_INTERNAL_NAME}.exe)
  set(LORIT_MANIFEST ${_lorit_win_gen}/${LORIT_INTERNAL_NAME}.manifest)
  configure_file(${_lorit_win_dir}/lorit.manifest ${LORIT_MANIFEST} @ONLY)
  configure_file(${_lorit_win_dir}/program.rc.in ${_lorit_win_gen}/${LORIT_INTERNAL_NAME}.rc @ONLY)
  target_sources(${LORIT_INTERNAL_NAME} PRIVATE ${_lorit_win_gen}/${LORIT_INTERNAL_NAME}.rc)
  set_property(SOURCE ${_lorit_win_gen}/${LORIT_INTERNAL_NAME}.rc APPEND PROPERTY OBJECT_DEPENDS
               ${LORIT_ICON} ${LORIT_MANIFEST})
endforeach()

if(NOT TARGET lorit)
  return()
endif()

# What Qt's libraries and plugins are on this build's Qt; the plugins go into
# the folders Qt looks for them in beside the program.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::PrintSupport>
        DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
        DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
        DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
# Qt's own texts (buttons and file dialogs) in Russian, from the host's Qt
# translations, which are the same for every platform.
find_file(LORIT_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH)
if(LORIT_QTBASE_RU)
  install(FILES ${LORIT_QTBASE_RU} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
endif()
# Where Qt finds its plugins and texts: in the program's folder, not in the
# folder Qt was built into.
install(FILES ${_lorit_win_dir}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# The mingw runtime that the programs and Qt are linked against.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE _lorit_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_lorit_dll}" OR NOT EXISTS "${_lorit_dll}")
    message(FATAL_ERROR "The mingw runtime ${dll} is not found (${_lorit_dll})")
  endif()
  install(FILES ${_lorit_dll} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# The licences: the program's, and those of Qt and of the mingw runtime.
set(LORIT_QT_LICENSES "" CACHE PATH "Folder with the licence files of the Qt that is shipped")
if(LORIT_QT_LICENSES)
  install(DIRECTORY ${LORIT_QT_LICENSES}/ DESTINATION ${CMAKE_INSTALL_BINDIR}/licenses/qt)
endif()
foreach(copyright gcc-mingw-w64-base mingw-w64-common)
  if(EXISTS /usr/share/doc/${copyright}/copyright)
    install(FILES /usr/share/doc/${copyright}/copyright
            DESTINATION ${CMAKE_INSTALL_BINDIR}/licenses/mingw-w64 RENAME ${copyright}.copyright)
  endif()
endforeach()
