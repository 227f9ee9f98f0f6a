#!/usr/bin/env bash
# Builds the benchmarks (Release, -O2, in build/bench), runs them and prints one table: the
# start-up against a bare Qt main window with the same menu, offscreen and under Xvfb, and the
# time of single user actions. The runners' raw figures stay in build/bench/results.
# --quick makes a few runs only, to check that everything works; its figures mean little.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=101
warmup=3
repetitions=200
case "${1:-}" in
    "") ;;
    --quick)
        runs=5
        warmup=1
        repetitions=20
        ;;
    *)
        echo "usage: $0 [--quick]" >&2
        exit 2
        ;;
esac

scripts/install-deps.sh --bench
build=build/bench
results=$build/results
bin=$PWD/$build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
      -DVEXLORE_BUILD_TESTS=OFF -DVEXLORE_BUILD_BENCH=ON >/dev/null
mkdir -p "$results"
if ! cmake --build "$build" >"$results/build.log" 2>&1; then
    cat "$results/build.log"
    exit 1
fi

echo "Start-up offscreen: $runs runs each, taking turns..." >&2
"$bin/bench_startup_runner" --runs "$runs" --warmup "$warmup" --out "$results/startup.json" \
    "$bin/bench_startup_vexlore" "$bin/bench_startup_bare"

echo "Start-up under Xvfb: $runs runs each, taking turns..." >&2
xvfb-run -a -s "-screen 0 1024x768x24" \
    "$bin/bench_map_watcher" --runs "$runs" --warmup "$warmup" --out "$results/mapped.json" \
    "$PWD/$build/vexlore" "$bin/bench_startup_bare"

echo "Single actions: $repetitions repetitions each..." >&2
if ! QT_QPA_PLATFORM=offscreen "$bin/bench_handlers" --benchmark_repetitions="$repetitions" \
        --benchmark_out="$results/handlers.json" --benchmark_out_format=json >"$results/handlers.log" 2>&1; then
    cat "$results/handlers.log"
    exit 1
fi

echo >&2
python3 bench/make_table.py "$results" "$@"
