#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh run test

jobs=$(nproc 2>/dev/null || echo 2)

# The program and its tests, as shipped.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# The core's tests and the cross-check on two more targets: a double-only
# long double and aarch64 under qemu-user.
./scripts/test-targets.sh

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the
# window included. Leaks that belong to Qt and the system libraries it loads,
# not to the program, are listed in tests/lsan.supp.
asan_ui=ON  # OFF builds and checks only the core here
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DLORIT_SANITIZE=ON -DLORIT_BUILD_UI="$asan_ui" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build-asan -j "$jobs"
(cd build-asan &&
  ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1 \
  UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp:print_suppressions=0" \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# clang-tidy (settings in .clang-tidy) on the program's own sources, with
# the compile commands of the sanitizer build; any warning fails.
lint_dirs=(numtext concrete rebar)
[[ $asan_ui == ON ]] && lint_dirs+=(ui main.cpp)
find "${lint_dirs[@]}" -name '*.cpp' | sort |
  xargs -P "$jobs" -n 2 clang-tidy -p build-asan --quiet --warnings-as-errors='*'

# A short run of each fuzz target (LORIT_FUZZ_SECONDS each, two at a time).
# fuzz/README.md says how to run them longer.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLORIT_BUILD_FUZZERS=ON -DLORIT_BUILD_UI=OFF -DBUILD_TESTING=OFF -DLORIT_FUZZ_SECONDS=20
cmake --build build-fuzz -j "$jobs"
(cd build-fuzz/fuzz && ctest --output-on-failure -j "$jobs")
