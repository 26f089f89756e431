# Fails unless the font licence built into the program and the one in
# debian/copyright are the same text, and neither has lost a character to a
# conversion: the licence has no '?' of its own, so one is the mark of a
# character (a dash, a quote) that a conversion could not write.
#
# cmake -D LICENCE=resources/fonts/LICENSE-OFL.txt -D COPYRIGHT=debian/copyright
#       -P check-licence-copies.cmake
file(READ ${LICENCE} _licence)
file(READ ${COPYRIGHT} _copyright)
foreach(_text IN ITEMS _licence _copyright)
  string(FIND "${${_text}}" "?" _at)
  if(NOT _at EQUAL -1)
    message(FATAL_ERROR "a '?' stands in the licence text of ${_text}: a character was lost")
  endif()
endforeach()

# The licence proper, from its title on, in each file; debian/copyright
# indents it and writes an empty line as " .".
set(_title "SIL OPEN FONT LICENSE Version 1.1")
string(FIND "${_licence}" "${_title}" _at)
string(SUBSTRING "${_licence}" ${_at} -1 _licence)
string(FIND "${_copyright}" " ${_title}" _at)
if(_at EQUAL -1)
  message(FATAL_ERROR "debian/copyright holds no OFL text")
endif()
string(SUBSTRING "${_copyright}" ${_at} -1 _copyright)
string(REGEX REPLACE "\n\n.*" "\n" _copyright "${_copyright}")  # up to the paragraph's end
string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" _copyright "${_copyright}")
string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" _copyright "${_copyright}")
# Indentation inside the licence is not kept by debian/copyright's format.
string(REGEX REPLACE "(^|\n)[ \t]+" "\\1" _copyright "${_copyright}")
string(REGEX REPLACE "(^|\n)[ \t]+" "\\1" _licence "${_licence}")
string(STRIP "${_licence}" _licence)
string(STRIP "${_copyright}" _copyright)
if(NOT _licence STREQUAL _copyright)
  message(FATAL_ERROR "the OFL text of debian/copyright differs from ${LICENCE}")
endif()
