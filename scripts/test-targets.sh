#!/usr/bin/env bash
# The core's tests and the cross-check on two more targets, to prove that
# every shown text is the same on every platform:
# - x86-64 with long double only as wide as double (-mlong-double-64), the
#   layout of MSVC and of Apple's arm64;
# - aarch64 (where long double is IEEE quad), cross-compiled with Debian's
#   g++-aarch64-linux-gnu and run under qemu-user.
# GoogleTest is built from Debian's sources with the same compiler and flags.
# The window is not built here. Called by scripts/test.sh; exits non-zero on
# the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
common=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
        -DBUILD_TESTING=ON -DLORIT_BUILD_UI=OFF
        -DLORIT_GTEST_SOURCE_DIR=/usr/src/googletest)

cmake -S . -B build-ld64 "${common[@]}" -DCMAKE_CXX_FLAGS=-mlong-double-64
cmake --build build-ld64 -j "$jobs"
(cd build-ld64 && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-aarch64 "${common[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
cmake --build build-aarch64 -j "$jobs"
(cd build-aarch64 && ctest --output-on-failure -j "$jobs")
