#!/usr/bin/env bash
# Builds Vexlore with its tests (installing what is missing) and runs every test, then fuzzes the
# list reader for 30 seconds when clang and libFuzzer are there.
# --sanitize builds and runs the suite with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -gt 1 || ( $# -eq 1 && $1 != --sanitize ) ]]; then
    echo "usage: $0 [--sanitize]" >&2
    exit 2
fi

build=build/test
options=(-DCMAKE_BUILD_TYPE=Debug)
if [[ "${1:-}" == "--sanitize" ]]; then
    build=build/sanitize
    options+=(-DVEXLORE_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

scripts/install-deps.sh --test
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure
if [[ "${1:-}" != "--sanitize" ]]; then
    scripts/fuzz.sh --if-available 30
fi
