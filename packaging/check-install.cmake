# Installs the build tree into a scratch DESTDIR and checks that the program
# and lorit-calc, the menu entry, icons, metainfo, manual page and copyright file land where
# the freedesktop and Debian conventions expect them, and that the names the
# entries refer to (Exec, Icon, the metainfo launchable) are really installed.
#
# cmake -D BUILD_DIR=... -D CONFIG=... -D STAGE_DIR=... -D BINDIR=bin
#       -D DATADIR=share -D MANDIR=share/man -D DOCDIR=share/doc/lorit
#       -D APP_ID=... -D "ICON_SIZES=16;22;..." -P check-install.cmake

# Without a stage the install below would go to the real /usr.
if(NOT IS_ABSOLUTE "${STAGE_DIR}" OR STAGE_DIR STREQUAL "/")
  message(FATAL_ERROR "STAGE_DIR must be an absolute scratch folder, got '${STAGE_DIR}'")
endif()
file(REMOVE_RECURSE ${STAGE_DIR})
set(ENV{DESTDIR} ${STAGE_DIR})
set(_config_args)
if(CONFIG)
  set(_config_args --config ${CONFIG})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr ${_config_args}
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${_rc}):\n${_out}")
endif()

set(_root ${STAGE_DIR}/usr)
set(_expected
  ${BINDIR}/lorit
  ${BINDIR}/lorit-calc
  ${MANDIR}/man1/lorit-calc.1
  ${DATADIR}/applications/${APP_ID}.desktop
  ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
  ${DATADIR}/icons/hicolor/scalable/apps/lorit.svg
  ${MANDIR}/man1/lorit.1
  ${DOCDIR}/copyright)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND _expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/lorit.png)
endforeach()

set(_missing)
foreach(path IN LISTS _expected)
  if(NOT EXISTS ${_root}/${path})
    list(APPEND _missing ${path})
  endif()
endforeach()
if(_missing)
  list(JOIN _missing "\n  " _missing)
  message(FATAL_ERROR "missing after install under ${_root}:\n  ${_missing}")
endif()

# This check runs on freedesktop systems only, where test(1) is always there.
foreach(program IN ITEMS lorit lorit-calc)
  execute_process(COMMAND test -x ${_root}/${BINDIR}/${program} RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${BINDIR}/${program} is not executable")
  endif()
endforeach()

# The installed command-line calculator runs without a display and answers.
execute_process(COMMAND ${_root}/${BINDIR}/lorit-calc --version RESULT_VARIABLE _rc
                OUTPUT_VARIABLE _version)
if(NOT _rc EQUAL 0 OR NOT _version MATCHES "^lorit-calc [0-9]")
  message(FATAL_ERROR "the installed lorit-calc does not answer --version (${_rc}): ${_version}")
endif()

# Every PNG must be exactly the size of the folder it sits in: a PNG's width
# and height are the big-endian words at bytes 16 and 20.
foreach(size IN LISTS ICON_SIZES)
  set(png ${_root}/${DATADIR}/icons/hicolor/${size}x${size}/apps/lorit.png)
  file(READ ${png} _head LIMIT 24 HEX)
  string(SUBSTRING "${_head}" 0 16 _magic)
  string(SUBSTRING "${_head}" 32 8 _w)
  string(SUBSTRING "${_head}" 40 8 _h)
  math(EXPR _w "0x${_w}")
  math(EXPR _h "0x${_h}")
  if(NOT _magic STREQUAL "89504e470d0a1a0a" OR NOT _w EQUAL size OR NOT _h EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (${_w}x${_h})")
  endif()
endforeach()

# The desktop entry starts an installed program and names an installed icon.
file(STRINGS ${_root}/${DATADIR}/applications/${APP_ID}.desktop _entry ENCODING UTF-8)
foreach(line IN LISTS _entry)
  if(line MATCHES "^Exec=([^ ]+)")
    set(_exec ${CMAKE_MATCH_1})
  elseif(line MATCHES "^Icon=(.+)$")
    set(_icon ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT EXISTS ${_root}/${BINDIR}/${_exec})
  message(FATAL_ERROR "the desktop entry runs '${_exec}', which is not in ${BINDIR}")
endif()
if(NOT EXISTS ${_root}/${DATADIR}/icons/hicolor/scalable/apps/${_icon}.svg)
  message(FATAL_ERROR "the desktop entry names icon '${_icon}', which is not installed")
endif()

# The metainfo launches the installed desktop entry and carries our id.
file(READ ${_root}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml _meta)
if(NOT _meta MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "the metainfo file does not carry the id ${APP_ID}")
endif()
if(NOT _meta MATCHES "<launchable type=\"desktop-id\">([^<]+)</launchable>")
  message(FATAL_ERROR "the metainfo file names no desktop entry to launch")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL "${APP_ID}.desktop")
  message(FATAL_ERROR "the metainfo launches '${CMAKE_MATCH_1}', not the entry named after its id")
endif()
if(NOT EXISTS ${_root}/${DATADIR}/applications/${CMAKE_MATCH_1})
  message(FATAL_ERROR "the metainfo launches '${CMAKE_MATCH_1}', which is not installed")
endif()

message(STATUS "install tree under ${_root} is complete")
