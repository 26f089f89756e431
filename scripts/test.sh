#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Exits non-zero on the first failure. The builds are the CMake presets in
# CMakePresets.json; `cmake --workflow --preset NAME` runs one of them alone.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage's time, for a run that comes near CI's limit: said on stderr
# when the next stage begins and at the end.
stage_name=
stage_started=$SECONDS
stage() {
  [[ -z $stage_name ]] || echo "test.sh: $stage_name took $((SECONDS - stage_started)) s" >&2
  stage_name=$1
  stage_started=$SECONDS
}
trap 'stage ""; echo "test.sh: $SECONDS s in all" >&2' EXIT

stage install
./scripts/install-deps.sh run test

jobs=$(nproc 2>/dev/null || echo 2)

stage quick
# The program and its tests, as shipped. The presets' builds carry line
# tables only as debug information (-g1), enough for the sanitizers' and a
# debugger's backtraces, and the Windows build none (it is shipped
# stripped): the same code as -g, built in less time.
cmake --preset quick
cmake --build --preset quick -j "$jobs"
ctest --preset quick -j "$jobs"

stage targets
# The core's tests and the cross-check on two more targets: a double-only
# long double and aarch64 under qemu-user.
./scripts/test-targets.sh

stage windows
# Windows: Qt for Windows (built once into a cache outside the project), the
# zip and the MSI, and the tests under Wine (scripts/test-windows.sh).
./scripts/test-windows.sh

stage sanitizer
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the
# window included. Leaks that belong to Qt and the system libraries it loads,
# not to the program, are listed in tests/lsan.supp.
cmake --preset sanitizer
cmake --build --preset sanitizer -j "$jobs"
ctest --preset sanitizer -j "$jobs"

stage clang-tidy
# clang-tidy (settings in .clang-tidy) on the program's own sources, with
# the compile commands of the sanitizer build; any warning fails. Windows'
# own files (*_win.cpp) are not in that build.
find numtext concrete rebar report console calc ui main.cpp -name '*.cpp' ! -name '*_win.cpp' | sort |
  xargs -P "$jobs" -n 2 clang-tidy -p build-asan --quiet --warnings-as-errors='*'

stage fuzz
# A short run of each fuzz target (LORIT_FUZZ_SECONDS each, two at a time).
# fuzz/README.md says how to run them longer.
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"

stage format
# Formatting (settings in .clang-format) of every C++ source; any
# difference fails. `clang-format -i FILE` formats one.
find numtext concrete rebar report console calc ui main.cpp tests bench fuzz packaging \
  \( -name '*.cpp' -o -name '*.h' \) | sort |
  xargs clang-format --dry-run --Werror
