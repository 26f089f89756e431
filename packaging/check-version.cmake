# Fails unless the newest entry of debian/changelog carries the project's
# version, so the package and the program never disagree about it.
#
# cmake -D CHANGELOG=debian/changelog -D VERSION=1.0 -P check-version.cmake
file(STRINGS ${CHANGELOG} _first LIMIT_COUNT 1)
if(NOT _first MATCHES "^lorit \\(([^)]+)\\) ")
  message(FATAL_ERROR "cannot read the version from '${_first}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog says ${CMAKE_MATCH_1}, the project says ${VERSION}")
endif()
