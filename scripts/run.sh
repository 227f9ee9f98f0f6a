#!/usr/bin/env bash
# Builds Vexlore (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLORE_BUILD_TESTS=OFF >/dev/null
cmake --build build/run
exec build/run/vexlore
